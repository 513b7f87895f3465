/*
 * Builds the main window's models: the form laid out from its layout, then given its design.
 */
#include "app/main_window_models.h"

#include "app/main_form_layout.h"

namespace tamsendor::app {

MainWindowModels::MainWindowModels(platform::Timers& timers)
    : LaidOutForm("TForm1", MainFormLayout(), timers), MainControls(Form(), Controls()) {
  ApplyMainFormDesign(Form(), Controls());
}

}  // namespace tamsendor::app
