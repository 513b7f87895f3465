// A whole benchmark without the window, on a machine of fakes: what it prints, its exit code,
// and that the game's folder and the user's stored choices are as they were.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/product_key.h"
#include "core/resolution_table.h"
#include "tests/native/unattended/unattended_machine.h"
#include "unattended/unattended_run.h"

namespace tamsendor::unattended {
namespace {

using testing::InstalledMachine;
using testing::UnattendedMachine;

// Every choice the window stores, as the user's key holds it (nullopt: none stored).
std::map<std::string, std::optional<std::string>> StoredChoices(const InstalledMachine& m) {
  // The names cover the settings the window stores. Each row of the resolution table adds its own
  // setting name below, so a change to any row's setting also shows when two snapshots are
  // compared.
  std::vector<std::string> names = {
      "CusRes",          "CusW",    "CusH",     "AFLevel", "AALevel",    "RunNumber",
      "Heapsize",        "Refresh", "HDR",      "MBlur",   "DXLevel",    "FastZ",
      "ColorCorrection", "Demo",    "Demoname", "Note",    "ResultPath", "Path"};
  // There is one setting per row of core::kResolutionTable, so a table with more rows is checked
  // without editing the list above.
  for (const core::ResolutionEntry& row : core::kResolutionTable)
    names.emplace_back(row.SettingName);
  std::map<std::string, std::optional<std::string>> stored;
  // A name with nothing stored maps to nullopt instead of being left out. A setting that appears
  // or disappears during the run therefore makes two snapshots differ.
  for (const std::string& name : names)
    stored[name] = m.Stored(name);
  return stored;
}

// Two resolutions with two runs each give four run lines, then the report line and the
// results-file line. Afterwards the game folder and every stored choice must match the snapshots
// taken before the run.
TEST(UnattendedRunTest, RunsTheCommandLinesBenchmarkAndLeavesGameAndStoredChoicesAsTheyWere) {
  UnattendedMachine m;
  // The snapshots are taken before Run, so the comparisons at the end catch any file or setting
  // the benchmark leaves changed.
  const auto gameBefore = m.FilesBelow(InstalledMachine::kGames);
  const auto storedBefore = StoredChoices(m);

  EXPECT_EQ(m.Run({"--resolutions", "1280x1024,640x480", "--runs", "2", "--antialiasing", "4x MSAA",
                   "--fast-z", "on", "--note", "Machine B"}),
            kEveryResolutionScored);

  // Four run lines, the report line and the results-file line make at least six, so the fixed
  // indexes read below exist.
  ASSERT_GE(m.out.size(), 6u);
  // In the table's order, whatever the command line's.
  EXPECT_EQ(std::vector<std::string>(m.out.begin(), m.out.begin() + 4),
            (std::vector<std::string>{
                "Run 1 of 2, 640 x 480: 61.5 FPS", "Run 2 of 2, 640 x 480: 61.5 FPS",
                "Run 1 of 2, 1280 x 1024: 61.5 FPS", "Run 2 of 2, 1280 x 1024: 61.5 FPS"}));
  const std::string report = m.run->Assembly().Collection().ReportPath();
  EXPECT_EQ(m.out[4], "Report: " + report);
  // The results file takes the report's path with its last four characters replaced by ".json".
  EXPECT_EQ(m.out[5], "Results file: " + report.substr(0, report.size() - 4) + ".json");
  // The streamed message is built only when the check fails, so front() is read only when err
  // holds a line.
  EXPECT_TRUE(m.err.empty()) << m.err.front();
  // Nothing opened in a browser, nobody asked.
  EXPECT_TRUE(m.services.opener.opened.empty());
  EXPECT_TRUE(m.services.dialogs.messages.empty());

  // There is one launch per run. In the table's order, indexes 0 and 1 are 640 x 480 and indexes 2
  // and 3 are 1280 x 1024.
  const std::vector<std::string> launches = m.LaunchLines();
  ASSERT_EQ(launches.size(), 4u);
  EXPECT_NE(launches[0].find("-width 640 -height 480"), std::string::npos) << launches[0];
  EXPECT_NE(launches[2].find("-width 1280 -height 1024"), std::string::npos) << launches[2];
  // "--fast-z on" reaches the game as the fast-z-reject option with value 1.
  EXPECT_NE(launches[0].find("+r_fastzreject 1"), std::string::npos) << launches[0];
  // value_or("") turns a missing results file into empty text, so the finds below fail with that
  // text shown instead of stopping the test.
  const std::string twin =
      m.services.files.ReadBytes(report.substr(0, report.size() - 4) + ".json").value_or("");
  // The results file records the command line's antialiasing, note and fast-z choices, with fast-z
  // written as a JSON boolean.
  EXPECT_NE(twin.find("\"antialiasing\": \"4\xC3\x97 MSAA\""), std::string::npos) << twin;
  EXPECT_NE(twin.find("\"note\": \"Machine B\""), std::string::npos) << twin;
  EXPECT_NE(twin.find("\"fast_z\": true"), std::string::npos) << twin;

  // Both comparisons use the snapshots from before the run. Anything the benchmark changed in the
  // game folder or in the user's key must have been put back.
  EXPECT_EQ(m.FilesBelow(InstalledMachine::kGames), gameBefore);
  EXPECT_EQ(StoredChoices(m), storedBefore);
  // The record of a benchmark in progress is this program run's, and went to the registry.
  EXPECT_EQ(m.Stored("NoErrorWarning"), "0");
  // The program ended as a close ends it: the DirectX facts of its run are not left to pass for
  // the next run's.
  EXPECT_EQ(m.Stored("Display Memory").value_or(""), "");
}

// With no options the stored choices apply: 1024 x 768 and two runs. Two run lines plus the report
// and results-file lines make four.
TEST(UnattendedRunTest, WithoutOptionsRunsTheStoredChoices) {
  UnattendedMachine m;
  EXPECT_EQ(m.Run({}), kEveryResolutionScored);
  ASSERT_EQ(m.out.size(), 4u);
  EXPECT_EQ(m.out[0], "Run 1 of 2, 1024 x 768: 61.5 FPS");
  EXPECT_EQ(m.out[1], "Run 2 of 2, 1024 x 768: 61.5 FPS");
}

TEST(UnattendedRunTest, ARunWithoutResultFailsTheBenchmarkWithItsReason) {
  UnattendedMachine m;
  // onGameExit gets the zero-based index of the run that ended. Only the first run gets a results
  // file here; its 58.26 FPS is printed rounded as 58.3.
  m.game.onGameExit = [&m](std::size_t run) {
    if (run == 0)
      m.services.files.AddFile(InstalledMachine::Mod("sourcebench.csv"),
                               "Half-Life 2 Benchmark Results\r\n\r\nheader\r\n"
                               "qordemo1.dem,UNKNOWN, 58.26,  2.0,\r\n");
  };
  // The second run finds no result, so the whole benchmark ends with kRunFailed even though the
  // first run scored.
  EXPECT_EQ(m.Run({"--runs", "2"}), kRunFailed);
  ASSERT_GE(m.out.size(), 2u);
  EXPECT_EQ(m.out[0], "Run 1 of 2, 1024 x 768: 58.3 FPS");
  // rfind at position 0 matches only at the start, so this checks the line's beginning and leaves
  // the bracketed reason free.
  EXPECT_EQ(m.out[1].rfind("Run 2 of 2, 1024 x 768: no result (", 0), 0u) << m.out[1];
  // The program's own message says which run failed and why.
  ASSERT_FALSE(m.err.empty());
}

// The figures are handed out by the overall run index, with no restart per resolution. The first
// four go to 640 x 480 and the last six to 1280 x 1024.
TEST(UnattendedRunTest, RepeatsEachResolutionUntilItsFiguresAreStableOrTheMostRunsAreDone) {
  UnattendedMachine m;
  // 640 x 480: the interval is 4.1 % of the mean after three runs, 2.1 % after four. 1280 x 1024
  // never comes within 2.5 %.
  const std::vector<std::string> figures = {"60",   "62",   "61",   "61", "50",
                                            "70.5", "60.5", "80.5", "40", "90"};
  // at() throws if an eleventh run were launched, so the figure list also bounds the run count.
  m.game.onGameExit = [&m, &figures](std::size_t run) {
    m.services.files.AddFile(
        InstalledMachine::Mod("sourcebench.csv"),
        "Half-Life 2 Benchmark Results\r\n\r\nheader\r\nqordemo1.dem,UNKNOWN, " + figures.at(run) +
            ",  2.0,\r\n");
  };
  // A resolution stops repeating once its 95 % interval lies within 2.5 % of its mean, or after 6
  // runs.
  EXPECT_EQ(
      m.Run({"--resolutions", "640x480,1280x1024", "--until-stable", "2.5", "--max-runs", "6"}),
      kEveryResolutionScored);
  // Four runs for 640 x 480 plus six for 1280 x 1024 make ten launches.
  EXPECT_EQ(m.LaunchLines().size(), 10u);
  // Ten run lines and one summary line per resolution make twelve, the last at index 11.
  ASSERT_GE(m.out.size(), 12u);
  // Worked for 640 x 480 after four runs: the mean is 61 and the sample standard deviation 0.816.
  // Then 3.182 × 0.816 / √4 = 1.3, which is 2.1 % of 61. After three runs the same reckoning gives
  // 2.48, or 4.1 %, so a fourth run is made.
  EXPECT_EQ(
      std::vector<std::string>(m.out.begin(), m.out.begin() + 6),
      (std::vector<std::string>{
          "Run 1 of at most 6, 640 x 480: 60.0 FPS", "Run 2 of at most 6, 640 x 480: 62.0 FPS",
          "Run 3 of at most 6, 640 x 480: 61.0 FPS", "Run 4 of at most 6, 640 x 480: 61.0 FPS",
          "640 x 480: stable after 4 runs, 61.0 FPS \xC2\xB1 1.3 (95 %)",
          "Run 1 of at most 6, 1280 x 1024: 50.0 FPS"}));
  // Worked: the six figures sum to 391.5, a mean of 65.25, with sample standard deviation 18.8.
  // Then 2.571 × 18.8 / √6 = 19.7, about 30 % of the mean, so the sixth run ends this resolution
  // unstable.
  EXPECT_EQ(m.out[11], "1280 x 1024: not stable after 6 runs, 65.2 FPS \xC2\xB1 19.7 (95 %)");

  // Each resolution's block in the report closes with its average, after 4 and after 6 runs.
  const std::string report = m.run->Assembly().Collection().ReportPath();
  const std::string page = m.services.files.ReadBytes(report).value_or("");
  std::size_t averages = 0;
  // After each hit, at moves one character on, so the next search starts past the text just
  // counted.
  for (std::size_t at = 0; (at = page.find("Average score = ", at)) != std::string::npos; ++at)
    ++averages;
  EXPECT_EQ(averages, 2u);
  // The results file's data holds each resolution with its own runs: four for the stable one and
  // six for the one stopped at the limit.
  const auto& resolutions = m.run->Assembly().Collection().Twin().Resolutions;
  ASSERT_EQ(resolutions.size(), 2u);
  EXPECT_EQ(resolutions[0].Runs.size(), 4u);
  EXPECT_EQ(resolutions[1].Runs.size(), 6u);
}

// Each case gets a fresh machine, optionally altered by change. It must be refused with exactly
// its message before any launch, game-file change or stored-choice change.
TEST(UnattendedRunTest, RefusesASetUpItCannotRunBeforeChangingAnything) {
  struct Case {
    std::vector<std::string> arguments;
    std::function<void(InstalledMachine&)> change;
    std::string message;
  };
  const Case cases[] = {
      {{"--resolutions", "1600x1200"}, {}, "This display does not offer 1600 x 1200."},
      {{"--custom", "1400x900"}, {}, "This display does not offer 1400 x 900."},
      {{"--results-folder", "C:\\Nowhere"}, {}, "The results folder does not exist: C:\\Nowhere"},
      {{"--demo", "C:\\Demos\\missing.dem"},
       {},
       "Your demo file does not exist any more. Please choose it again.\n\nC:\\Demos\\missing.dem"},
      {{},
       [](InstalledMachine& m) {
         // A process listed under the game's executable name, with process id 77, makes the game
         // count as running.
         m.services.processes.entries.push_back({77, "hl2.exe"});
       },
       "Half-Life 2 Episode Two is running. Close it, then press Run again."},
      {{},
       [](InstalledMachine& m) { m.services.processes.entries.clear(); },
       "Error! The STEAM not running. Run now? No: nobody is there to answer."},
      {{},
       [](InstalledMachine& m) {
         // Removing the product's registry key makes the installation count as broken.
         m.services.registry.DeleteKey(core::kProductRoot, std::string(core::kProductKey));
       },
       "Please reinstall the Korvalin Tamsendor!"},
  };
  for (const Case& c : cases) {
    UnattendedMachine m;
    if (c.change)
      c.change(m);
    const auto gameBefore = m.FilesBelow(InstalledMachine::kGames);
    const auto storedBefore = StoredChoices(m);
    // Each expectation streams the case's message, so a failure names the case it came from.
    EXPECT_EQ(m.Run(c.arguments), kRefused) << c.message;
    ASSERT_FALSE(m.err.empty()) << c.message;
    EXPECT_EQ(m.err.front(), c.message);
    EXPECT_TRUE(m.LaunchLines().empty()) << c.message;
    EXPECT_EQ(m.FilesBelow(InstalledMachine::kGames), gameBefore) << c.message;
    EXPECT_EQ(StoredChoices(m), storedBefore) << c.message;
  }
}

// Both ways a run can be cut short are checked: an explicit stop and the end of the session.
TEST(UnattendedRunTest, AStopDuringARunPutsTheGameBackAndSavesNothing) {
  for (const bench::BenchmarkEnd how :
       {bench::BenchmarkEnd::Stopped, bench::BenchmarkEnd::SessionEnded}) {
    UnattendedMachine m;
    // A 600000 ms game keeps the first run going, so the stop lands in the middle of it.
    m.game.gameMs = 600000;
    const auto gameBefore = m.FilesBelow(InstalledMachine::kGames);
    m.Begin({"--runs", "3"});
    m.services.ui.AdvanceBy(4000);  // the game plays the first run
    // This proves the running benchmark did change the game folder, so the later equality shows
    // the change was undone.
    ASSERT_NE(m.FilesBelow(InstalledMachine::kGames), gameBefore);
    // There is no exit code yet, because the benchmark is still in progress.
    ASSERT_FALSE(m.exitCode.has_value());

    m.run->Stop(how);
    // Queued work runs until idle, so the stop and its clean-up finish before anything is checked.
    m.services.ui.RunUntilIdle();
    EXPECT_EQ(m.exitCode, kRunFailed);
    EXPECT_EQ(m.out, std::vector<std::string>{"Benchmark stopped."});
    EXPECT_EQ(m.FilesBelow(InstalledMachine::kGames), gameBefore);
    // An empty report path means no report was written for the stopped benchmark.
    EXPECT_TRUE(m.run->Assembly().Collection().ReportPath().empty());
    // Only the first of the three runs was launched.
    EXPECT_EQ(m.LaunchLines().size(), 1u);
  }
}

// A real run and a dry run get the same arguments, and the dry run's printed lines must equal the
// real run's launch lines.
TEST(UnattendedRunTest, ADryRunPrintsTheLaunchLinesOfTheBenchmarkAndChangesNothing) {
  const std::vector<std::string> arguments = {
      "--runs",         "1",        "--resolutions",   "640x480,1280x1024",
      "--custom",       "1366x768", "--heap-size",     "512",
      "--refresh-rate", "75",       "--directx-level", "DirectX 9.0+"};
  UnattendedMachine ran;
  ASSERT_EQ(ran.Run(arguments), kEveryResolutionScored);
  const std::vector<std::string> launched = ran.LaunchLines();
  // One run each at 640 x 480, at 1280 x 1024 and at the custom 1366 x 768 gives three launches.
  ASSERT_EQ(launched.size(), 3u);

  UnattendedMachine dry;
  const auto gameBefore = dry.FilesBelow(InstalledMachine::kGames);
  std::vector<std::string> dryArguments = arguments;
  dryArguments.push_back("--dry-run");
  EXPECT_EQ(dry.Run(dryArguments), kEveryResolutionScored);
  EXPECT_EQ(dry.out, launched);
  // The dry run launches nothing and leaves the game folder untouched.
  EXPECT_TRUE(dry.LaunchLines().empty());
  EXPECT_EQ(dry.FilesBelow(InstalledMachine::kGames), gameBefore);
}

TEST(UnattendedRunTest, SameAsRunsTheBenchmarkOfAResultsFileWithTheSameLaunchLines) {
  UnattendedMachine first;
  ASSERT_EQ(first.Run({"--resolutions",  "640x480",
                       "--custom",       "1366x768",
                       "--runs",         "3",
                       "--demo",         "2",
                       "--heap-size",    "256",
                       "--refresh-rate", "70",
                       "--fast-z",       "on",
                       "--antialiasing", "8x CSAA",
                       "--filtering",    "Anisotropic 4x",
                       "--hdr",          "None",
                       "--motion-blur",  "Disabled"}),
            kEveryResolutionScored);
  const std::string report = first.run->Assembly().Collection().ReportPath();
  const std::string twin =
      first.services.files.ReadBytes(report.substr(0, report.size() - 4) + ".json").value_or("");

  UnattendedMachine second;  // stored: 1024 x 768, two runs, the first demo
  // The second argument supplies the text of the results file named by --same-as. This machine's
  // stored choices differ, so matching launch lines can only come from that file.
  ASSERT_EQ(second.Run({"--same-as", "first.json"}, twin), kEveryResolutionScored);
  EXPECT_EQ(second.LaunchLines(), first.LaunchLines());
  // Equal line counts show the same runs and resolutions were reported.
  EXPECT_EQ(second.out.size(), first.out.size());
}

TEST(UnattendedRunTest, SameAsRefusesAUsersDemoThatIsNotInTheGamesFolder) {
  UnattendedMachine first;
  // The user's demo lies outside the game's folder, so the first run works from it there.
  first.services.files.AddFile("C:\\Demos\\mine.dem", "the user's demo");
  ASSERT_EQ(first.Run({"--demo", "C:\\Demos\\mine.dem"}), kEveryResolutionScored);
  const std::string report = first.run->Assembly().Collection().ReportPath();
  const std::string twin =
      first.services.files.ReadBytes(report.substr(0, report.size() - 4) + ".json").value_or("");

  UnattendedMachine second;
  EXPECT_EQ(second.Run({"--same-as", "first.json"}, twin), kRefused);
  ASSERT_FALSE(second.err.empty());
  // This is a check on the message's start; the rest of the message is left free.
  EXPECT_EQ(second.err.front().rfind("The results file's demo is the file mine.dem, which is not "
                                     "in the game's folder",
                                     0),
            0u)
      << second.err.front();

  // Where the first benchmark left it, it runs again.
  UnattendedMachine third;
  // With the same demo placed in the game's mod folder, the same results file is accepted and
  // reproduces the first run's launch lines.
  third.services.files.AddFile(InstalledMachine::Mod("mine.dem"), "the user's demo");
  EXPECT_EQ(third.Run({"--same-as", "first.json"}, twin), kEveryResolutionScored);
  EXPECT_EQ(third.LaunchLines(), first.LaunchLines());
}

}  // namespace
}  // namespace tamsendor::unattended
