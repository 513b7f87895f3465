#pragma once

#include <cstdint>

#include "app/app_services.h"
#include "app/main_window_models.h"
#include "app/program_assembly.h"
#include "app/splash.h"
#include "ui/application.h"

namespace tamsendor::app {

// The main window: its form and controls, made from its layout and design, and the program's
// parts assembled on them. No behaviour lives here.
class TForm1 : public MainWindowModels, public ProgramAssembly {
 public:
  // The start-up begins with the splash; the rest of it, and the window, come when the splash has
  // shown for splashMs.
  TForm1(ui::Application& application, const AppServices& services,
         std::uint32_t splashMs = kSplashMs);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The controls the program works with, by name and kind.
  MainControls& Named() { return *this; }
  const MainControls& Named() const { return *this; }
};

}  // namespace tamsendor::app
