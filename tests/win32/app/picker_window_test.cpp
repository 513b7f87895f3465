/*
 * Drives the picker in real Win32 windows on fake services. The fixture shows the main window at
 * its second page and brings it to the foreground. PressPossibilities clicks the "Possibilities"
 * button by BM_CLICK and pumps messages until the picker is visible. The tests then read the
 * picker's client size, styles, owner, position and list. They click a list row and "Add" through
 * the system input queue, and expect the chosen size in the main window's edit fields and in the
 * fake registry.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_form.h"
#include "app/picker_form.h"
#include "core/product_key.h"
#include "core/stored_values.h"
#include "platform/win32/controls/form_window.h"
#include "platform/win32/text.h"
#include "tests/win32/app/main_and_picker_windows.h"
#include "tests/win32/message_pump.h"
#include "ui/check_list.h"
#include "ui/edit.h"
#include "ui/page_control.h"

namespace tamsendor::app {
namespace {

// Uses the whole window rectangle in screen coordinates, frame included; integer halving
// truncates, which is why the tests allow a difference of 1.
POINT Centre(HWND window) {
  RECT area;
  GetWindowRect(window, &area);
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// A left click as the user makes it, through the system's input queue, at a point on the screen.
void ClickAt(POINT at) {
  // The mouse events carry no move flag, so they act wherever the cursor is; it must be placed
  // first.
  SetCursorPos(at.x, at.y);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  // The clicks are only queued; the tests must pump messages before they take effect.
  SendInput(2, clicks, sizeof(INPUT));
}

// The main window and the picker in real windows, on fake services; the main window shows page 2
// with its "Possibilities" button.
class PickerWindowTest : public ::testing::Test, protected MainAndPickerWindows {
 protected:
  // Page index 1 is the second page, where the "Possibilities" button is.
  PickerWindowTest() {
    auto& pages = form1->Controls().Get<ui::PageControl>("PageControl");
    pages.SetVisible(true);
    pages.SetActivePageIndex(1);
    form1->Form().Show();
    SetForegroundWindow(window1->Handle());
    // A predicate that is never true makes PumpUntil run its whole timeout, so this is a fixed
    // wait that lets the window show and settle.
    testing::PumpUntil([] { return false; }, 300);
  }

  HWND Picker() const { return window3->Handle(); }
  HWND Main() const { return window1->Handle(); }
  HWND PickerControl(const char* name) const { return window3->Peers().Handle(name); }
  void PressPossibilities() {
    SendMessageW(window1->Peers().Handle("CusPossibilities"), BM_CLICK, 0, 0);
    // The picker appears in the message loop, not during BM_CLICK, so this waits up to 3000 ms for
    // it to become visible.
    ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(Picker()) != FALSE; }, 3000));
    testing::PumpUntil([] { return false; }, 200);
  }
  ui::CheckList& List() { return form3->Controls().Get<ui::CheckList>("RzCheckList1"); }
  std::string FieldShown(const char* name) const {
    wchar_t text[32] = {};
    // A buffer of 32 characters is ample for the numbers these fields hold; longer text would be
    // cut.
    GetWindowTextW(window1->Peers().Handle(name), text, 32);
    return win32::Narrow(text);
  }
};

// While open, the picker has no caption or sizing frame, is topmost and is owned by the main
// window. The main window is disabled and the picker is the active window.
TEST_F(PickerWindowTest, OpensBorderlessOnTopAndCentredOverTheDisabledMainWindow) {
  EXPECT_FALSE(IsWindowVisible(Picker()));
  PressPossibilities();

  RECT client;
  GetClientRect(Picker(), &client);
  EXPECT_EQ(client.right, 228);
  EXPECT_EQ(client.bottom, 502);
  EXPECT_EQ(GetWindowLongPtrW(Picker(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  EXPECT_NE(GetWindowLongPtrW(Picker(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindow(Picker(), GW_OWNER), Main());
  EXPECT_NEAR(Centre(Picker()).x, Centre(Main()).x, 1);
  EXPECT_NEAR(Centre(Picker()).y, Centre(Main()).y, 1);
  EXPECT_FALSE(IsWindowEnabled(Main()));
  EXPECT_EQ(GetActiveWindow(), Picker());
  // Three items: the three display sizes the fixture gives the fake display.
  EXPECT_EQ(SendMessageW(PickerControl("RzCheckList1"), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(PickerControl("RzCheckList1"), LB_GETITEMHEIGHT, 0, 0), 17);

  // Closed, the main window moved, and opened again: over the main window where it is now.
  SendMessageW(Picker(), WM_CLOSE, 0, 0);
  // After WM_CLOSE the handle is still used and shown again, so closing hides the picker and
  // re-enables the main window.
  EXPECT_FALSE(IsWindowVisible(Picker()));
  EXPECT_TRUE(IsWindowEnabled(Main()));
  RECT main;
  GetWindowRect(Main(), &main);
  // Moving the main window by -60, +40 checks that the second opening centres anew instead of
  // reusing the first position.
  SetWindowPos(Main(), nullptr, main.left - 60, main.top + 40, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  testing::PumpUntil([] { return false; }, 200);
  PressPossibilities();
  EXPECT_NEAR(Centre(Picker()).x, Centre(Main()).x, 1);
  EXPECT_NEAR(Centre(Picker()).y, Centre(Main()).y, 1);
}

TEST_F(PickerWindowTest, ClickingAnItemThenAddFillsTheMainWindowsFields) {
  PressPossibilities();
  HWND list = PickerControl("RzCheckList1");
  RECT row;
  // Row 1 is the second display size, 1024 x 768. LB_GETITEMRECT gives list-client coordinates,
  // converted to screen coordinates before the click.
  ASSERT_NE(SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)), LB_ERR);
  POINT onRow{row.left + 30, (row.top + row.bottom) / 2};
  ClientToScreen(list, &onRow);
  ClickAt(onRow);
  ASSERT_TRUE(testing::PumpUntil([&] { return List().ItemChecked(1); }, 3000))
      << "the click on \"1024 x 768\" did not tick it";
  // Ticking item 1 must leave item 0 unticked.
  EXPECT_FALSE(List().ItemChecked(0));

  ClickAt(Centre(PickerControl("RzButton1")));
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(Picker()) == FALSE; }, 3000))
      << "\"Add\" did not close the picker";
  EXPECT_EQ(FieldShown("CusWidth"), "1024");
  EXPECT_EQ(FieldShown("CusHeight"), "768");
  // "Add" also writes the size under "CusW" and "CusH" in the fake registry.
  EXPECT_EQ(core::ReadStoredValue(services.registry, "CusW"), "1024");
  EXPECT_EQ(core::ReadStoredValue(services.registry, "CusH"), "768");
  EXPECT_TRUE(IsWindowEnabled(Main()));
}

}  // namespace
}  // namespace tamsendor::app
