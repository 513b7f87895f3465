// However a benchmark ends, the window shows the same end: Run can be pressed again, the progress
// panel, the Stop button and the estimate are gone, the page that was open shows again (hidden
// while the panel covered it), the taskbar button is plain again, and the program's trail says
// it is idle.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/event_trail.h"
#include "tests/native/app/installed_machine.h"
#include "ui/button.h"
#include "ui/group_bar.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/panel.h"

namespace tamsendor::app {
namespace {

using testing::InstalledMachine;

TEST(BenchmarkEndTest, EveryWayABenchmarkEndsShowsTheSameEnd) {
  const struct {
    const char* way;
    std::function<void(InstalledMachine&)> prepare;
    std::function<void(InstalledMachine&)> end;
    const char* status;
    const char* activity = "idle";
  } ways[] = {
      {"finished", [](InstalledMachine&) {},
       [](InstalledMachine& m) { m.services.ui.RunUntilIdle(); },
       "The benchmarking is successful."},
      {"stopped", [](InstalledMachine&) {},
       [](InstalledMachine& m) {
         m.services.ui.AdvanceBy(40000);
         m.services.dialogs.answers = {true};
         m.Control<ui::Button>("StopButton").HandleClick();
       },
       "Benchmark stopped."},
      {"the session ended", [](InstalledMachine&) {},
       [](InstalledMachine& m) {
         m.services.ui.AdvanceBy(40000);
         m.form->Form().EndSession();
       },
       "Benchmark stopped.", "closing"},
      {"a launch could not start",
       [](InstalledMachine& m) {
         m.services.launcher.FailStartsWith(
             platform::OsError(2, "The system cannot find the file specified."));
       },
       [](InstalledMachine& m) { m.services.ui.RunUntilIdle(); },
       "Program error, benchmark aborted!"},
      {"refused without a resolution", [](InstalledMachine& m) { m.Store("1024", "0"); },
       [](InstalledMachine& m) { m.services.ui.RunUntilIdle(); }, ""},
  };
  for (const auto& w : ways) {
    InstalledMachine m;
    w.prepare(m);
    m.Start();
    auto& bar = m.Control<ui::GroupBar>("RzGroupBar1");
    bar.HandleCaptionClick(0);
    bar.HandleItemClick(0, 1);
    auto& pages = m.Control<ui::PageControl>("PageControl");
    m.Control<ui::PictureButton>("BenchButton").HandleClick();
    EXPECT_NE(pages.Visible(), m.Control<ui::Panel>("Panel2").Visible())
        << w.way << ": nothing of the page shows beside the progress panel";
    w.end(m);

    EXPECT_EQ(m.Control<ui::Label>("StatusInfo").Caption(), w.status) << w.way;
    EXPECT_TRUE(m.Control<ui::PictureButton>("BenchButton").Enabled()) << w.way;
    EXPECT_FALSE(m.Control<ui::Panel>("Panel2").Visible()) << w.way;
    EXPECT_TRUE(pages.Visible()) << w.way << ": the open page shows again";
    EXPECT_EQ(pages.ActivePageIndex(), 1) << w.way;
    EXPECT_FALSE(m.Control<ui::Button>("StopButton").Visible()) << w.way;
    EXPECT_EQ(m.Control<ui::Label>("TimeLeftLabel").Caption(), "") << w.way;
    EXPECT_EQ(m.services.taskbar.state, "none") << w.way;
    // The window closes after the session's end.
    EXPECT_EQ(core::ProgramTrail().Activity(), w.activity) << w.way;
  }
}

}  // namespace
}  // namespace tamsendor::app
