/*
 * Builds the main window on its models and assembly, then begins the splash-led start-up.
 */
#include "app/main_form.h"

namespace tamsendor::app {

TForm1::TForm1(ui::Application& application, const AppServices& services, std::uint32_t splashMs)
    : MainWindowModels(services.timers), ProgramAssembly(application, *this, services) {
  StartUp(splashMs);
}

}  // namespace tamsendor::app
