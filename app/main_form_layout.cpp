/*
 * Describes the main window as an ordered list of named rows, each placed in its parent, and then
 * styles the controls built from that list. MainFormLayout gives the rows. ApplyMainFormDesign
 * runs on a control set made from those rows: it sets the form's frame, cursors, read-only fields,
 * hidden helpers and the progress panel, and it calls ApplyPageLook, which colours whatever sits
 * below PageControl. Names are the glue: the design, ApplyPageLook and MainControls all reach
 * controls by the row names given here.
 */
#include "app/main_form_layout.h"

#include <algorithm>
#include <string>

#include "app/start_up_colors.h"
#include "core/choice_tables.h"
#include "core/resolution_table.h"
#include "gameconfig/autoexec_text.h"
#include "ui/busy_indicator.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/picture_button.h"
#include "ui/radio_group.h"

namespace tamsendor::app {

using ui::Kind;
using ui::LayoutRow;

// A row with no parent sits on the form; a row with a parent name sits inside that row. At reads
// as left, top, width and height within the parent, so DemoEdit at 10,44 lies inside the demo
// group, which itself sits at 4,72 on TabSheet3.
ui::Layout MainFormLayout() {
  // Image4 is made first and covers the whole 559 by 475 area, the size ApplyMainFormDesign gives
  // the form, so every later row lies over it.
  return {
      LayoutRow("Image4", Kind::Image).At(0, 0, 559, 475).Picture("main background"),
      LayoutRow("StatusInfo", Kind::Label).At(16, 458, 530, 14),
      // Scratch text for the adapter probes; never shown.
      LayoutRow("Memo1", Kind::Edit).At(264, 2, 25, 25),

      // The group bar chooses the page; "&&" shows as one "&".
      LayoutRow("RzGroupBar1", Kind::GroupBar).At(8, 210, 130, 247),
      LayoutRow("RzGroup1", Kind::Group, "RzGroupBar1")
          .Caption("Benchmark")
          .Items(
              {"Path && information", "Resolution && detail", "Filters && demos", "Miscellaneous"}),
      LayoutRow("RzGroup3", Kind::Group, "RzGroupBar1")
          .Caption("Other")
          .Items({"HL2 EO Tweakguide", "Homepage", "About..."}),
      LayoutRow("RzSeparator1", Kind::Image).At(144, 192, 2, 265).Picture("separator"),
      LayoutRow("Image2", Kind::Image).At(185, 227, 332, 200).Picture("welcome"),

      // The page area, tabs hidden: the group bar's items show its pages.
      LayoutRow("PageControl", Kind::PageControl).At(150, 205, 403, 252),
      LayoutRow("TabSheet1", Kind::Page, "PageControl").At(0, 0, 403, 252),
      LayoutRow("GamePathGroup", Kind::GroupBox, "TabSheet1")
          .At(4, 2, 395, 106)
          .Caption(" Half-Life 2 Episode Two path "),
      LayoutRow("HL2PathEdit", Kind::Edit, "GamePathGroup").At(6, 20, 364, 21),
      LayoutRow("RzToolButton2", Kind::PictureButton, "GamePathGroup")
          .At(371, 19, 22, 23)
          .Hint("Browse...")
          .Picture("folder"),
      LayoutRow("Label11", Kind::Label, "GamePathGroup")
          .At(8, 48, 380, 52)
          .Caption("Important note: if you purchased the game via Steam, please use the browse "
                   "button on the right side that you can specify the correct path of Half-Life "
                   "2 Episode Two!"),
      LayoutRow("InformationGroup", Kind::GroupBox, "TabSheet1")
          .At(4, 112, 395, 42)
          .Caption(" Information "),
      LayoutRow("Label5", Kind::Label, "InformationGroup")
          .At(8, 20, 104, 14)
          .Caption("Benchmark version:"),
      LayoutRow("Label17", Kind::Label, "InformationGroup").At(114, 20, 200, 14).Caption("version"),
      LayoutRow("ResultsFolderGroup", Kind::GroupBox, "TabSheet1")
          .At(4, 158, 395, 84)
          .Caption(" Results folder "),
      LayoutRow("ResEdit", Kind::Edit, "ResultsFolderGroup").At(8, 20, 356, 21),
      LayoutRow("RzToolButton5", Kind::PictureButton, "ResultsFolderGroup")
          .At(367, 19, 22, 23)
          .Hint("Browse...")
          .Picture("folder"),
      LayoutRow("OpenResFolder", Kind::PictureButton, "ResultsFolderGroup")
          .At(8, 50, 76, 24)
          .Caption("Open")
          .Hint("Open results folder")
          .Picture("open folder"),
      LayoutRow("TabSheet2", Kind::Page, "PageControl").At(0, 0, 403, 252),
      LayoutRow("res", Kind::CheckGroup, "TabSheet2")
          .At(8, 4, 387, 126)
          .Caption(" Resolution ")
          .Columns(3)
          .HotTracked()
          .Items(core::CaptionsOf(core::kResolutionTable)),
      LayoutRow("cusresbox", Kind::CheckBox, "TabSheet2")
          .At(20, 100, 120, 17)
          .Caption(std::string(core::CustomResolution::Caption)),
      LayoutRow("CusWidth", Kind::Edit, "TabSheet2").At(144, 98, 41, 21),
      LayoutRow("Label6", Kind::Label, "TabSheet2").At(189, 101, 8, 14).Caption("\xC3\x97"),
      LayoutRow("CusHeight", Kind::Edit, "TabSheet2").At(200, 98, 41, 21),
      LayoutRow("CusPossibilities", Kind::Button, "TabSheet2")
          .At(248, 97, 80, 23)
          .Caption("Possibilities"),
      LayoutRow("DetailBox", Kind::RadioGroup, "TabSheet2")
          .At(8, 136, 387, 44)
          .Caption(" Detail level ")
          .Columns(4)
          .Items(core::CaptionsOf(core::kDetailLevelChoices)),
      LayoutRow("Label15", Kind::Label, "TabSheet2")
          .At(16, 186, 370, 14)
          .Caption("The maximum quality level is the best graphics possible."),
      // Holds the generated autoexec.cfg's template; never shown.
      LayoutRow("MaxSet", Kind::Edit, "TabSheet2").At(300, 190, 89, 41),
      LayoutRow("TabSheet3", Kind::Page, "PageControl").At(0, 0, 403, 252),
      LayoutRow("FiltersGroup", Kind::GroupBox, "TabSheet3").At(4, 2, 395, 64).Caption(" Filters "),
      LayoutRow("Label13", Kind::Label, "FiltersGroup")
          .At(10, 17, 170, 14)
          .Caption("Filtering mode"),
      LayoutRow("AFBox", Kind::ComboBox, "FiltersGroup")
          .At(10, 33, 175, 21)
          .TakesTypedText()
          .Items(core::CaptionsOf(core::kTextureFilterChoices)),
      LayoutRow("Label16", Kind::Label, "FiltersGroup")
          .At(205, 17, 170, 14)
          .Caption("Antialiasing mode"),
      LayoutRow("AABox", Kind::ComboBox, "FiltersGroup")
          .At(205, 33, 175, 21)
          .TakesTypedText()
          .Items(core::CaptionsOf(core::kAntialiasChoices)),
      LayoutRow("demo", Kind::RadioGroup, "TabSheet3")
          .At(4, 72, 395, 76)
          .Caption(" Choose a demo ")
          .Columns(3)
          .Items({"QOR demo 1", "QOR demo 2", "Custom demo:"}),
      LayoutRow("DemoEdit", Kind::Edit, "demo").At(10, 44, 326, 21),
      LayoutRow("DemoEditButton", Kind::PictureButton, "demo")
          .At(340, 43, 22, 23)
          .Hint("Browse...")
          .Picture("folder"),
      LayoutRow("RunsGroup", Kind::GroupBox, "TabSheet3")
          .At(4, 154, 395, 52)
          .Caption(" Number of times to run the demo "),
      LayoutRow("RunNumberBox", Kind::ComboBox, "RunsGroup")
          .At(10, 20, 60, 21)
          .Items(core::CaptionsOf(core::kRunCountChoices)),
      LayoutRow("TabSheet4", Kind::Page, "PageControl").At(0, 0, 403, 252),
      LayoutRow("Label19", Kind::Label, "TabSheet4")
          .At(16, 8, 240, 14)
          .Caption("Benchmark notes (50 chars at most!)"),
      LayoutRow("NoteEdit", Kind::Edit, "TabSheet4").At(16, 24, 370, 21),
      LayoutRow("Label3", Kind::Label, "TabSheet4").At(16, 60, 120, 14).Caption("Heapsize "),
      LayoutRow("HeapsizeBox", Kind::ComboBox, "TabSheet4")
          .At(140, 56, 120, 21)
          .Items(core::CaptionsOf(core::kHeapSizeChoices)),
      LayoutRow("Label7", Kind::Label, "TabSheet4").At(16, 86, 120, 14).Caption("Refresh rate"),
      LayoutRow("RefreshBox", Kind::ComboBox, "TabSheet4")
          .At(140, 82, 120, 21)
          .Items(core::CaptionsOf(core::kRefreshRateChoices)),
      LayoutRow("Label4", Kind::Label, "TabSheet4")
          .At(16, 112, 120, 14)
          .Caption("High Dynamic Range"),
      LayoutRow("HDRBox", Kind::ComboBox, "TabSheet4")
          .At(140, 108, 120, 21)
          .Items(core::CaptionsOf(core::kHdrChoices)),
      LayoutRow("Label8", Kind::Label, "TabSheet4").At(16, 138, 120, 14).Caption("Motion Blur"),
      LayoutRow("MBlurBox", Kind::ComboBox, "TabSheet4")
          .At(140, 134, 120, 21)
          .Items(core::CaptionsOf(core::kMotionBlurChoices)),
      LayoutRow("Label9", Kind::Label, "TabSheet4").At(16, 164, 120, 14).Caption("DirectX Level"),
      LayoutRow("DXLevelBox", Kind::ComboBox, "TabSheet4")
          .At(140, 160, 120, 21)
          .Items(core::CaptionsOf(core::kDirectXLevelChoices)),
      LayoutRow("FastZBox", Kind::CheckBox, "TabSheet4")
          .At(16, 192, 200, 17)
          .Caption("Enable fast z-setting")
          .Hint("Enables or disables a depth fill pass that may improve performance in "
                "graphics-bound situations."),
      LayoutRow("ColorCorrBox", Kind::CheckBox, "TabSheet4")
          .At(16, 212, 200, 17)
          .Caption("Enable color correction"),

      // The progress panel covers the page area while a benchmark runs.
      LayoutRow("Panel2", Kind::Panel).At(152, 212, 401, 253),
      LayoutRow("Label20", Kind::Label, "Panel2")
          .At(72, 56, 320, 18)
          .Caption("Collecting system information, please wait..."),
      LayoutRow("Label21", Kind::Label, "Panel2").At(118, 88, 280, 14).Caption("Resolution: ..."),
      LayoutRow("RunsLabel", Kind::Label, "Panel2").At(72, 104, 280, 14),
      LayoutRow("TimeLeftLabel", Kind::Label, "Panel2").At(72, 120, 280, 14),
      LayoutRow("AdvCircularProgress1", Kind::BusyIndicator, "Panel2").At(170, 112, 60, 60),
      LayoutRow("TimeLimitLabel", Kind::Label, "Panel2").At(16, 160, 370, 14),
      LayoutRow("StopButton", Kind::Button, "Panel2")
          .At(160, 190, 80, 23)
          .Caption("Stop")
          .Hint("Stop the benchmark"),
      LayoutRow("WaitButton", Kind::Button, "Panel2")
          .At(250, 190, 80, 23)
          .Caption("Wait")
          .Hint("Give the game 10 minutes more"),

      // Tab follows the rows: the group bar, the open page, RUN, then the window's own buttons.
      // RUN lies over the foot of the group bar, made after it as before, and the window's
      // buttons over the background alone: made last, they look as they did.
      LayoutRow("BenchPanel", Kind::Panel).At(25, 392, 102, 24),
      LayoutRow("BenchButton", Kind::PictureButton, "BenchPanel")
          .At(0, 0, 102, 24)
          .Hint("Run benchmark")
          .Picture("run"),
      LayoutRow("SpeedButton2", Kind::PictureButton)
          .At(517, 7, 17, 17)
          .Hint("Minimize")
          .Picture("minimize"),
      LayoutRow("SpeedButton1", Kind::PictureButton)
          .At(533, 7, 18, 17)
          .Hint("Exit")
          .Picture("close"),
      LayoutRow("RzShapeButton1", Kind::PictureButton)
          .At(411, 6, 82, 22)
          .Hint("Check for newer version")
          .Picture("update"),
      LayoutRow("RzShapeButton3", Kind::PictureButton)
          .At(413, 35, 82, 22)
          .Hint("Visit our site")
          .Picture("site"),
      LayoutRow("RzShapeButton4", Kind::PictureButton)
          .At(414, 62, 79, 20)
          .Hint("Open the help file")
          .Picture("help"),
  };
}

namespace {

// Background and text colours for everything on the pages, given as red, green and blue.
constexpr ui::Color kPageColor{18, 19, 24};
constexpr ui::Color kPageText{222, 222, 228};

// The pages are dark like the rest of the window, with light text, and opaque, so the picture
// beneath them does not show through.
void ApplyPageLook(ui::ControlSet& controls) {
  // Rows and controls share indices: rows[i] describes controls.At(i), and the loop below relies
  // on this when it colours by position.
  const ui::Layout& rows = controls.Rows();
  // Walks up the parent names until it meets PageControl or runs out. AFBox leads to FiltersGroup,
  // then TabSheet3, then PageControl, so the result is true. Label20 leads to Panel2, whose parent
  // is empty, so the result is false and the progress panel keeps its black. A parent name with no
  // row also ends the walk as false.
  auto onPage = [&rows](std::string parent) {
    // The parent names must end in an empty name or reach PageControl; a cycle of parent names
    // would keep this loop going.
    while (!parent.empty()) {
      if (parent == "PageControl")
        return true;
      const auto row = std::find_if(rows.begin(), rows.end(),
                                    [&](const ui::LayoutRow& r) { return r.name == parent; });
      parent = row == rows.end() ? std::string() : row->parent;
    }
    return false;
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ui::LayoutRow& row = rows[i];
    // The row's parent is tested, not the row itself, so PageControl stays uncoloured while the
    // pages, whose parent it is, are coloured.
    if (!onPage(row.parent))
      continue;
    // Edits, buttons and picture buttons, such as HL2PathEdit and CusPossibilities, fall to the
    // default case and keep their own look.
    switch (row.kind) {
      case ui::Kind::Page:
      case ui::Kind::GroupBox:
      case ui::Kind::Label:
      case ui::Kind::CheckBox:
      case ui::Kind::CheckGroup:
      case ui::Kind::RadioGroup:
        controls.At(i).SetBackgroundColor(kPageColor);
        controls.At(i).SetFontColor(kPageText);
        break;
      case ui::Kind::ComboBox:
        // Every box light grey as the fields, the lists alone as those that take typed text
        // (the start-up colours those), not the system's grey button face.
        controls.At(i).SetBackgroundColor(kFieldColor);
        break;
      default:
        break;
    }
  }
}

}  // namespace

// Runs on a control set built from MainFormLayout. Every name fetched here is a row there, and its
// kind matches the type asked for.
void ApplyMainFormDesign(ui::Form& form, ui::ControlSet& controls) {
  form.SetCaption("Korvalin Tamsendor");
  // These bounds match Image4's, so the background picture fills the window exactly.
  form.SetBounds({0, 0, 559, 475});
  form.SetBackgroundColor(ui::kBlack);
  // Without a border the window has no title bar. SpeedButton2 and SpeedButton1, whose hints read
  // Minimize and Exit, sit where its buttons would be.
  form.SetBorderStyle(ui::BorderStyle::None);
  form.SetPosition(ui::FormPosition::DesktopCenter);

  // Here only the two window buttons are made flat; the other picture buttons keep their frames.
  controls.Get<ui::PictureButton>("SpeedButton2").SetFlat(true);
  controls.Get<ui::PictureButton>("SpeedButton1").SetFlat(true);
  // These ten names are every PictureButton row of the layout, so each picture button gets the
  // hand cursor.
  for (const char* name :
       {"RzShapeButton1", "RzShapeButton3", "RzShapeButton4", "BenchButton", "SpeedButton1",
        "SpeedButton2", "RzToolButton2", "RzToolButton5", "OpenResFolder", "DemoEditButton"})
    controls.Get<ui::PictureButton>(name).SetCursor(ui::Cursor::HandPoint);

  // BenchPanel, under the RUN button, is black like the form behind it.
  controls.Get<ui::Panel>("BenchPanel").SetBackgroundColor(ui::kBlack);
  // The limit of 50 matches the caption of Label19 on the same page.
  controls.Get<ui::Edit>("NoteEdit").SetMaxLength(50);
  // Shown, not typed into (the buttons beside them choose what they show): Tab passes them by.
  for (const char* name : {"HL2PathEdit", "ResEdit", "DemoEdit", "CusWidth", "CusHeight"}) {
    controls.Get<ui::Edit>(name).SetReadOnly(true);
    controls.Get<ui::Edit>(name).SetTabStop(false);
  }
  controls.Get<ui::Label>("Label11").SetWordWrap(true);
  // The detail level starts on its first choice.
  controls.Get<ui::RadioGroup>("DetailBox").SetItemIndex(0);
  // The user's own demo is chosen with the last demo item, which enables these.
  controls.Get<ui::Edit>("DemoEdit").SetEnabled(false);
  controls.Get<ui::PictureButton>("DemoEditButton").SetEnabled(false);
  // The pages start hidden. This leaves the welcome picture Image2, which lies inside the page
  // area, in view.
  controls.Get<ui::PageControl>("PageControl").SetVisible(false);
  auto& template_ = controls.Get<ui::Edit>("MaxSet");
  // The template text from AutoexecTemplateText is kept in the control set like any row's text,
  // and it is hidden right after.
  template_.SetText(gameconfig::AutoexecTemplateText());
  template_.SetVisible(false);
  controls.Get<ui::Edit>("Memo1").SetVisible(false);
  // Called after the settings above. It touches only colours, so the read-only and visibility
  // states set earlier stay as they are.
  ApplyPageLook(controls);

  // Panel2 lies outside PageControl, so ApplyPageLook leaves it alone; it gets its own black here
  // and starts hidden.
  auto& progress = controls.Get<ui::Panel>("Panel2");
  progress.SetBackgroundColor(ui::kBlack);
  progress.SetVisible(false);
  // White text on the black progress panel.
  for (const char* name : {"Label20", "Label21", "RunsLabel", "TimeLeftLabel", "TimeLimitLabel"})
    controls.Get<ui::Label>(name).SetFontColor(ui::kWhite);
  // Shown while a benchmark runs; the time limit's offer only when a run is over it.
  for (const char* name : {"StopButton", "WaitButton"})
    controls.Get<ui::Button>(name).SetVisible(false);
  controls.Get<ui::Label>("TimeLimitLabel").SetVisible(false);
  controls.Get<ui::Label>("Label20").SetFontSize(10);
  // Starts hidden and disabled, like the Stop and Wait buttons on the same panel.
  auto& busy = controls.Get<ui::BusyIndicator>("AdvCircularProgress1");
  busy.SetVisible(false);
  busy.SetEnabled(false);
  busy.SetActiveColor({200, 200, 200});
  busy.SetInactiveColor(ui::kSilver);
  busy.SetTransitionColor({11, 55, 234});

  auto& status = controls.Get<ui::Label>("StatusInfo");
  // Silver and transparent, so the status line at the foot of the window shows over the background
  // picture with no box of its own.
  status.SetFontColor(ui::kSilver);
  status.SetTransparent(true);
}

}  // namespace tamsendor::app
