// A whole benchmark in the main window on fakes: what it leaves in the game's folder and where
// the report goes.
#include <gtest/gtest.h>

#include <string>

#include "tests/native/app/installed_machine.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/radio_group.h"

namespace tamsendor::app {
namespace {

using testing::InstalledMachine;

// Takes the games folder's file list before the program even starts, so the final comparison
// covers everything the whole benchmark changes there, including its own restore step.
TEST(WholeBenchmarkTest, TheGamesFolderIsLeftExactlyAsItWas) {
  InstalledMachine m;
  const auto before = m.FilesBelow(InstalledMachine::kGames);
  TForm1& form = m.Start();
  m.RunBenchmark();

  EXPECT_EQ(form.Controls().Get<ui::Label>("StatusInfo").Caption(),
            "The benchmarking is successful.");
  EXPECT_EQ(m.FilesBelow(InstalledMachine::kGames), before);
  // After a run that succeeds, the stored NoErrorWarning value must read "0", and the dialog fake
  // must have recorded no message.
  EXPECT_EQ(m.Stored("NoErrorWarning"), "0");
  EXPECT_TRUE(m.services.dialogs.messages.empty());

  // Both runs played the shipped demo with the generated settings in place.
  ASSERT_EQ(m.services.launcher.starts().size(), 2u);
  // Only the first launch is checked for the demo. The shipped demo is named after +timedemoquit
  // as a bare name.
  EXPECT_NE(m.services.launcher.starts()[0].commandLine.find("+timedemoquit qordemo1"),
            std::string::npos);
  // rfind with position 0 is a prefix test: it returns 0 only when the path starts with the
  // Documents folder and "result_", and npos otherwise.
  const std::string report = form.Collection().ReportPath();
  // In the user's own Documents, made for the first report.
  EXPECT_EQ(report.rfind("C:\\Users\\Jane Doe\\Documents\\Korvalin Tamsendor\\result_", 0), 0u)
      << report;
  // value_or("") turns a missing report into an empty page, so each find below fails cleanly
  // instead of the test stopping on an empty optional.
  const std::string page = m.services.files.ReadBytes(report).value_or("");
  EXPECT_NE(page.find("<b>Demo:</b> Korvalin demo 1<br>"), std::string::npos);
  EXPECT_NE(page.find("<b>Score = 62 FPS</b><br>"), std::string::npos);
  EXPECT_NE(page.find("<b>Detail:</b> Maximum quality<br>"), std::string::npos);
}

// Each of the benchmark's facts reaches its own place in the page and its twin: the facts are
// many strings of one type, handed from the diagnosis, the clock and the demo to the report.
TEST(WholeBenchmarkTest, EachFactOfTheBenchmarkLandsInItsOwnPlace) {
  InstalledMachine m;
  m.services.directx.devices = {"Card Of Its Own", "512.0 MB", "8.17.12.345",
                                "Speakers Of Its Own"};
  m.services.program.version = "1.2.3.4";
  TForm1& form = m.Start();
  m.RunBenchmark();

  const std::string report = form.Collection().ReportPath();
  // The report's name carries the start stamp from the fake clock, year first, so "result_2007"
  // must appear in it.
  EXPECT_NE(report.find("result_2007"), std::string::npos) << report;
  const std::string page = m.services.files.ReadBytes(report).value_or("");
  const std::string facts[] = {
      "The benchmark started at 2007.11.23. 21:05:07",
      "Graphics card:</b>  Card Of Its Own<",
      "Memory:</b>  512.0 MB<",
      "Driver version:</b>  8.17.12.345<",
      "Sound system:</b> Speakers Of Its Own<",
      "<b>Demo:</b> Korvalin demo 1<br>",
      "<b>Detail:</b> Maximum quality<br>",
  };
  for (const std::string& fact : facts)
    EXPECT_NE(page.find(fact), std::string::npos) << fact;

  // The twin shares the report's stem: for a report named result_X.ext, cutting at the last dot
  // gives result_X, and the twin read is result_X.json.
  const std::string twinPath = report.substr(0, report.rfind('.')) + ".json";
  const std::string twin = m.services.files.ReadBytes(twinPath).value_or("");
  // The twin gives the same start moment that the page shows as 2007.11.23. 21:05:07, written in
  // ISO 8601 form with the clock's +01:00 offset.
  const std::string twinFacts[] = {
      R"("program_version": "1.2.3.4")",    R"("started": "2007-11-23T21:05:07+01:00")",
      R"("card": "Card Of Its Own")",       R"("memory": "512.0 MB")",
      R"("driver_version": "8.17.12.345")", R"("sound": "Speakers Of Its Own")",
  };
  for (const std::string& fact : twinFacts)
    EXPECT_NE(twin.find(fact), std::string::npos) << fact;
}

// A demo chosen from outside the games folder is copied into the mod folder before the run, and
// the copy is still there afterwards.
TEST(WholeBenchmarkTest, TheUsersOwnDemoIsCopiedAndKept) {
  InstalledMachine m;
  m.services.files.AddFile("D:\\Demos\\run.dem", "my demo");
  // Demo "3" together with a Demoname path selects the user's own file. Once the form starts, the
  // edit box shows that path.
  m.Store("Demo", "3");
  m.Store("Demoname", "D:\\Demos\\run.dem");
  auto before = m.FilesBelow(InstalledMachine::kGames);
  TForm1& form = m.Start();
  EXPECT_EQ(form.Controls().Get<ui::Edit>("DemoEdit").Text(), "D:\\Demos\\run.dem");
  m.RunBenchmark();

  // The only change allowed below the games folder is the copied demo, keyed by PathKey of its mod
  // path, with the source's bytes. The source itself keeps its content.
  before.emplace(platform::PathKey(InstalledMachine::Mod("run.dem")), "my demo");
  EXPECT_EQ(m.FilesBelow(InstalledMachine::kGames), before);
  EXPECT_EQ(m.services.files.ReadBytes("D:\\Demos\\run.dem"), "my demo");
  // The copied file is passed without its .dem extension, just as the shipped demo is.
  EXPECT_NE(m.services.launcher.starts()[0].commandLine.find("+timedemoquit run"),
            std::string::npos);
}

TEST(WholeBenchmarkTest, WithoutAChoiceOfDemoNothingIsTouched) {
  InstalledMachine m;
  m.Store("Demo", "");
  // Files() lists every file of the fake file system, not only those below the games folder, so a
  // write anywhere would fail the last check.
  const auto before = m.services.files.Files();
  TForm1& form = m.Start();
  m.RunBenchmark();
  EXPECT_EQ(m.services.dialogs.messages,
            std::vector<std::string>{"Please choose a demo for the benchmark."});
  EXPECT_TRUE(m.services.launcher.starts().empty());
  // Run stays enabled, so the user can choose a demo and press it again.
  EXPECT_TRUE(form.Controls().Get<ui::Control>("BenchButton").Enabled());
  EXPECT_EQ(m.services.files.Files(), before);
}

}  // namespace
}  // namespace tamsendor::app
