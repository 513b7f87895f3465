/*
 * Checks what Active Accessibility reports for the program's real windows, queried the way a
 * screen reader queries them. AccessibleObjectFromWindow gives each window's client object, and
 * Describe reads its name, role, state and child count. CheckEveryRow walks a form's layout and
 * compares each control's answers with its model and with the role table for its kind. Check and
 * radio groups are checked through their item-button child windows; check lists and the group bar
 * through numbered elements. Other tests drive the group bar, hear WinEvents through an
 * out-of-context hook, invoke default actions and destroy a window under a held object.
 */
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/about_box.h"
#include "app/main_form.h"
#include "app/picker_form.h"
#include "app/update_wizard.h"
#include "platform/win32/com.h"
#include "platform/win32/controls/form_window.h"
#include "platform/win32/controls/native_peer.h"
#include "platform/win32/text.h"
#include "tests/win32/app/main_and_picker_windows.h"
#include "tests/win32/message_pump.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/check_list.h"
#include "ui/group_bar.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/picture_button.h"
#include "ui/radio_group.h"

namespace tamsendor::app {
namespace {

using ui::Kind;

// The role a screen reader is told for each kind of control.
const std::map<Kind, long>& RoleOfKind() {
  // Built once; at() throws for a kind missing here, so a layout row of a new kind fails until it
  // is given a role. Kind::Group rows are skipped before lookup.
  static const std::map<Kind, long> roles = {
      {Kind::Label, ROLE_SYSTEM_STATICTEXT},
      {Kind::Button, ROLE_SYSTEM_PUSHBUTTON},
      {Kind::PictureButton, ROLE_SYSTEM_PUSHBUTTON},
      {Kind::CheckBox, ROLE_SYSTEM_CHECKBUTTON},
      {Kind::CheckGroup, ROLE_SYSTEM_GROUPING},
      {Kind::CheckList, ROLE_SYSTEM_LIST},
      {Kind::RadioGroup, ROLE_SYSTEM_GROUPING},
      {Kind::ComboBox, ROLE_SYSTEM_COMBOBOX},
      {Kind::Edit, ROLE_SYSTEM_TEXT},
      {Kind::Panel, ROLE_SYSTEM_PANE},
      {Kind::GroupBox, ROLE_SYSTEM_GROUPING},
      {Kind::PageControl, ROLE_SYSTEM_PANE},
      {Kind::Page, ROLE_SYSTEM_PANE},
      {Kind::Image, ROLE_SYSTEM_GRAPHIC},
      {Kind::BusyIndicator, ROLE_SYSTEM_ANIMATION},
      {Kind::GroupBar, ROLE_SYSTEM_PAGETABLIST},
      {Kind::RichText, ROLE_SYSTEM_TEXT},
  };
  return roles;
}

// The name a screen reader is told: the caption, or for a picture button without one, its hint
// (what it does).
std::string NameOf(Kind kind, const ui::Control& model) {
  // A picture button without a caption would otherwise have an empty name, so its hint stands in.
  if (kind == Kind::PictureButton && model.Caption().empty())
    return model.Hint();
  return model.Caption();
}

// A VT_I4 child id: CHILDID_SELF (0) means the object itself, 1 to n its elements.
VARIANT Element(long id) {
  VARIANT element;
  VariantInit(&element);
  element.vt = VT_I4;
  element.lVal = id;
  return element;
}

// What a screen reader learns of a window's client area, or of one of its elements, through
// Active Accessibility as a reader asks for it.
struct Described {
  // E_FAIL by default, so the empty Described returned when a window has no object fails the S_OK
  // check.
  HRESULT found = E_FAIL;
  std::string name;
  long role = 0;
  long state = 0;
  // Filled only when the object itself is described, not for an element.
  long elements = 0;
};

Described Describe(IAccessible* object, long element) {
  Described described;
  described.found = S_OK;
  BSTR name = nullptr;
  // get_accName can succeed with S_FALSE and no name; only S_OK with a string fills the name.
  // SysStringLen takes the BSTR's stored length.
  if (object->get_accName(Element(element), &name) == S_OK && name != nullptr)
    described.name = win32::Narrow(std::wstring(name, SysStringLen(name)));
  SysFreeString(name);
  VARIANT value;
  VariantInit(&value);
  // A role given as a string rather than VT_I4 leaves role 0. Each VariantClear frees whatever the
  // call returned before the VARIANT is reused.
  if (SUCCEEDED(object->get_accRole(Element(element), &value)) && value.vt == VT_I4)
    described.role = value.lVal;
  VariantClear(&value);
  if (SUCCEEDED(object->get_accState(Element(element), &value)) && value.vt == VT_I4)
    described.state = value.lVal;
  VariantClear(&value);
  if (element == CHILDID_SELF)
    object->get_accChildCount(&described.elements);
  return described;
}

win32::ComRef<IAccessible> ObjectOf(HWND window) {
  win32::ComRef<IAccessible> object;
  // On failure the reference stays empty, and callers test it before use.
  AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                             reinterpret_cast<void**>(object.Out()));
  return object;
}

Described Describe(HWND window, long element = CHILDID_SELF) {
  const auto object = ObjectOf(window);
  if (!object)
    return {};
  return Describe(object.Get(), element);
}

std::string RoleText(long role) {
  wchar_t text[64] = {};
  GetRoleTextW(static_cast<DWORD>(role), text, 64);
  // Printing the system's role name with the number makes a mismatch readable, while the number
  // keeps distinct roles from comparing equal.
  return win32::Narrow(text) + " (" + std::to_string(role) + ")";
}

// The main window and the picker in real windows on fake services, as a screen reader finds
// them. The thread starts no COM, as the program's user interface thread starts none.
class ScreenReaderTest : public ::testing::Test, protected MainAndPickerWindows {
 protected:
  ScreenReaderTest() {
    form1->Form().Show();
    testing::PumpUntil([] { return false; }, 200);
  }

  ui::GroupBar& Bar() { return form1->Controls().Get<ui::GroupBar>("RzGroupBar1"); }
  HWND BarWindow() const { return window1->Peers().Handle("RzGroupBar1"); }

  // Every row of a window's layout that has a window of its own, against its kind's role and its
  // model's name and state; the items of check and radio groups as their item buttons.
  static void CheckEveryRow(ui::ControlSet& controls, win32::FormWindow& window) {
    const ui::Layout& rows = controls.Rows();
    int checked = 0;
    // controls.At(i) follows the layout's row order, so the model at i belongs to row i.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const ui::LayoutRow& row = rows[i];
      if (row.kind == Kind::Group)
        continue;  // rows of the group bar, checked with it
      const HWND handle = window.Peers().Handle(row.name);
      if (handle == nullptr)
        continue;
      SCOPED_TRACE(row.name);
      const ui::Control& model = controls.At(i);
      const Described seen = Describe(handle);
      ASSERT_EQ(seen.found, S_OK);
      EXPECT_EQ(RoleText(seen.role), RoleText(RoleOfKind().at(row.kind)));
      EXPECT_EQ(seen.name, NameOf(row.kind, model));
      // A button that shows only a picture is nothing but "button" to a reader without one.
      if (row.kind == Kind::PictureButton) {
        EXPECT_NE(seen.name, "") << "a picture button without a name";
      }
      // Unavailability follows the model's Enabled, but invisibility follows the real window.
      // Controls on a page not shown therefore report invisible.
      EXPECT_EQ((seen.state & STATE_SYSTEM_UNAVAILABLE) != 0, !model.Enabled());
      EXPECT_EQ((seen.state & STATE_SYSTEM_INVISIBLE) != 0, !IsWindowVisible(handle));
      if (row.kind == Kind::CheckBox) {
        EXPECT_EQ((seen.state & STATE_SYSTEM_CHECKED) != 0,
                  dynamic_cast<const ui::CheckBox&>(model).Checked());
      }
      if (row.kind == Kind::CheckGroup)
        CheckItems(handle, dynamic_cast<const ui::CheckGroup&>(model));
      if (row.kind == Kind::RadioGroup)
        CheckItems(handle, dynamic_cast<const ui::RadioGroup&>(model));
      if (row.kind == Kind::CheckList)
        CheckElements(handle, dynamic_cast<const ui::CheckList&>(model));
      ++checked;
    }
    // Ensures the walk checked something, so a layout whose rows all lack windows cannot pass.
    EXPECT_GT(checked, 0);
  }

  // The item buttons of a check or radio group: its children that are no control of the layout
  // (those have peers of their own).
  static std::vector<HWND> ItemButtons(HWND group) {
    std::vector<HWND> buttons;
    for (HWND child = GetWindow(group, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
      if (win32::NativePeer::FromHandle(child) == nullptr)
        buttons.push_back(child);
    return buttons;
  }
  static void CheckItem(HWND button, const std::string& caption, long role, bool on, bool enabled) {
    SCOPED_TRACE(caption);
    const Described seen = Describe(button);
    EXPECT_EQ(seen.name, caption);
    EXPECT_EQ(RoleText(seen.role), RoleText(role));
    EXPECT_EQ((seen.state & STATE_SYSTEM_CHECKED) != 0, on);
    EXPECT_EQ((seen.state & STATE_SYSTEM_UNAVAILABLE) != 0, !enabled);
  }
  static void CheckItems(HWND group, const ui::CheckGroup& model) {
    const auto buttons = ItemButtons(group);
    ASSERT_EQ(buttons.size(), model.ItemCount());
    for (std::size_t i = 0; i < buttons.size(); ++i)
      CheckItem(buttons[i], model.Items()[i].caption, ROLE_SYSTEM_CHECKBUTTON, model.ItemChecked(i),
                model.ItemEnabled(i) && model.Enabled());
  }
  static void CheckItems(HWND group, const ui::RadioGroup& model) {
    const auto buttons = ItemButtons(group);
    ASSERT_EQ(buttons.size(), model.Items().size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
      CheckItem(buttons[i], model.Items()[i], ROLE_SYSTEM_RADIOBUTTON,
                static_cast<int>(i) == model.ItemIndex(), model.Enabled());
  }

  // A check list's items are its elements.
  static void CheckElements(HWND list, const ui::CheckList& model) {
    const auto object = ObjectOf(list);
    ASSERT_TRUE(object);
    // Element i + 1 is item i, as element ids start at 1.
    ASSERT_EQ(Describe(object.Get(), CHILDID_SELF).elements, static_cast<long>(model.ItemCount()));
    for (std::size_t i = 0; i < model.ItemCount(); ++i) {
      SCOPED_TRACE(model.Items()[i].caption);
      const Described seen = Describe(object.Get(), static_cast<long>(i + 1));
      EXPECT_EQ(seen.name, model.Items()[i].caption);
      EXPECT_EQ(RoleText(seen.role), RoleText(ROLE_SYSTEM_CHECKBUTTON));
      EXPECT_EQ((seen.state & STATE_SYSTEM_CHECKED) != 0, model.ItemChecked(i));
      EXPECT_EQ((seen.state & STATE_SYSTEM_UNAVAILABLE) != 0, !model.ItemEnabled(i));
    }
  }

  // The bar's elements: each group's caption and, below the open one, its items, the item of
  // the page shown now selected.
  void CheckBar(int shownPage) {
    // The expected elements in order: each group's caption as a push button, and after the open
    // group's caption its items as page tabs. Only in group 0 is the item at shownPage selected,
    // and -1 selects none. With group 0 open, its caption is element 1 and its first item element
    // 2.
    std::vector<Described> expected;
    for (std::size_t g = 0; g < Bar().Groups().size(); ++g) {
      const ui::BarGroup& group = *Bar().Groups()[g];
      const bool open = static_cast<int>(g) == Bar().OpenGroupIndex();
      expected.push_back({S_OK, group.Caption(), ROLE_SYSTEM_PUSHBUTTON,
                          open ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED, 0});
      if (!open)
        continue;
      for (std::size_t i = 0; i < group.ItemCount(); ++i)
        expected.push_back({S_OK, group.ItemAt(i).caption, ROLE_SYSTEM_PAGETAB,
                            g == 0 && static_cast<int>(i) == shownPage ? STATE_SYSTEM_SELECTED : 0,
                            0});
    }
    const auto object = ObjectOf(BarWindow());
    ASSERT_TRUE(object);
    ASSERT_EQ(Describe(object.Get(), CHILDID_SELF).elements, static_cast<long>(expected.size()));
    for (std::size_t e = 0; e < expected.size(); ++e) {
      SCOPED_TRACE(expected[e].name);
      const Described seen = Describe(object.Get(), static_cast<long>(e + 1));
      EXPECT_EQ(seen.name, expected[e].name);
      EXPECT_EQ(RoleText(seen.role), RoleText(expected[e].role));
      // Only these three marks are compared, so focus and other state bits do not affect the
      // match.
      const long marks = STATE_SYSTEM_EXPANDED | STATE_SYSTEM_COLLAPSED | STATE_SYSTEM_SELECTED;
      EXPECT_EQ(seen.state & marks, expected[e].state);
    }
  }
};

TEST_F(ScreenReaderTest, EveryControlOfEveryPageHasItsNameRoleAndState) {
  // No group is open yet, so only captions are expected and nothing is selected.
  CheckBar(-1);
  Bar().HandleCaptionClick(0);
  // Opens each of group 0's four items in turn and expects the page of the same index.
  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    Bar().HandleItemClick(0, static_cast<std::size_t>(page));
    testing::PumpUntil([] { return false; }, 50);
    ASSERT_EQ(form1->Controls().Get<ui::PageControl>("PageControl").ActivePageIndex(), page);
    CheckBar(page);
    CheckEveryRow(form1->Controls(), *window1);
  }
}

TEST_F(ScreenReaderTest, ThePickersControlsHaveTheirNamesAndRoles) {
  // Opened as the user opens it, with the display's sizes in its list.
  Bar().HandleCaptionClick(0);
  Bar().HandleItemClick(0, 1);
  SendMessageW(window1->Peers().Handle("CusPossibilities"), BM_CLICK, 0, 0);
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(window3->Handle()) != FALSE; }));
  auto& list = form3->Controls().Get<ui::CheckList>("RzCheckList1");
  ASSERT_GT(list.ItemCount(), 1U);
  // One item is ticked so the check sees both a checked and an unchecked element.
  list.SetItemChecked(1, true);
  CheckEveryRow(form3->Controls(), *window3);
}

TEST_F(ScreenReaderTest, TheAboutBoxAndTheUpdateWizardHaveTheirNamesAndRoles) {
  TAboutBox about(services.ui);
  TUpdateWizard wizard(services.ui);
  for (ui::LaidOutForm* form : std::vector<ui::LaidOutForm*>{&about, &wizard}) {
    SCOPED_TRACE(form->Form().Name());
    // The windows are created but never shown; CheckEveryRow expects invisibility wherever
    // IsWindowVisible is false.
    win32::FormWindow window(form->Form(), form->Controls(), artwork,
                             win32::FormWindow::Role::Secondary);
    CheckEveryRow(form->Controls(), window);
  }
}

TEST_F(ScreenReaderTest, ADisabledControlAndACheckedItemSaySo) {
  Bar().HandleCaptionClick(0);
  Bar().HandleItemClick(0, 1);
  auto& res = form1->Controls().Get<ui::CheckGroup>("res");
  // The model changes show in the accessible state without pumping messages.
  res.SetItemChecked(1, true);
  res.SetItemEnabled(2, false);
  form1->Controls().Get<ui::PictureButton>("RzShapeButton1").SetEnabled(false);
  const auto buttons = ItemButtons(window1->Peers().Handle("res"));
  ASSERT_GE(buttons.size(), 3U);
  EXPECT_NE(Describe(buttons[1]).state & STATE_SYSTEM_CHECKED, 0);
  EXPECT_EQ(Describe(buttons[0]).state & STATE_SYSTEM_CHECKED, 0);
  EXPECT_NE(Describe(buttons[2]).state & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_NE(Describe(window1->Peers().Handle("RzShapeButton1")).state & STATE_SYSTEM_UNAVAILABLE,
            0);
  CheckEveryRow(form1->Controls(), *window1);
}

TEST_F(ScreenReaderTest, TheControlAndTheBarRowWithTheFocusSaySo) {
  Bar().HandleCaptionClick(0);
  Bar().HandleItemClick(0, 0);
  SetForegroundWindow(window1->Handle());
  const HWND edit = window1->Peers().Handle("HL2PathEdit");
  SetFocus(edit);
  ASSERT_EQ(GetFocus(), edit);
  EXPECT_NE(Describe(edit).state & STATE_SYSTEM_FOCUSED, 0);
  EXPECT_EQ(Describe(BarWindow()).state & STATE_SYSTEM_FOCUSED, 0);

  SetFocus(BarWindow());
  // With group 0 open, VK_DOWN moves the focus from its caption, element 1, to its first item,
  // element 2.
  SendMessageW(BarWindow(), WM_KEYDOWN, VK_DOWN, 1);  // from "Benchmark" to its first item
  EXPECT_EQ(Describe(edit).state & STATE_SYSTEM_FOCUSED, 0);
  const auto bar = ObjectOf(BarWindow());
  ASSERT_TRUE(bar);
  VARIANT focus;
  VariantInit(&focus);
  ASSERT_EQ(bar->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.vt, VT_I4);
  // get_accFocus names the focused element by its child id.
  EXPECT_EQ(focus.lVal, 2);
  EXPECT_NE(Describe(bar.Get(), 2).state & STATE_SYSTEM_FOCUSED, 0);
  EXPECT_EQ(Describe(bar.Get(), 1).state & STATE_SYSTEM_FOCUSED, 0);
}

// The events a screen reader hears, as it hears them: through a hook outside the process's
// context, delivered by the message loop.
std::vector<std::pair<DWORD, long>>& HeardEvents() {
  // The hook callback gets no context pointer, so the events it hears go to this static list.
  static std::vector<std::pair<DWORD, long>> heard;
  return heard;
}

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG element, DWORD, DWORD) {
  // Events of other objects, such as the window frame, are ignored.
  if (object == OBJID_CLIENT)
    HeardEvents().push_back({event, element});
}

TEST_F(ScreenReaderTest, ReadersHearOfANewCaptionAndOfTheFocusAndTheOpenPageInTheBar) {
  Bar().HandleCaptionClick(0);
  SetForegroundWindow(window1->Handle());
  SetFocus(BarWindow());
  DWORD process = 0;
  GetWindowThreadProcessId(window1->Handle(), &process);
  HeardEvents().clear();
  // The event range runs from focus to name change and so includes selection events. With thread
  // 0, every thread of this process is watched. Out-of-context events arrive through this thread's
  // message loop.
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr,
                                             &Hear, process, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  SendMessageW(BarWindow(), WM_KEYDOWN, VK_DOWN, 1);
  SendMessageW(BarWindow(), WM_KEYDOWN, VK_RETURN, 1);  // its page opens
  form1->Controls().Get<ui::Label>("StatusInfo").SetCaption("A caption of the test");
  // Without this pump no event would be delivered before the hook is removed.
  testing::PumpUntil([] { return false; }, 100);
  // Unhooked before reading so that no further event changes the list.
  UnhookWinEvent(hook);
  const auto& heard = HeardEvents();
  EXPECT_NE(std::find(heard.begin(), heard.end(), std::pair<DWORD, long>{EVENT_OBJECT_FOCUS, 2}),
            heard.end());
  EXPECT_NE(
      std::find(heard.begin(), heard.end(), std::pair<DWORD, long>{EVENT_OBJECT_SELECTION, 2}),
      heard.end())
      << "the open page's row is selected";
  // The label's new caption is announced on its own object, CHILDID_SELF.
  EXPECT_NE(std::find(heard.begin(), heard.end(),
                      std::pair<DWORD, long>{EVENT_OBJECT_NAMECHANGE, CHILDID_SELF}),
            heard.end());
}

TEST_F(ScreenReaderTest, TheDefaultActionOpensAPageAndPressesAButton) {
  const auto bar = ObjectOf(BarWindow());
  ASSERT_TRUE(bar);
  // Element 1 is group 0's caption; once it expands, elements 2 to 4 are its items, so element 4
  // is the third item and opens page index 2.
  EXPECT_EQ(bar->accDoDefaultAction(Element(1)), S_OK);  // "Benchmark" expands
  EXPECT_EQ(bar->accDoDefaultAction(Element(4)), S_OK);  // its third item, "Filters && demos"
  EXPECT_EQ(form1->Controls().Get<ui::PageControl>("PageControl").ActivePageIndex(), 2);
  CheckBar(2);

  int presses = 0;
  auto& exit = form3->Controls().Get<ui::PictureButton>("RzToolButton1");
  // The handler is replaced so the press can be counted; the picker is never shown, and the
  // default action still presses the button.
  exit.OnClick = [&] { ++presses; };
  const auto button = ObjectOf(window3->Peers().Handle("RzToolButton1"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->accDoDefaultAction(Element(CHILDID_SELF)), S_OK);
  EXPECT_EQ(presses, 1);
}

TEST_F(ScreenReaderTest, AnObjectKeptAfterItsWindowIsGoneAnswersNothing) {
  const auto button = ObjectOf(window3->Peers().Handle("RzButton1"));
  ASSERT_TRUE(button);
  ASSERT_EQ(Describe(button.Get(), CHILDID_SELF).name, "Add");
  // Destroying the window must cut the held object off: it answers CO_E_OBJNOTCONNECTED and gives
  // no name.
  window3.reset();
  BSTR name = nullptr;
  EXPECT_EQ(button->get_accName(Element(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(name, nullptr);
}

}  // namespace
}  // namespace tamsendor::app
