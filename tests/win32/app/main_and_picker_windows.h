#pragma once

#include <windows.h>

#include <memory>

#include "app/main_form.h"
#include "app/picker_form.h"
#include "platform/win32/controls/form_window.h"
#include "tests/common/fake_app_services.h"
#include "tests/win32/no_artwork.h"
#include "ui/application.h"

namespace tamsendor::app {

// The main window, started up, and the picker it owns, in real windows on fake services with
// three display sizes. Neither is shown yet.
struct MainAndPickerWindows {
  MainAndPickerWindows() {
    services.display.modes = {{800, 600}, {1024, 768}, {1280, 1024}};
    form1 = std::make_unique<TForm1>(application, services.Get());
    services.ui.AdvanceBy(kSplashMs);  // the start-up done
    // Secondary: the main window's end would otherwise end this thread's message loop.
    window1 = std::make_unique<win32::FormWindow>(form1->Form(), form1->Controls(), artwork,
                                                  win32::FormWindow::Role::Secondary);
    form3 = std::make_unique<TForm3>(*form1, services.registry, services.display, services.ui);
    window3 =
        std::make_unique<win32::FormWindow>(form3->Form(), form3->Controls(), artwork,
                                            win32::FormWindow::Role::Secondary, window1->Handle());
  }
  ~MainAndPickerWindows() {
    window3.reset();
    window1.reset();
  }
  MainAndPickerWindows(const MainAndPickerWindows&) = delete;
  MainAndPickerWindows& operator=(const MainAndPickerWindows&) = delete;

  fakes::FakeAppServices services;
  ui::Application application{"Korvalin Tamsendor"};
  tamsendor::testing::NoArtwork artwork;
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<win32::FormWindow> window1;
  std::unique_ptr<TForm3> form3;
  std::unique_ptr<win32::FormWindow> window3;
};

}  // namespace tamsendor::app
