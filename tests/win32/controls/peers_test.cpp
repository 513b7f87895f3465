/*
 * Tests that a FormWindow makes a native Win32 window (a peer) for each row of a ui::ControlSet
 * and keeps peers and models in step in both directions. The PeersTest fixture builds a UI thread,
 * a plain artwork, a form and the controls of EveryKind, hides one panel, makes a secondary
 * FormWindow, shows the form and drains the queue. Each test then either changes models and reads
 * native state through handles looked up by row name, or sends native messages and reads the
 * models and the events they fire. PaintedColors renders a window into a 32-bit bitmap through
 * WM_PRINTCLIENT and counts its colours, so the custom painting can be checked pixel by pixel. Two
 * standalone tests build their own forms, one for hidden controls and one for the main window.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/controls/form_window.h"
#include "platform/win32/device_context_scopes.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_ui_thread.h"
#include "tests/win32/message_pump.h"
#include "ui/busy_indicator.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/combo_box.h"
#include "ui/control_set.h"
#include "ui/edit.h"
#include "ui/group_bar.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/picture_button.h"
#include "ui/radio_group.h"

namespace tamsendor::win32 {
namespace {

using ui::Kind;
using ui::LayoutRow;

// Artwork that paints any named picture as one solid dark fill over its area, so picture controls
// have pixels without image resources; the state argument is ignored.
class PlainArtwork : public Artwork {
 public:
  void Paint(const std::string& picture, HDC dc, const RECT& area, const ArtState&) const override {
    // An empty picture name paints nothing and leaves the window's own background showing.
    if (picture.empty())
      return;
    const GdiObject<HBRUSH> brush(CreateSolidBrush(RGB(60, 60, 60)));
    FillRect(dc, &area, brush.get());
  }
};

// A layout with rows of every kind the peers build, nested as real forms nest them: a picture
// button in a panel, check and radio groups on the first page, combo boxes in a group box on the
// second, a busy indicator in a panel the fixture hides, and two groups in a group bar. At takes
// left, top, width and height in 96 DPI lengths, and a third LayoutRow argument names the parent
// row. Page rows carry no place of their own. In Win32 captions a doubled ampersand shows as one
// "&" instead of marking a mnemonic.
ui::Layout EveryKind() {
  return {
      LayoutRow("Background", Kind::Image).At(0, 0, 400, 300).Picture("background"),
      LayoutRow("Title", Kind::Label).At(8, 4, 200, 14).Caption("Path && information"),
      LayoutRow("Exit", Kind::PictureButton).At(370, 4, 18, 17).Hint("Exit").Picture("close"),
      LayoutRow("Open", Kind::Button).At(8, 24, 80, 22).Caption("Open"),
      LayoutRow("FastZ", Kind::CheckBox).At(100, 24, 150, 17).Caption("Enable fast z-setting"),
      LayoutRow("RunPanel", Kind::Panel).At(260, 24, 100, 22),
      LayoutRow("Run", Kind::PictureButton, "RunPanel")
          .At(0, 0, 100, 22)
          .Hint("Run benchmark")
          .Picture("run"),
      LayoutRow("Pages", Kind::PageControl).At(8, 50, 380, 200),
      LayoutRow("Page1", Kind::Page, "Pages"),
      LayoutRow("Page2", Kind::Page, "Pages"),
      LayoutRow("res", Kind::CheckGroup, "Page1")
          .At(4, 4, 360, 80)
          .Caption(" Resolution ")
          .Items({"640 x 480", "800 x 600", "1024 x 768"})
          .Columns(3)
          .HotTracked(),
      LayoutRow("demo", Kind::RadioGroup, "Page1")
          .At(4, 90, 360, 50)
          .Caption(" Choose a demo ")
          .Items({"QOR demo 1", "QOR demo 2", "Custom demo:"})
          .Columns(3),
      LayoutRow("Filters", Kind::GroupBox, "Page2").At(4, 4, 360, 100).Caption(" Filters "),
      LayoutRow("AFBox", Kind::ComboBox, "Filters")
          .At(8, 20, 150, 21)
          .Items({"Bilinear", "Trilinear", "From System"}),
      LayoutRow("AABox", Kind::ComboBox, "Filters")
          .At(170, 20, 150, 21)
          .TakesTypedText()
          .Items({"None", "2x MSAA"}),
      LayoutRow("NoteEdit", Kind::Edit, "Page2").At(4, 110, 300, 21),
      LayoutRow("Panel2", Kind::Panel).At(8, 50, 380, 200),
      LayoutRow("Busy", Kind::BusyIndicator, "Panel2").At(160, 70, 60, 60),
      LayoutRow("Bar", Kind::GroupBar).At(8, 260, 130, 120),
      LayoutRow("Benchmark", Kind::Group, "Bar")
          .Caption("Benchmark")
          .Items({"Path && information", "Miscellaneous"}),
      LayoutRow("Other", Kind::Group, "Bar").Caption("Other").Items({"About..."}),
  };
}

// Reads a window's text and narrows it for comparison with the tests' literals. At most 511
// characters come back, and the zeroed buffer gives an empty string if the read fails.
std::string Text(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return Narrow(buffer);
}

// Dispatches every message now queued for this thread without waiting, so posted work such as
// repaints has run before a check. Messages posted while dispatching are handled in the same loop.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// uiThread_ is declared before controls_ because controls_ is built from it, and window_ is
// declared last, so it is destroyed first, while the form and controls it refers to still exist.
class PeersTest : public ::testing::Test {
 protected:
  PeersTest() : controls_(EveryKind(), uiThread_) {
    form_.SetCaption("Peers under test");
    form_.SetBounds({0, 0, 400, 400});
    form_.SetBackgroundColor(ui::kBlack);
    // Panel2 is hidden before the window is made, so its busy indicator starts with no window; the
    // hidden-container tests rely on this.
    controls_.Get<ui::Panel>("Panel2").SetVisible(false);
    // The pointer away from where the form shows, so that no test starts with it over a control.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    // The form is fully set up before its window is made. The secondary role makes a close hide
    // the window rather than destroy it.
    window_ = std::make_unique<FormWindow>(form_, controls_, artwork_, FormWindow::Role::Secondary);
    form_.Show();
    // Handles the messages from showing the form before any test looks at its windows.
    Pump();
  }

  template <typename T>
  T& Model(const char* name) {
    return controls_.Get<T>(name);
  }
  // Asking for a handle also makes a hidden control's window if it has none yet, as the
  // hidden-control tests show. Group rows give null.
  HWND Window(const char* name) const { return window_->Peers().Handle(name); }
  // An item button of a check or radio group, found by its caption.
  HWND Item(const char* group, const char* caption) const {
    // Searches only the group's direct children of class "Button" whose text equals the caption,
    // and returns the first match or null. Captions must therefore be unique within one group.
    return FindWindowExW(Window(group), nullptr, L"Button", Widen(caption).c_str());
  }
  // Only BST_CHECKED counts, so an indeterminate button reads as unchecked.
  bool Checked(HWND button) const { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

  Win32UiThread uiThread_;
  PlainArtwork artwork_;
  ui::Form form_{"TestForm"};
  ui::ControlSet controls_;
  std::unique_ptr<FormWindow> window_;
};

TEST_F(PeersTest, EveryRowHasItsWindowWhereTheLayoutPutsIt) {
  for (const auto& row : controls_.Rows()) {
    // Group rows live inside the group bar and have no window of their own.
    if (row.kind == Kind::Group) {
      EXPECT_EQ(Window(row.name.c_str()), nullptr) << row.name;
      continue;
    }
    HWND window = Window(row.name.c_str());
    ASSERT_NE(window, nullptr) << row.name;
    // A page has no place in the layout; it takes its page control's, so there is nothing to
    // compare.
    if (row.kind == Kind::Page)
      continue;
    RECT at;
    GetWindowRect(window, &at);
    // A RECT is two POINTs, so this maps both corners from screen coordinates into the parent's
    // client coordinates, the frame the layout's numbers are given in.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&at), 2);
    EXPECT_EQ(at.left, row.left) << row.name;
    EXPECT_EQ(at.top, row.top) << row.name;
    // Height is not compared here; the DPI test checks it for every kind but combo boxes.
    EXPECT_EQ(at.right - at.left, row.width) << row.name;
  }
  RECT client;
  GetClientRect(window_->Handle(), &client);
  // The bounds {0, 0, 400, 400} give the client area, not the outer window.
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 400);
  EXPECT_EQ(Text(window_->Handle()), "Peers under test");
  // The form's window carries neither a caption bar nor a sizing border.
  EXPECT_EQ(GetWindowLongPtrW(window_->Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
}

// On a screen of another DPI (WM_DPICHANGED, as Windows sends it when the window moves to such a
// monitor) every window takes its layout's place multiplied by DPI / 96 and rounded once, fonts
// and the painted rows scale with it, and back at 96 DPI all is exactly as designed.
TEST_F(PeersTest, AnotherDpiScalesEveryPlaceFontAndRow) {
  // Sends the same DPI for x and y in wParam, with the window's current rectangle as the suggested
  // one. The client check of px(400) then shows that the window sizes itself from the layout, not
  // from the suggestion.
  const auto changeDpi = [&](int dpi) {
    RECT suggested;
    GetWindowRect(window_->Handle(), &suggested);
    SendMessageW(window_->Handle(), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
  };
  const auto expectLaidOutAt = [&](int dpi) {
    // MulDiv rounds to nearest, so at 144 DPI a length of 21 gives 31.5, which becomes 32, and 400
    // gives 600.
    const auto px = [dpi](int length) { return MulDiv(length, dpi, 96); };
    RECT client;
    GetClientRect(window_->Handle(), &client);
    EXPECT_EQ(client.right, px(400)) << dpi << " DPI";
    EXPECT_EQ(client.bottom, px(400)) << dpi << " DPI";
    for (const auto& row : controls_.Rows()) {
      // Busy's panel is still hidden on the first pass; its size is checked separately once the
      // panel shows.
      if (row.kind == Kind::Group || row.kind == Kind::Page || row.name == "Busy")
        continue;
      RECT at;
      GetWindowRect(Window(row.name.c_str()), &at);
      MapWindowPoints(nullptr, GetParent(Window(row.name.c_str())), reinterpret_cast<POINT*>(&at),
                      2);
      EXPECT_EQ(at.left, px(row.left)) << row.name << " at " << dpi << " DPI";
      EXPECT_EQ(at.top, px(row.top)) << row.name << " at " << dpi << " DPI";
      // The right edge is rounded once from left plus width, not summed from two rounded parts. At
      // 144 DPI a left of 1 and a width of 1 give px(2) = 3, while px(1) + px(1) would be 4.
      EXPECT_EQ(at.right, px(row.left + row.width)) << row.name << " at " << dpi << " DPI";
      if (row.kind != Kind::ComboBox) {  // its height is its text field's, made by the system
        EXPECT_EQ(at.bottom, px(row.top + row.height)) << row.name << " at " << dpi << " DPI";
      }
    }
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Window("Open"), WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    // A negative lfHeight is the character height in pixels, points times DPI over 72; a size of 9
    // at 144 DPI gives -18.
    EXPECT_EQ(font.lfHeight, -MulDiv(Model<ui::Button>("Open").FontSize(), dpi, 72))
        << dpi << " DPI";
    // The check group's items are placed in its frame in the layout's lengths, then scaled.
    RECT item;
    GetWindowRect(Item("res", "800 x 600"), &item);
    MapWindowPoints(nullptr, Window("res"), reinterpret_cast<POINT*>(&item), 2);
    // "800 x 600" is the second of three items in three columns, so it sits on the first row, 16
    // below the frame's top in layout lengths, which is 24 at 144 DPI.
    EXPECT_EQ(item.top, px(16)) << "below the caption, at " << dpi << " DPI";
  };

  changeDpi(144);
  expectLaidOutAt(144);
  // The group bar's rows are 24 high in the layout, 36 at 144 DPI: 60 is on the second caption.
  auto& bar = Model<ui::GroupBar>("Bar");
  // An index of -1 closes every group, so the captions stack from the top: 0 to 36 and 36 to 72 at
  // 144 DPI.
  bar.SetOpenGroupIndex(-1);
  Pump();
  // The bar reacts on button release, at client coordinates (20, 60).
  SendMessageW(Window("Bar"), WM_LBUTTONUP, 0, MAKELPARAM(20, 60));
  EXPECT_EQ(bar.OpenGroupIndex(), 1) << "a click on \"Other\" at 144 DPI";
  // A hidden container's controls, made later, are made at the window's DPI.
  Model<ui::Panel>("Panel2").SetVisible(true);
  RECT busy;
  GetWindowRect(Window("Busy"), &busy);
  // Each edge is rounded on its own: 330 - 240 = 90 pixels wide.
  EXPECT_EQ(busy.right - busy.left, MulDiv(220, 144, 96) - MulDiv(160, 144, 96));

  // At 96 DPI px is the identity, so every check below compares against the exact layout numbers.
  changeDpi(96);
  expectLaidOutAt(96);
  bar.SetOpenGroupIndex(-1);
  Pump();
  SendMessageW(Window("Bar"), WM_LBUTTONUP, 0, MAKELPARAM(20, 60));
  // The captions span 0 to 24 and 24 to 48, so y = 60 hits neither and the bar stays closed.
  EXPECT_EQ(bar.OpenGroupIndex(), -1) << "60 lies below both captions at 96 DPI";
}

// The controls of a hidden container have no window until it first shows (or until a window of
// theirs is asked for), and then show what their models were told meanwhile.
TEST_F(PeersTest, AHiddenContainersControlsAreMadeWhenItFirstShows) {
  HWND panel = Window("Panel2");
  ASSERT_NE(panel, nullptr);
  // The panel has no child window at all.
  EXPECT_EQ(GetWindow(panel, GW_CHILD), nullptr) << "made while its panel was hidden";
  // These bounds are set while no window exists; the model must hand them on when the window is
  // made.
  Model<ui::BusyIndicator>("Busy").SetBounds({10, 20, 40, 40});
  Model<ui::Panel>("Panel2").SetVisible(true);
  // No Pump comes between showing and looking, so the child is made during SetVisible itself.
  HWND busy = GetWindow(panel, GW_CHILD);
  ASSERT_NE(busy, nullptr) << "not made when its panel showed";
  EXPECT_TRUE(IsWindowVisible(busy));
  RECT at;
  GetWindowRect(busy, &at);
  MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&at), 2);
  EXPECT_EQ(at.left, 10);
  EXPECT_EQ(at.top, 20);

  // Inside a hidden page, inside a framed group: asked for, made, and still hidden with its page.
  HWND page = Window("Page2");
  // Page2 is the inactive page, so it is hidden and still empty.
  EXPECT_EQ(GetWindow(page, GW_CHILD), nullptr);
  Model<ui::Edit>("NoteEdit").SetText("typed before");
  // Asking for the handle makes the edit, under its page, with the text its model already holds.
  HWND note = Window("NoteEdit");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(GetParent(note), page);
  EXPECT_EQ(Text(note), "typed before");
  // The edit is visible in its own right, but its hidden page keeps it from showing.
  EXPECT_FALSE(IsWindowVisible(note));
  ASSERT_NE(Window("AFBox"), nullptr);
  // AFBox's parent is the Filters group box, whose parent is the page.
  EXPECT_EQ(GetParent(GetParent(Window("AFBox"))), page);
  Model<ui::PageControl>("Pages").SetActivePageIndex(1);
  // Switching pages shows the edit at once, with no pump in between.
  EXPECT_TRUE(IsWindowVisible(note));
}

// A hidden control that holds no others gets its window when it first shows, or when its window
// is asked for; it then shows what its model holds.
TEST(HiddenControlTest, IsMadeWhenItFirstShowsOrIsAskedFor) {
  // Builds its own form so that its controls are hidden before any window exists.
  Win32UiThread uiThread;
  PlainArtwork artwork;
  ui::Form form("HiddenForm");
  form.SetBounds({0, 0, 200, 120});
  ui::ControlSet controls({LayoutRow("Shown", Kind::Label).At(4, 4, 100, 14).Caption("Shown"),
                           LayoutRow("Scratch", Kind::Edit).At(4, 24, 100, 21),
                           LayoutRow("Later", Kind::Button).At(4, 50, 80, 23).Caption("Later"),
                           LayoutRow("Asked", Kind::Button).At(90, 50, 80, 23).Caption("Asked")},
                          uiThread);
  // These three are hidden before the FormWindow is made, so only "Shown" gets a window at first.
  for (const char* name : {"Scratch", "Later", "Asked"})
    controls.Get<ui::Control>(name).SetVisible(false);
  FormWindow window(form, controls, artwork, FormWindow::Role::Secondary);
  form.Show();
  // Counts the direct children of the form's window by walking from the first child through its
  // siblings.
  const auto children = [&] {
    int count = 0;
    for (HWND child = GetWindow(window.Handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
      ++count;
    return count;
  };
  EXPECT_EQ(children(), 1) << "only the shown control has a window";

  controls.Get<ui::Edit>("Scratch").SetText("typed while hidden");
  controls.Get<ui::Control>("Later").SetVisible(true);
  // "Scratch" is still hidden, so showing "Later" brings the count to exactly two.
  EXPECT_EQ(children(), 2);
  HWND later = FindWindowExW(window.Handle(), nullptr, L"Button", L"Later");
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(IsWindowVisible(later));

  HWND asked = window.Peers().Handle("Asked");
  ASSERT_NE(asked, nullptr) << "made when asked for";
  // Asking for "Asked" makes its window, but the window stays hidden, as its model is.
  EXPECT_FALSE(IsWindowVisible(asked));
  controls.Get<ui::Control>("Scratch").SetVisible(true);
  HWND scratch = window.Peers().Handle("Scratch");
  ASSERT_NE(scratch, nullptr);
  EXPECT_TRUE(IsWindowVisible(scratch));
  EXPECT_EQ(Text(scratch), "typed while hidden");
}

// Each case changes a model, pumps, then reads the native state. The cases share one fixture and
// run in order, so later cases see earlier ones' results: "combo items" follows the choice cases,
// and "radio items" comes after the radio choice has been checked.
TEST_F(PeersTest, ModelChangesReachTheNativeControls) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shows;
  };
  const Case cases[] = {
      {"check box checked", [&] { Model<ui::CheckBox>("FastZ").SetChecked(true); },
       [&] { return Checked(Window("FastZ")); }},
      {"button disabled", [&] { Model<ui::Button>("Open").SetEnabled(false); },
       [&] { return !IsWindowEnabled(Window("Open")); }},
      {"label hidden", [&] { Model<ui::Label>("Title").SetVisible(false); },
       [&] { return !IsWindowVisible(Window("Title")); }},
      {"panel shown", [&] { Model<ui::Panel>("Panel2").SetVisible(true); },
       [&] { return IsWindowVisible(Window("Panel2")) && IsWindowVisible(Window("Busy")); }},
      {"button caption", [&] { Model<ui::Button>("Open").SetCaption("Browse..."); },
       [&] { return Text(Window("Open")) == "Browse..."; }},
      {"button moved", [&] { Model<ui::Button>("Open").SetLeft(20); },
       [&] {
         RECT at;
         GetWindowRect(Window("Open"), &at);
         MapWindowPoints(nullptr, window_->Handle(), reinterpret_cast<POINT*>(&at), 2);
         // The left is compared in the form window's client coordinates; Open's parent is the
         // form, so this is its layout frame.
         return at.left == 20;
       }},
      {"font size", [&] { Model<ui::Button>("Open").SetFontSize(10); },
       [&] {
         // The peer must use the window context's font object for size 10, not a font of its own.
         return reinterpret_cast<HFONT>(SendMessageW(Window("Open"), WM_GETFONT, 0, 0)) ==
                window_->Context().Font(10);
       }},
      {"combo choice", [&] { Model<ui::ComboBox>("AFBox").SetItemIndex(2); },
       [&] {
         return SendMessageW(Window("AFBox"), CB_GETCURSEL, 0, 0) == 2 &&
                Text(Window("AFBox")) == "From System";
       }},
      {"combo no choice",
       [&] {
         // Choosing item 1 first makes the next step clear a real choice.
         Model<ui::ComboBox>("AFBox").SetItemIndex(1);
         Model<ui::ComboBox>("AFBox").SetItemIndex(-1);
       },
       [&] {
         // CB_ERR means no item is chosen, and the box's text must be empty with it.
         return SendMessageW(Window("AFBox"), CB_GETCURSEL, 0, 0) == CB_ERR &&
                Text(Window("AFBox")).empty();
       }},
      {"combo items",
       [&] {
         // AFBox drops from three items to two.
         Model<ui::ComboBox>("AFBox").SetItems({"None", "2x MSAA"});
       },
       [&] { return SendMessageW(Window("AFBox"), CB_GETCOUNT, 0, 0) == 2; }},
      {"edit text",
       [&] {
         // The first character is given as UTF-8 bytes in a literal of its own; otherwise the hex
         // escape would swallow the following "be", which are hex digits too.
         Model<ui::Edit>("NoteEdit")
             .SetText(
                 "\xC3\x9C"
                 "ber");
       },
       [&] {
         // The text has made the round trip from the model's UTF-8 into the native edit and back.
         return Text(Window("NoteEdit")) ==
                "\xC3\x9C"
                "ber";
       }},
      {"edit limit", [&] { Model<ui::Edit>("NoteEdit").SetMaxLength(50); },
       [&] { return SendMessageW(Window("NoteEdit"), EM_GETLIMITTEXT, 0, 0) == 50; }},
      {"edit read-only", [&] { Model<ui::Edit>("NoteEdit").SetReadOnly(true); },
       [&] { return (GetWindowLongPtrW(Window("NoteEdit"), GWL_STYLE) & ES_READONLY) != 0; }},
      {"check group item checked", [&] { Model<ui::CheckGroup>("res").SetItemChecked(1, true); },
       [&] { return Checked(Item("res", "800 x 600")) && !Checked(Item("res", "640 x 480")); }},
      {"check group item disabled", [&] { Model<ui::CheckGroup>("res").SetItemEnabled(2, false); },
       [&] {
         // Only item 2 is disabled; item 1 must stay enabled.
         return !IsWindowEnabled(Item("res", "1024 x 768")) &&
                IsWindowEnabled(Item("res", "800 x 600"));
       }},
      {"radio choice", [&] { Model<ui::RadioGroup>("demo").SetItemIndex(2); },
       [&] {
         // Choosing one radio item unchecks the others.
         return Checked(Item("demo", "Custom demo:")) && !Checked(Item("demo", "QOR demo 1"));
       }},
      {"radio items",
       [&] {
         // The three items become two, so the old "Custom demo:" button must be gone.
         Model<ui::RadioGroup>("demo").SetItems({"One", "Two"});
       },
       [&] { return Item("demo", "Two") != nullptr && Item("demo", "Custom demo:") == nullptr; }},
      {"active page", [&] { Model<ui::PageControl>("Pages").SetActivePageIndex(1); },
       [&] { return IsWindowVisible(Window("Page2")) && !IsWindowVisible(Window("Page1")); }},
  };
  // The change is applied, then the queue is drained, before its check runs.
  for (const Case& c : cases) {
    c.change();
    Pump();
    EXPECT_TRUE(c.shows()) << c.what;
  }
}

TEST_F(PeersTest, HintsAreTooltipsOfTheirControls) {
  auto tipOf = [&](HWND tool) {
    wchar_t buffer[80] = {};
    TOOLINFOW info{};
    // A tool is looked up by the form window together with the control's handle as its id, so that
    // is how the peers must register their hints.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = window_->Handle();
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = buffer;
    // wParam gives the buffer's size in characters for TTM_GETTEXTW.
    SendMessageW(window_->Context().Tooltip(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&info));
    return Narrow(buffer);
  };
  EXPECT_EQ(tipOf(Window("Exit")), "Exit");
  Model<ui::Button>("Open").SetHint("Open results folder");
  EXPECT_EQ(tipOf(Window("Open")), "Open results folder");
  const auto count = [&] {
    return SendMessageW(window_->Context().Tooltip(), TTM_GETTOOLCOUNT, 0, 0);
  };
  const LRESULT before = count();
  Model<ui::Button>("Open").SetHint("");
  // An empty hint removes the control's tool, leaving one tool fewer.
  EXPECT_EQ(count(), before - 1);
}

// The form shows without a tooltip window; the first pointer over a control makes it, with every
// hint set so far.
TEST_F(PeersTest, TheHintsTooltipComesWithThePointer) {
  // Lists this thread's non-child windows of the tooltip class.
  const auto tooltips = [] {
    std::vector<HWND> found;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM into) -> BOOL {
          wchar_t name[64] = {};
          GetClassNameW(window, name, 64);
          if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0)
            reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  };
  // None may exist yet: the fixture parked the pointer in the screen's far corner.
  ASSERT_TRUE(tooltips().empty()) << "a tooltip window before any pointer came";
  Model<ui::PictureButton>("Exit").SetHint("Close the program");
  SetForegroundWindow(window_->Handle());
  RECT area;
  GetWindowRect(Window("Exit"), &area);
  INPUT move{};
  move.type = INPUT_MOUSE;
  // Absolute input is scaled to 0..65535 across the primary screen; on a screen 1920 wide, x = 960
  // maps to 960 * 65535 / 1919, about 32784.
  move.mi.dx = MulDiv((area.left + area.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  move.mi.dy = MulDiv((area.top + area.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  HWND shownTip = nullptr;
  testing::PumpUntil(
      [&] {
        // The move is sent again on each try, and every tooltip window is looked at, until one is
        // visible or the 3000 limit is reached.
        SendInput(1, &move, sizeof(move));
        for (HWND tip : tooltips())
          if (IsWindowVisible(tip))
            shownTip = tip;
        return shownTip != nullptr;
      },
      3000);
  // The pointer is moved away so that no later test starts over a control.
  SetCursorPos(0, 0);
  ASSERT_NE(shownTip, nullptr) << "no hint under the pointer";
  wchar_t text[80] = {};
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.lpszText = text;
  // TTM_GETCURRENTTOOLW fills in the tool whose tip is showing, including its text.
  SendMessageW(shownTip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(Narrow(text), "Close the program");
}

// A disabled window gets no pointer messages; its hint must show all the same.
TEST_F(PeersTest, ADisabledControlShowsItsHintUnderThePointer) {
  // Run sits inside RunPanel, so the panel's window lies under the pointer with the disabled
  // button.
  Model<ui::PictureButton>("Run").SetEnabled(false);
  SetForegroundWindow(window_->Handle());
  RECT area;
  GetWindowRect(Window("Run"), &area);
  POINT at{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  // The pointer moved there as the user's mouse would: the system decides which window hears it.
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  move.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  HWND tooltip = window_->Context().Tooltip();
  const bool shown = testing::PumpUntil(
      [&] {
        SendInput(1, &move, sizeof(move));
        // The tooltip counts as shown once it is visible.
        return IsWindowVisible(tooltip) != FALSE;
      },
      3000);
  ASSERT_TRUE(shown) << "no hint over the disabled button";
  wchar_t text[80] = {};
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.lpszText = text;
  SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(Narrow(text), "Run benchmark");
  SetCursorPos(0, 0);

  // Enabled again: the hint is the button's own again, and the parent holds no stale tool.
  const LRESULT disabledTools = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
  Model<ui::PictureButton>("Run").SetEnabled(true);
  // While Run was disabled, an extra tool stood for it; enabling Run removes that tool, so the
  // count drops by one.
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), disabledTools - 1);
}

TEST_F(PeersTest, OnlyABoxThatTakesTypedTextHasATextField) {
  const auto kind = [&](const char* name) {
    // CBS_DROPDOWNLIST is CBS_DROPDOWN with one more bit set, so masking both bits tells the two
    // styles apart.
    return GetWindowLongPtrW(Window(name), GWL_STYLE) & (CBS_DROPDOWN | CBS_DROPDOWNLIST);
  };
  EXPECT_EQ(kind("AFBox"), CBS_DROPDOWNLIST);
  EXPECT_EQ(kind("AABox"), CBS_DROPDOWN);

  // A key in a list-only box chooses the item it begins; it is never the box's text.
  Model<ui::PageControl>("Pages").SetActivePageIndex(1);
  int changes = 0;
  Model<ui::ComboBox>("AFBox").OnChange = [&] { ++changes; };
  SetFocus(Window("AFBox"));
  // "T" chooses the first item that begins with it, "Trilinear" at index 1; the model follows and
  // fires one change.
  SendMessageW(Window("AFBox"), WM_CHAR, L'T', 0);
  Pump();
  EXPECT_EQ(Model<ui::ComboBox>("AFBox").ItemIndex(), 1);
  EXPECT_EQ(Model<ui::ComboBox>("AFBox").Text(), "Trilinear");
  EXPECT_EQ(changes, 1);
}

// Only the box with the focus shows its text selected: the others looked focused too.
TEST_F(PeersTest, ABoxThatTakesTypedTextShowsNoSelectionWithoutTheFocus) {
  Model<ui::PageControl>("Pages").SetActivePageIndex(1);
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof(parts);
  // hwndItem is the combo's own text field, the edit control whose selection is read below.
  ASSERT_TRUE(GetComboBoxInfo(Window("AABox"), &parts));
  const auto selection = [&] {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(parts.hwndItem, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // EM_GETSEL writes the start and end positions, so end minus start is the selected length.
    return end - start;
  };
  SetFocus(Window("AFBox"));
  // Choosing an item in a typed-into box normally selects its text; without the focus, nothing may
  // stay selected.
  Model<ui::ComboBox>("AABox").SetItemIndex(1);
  Pump();
  EXPECT_EQ(selection(), 0u) << "chosen without the focus";

  SetFocus(parts.hwndItem);
  // Selecting from 0 to -1 selects all of the field's text.
  SendMessageW(parts.hwndItem, EM_SETSEL, 0, -1);
  Pump();
  EXPECT_GT(selection(), 0u);
  SetFocus(Window("AFBox"));
  Pump();
  EXPECT_EQ(selection(), 0u) << "after the focus left";
}

// Colours that an item paints, counted over its whole window.
std::map<COLORREF, int> PaintedColors(HWND item) {
  // The bitmap matches the client area; the negative height makes row 0 the top row, so pixels run
  // row by row from the top-left corner.
  RECT client;
  GetClientRect(item, &client);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = client.right;
  format.bmiHeader.biHeight = -client.bottom;  // top-down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const WindowDc screen(nullptr);
  const MemoryDc dc(CreateCompatibleDC(screen.get()));
  const GdiObject<HBITMAP> bitmap(
      CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  const SelectedObject target(dc.get(), bitmap.get());
  // The window paints its client area into the memory DC, without showing anything on the screen.
  SendMessageW(item, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
  // Pending GDI drawing is flushed before the pixels are read.
  GdiFlush();
  std::map<COLORREF, int> colors;
  const auto* pixel = static_cast<const std::uint32_t*>(bits);
  for (LONG i = 0; i < client.right * client.bottom; ++i) {
    const std::uint32_t p = pixel[i];
    // A 32-bit BI_RGB pixel holds red in bits 16 to 23 and blue in the low byte, so it is rebuilt
    // with RGB to compare with COLORREF values.
    ++colors[RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)];
  }
  return colors;
}

TEST_F(PeersTest, CheckItemsShowTheDesignColoursAndDisabledOnesAreGreyed) {
  auto& res = Model<ui::CheckGroup>("res");
  res.SetBackgroundColor(ui::kBlack);
  res.SetFontColor(ui::kWhite);
  res.SetItemChecked(0, true);
  res.SetItemEnabled(2, false);
  Pump();
  // These are the design's colours; the thresholds below are pixel counts.
  const COLORREF frame = RGB(28, 81, 128), mark = RGB(33, 161, 33), hot = RGB(255, 199, 60);
  const COLORREF white = RGB(255, 255, 255), grey = RGB(127, 127, 127);

  auto ticked = PaintedColors(Item("res", "640 x 480"));
  EXPECT_GT(ticked[frame], 20) << "the box's frame";
  EXPECT_GT(ticked[mark], 5) << "the tick";
  EXPECT_GT(ticked[white], 10) << "the text";

  auto disabled = PaintedColors(Item("res", "1024 x 768"));
  EXPECT_EQ(disabled[white], 0) << "a disabled item's text is greyed";
  EXPECT_GT(disabled[grey], 10);
  // A disabled item's box frame is not drawn in the frame colour.
  EXPECT_EQ(disabled[frame], 0);

  // The pointer over an item of a hot-tracked group lights its frame.
  HWND item = Item("res", "800 x 600");
  EXPECT_EQ(PaintedColors(item)[hot], 0);
  // A mouse move at (2, 2) sent straight to the item starts its hot state, and WM_MOUSELEAVE ends
  // it.
  SendMessageW(item, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_GT(PaintedColors(item)[hot], 20);
  SendMessageW(item, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(PaintedColors(item)[hot], 0);

  // Radio items: the same frame, and the chosen one's mark.
  Model<ui::RadioGroup>("demo").SetItemIndex(1);
  Pump();
  auto chosen = PaintedColors(Item("demo", "QOR demo 2"));
  EXPECT_GT(chosen[frame], 10);
  EXPECT_GT(chosen[mark], 5);
  // The item that is not chosen shows no mark.
  EXPECT_EQ(PaintedColors(Item("demo", "QOR demo 1"))[mark], 0);
}

// Choices stored when the pointer leaves their control are stored at once when made with the
// keyboard, which leaves no control.
// The open page stays marked in the group bar, with or without the focus; the focus shows as a
// solid white ring there and on picture buttons, RUN's among them.
TEST_F(PeersTest, TheGroupBarMarksTheOpenPageAndFocusShowsAsAWhiteRing) {
  const COLORREF mark = RGB(33, 161, 33), white = RGB(255, 255, 255);
  auto& bar = Model<ui::GroupBar>("Bar");
  bar.SetOpenGroupIndex(0);
  Pump();
  HWND barWindow = Window("Bar");
  EXPECT_EQ(PaintedColors(barWindow)[mark], 0) << "no page open";
  // Marks item 1 of the open group as the open page.
  bar.Groups()[0]->SetMarkedItem(1);
  Pump();
  EXPECT_GT(PaintedColors(barWindow)[mark], 20) << "the open page's mark";

  const int whiteUnfocused = PaintedColors(barWindow)[white];
  SetFocus(barWindow);
  Pump();
  // With the focus, at least 200 more white pixels appear, enough for a ring around a row.
  EXPECT_GT(PaintedColors(barWindow)[white], whiteUnfocused + 200) << "a ring around a row";
  EXPECT_GT(PaintedColors(barWindow)[mark], 20) << "the mark stays with the focus";

  HWND run = Window("Run");
  RECT client;
  GetClientRect(run, &client);
  const int whiteRun = PaintedColors(run)[white];
  SetFocus(run);
  Pump();
  // A ring two pixels wide around w by h holds about 4(w + h) - 16 pixels; for 100 by 22 that is
  // 472, above the bound of 3 * 122 = 366.
  EXPECT_GE(PaintedColors(run)[white], whiteRun + 3 * (client.right + client.bottom))
      << "a ring two pixels wide";
}

// Push buttons are drawn dark, as the rest of the windows: no white system button on them.
TEST_F(PeersTest, PushButtonsAreDarkWithTheirStatesInTheDesignColours) {
  const COLORREF face = RGB(40, 42, 50), frame = RGB(28, 81, 128), hot = RGB(255, 199, 60);
  const COLORREF white = RGB(255, 255, 255), systemFace = GetSysColor(COLOR_BTNFACE);
  HWND open = Window("Open");
  RECT client;
  GetClientRect(open, &client);
  // A one-pixel frame around w by h holds 2(w + h) - 4 pixels; 80 by 22 gives 200.
  const int perimeter = 2 * (client.right + client.bottom) - 4;
  auto plain = PaintedColors(open);
  // The dark face must cover more than half of the button.
  EXPECT_GT(plain[face], client.right * client.bottom / 2) << "a dark face";
  EXPECT_EQ(plain[systemFace], 0) << "nothing of the system's face";
  EXPECT_GE(plain[frame], perimeter) << "framed in the frame colour";

  SendMessageW(open, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_GE(PaintedColors(open)[hot], perimeter) << "the hot-track frame under the pointer";
  SendMessageW(open, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(PaintedColors(open)[hot], 0);

  const int whiteUnfocused = PaintedColors(open)[white];
  SetFocus(open);
  // Clearing UISF_HIDEFOCUS makes the button draw focus cues even though no key was pressed.
  SendMessageW(open, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  Pump();
  EXPECT_GT(PaintedColors(open)[white], whiteUnfocused + perimeter / 2) << "the focus ring";

  Model<ui::Button>("Open").SetEnabled(false);
  Pump();
  auto disabled = PaintedColors(open);
  EXPECT_EQ(disabled[frame], 0) << "a disabled button's frame is greyed";
  // Disabled, the button loses both its frame colour and its white text.
  EXPECT_EQ(disabled[white], 0);
}

// A box with a background of its model's is drawn flat in it, framed in the frame colour, list
// and typed-into boxes alike; only the focused one shows its item selected.
TEST_F(PeersTest, BoxesWithABackgroundAreFlatAndFramedAndOnlyTheFocusedOneIsSelected) {
  const ui::Color field{234, 234, 234};
  const COLORREF fieldRef = RGB(234, 234, 234), frame = RGB(28, 81, 128);
  const COLORREF systemFace = GetSysColor(COLOR_BTNFACE), selected = GetSysColor(COLOR_HIGHLIGHT);
  Model<ui::PageControl>("Pages").SetActivePageIndex(1);
  for (const char* name : {"AFBox", "AABox"}) {
    Model<ui::ComboBox>(name).SetBackgroundColor(field);
    Model<ui::ComboBox>(name).SetItemIndex(1);
  }
  // The focus goes to the edit, so neither box has it when the boxes are painted.
  SetFocus(Window("NoteEdit"));
  Pump();
  for (const char* name : {"AFBox", "AABox"}) {
    RECT client;
    GetClientRect(Window(name), &client);
    auto colors = PaintedColors(Window(name));
    EXPECT_GE(colors[frame], 2 * (client.right + client.bottom) - 4) << name << ": framed";
    EXPECT_GT(colors[fieldRef], 20) << name << ": in its model's background";
    // If the system's button face happens to equal the field colour, this check could not tell the
    // two apart, so it is skipped.
    if (systemFace != fieldRef) {
      EXPECT_EQ(colors[systemFace], 0) << name << ": nothing of the system's button face";
    }
    EXPECT_EQ(colors[selected], 0) << name << ": shows no selection without the focus";
  }
  SetFocus(Window("AFBox"));
  Pump();
  // Once focused, the list-only box shows its chosen item in the highlight colour.
  EXPECT_GT(PaintedColors(Window("AFBox"))[selected], 20) << "the focused box shows its item";
}

TEST_F(PeersTest, AKeyboardToggleIsStoredLikeAPointerLeavingIt) {
  int fastZStores = 0, resStores = 0;
  Model<ui::CheckBox>("FastZ").OnMouseLeave = [&] { ++fastZStores; };
  Model<ui::CheckGroup>("res").OnMouseLeave = [&] { ++resStores; };
  auto press = [](HWND button) {
    SetFocus(button);
    SendMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
    // The lParam of a key release: a repeat count of 1, with the previous-state and transition
    // bits set.
    SendMessageW(button, WM_KEYUP, VK_SPACE, 0xC0000001);
  };
  SetForegroundWindow(window_->Handle());
  press(Window("FastZ"));
  EXPECT_TRUE(Model<ui::CheckBox>("FastZ").Checked());
  // Toggling with the keyboard fires the store event once, as a pointer leaving would.
  EXPECT_EQ(fastZStores, 1);

  // Page 1 is shown so that the check group's items are visible and can take the focus.
  Model<ui::PageControl>("Pages").SetActivePageIndex(0);
  press(Item("res", "800 x 600"));
  EXPECT_TRUE(Model<ui::CheckGroup>("res").ItemChecked(1));
  EXPECT_EQ(resStores, 1);

  // A click stores nothing until the pointer leaves.
  SendMessageW(Window("FastZ"), BM_CLICK, 0, 0);
  EXPECT_FALSE(Model<ui::CheckBox>("FastZ").Checked());
  // BM_CLICK toggles the model back, but with no pointer leaving, no store event fires.
  EXPECT_EQ(fastZStores, 1);
}

TEST_F(PeersTest, PictureButtonsShowAHandCursor) {
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  // HTCLIENT tells the button that the pointer is over its client area.
  SendMessageW(Window("Exit"), WM_SETCURSOR, reinterpret_cast<WPARAM>(Window("Exit")),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(PeersTest, UserActionsReachTheModelsAndFireTheirEvents) {
  std::vector<std::string> fired;
  Model<ui::CheckBox>("FastZ").OnClick = [&] { fired.push_back("FastZ click"); };
  Model<ui::Button>("Open").OnClick = [&] { fired.push_back("Open click"); };
  Model<ui::CheckGroup>("res").OnItemClick = [&](std::size_t i) {
    fired.push_back("res item " + std::to_string(i));
  };
  Model<ui::RadioGroup>("demo").OnChanging = [&] { fired.push_back("demo changing"); };
  Model<ui::ComboBox>("AFBox").OnChange = [&] { fired.push_back("AFBox change"); };
  Model<ui::PictureButton>("Exit").OnClick = [&] { fired.push_back("Exit click"); };
  Model<ui::Image>("Background").OnMouseDown = [&](ui::MouseButton button, int, int) {
    fired.push_back(button == ui::MouseButton::Right ? "right down" : "other down");
  };
  Model<ui::GroupBar>("Bar").Groups()[0]->ItemAt(1).OnClick = [&] {
    fired.push_back("Miscellaneous");
  };

  SendMessageW(Window("FastZ"), BM_CLICK, 0, 0);
  EXPECT_TRUE(Model<ui::CheckBox>("FastZ").Checked());
  EXPECT_TRUE(Checked(Window("FastZ")));

  SendMessageW(Window("Open"), BM_CLICK, 0, 0);

  SendMessageW(Item("res", "1024 x 768"), BM_CLICK, 0, 0);
  EXPECT_TRUE(Model<ui::CheckGroup>("res").ItemChecked(2));
  EXPECT_TRUE(Checked(Item("res", "1024 x 768")));

  SendMessageW(Item("demo", "QOR demo 2"), BM_CLICK, 0, 0);
  EXPECT_EQ(Model<ui::RadioGroup>("demo").ItemIndex(), 1);

  HWND combo = Window("AFBox");
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  // CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent to the parent by hand, as the
  // combo would send it after a user's choice.
  SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(Model<ui::ComboBox>("AFBox").ItemIndex(), 1);
  EXPECT_EQ(Model<ui::ComboBox>("AFBox").Text(), "Trilinear");

  SendMessageW(Window("Exit"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(Window("Exit"), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  SendMessageW(Window("Exit"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // The button is 18 wide, so a release at x = 50 lands outside it; only the first press and
  // release gives "Exit click".
  SendMessageW(Window("Exit"), WM_LBUTTONUP, 0, MAKELPARAM(50, 5));  // released elsewhere

  SendMessageW(Window("Background"), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));

  HWND bar = Window("Bar");
  // y = 5 falls in the first caption, which spans 0 to 24 at 96 DPI.
  SendMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(10, 5));  // the "Benchmark" caption
  EXPECT_EQ(Model<ui::GroupBar>("Bar").OpenGroupIndex(), 0);
  // 24 + 20 + 5 = 49; below the 24-high caption, items are 20 high, so 44 to 64 is the second
  // item.
  SendMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(30, 24 + 20 + 5));  // its second item

  // Only the events listed here may fire, in this order; the release outside Exit adds nothing.
  EXPECT_EQ(fired, (std::vector<std::string>{"FastZ click", "Open click", "res item 2",
                                             "demo changing", "AFBox change", "Exit click",
                                             "right down", "Miscellaneous"}));
}

TEST_F(PeersTest, TypedTextReachesTheEditAndTheLimitHolds) {
  auto& note = Model<ui::Edit>("NoteEdit");
  note.SetMaxLength(50);
  int changes = 0, exits = 0;
  note.OnChange = [&] { ++changes; };
  note.OnExit = [&] { ++exits; };
  Model<ui::PageControl>("Pages").SetActivePageIndex(1);
  HWND field = Window("NoteEdit");
  SetFocus(field);
  // Sends 51 characters; the limit of 50 refuses the last one, so the text holds 50 and 50 change
  // events fire.
  for (int i = 0; i < 51; ++i)
    SendMessageW(field, WM_CHAR, L'a' + i % 26, 0);
  EXPECT_EQ(note.Text().size(), 50u);
  EXPECT_EQ(Text(field).size(), 50u);
  EXPECT_EQ(changes, 50);

  SetFocus(Window("Open"));
  // Moving the focus to another control fires the edit's exit event exactly once.
  EXPECT_EQ(exits, 1);
}

TEST_F(PeersTest, PointerLeavingAGroupFromOneOfItsItemsCounts) {
  Model<ui::PageControl>("Pages").SetActivePageIndex(0);
  int leaves = 0;
  Model<ui::CheckGroup>("res").OnMouseLeave = [&] { ++leaves; };
  HWND item = Item("res", "800 x 600");
  RECT area;
  GetWindowRect(item, &area);
  // The real pointer is placed over the item, inside the group.
  SetCursorPos(area.left + 2, area.top + 2);
  SendMessageW(item, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  // The item reports a leave, but the pointer is still over the group, so the group fires nothing.
  SendMessageW(item, WM_MOUSELEAVE, 0, 0);  // still over the group
  EXPECT_EQ(leaves, 0);
  SetCursorPos(0, 0);
  // With the pointer gone from the group, the same leave now counts.
  SendMessageW(item, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(leaves, 1);
}

TEST_F(PeersTest, BusyIndicatorStepsOnTheRealTimers) {
  auto& busy = Model<ui::BusyIndicator>("Busy");
  const int before = busy.Step();
  const ULONGLONG until = GetTickCount64() + 450;
  while (GetTickCount64() < until) {
    // Each round waits up to 20 ms for any message, then dispatches, for 450 ms in all, so the
    // real timers get to fire.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    Pump();
  }
  // Adding kSegments before the modulo keeps the count of steps non-negative when the step wraps
  // past its last segment.
  EXPECT_GE((busy.Step() - before + ui::BusyIndicator::kSegments) % ui::BusyIndicator::kSegments,
            2);
}

TEST_F(PeersTest, SystemCloseAsksTheFormAndHidesASecondaryWindow) {
  std::vector<std::string> steps;
  // The query handler leaves the flag alone, so the close goes ahead.
  form_.OnCloseQuery = [&](bool&) { steps.push_back("query"); };
  form_.OnClose = [&] { steps.push_back("close"); };
  SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"query", "close"}));
  EXPECT_FALSE(IsWindowVisible(window_->Handle()));
  // A secondary window is hidden by a close but still exists.
  EXPECT_TRUE(IsWindow(window_->Handle()));
}

// A secondary window that never shows (the about box, the update's download) costs no window;
// one that shows comes over its owner, with the caption and controls its form has by then.
TEST_F(PeersTest, ASecondaryWindowIsMadeWhenItFirstShows) {
  ui::Form later("Later");
  later.SetCaption("Made later");
  later.SetBounds({0, 0, 200, 100});
  later.SetPosition(ui::FormPosition::OwnerCenter);
  ui::ControlSet laterControls({LayoutRow("Ok", Kind::Button).At(10, 10, 80, 22).Caption("OK")},
                               uiThread_);
  // The fixture's window is passed as the owner; later's OwnerCenter position is relative to it.
  FormWindow laterWindow(later, laterControls, artwork_, FormWindow::Role::Secondary,
                         window_->Handle());
  later.SetCaption("Shown at last");
  Pump();
  EXPECT_EQ(FindWindowW(FormWindow::kClassName, L"Made later"), nullptr);
  // FindWindowW searches top-level windows by class and title; neither caption is found, so no
  // window exists yet.
  EXPECT_EQ(FindWindowW(FormWindow::kClassName, L"Shown at last"), nullptr);

  later.Show();
  Pump();
  HWND shown = FindWindowW(FormWindow::kClassName, L"Shown at last");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(IsWindowVisible(shown));
  // The new window is owned by the fixture's window.
  EXPECT_EQ(GetWindow(shown, GW_OWNER), window_->Handle());
  // The window shows the caption its form has at showing time, and its OK button.
  EXPECT_NE(FindWindowExW(shown, nullptr, L"Button", L"OK"), nullptr);
}

TEST(MainFormWindowTest, MainWindowIsOnTheTaskbarAndEndsTheLoopWhenClosed) {
  Win32UiThread uiThread;
  PlainArtwork artwork;
  ui::ControlSet controls({LayoutRow("Image", Kind::Image).At(0, 0, 100, 100)}, uiThread);
  ui::Form form("Main");
  form.SetBounds({0, 0, 100, 100});
  FormWindow window(form, controls, artwork, FormWindow::Role::Main);
  // WS_EX_APPWINDOW gives the main window a taskbar button.
  EXPECT_NE(GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

  RECT work, outer;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(window.Handle(), &outer);
  // The window's horizontal centre lies within one pixel of the work area's.
  EXPECT_NEAR((outer.left + outer.right) / 2, (work.left + work.right) / 2, 1);

  HWND handle = window.Handle();
  // Closing a main window destroys it and ends the message loop.
  form.Close();
  EXPECT_FALSE(IsWindow(handle));
  MSG message;
  // WM_QUIT must be waiting in the queue, which is how a message loop ends.
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace tamsendor::win32
