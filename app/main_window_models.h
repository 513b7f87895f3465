#pragma once

#include "app/main_controls.h"
#include "platform/ui_thread.h"
#include "ui/laid_out_form.h"

namespace tamsendor::app {

// The main window as models, without a window: its form and controls, made from its layout and
// given its design, and the controls the program works with by name. What the program's parts
// are assembled on, in the program and in the tests alike.
struct MainWindowModels : ui::LaidOutForm, MainControls {
  explicit MainWindowModels(platform::Timers& timers);
};

}  // namespace tamsendor::app
