/*
 * Drives a real FormWindow built from a small layout with keyboard messages, and checks focus
 * movement and key handling. The tests cover Tab order, a check group remembering its focused
 * item, focus coming back on reactivation, Enter, Space and Escape, arrows inside a group, and the
 * group bar. The constructor lays out a group bar with two groups, a panel holding two edits, a
 * three-item check group and a button, and a picture button on a panel of its own. PathEdit loses
 * its tab stop. Press sends key down and up to the focused window through DeliverMessage and pumps
 * briefly. Shift fakes the shift key in the thread's keyboard state.
 */
#include "platform/win32/controls/dialog_keys.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/controls/form_window.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_ui_thread.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/no_artwork.h"
#include "ui/button.h"
#include "ui/check_group.h"
#include "ui/control_set.h"
#include "ui/edit.h"
#include "ui/group_bar.h"
#include "ui/picture_button.h"

namespace tamsendor::win32 {
namespace {

using ui::Kind;
using ui::LayoutRow;

// The keys a user works the window with, delivered through the program's message loop.
class DialogKeysTest : public ::testing::Test {
 protected:
  // Each row names a control and its kind; the third argument is the parent row, and At gives
  // position and size within that parent.
  DialogKeysTest()
      : controls_(
            {
                LayoutRow("Bar", Kind::GroupBar).At(8, 8, 130, 150),
                LayoutRow("Benchmark", Kind::Group, "Bar")
                    .Caption("Benchmark")
                    .Items({"Path && information", "Miscellaneous"}),
                LayoutRow("Other", Kind::Group, "Bar").Caption("Other").Items({"About..."}),
                LayoutRow("Page", Kind::Panel).At(150, 8, 240, 200),
                LayoutRow("PathEdit", Kind::Edit, "Page").At(8, 8, 200, 21),
                LayoutRow("NoteEdit", Kind::Edit, "Page").At(8, 36, 200, 21),
                LayoutRow("res", Kind::CheckGroup, "Page")
                    .At(8, 64, 220, 60)
                    .Caption(" Resolution ")
                    .Columns(3)
                    .Items({"640 x 480", "800 x 600", "1024 x 768"}),
                LayoutRow("Open", Kind::Button, "Page").At(8, 130, 80, 24).Caption("Open"),
                LayoutRow("RunPanel", Kind::Panel).At(8, 170, 102, 24),
                LayoutRow("Run", Kind::PictureButton, "RunPanel").At(0, 0, 102, 24).Picture("run"),
            },
            uiThread_) {
    form_.SetCaption("Dialog keys under test");
    form_.SetBounds({0, 0, 400, 220});
    // Without a tab stop, Tab must pass over PathEdit; the order in the first test checks that.
    controls_.Get<ui::Edit>("PathEdit").SetTabStop(false);
    window_ = std::make_unique<FormWindow>(form_, controls_, artwork_, FormWindow::Role::Secondary);
    form_.Show();
    SetForegroundWindow(window_->Handle());
    SetFocus(window_->Handle());
    // The predicate is always false, so this pumps for the full 100 ms to let the activation and
    // focus messages settle.
    testing::PumpUntil([] { return false; }, 100);
  }
  // Releases the faked shift key even when a test failed between Shift(true) and Shift(false).
  ~DialogKeysTest() override { Shift(false); }

  HWND Window(const char* name) const { return window_->Peers().Handle(name); }
  // What a window is, for the messages of a failed test.
  std::string NameOf(HWND window) const {
    if (window == nullptr)
      return "(none)";
    for (const auto& row : controls_.Rows())
      if (Window(row.name.c_str()) == window)
        return row.name;
    // A window that is no row is reported by its text, which is how the check group's item buttons
    // are told apart.
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return "item " + Narrow(text);
  }
  HWND Item(const char* caption) const {
    // The group's items are child "Button" windows of res, found by their captions.
    return FindWindowExW(Window("res"), nullptr, L"Button", Widen(caption).c_str());
  }
  // The key as the system would queue it: to the window with the focus.
  void Press(WPARAM key) {
    MSG message{};
    // When nothing has the focus, the key goes to the form window itself.
    message.hwnd = GetFocus() != nullptr ? GetFocus() : window_->Handle();
    message.message = WM_KEYDOWN;
    message.wParam = key;
    message.lParam = 1;
    DeliverMessage(message);
    message.message = WM_KEYUP;
    // Bit 31 marks a release and bit 30 a key that was down before, with a repeat count of 1, as
    // the system fills it for a key-up.
    message.lParam = static_cast<LPARAM>(0xC0000001);
    DeliverMessage(message);
    testing::PumpUntil([] { return false; }, 20);
  }
  static void Shift(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit marks the key as down; this changes only the calling thread's keyboard state,
    // which the focus code reads for Shift+Tab.
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  }

  Win32UiThread uiThread_;
  testing::NoArtwork artwork_;
  ui::Form form_{"KeysForm"};
  ui::ControlSet controls_;
  std::unique_ptr<FormWindow> window_;
};

TEST_F(DialogKeysTest, TabFollowsTheLayoutAndPassesFieldsWithoutATabStop) {
  const std::vector<HWND> order = {Window("Bar"), Window("NoteEdit"), Item("640 x 480"),
                                   Window("Open"), Window("Run")};
  // Two rounds show that Tab wraps from Run back to Bar.
  for (int round = 0; round < 2; ++round)
    for (HWND expected : order) {
      Press(VK_TAB);
      EXPECT_EQ(NameOf(GetFocus()), NameOf(expected)) << "Tab";
    }
  Shift(true);
  // After the rounds the focus is on Run, so Shift+Tab starts at the element before it and walks
  // back to Bar.
  for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
    Press(VK_TAB);
    EXPECT_EQ(NameOf(GetFocus()), NameOf(*it)) << "Shift+Tab";
  }
  Shift(false);
}

TEST_F(DialogKeysTest, TabReachesAGroupOfItemsWhoseFirstIsDisabled) {
  auto& res = controls_.Get<ui::CheckGroup>("res");
  // Enabled first: the item the focus left is where Tab comes back, while it can take the focus.
  for (const bool firstEnabled : {true, false}) {
    // With the first item disabled, Tab has to land on the second item instead.
    res.SetItemEnabled(0, firstEnabled);
    SetFocus(Window("NoteEdit"));
    Press(VK_TAB);
    EXPECT_EQ(NameOf(GetFocus()), NameOf(Item(firstEnabled ? "640 x 480" : "800 x 600")))
        << (firstEnabled ? "first item enabled" : "first item disabled");
  }
}

// Back in a group by Tab or Shift+Tab, the focus lands on the item the user left, also after
// ticking it.
TEST_F(DialogKeysTest, TabComesBackToTheItemOfAGroupThatHadTheFocus) {
  SetFocus(Window("NoteEdit"));
  Press(VK_TAB);
  ASSERT_EQ(NameOf(GetFocus()), NameOf(Item("640 x 480")));
  Press(VK_RIGHT);
  Press(VK_SPACE);
  // Right moved the focus to the second item and Space ticked it; ticking must not move the focus.
  ASSERT_EQ(NameOf(GetFocus()), NameOf(Item("800 x 600")));
  Press(VK_TAB);
  // Confirms the focus really left the group, so the Shift+Tab below is a return from outside.
  ASSERT_NE(GetAncestor(GetFocus(), GA_PARENT), Window("res")) << "Tab left the group";
  Shift(true);
  Press(VK_TAB);
  Shift(false);
  EXPECT_EQ(NameOf(GetFocus()), NameOf(Item("800 x 600")));
}

TEST_F(DialogKeysTest, TheFocusComesBackWhereItWasWhenTheWindowIsActiveAgain) {
  SetFocus(Window("Open"));
  // Another window takes the activation, as a message box, a modal window or another program.
  HWND other = CreateWindowExW(0, L"STATIC", L"Another window", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetActiveWindow(other);
  testing::PumpUntil([] { return false; }, 50);
  // Another window is active, so the form's Open button no longer has the focus.
  ASSERT_NE(GetFocus(), Window("Open"));
  SetActiveWindow(window_->Handle());
  testing::PumpUntil([] { return false; }, 50);
  EXPECT_EQ(NameOf(GetFocus()), "Open");
  DestroyWindow(other);
}

TEST_F(DialogKeysTest, EnterPressesTheButtonEscapeIsTheWindowsArrowsMoveInAGroup) {
  int runs = 0, opens = 0, cancels = 0;
  controls_.Get<ui::PictureButton>("Run").OnClick = [&] { ++runs; };
  controls_.Get<ui::Button>("Open").OnClick = [&] { ++opens; };
  SetFocus(Window("Open"));
  Press(VK_RETURN);
  EXPECT_EQ(opens, 1);
  form_.OnCancel = [&] { ++cancels; };
  SetFocus(Window("Run"));
  // On the picture button, Enter and Space each count one click, which makes runs 2.
  Press(VK_RETURN);
  Press(VK_SPACE);
  EXPECT_EQ(runs, 2);
  // Escape goes to the form's OnCancel, set only after Open's Enter, so cancels counts this press
  // alone.
  Press(VK_ESCAPE);
  EXPECT_EQ(cancels, 1);

  SetFocus(Item("640 x 480"));
  Press(VK_RIGHT);
  EXPECT_EQ(GetFocus(), Item("800 x 600"));
  // Down moves to the next item like Right, and Up moves back.
  Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), Item("1024 x 768"));
  Press(VK_UP);
  EXPECT_EQ(GetFocus(), Item("800 x 600"));
  Press(VK_SPACE);
  EXPECT_TRUE(controls_.Get<ui::CheckGroup>("res").ItemChecked(1));

  // A control that is no group's item keeps the focus on the arrow keys.
  SetFocus(Window("Run"));
  // Run is no group's item, so Down leaves the focus where it is.
  Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), Window("Run"));
}

TEST_F(DialogKeysTest, TheGroupBarOpensGroupsAndItemsFromTheKeyboard) {
  std::vector<std::string> clicked;
  auto& bar = controls_.Get<ui::GroupBar>("Bar");
  bar.Groups()[0]->ItemAt(1).OnClick = [&] { clicked.push_back("Miscellaneous"); };
  SetFocus(Window("Bar"));
  Press(VK_RETURN);  // "Benchmark"
  EXPECT_EQ(bar.OpenGroupIndex(), 0);
  Press(VK_DOWN);
  // From the opened group, two Downs reach its second item and Enter clicks it.
  Press(VK_DOWN);
  Press(VK_RETURN);  // its second item
  EXPECT_EQ(clicked, std::vector<std::string>{"Miscellaneous"});
  Press(VK_DOWN);
  Press(VK_SPACE);  // "Other"
  EXPECT_EQ(bar.OpenGroupIndex(), 1);
  // Opening a group from the keyboard keeps the focus on the bar itself.
  EXPECT_EQ(GetFocus(), Window("Bar"));
}

}  // namespace
}  // namespace tamsendor::win32
