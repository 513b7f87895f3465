/*
 * Drives whole benchmarks through BenchHarness in virtual time and checks them only from outside:
 * the sizes launched, the labels captured at each launch, the runs collected, how the benchmark
 * ended, the games folder and the timers left pending. The BenchmarkRunTest cases cover the order
 * of resolutions, the custom size and its validation, the fixed waits around steam.exe and the
 * game, and changes made while a game runs. The BenchmarkStartTest cases cover what pressing Run
 * checks, refuses or prepares before the first launch. Table-driven tests build a fresh harness
 * for each case, so no state carries over between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/native/bench/bench_harness.h"

namespace tamsendor::bench::testing {
namespace {

using Sizes = std::vector<std::string>;

// Builds exactly the text that LaunchedSizes cuts out, so the expected and launched lists compare
// as plain strings.
std::string Size(int width, int height) {
  return "-width " + std::to_string(width) + " -height " + std::to_string(height);
}

TEST(BenchmarkRunTest, TwoResolutionsThreeRunsEach) {
  BenchHarness h;
  const auto before = h.FilesBelow(h.kGames);
  h.Choose({1, 4}, 3);
  h.RunToEnd();

  EXPECT_EQ(h.LaunchedSizes(), (Sizes{Size(800, 600), Size(800, 600), Size(800, 600),
                                      Size(1600, 1200), Size(1600, 1200), Size(1600, 1200)}));
  EXPECT_EQ(h.runsLabelAtLaunch,
            (Sizes{"Run 1 of 3, resolution 1 of 2", "Run 2 of 3, resolution 1 of 2",
                   "Run 3 of 3, resolution 1 of 2", "Run 1 of 3, resolution 2 of 2",
                   "Run 2 of 3, resolution 2 of 2", "Run 3 of 3, resolution 2 of 2"}));
  ASSERT_EQ(h.collected.size(), 6u);
  struct Expected {
    const char* tag;
    int runsDone, finished;
  };
  // runsDone restarts at 1 for each resolution. finishedCount rises only when a resolution's last
  // run is collected: 1 after the third 800 run, 2 after the third 1600 run.
  const Expected expected[] = {{"800", 1, 0},  {"800", 2, 0},  {"800", 3, 1},
                               {"1600", 1, 1}, {"1600", 2, 1}, {"1600", 3, 2}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(h.collected[i].tag, expected[i].tag) << i;
    EXPECT_EQ(h.collected[i].runsDone, expected[i].runsDone) << i;
    EXPECT_EQ(h.collected[i].finishedCount, expected[i].finished) << i;
  }
  EXPECT_EQ(h.sequencer.Progress().ChosenCount, 2);
  EXPECT_TRUE(h.BenchButton.Enabled());
  EXPECT_FALSE(h.Panel2.Visible());
  // One report of the whole benchmark, and the game put back once.
  EXPECT_EQ(h.ends, std::vector<BenchmarkEnd>{BenchmarkEnd::Finished});
  const report::ReportLines& page = h.program.Collection().Lines();
  // Counting the start line shows that both resolutions share one report, rather than each opening
  // its own.
  EXPECT_EQ(std::count_if(page.begin(), page.end(),
                          [](const std::string& line) {
                            return line.find("The benchmark started at") != std::string::npos;
                          }),
            1);
  EXPECT_EQ(h.FilesBelow(h.kGames), before);
  // No timer may outlive the benchmark, or a late poll could act on a benchmark that has already
  // ended.
  EXPECT_EQ(h.ui.PendingTimers(), 0u);
}

TEST(BenchmarkRunTest, HandOverAlongTheTableAndTheCustomSizeComesLast) {
  struct Case {
    std::vector<int> rows;
    std::string width, height;
    int runs;
    Sizes launches;
  };
  // By these expectations, row 0 is 640x480, 2 is 1024x768, 5 is 2048x1536, 7 is 1920x1080 and 8
  // is 1920x1200. Ticked rows run in table order, and a valid custom size runs after them.
  const Case cases[] = {
      {{0, 8}, "", "", 1, {Size(640, 480), Size(1920, 1200)}},
      {{2, 7}, "", "", 1, {Size(1024, 768), Size(1920, 1080)}},
      {{0, 8}, "1366", "768", 1, {Size(640, 480), Size(1920, 1200), Size(1366, 768)}},
      {{}, "1366", "768", 2, {Size(1366, 768), Size(1366, 768)}},
      // A custom size without a height is not chosen at all.
      {{5}, "1366", "", 1, {Size(2048, 1536)}},
      // Nor is one that is not two pixel counts: it would put its text into the command line.
      {{5}, "1366", "768\r\n1280 x 1024", 1, {Size(2048, 1536)}},
      {{5}, "1366", "768 +exec x", 1, {Size(2048, 1536)}},
      {{5}, " 1366", "768", 1, {Size(2048, 1536)}},
      {{5}, "-1366", "768", 1, {Size(2048, 1536)}},
      {{5}, "1366", "0768", 1, {Size(2048, 1536)}},
      {{5}, "1366", "0", 1, {Size(2048, 1536)}},
      {{5}, "136600", "768", 1, {Size(2048, 1536)}},
      {{5}, "1366", "\xEF\xBC\x97\xEF\xBC\x96\xEF\xBC\x98", 1, {Size(2048, 1536)}},
  };
  for (const Case& c : cases) {
    BenchHarness h;
    h.Choose(c.rows, c.runs, c.width, c.height);
    h.RunToEnd();
    EXPECT_EQ(h.LaunchedSizes(), c.launches) << c.launches.size() << " launches";
    EXPECT_EQ(h.collected.size(), c.launches.size());
    // The last collection's finishedCount equals ChosenCount, so every chosen size finished, the
    // custom one included.
    EXPECT_EQ(h.collected.back().finishedCount, h.sequencer.Progress().ChosenCount);
    EXPECT_TRUE(h.BenchButton.Enabled());
    // ChosenCount is 2 for rows {0, 8}, 3 when the custom size is accepted alongside them, and 1
    // when it is rejected.
    EXPECT_EQ(h.runsLabelAtLaunch.front(), "Run 1 of " + std::to_string(c.runs) +
                                               ", resolution 1 of " +
                                               std::to_string(h.sequencer.Progress().ChosenCount));
  }
}

// A second benchmark in the same program must label its runs with its own count: 3 runs followed
// by 1 gives "Run 1 of 1", never "of 3".
TEST(BenchmarkRunTest, TheRunsLabelShowsThisBenchmarksCountAfterAnEarlierOne) {
  struct Case {
    int firstRuns, secondRuns;
    Sizes secondLabels;
  };
  const Case cases[] = {
      {3, 1, {"Run 1 of 1, resolution 1 of 2", "Run 1 of 1, resolution 2 of 2"}},
      {3,
       2,
       {"Run 1 of 2, resolution 1 of 2", "Run 2 of 2, resolution 1 of 2",
        "Run 1 of 2, resolution 2 of 2", "Run 2 of 2, resolution 2 of 2"}},
      {1,
       3,
       {"Run 1 of 3, resolution 1 of 2", "Run 2 of 3, resolution 1 of 2",
        "Run 3 of 3, resolution 1 of 2", "Run 1 of 3, resolution 2 of 2",
        "Run 2 of 3, resolution 2 of 2", "Run 3 of 3, resolution 2 of 2"}},
  };
  for (const Case& c : cases) {
    BenchHarness h;
    h.Choose({1, 4}, c.firstRuns);
    h.RunToEnd();
    // Only the second benchmark's labels are compared, so the first's are cleared in between.
    h.runsLabelAtLaunch.clear();
    h.Choose({1, 4}, c.secondRuns);
    h.RunToEnd();
    EXPECT_EQ(h.runsLabelAtLaunch, c.secondLabels) << c.firstRuns << " then " << c.secondRuns;
  }
}

TEST(BenchmarkRunTest, CustomSizeLineAndTag) {
  BenchHarness h;
  h.Choose({}, 1, "1366", "768");
  h.PressRun();
  // Straight after PressRun with no table rows, the custom size is the current resolution, tagged
  // "custom".
  EXPECT_EQ(h.sequencer.Progress().Current.Tag, "custom");
  EXPECT_EQ(h.Label21.Caption(), "Resolution: 1366 \xC3\x97 768 (Custom)...");
  // The engine options come from the stored values: Refresh 60 gives -refresh 60, Heapsize 64000
  // gives -heapsize 64000, DXLevel "0" gives -dxlevel 90 and FastZ 0 gives +r_fastzreject 0. The
  // demo comes last.
  EXPECT_EQ(h.program.Launcher().LaunchLine(),
            "c:/steam/steam.exe -silent -applaunch 420 -preload -novid -mat_preloadshaders "
            "-nocdaudio -nosound -width 1366 -height 768 +r_fastzreject 0 -refresh 60 -heapsize "
            "64000 -dxlevel 90 +timedemoquit qordemo1");
  ASSERT_EQ(h.launcher.starts().size(), 1u);
  EXPECT_EQ(h.launcher.starts()[0].currentDirectory, "c:/steam/");
  // The game is started from the Steam folder, with a trailing slash, at idle priority.
  EXPECT_EQ(h.launcher.starts()[0].priority, platform::ProcessPriority::Idle);
}

// The sizes are taken when Run is pressed: ticks and custom texts changed while the game runs
// change neither what runs next nor how a run is named.
TEST(BenchmarkRunTest, ResolutionsChangedDuringTheBenchmarkChangeNothingOfIt) {
  BenchHarness h;
  // Every launch unticks row 4, ticks row 6, changes the width and unticks the custom box. The
  // launches still follow the original choice, so the list was fixed when Run was pressed.
  h.game.onLaunch = [&h](const platform::ProcessStart&) {
    h.controls.res.SetItemChecked(4, false);
    h.controls.res.SetItemChecked(6, true);
    h.controls.CusWidth.SetText("1440");
    h.controls.cusresbox.SetChecked(false);
  };
  h.Choose({1, 4}, 1, "1366", "768");
  h.RunToEnd();
  EXPECT_EQ(h.LaunchedSizes(), (Sizes{Size(800, 600), Size(1600, 1200), Size(1366, 768)}));
  std::vector<std::string> names;
  for (const Collected& run : h.collected)
    names.push_back(run.name);
  EXPECT_EQ(names, (Sizes{"800 \xC3\x97 600", "1600 \xC3\x97 1200", "1366 \xC3\x97 768 (Custom)"}));
}

TEST(BenchmarkRunTest, WaitsKeepTheirLengthsAndOrder) {
  BenchHarness h;
  h.game.gameMs = 41000;  // the game runs from 1 s to 42 s after the launch
  h.Choose({2}, 1);
  h.RunToEnd();
  // steam.exe ends at 2 s; settle 30 s; polls at 32, 37, 42 s (the game is gone at 42 s); the
  // collection 1 s later.
  ASSERT_EQ(h.collected.size(), 1u);
  // That is 43000 ms after Run. Changing the settle time, the poll interval or the collection
  // delay would move this sum.
  EXPECT_EQ(h.collected[0].atMs, 2000u + 30000 + 5000 + 5000 + 1000);
  EXPECT_FALSE(h.sequencer.GameRunning());
}

TEST(BenchmarkRunTest, AGameNotStartedWithinTheSettleTimeIsNotWaitedFor) {
  BenchHarness h;
  h.Choose({2}, 1);
  // Steam's process ends after 2 s, but no game process ever appears, so the settle time passes
  // with no 5 s polls: 2000 + 30000 + 1000 = 33000 ms.
  h.launcher.onStart = [&](std::size_t index, const platform::ProcessStart&) {
    h.ui.After(2000, [&h, index] { h.launcher.EndProcess(index, 0); });
  };
  h.RunToEnd();
  ASSERT_EQ(h.collected.size(), 1u);
  EXPECT_EQ(h.collected[0].atMs, 2000u + 30000 + 1000);
}

TEST(BenchmarkRunTest, AnotherGameProcessKeepsThePollingGoing) {
  BenchHarness h;
  h.Choose({2}, 1);
  // Another game, not started by the benchmark, starts beside its own.
  h.game.onLaunch = [&h](const platform::ProcessStart&) {
    // While the entry with id 77 is listed, ten virtual minutes pass with no collection and the
    // game still counts as running.
    h.processes.entries.push_back({77, "HL2.EXE"});
  };
  h.PressRun();
  h.ui.AdvanceBy(10 * 60 * 1000);
  EXPECT_TRUE(h.collected.empty());
  EXPECT_TRUE(h.sequencer.GameRunning());
  // Removing only id 77 lets the next poll find no game, and the single collection follows.
  std::erase_if(h.processes.entries, [](const auto& e) { return e.id == 77; });
  h.ui.RunUntilIdle();
  EXPECT_EQ(h.collected.size(), 1u);
}

TEST(BenchmarkRunTest, ClosingWhileTheGameHangsLeavesNothingPending) {
  BenchHarness h;
  // Twenty-four hours, so the game never ends within the five minutes advanced below.
  h.game.gameMs = 24u * 3600 * 1000;
  h.Choose({2}, 1);
  h.PressRun();
  h.ui.AdvanceBy(5 * 60 * 1000);
  EXPECT_TRUE(h.sequencer.IsWaiting());
  EXPECT_TRUE(h.sequencer.GameRunning());
  const std::size_t collections = h.collected.size();
  // The program goes with the window, mid-benchmark.
  h.form.reset();
  // Only the simulated game's own end is left; the sequencer's poll is gone.
  EXPECT_EQ(h.ui.PendingTimers(), 1u);
  h.ui.RunUntilIdle();
  EXPECT_EQ(h.collected.size(), collections);
}

// An end notice with no resolution of ours running (only a tag of the table is one) collects
// nothing and launches nothing.
TEST(BenchmarkRunTest, AnEndNoticeWithoutAResolutionOfOursEndsTheHandling) {
  BenchHarness h;
  h.Choose({2}, 2);
  // Fires cp's terminate handler by hand before Run is pressed, so no resolution of the benchmark
  // is current when it arrives.
  core::ProcessRunner& cp = h.program.Runners().cp;
  cp.OnTerminate(cp, 0);
  h.ui.RunUntilIdle();
  EXPECT_TRUE(h.collected.empty());
  EXPECT_TRUE(h.launcher.starts().empty());
  EXPECT_EQ(h.sequencer.Progress().RunsDone, 0);
}

// The game may move or resize the main window while it holds the screen: every collection finds
// the window back where it was when Run was pressed.
TEST(BenchmarkRunTest, EveryCollectionFindsTheWindowWhereRunFoundIt) {
  BenchHarness h;
  // The bounds are taken before Run, while every launch moves the window to 0, 0, 800, 600.
  const platform::WindowBounds atRun = h.placement.bounds;
  h.game.onLaunch = [&h](const platform::ProcessStart&) { h.placement.bounds = {0, 0, 800, 600}; };
  h.Choose({1, 4}, 2);
  h.RunToEnd();
  ASSERT_EQ(h.collected.size(), 4u);
  for (const Collected& collected : h.collected)
    EXPECT_EQ(collected.window, atRun) << collected.tag << " run " << collected.runsDone;
}

TEST(BenchmarkRunTest, NoRunNumberEverChosenRunsOncePerResolution) {
  BenchHarness h;
  h.Choose({0, 1}, 1);
  // Index -1 clears the selection that Choose made, which stands for a run number never chosen.
  // One run is used, and no RunNumber is stored.
  h.RunNumberBox.SetItemIndex(-1);
  h.RunToEnd();
  EXPECT_EQ(h.LaunchedSizes(), (Sizes{Size(640, 480), Size(800, 600)}));
  EXPECT_EQ(h.sequencer.Progress().RunCount, 1);
  EXPECT_FALSE(h.registry.ValueExists(core::kUserChoicesRoot, std::string(core::kUserChoicesKey),
                                      "RunNumber"));
}

TEST(BenchmarkRunTest, ARunCountChangedDuringTheBenchmarkCountsFromTheNextRunEnd) {
  struct Case {
    int runs;
    std::size_t changedAtLaunch;  // while this launch's game runs, 1-based
    int changedTo;
    int launchesAt800, launchesAt1600;
  };
  // At the second launch, 3 runs lowered to 1: two 800 runs are done at that run's end, so 800
  // stops and 1600 runs once. A count raised from 1 to 2 gives each size a second run.
  const Case cases[] = {
      // Lowered below the runs already done at this resolution: it ends, it does not run on.
      {3, 2, 1, 2, 1},
      {3, 3, 2, 3, 2},
      // Lowered to the runs done when this run ends.
      {3, 2, 2, 2, 2},
      // Raised.
      {1, 1, 2, 2, 2},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.runs) + " runs, " + std::to_string(c.changedTo) +
                             " from launch " + std::to_string(c.changedAtLaunch);
    BenchHarness h;
    std::size_t launches = 0;
    h.game.onLaunch = [&](const platform::ProcessStart&) {
      // The change lands 10 s after the chosen launch, while that game still runs, and is made
      // through HandleSelect as a user's pick.
      if (++launches == c.changedAtLaunch)
        h.ui.After(10000, [&] { h.RunNumberBox.HandleSelect(c.changedTo - 1); });
    };
    h.Choose({1, 4}, c.runs);
    h.PressRun();
    const std::uint64_t oneHourMs = 3600ull * 1000;
    // An hour of virtual time bounds each case, so a sequencer that never stops fails that case
    // and moves on to the next instead of hanging.
    if (!h.ui.RunUntilIdle(oneHourMs)) {
      ADD_FAILURE() << what << ": still running after an hour, " << launches << " launches";
      continue;
    }
    // The expected list is launchesAt800 copies of 800x600 followed by launchesAt1600 copies of
    // 1600x1200.
    Sizes expected(static_cast<std::size_t>(c.launchesAt800), Size(800, 600));
    expected.insert(expected.end(), static_cast<std::size_t>(c.launchesAt1600), Size(1600, 1200));
    EXPECT_EQ(h.LaunchedSizes(), expected) << what;
    EXPECT_TRUE(h.BenchButton.Enabled()) << what;
  }
}

TEST(BenchmarkStartTest, ProgressTextsAndStoredRunCount) {
  BenchHarness h;
  h.Choose({3}, 3);
  h.PressRun();
  // Pressing Run stores the chosen count as the text "3" before anything else is checked here.
  EXPECT_EQ(h.registry.ReadString(core::kUserChoicesRoot, std::string(core::kUserChoicesKey),
                                  "RunNumber"),
            "3");
  EXPECT_EQ(h.RunsLabel.Caption(), "Run 1 of 3, resolution 1 of 1");
  EXPECT_TRUE(h.RunsLabel.Visible());
  EXPECT_TRUE(h.controls.StopButton.Visible());
  EXPECT_FALSE(h.controls.WaitButton.Visible());
  EXPECT_TRUE(h.Label21.Visible());
  EXPECT_EQ(h.Label21.Caption(), "Resolution: 1280 \xC3\x97 1024...");
  EXPECT_EQ(h.Label20.Caption(), "Benchmarking in progress...");
  EXPECT_EQ(h.Label20.FontSize(), 12);
  EXPECT_EQ(h.Label20.Left(), 118);
  EXPECT_TRUE(h.Panel2.Visible());
  EXPECT_FALSE(h.BenchButton.Enabled());
  // Both stamps come from the same clock moment: the file stamp uses underscores only, and the
  // display stamp uses dots, a space and colons.
  EXPECT_EQ(h.start.FileStamp(), "2007_11_23__21_05_07");
  EXPECT_EQ(h.start.DisplayStamp(), "2007.11.23. 21:05:07");
}

TEST(BenchmarkStartTest, CachedDirectXFactsSkipTheDiagnostic) {
  struct Case {
    const char* memory;
    const char* driver;
    int diagnostics;
    const char* shownDriver;
  };
  // With Display Memory cached, no diagnostic runs, and an empty cached driver shows "No
  // information". With memory empty, one diagnostic runs and the driver shows "indeterminable"
  // despite the cached value.
  const Case cases[] = {
      {"512.0 MB", "6.14.10.0", 0, "6.14.10.0"},
      {"512.0 MB", "", 0, "No information"},
      {"", "6.14.10.0", 1, "indeterminable"},
  };
  for (const Case& c : cases) {
    BenchHarness h;
    const std::string key(core::kUserChoicesKey);
    h.registry.CreateKey(core::kUserChoicesRoot, key);
    h.registry.WriteString(core::kUserChoicesRoot, key, "Display Memory", c.memory);
    h.registry.WriteString(core::kUserChoicesRoot, key, "Driver Version", c.driver);
    h.Choose({0}, 1);
    h.PressRun();
    EXPECT_EQ(h.services.directx.queries, c.diagnostics) << c.memory;
    EXPECT_EQ(h.program.DirectXFacts().DriverVersion, c.shownDriver);
    EXPECT_EQ(h.launcher.starts().size(), 1u);
  }
}

// A game left running (by the user, or by a benchmark of a program that was killed) would be
// waited for as the first run's, and its result read as that run's: Run refuses until it is
// closed, and touches nothing meanwhile, its result file included.
TEST(BenchmarkStartTest, RunRefusesWhileTheGameRuns) {
  BenchHarness h;
  h.files.AddFile(h.Mod("sourcebench.csv"), "the running game's results");
  // The snapshot is taken after the result file is added, so the refused Run must leave that file
  // as it was.
  const auto before = h.FilesBelow(h.kGames);
  h.Choose({2}, 1);
  h.processes.entries.push_back({77, "HL2.EXE"});
  h.RunToEnd();
  EXPECT_EQ(h.dialogs.messages,
            std::vector<std::string>{
                "Half-Life 2 Episode Two is running. Close it, then press Run again."});
  EXPECT_EQ(h.FilesBelow(h.kGames), before);
  EXPECT_TRUE(h.launcher.starts().empty());
  EXPECT_EQ(h.services.directx.queries, 0);
  EXPECT_TRUE(h.BenchButton.Enabled());
  EXPECT_FALSE(h.Panel2.Visible());

  // Closed, the game no longer holds Run back.
  std::erase_if(h.processes.entries, [](const auto& e) { return e.id == 77; });
  // With the process gone, the same harness runs row 2 once and finishes normally.
  h.RunToEnd();
  EXPECT_EQ(h.LaunchedSizes(), (Sizes{Size(1024, 768)}));
  EXPECT_EQ(h.ends, std::vector<BenchmarkEnd>{BenchmarkEnd::Finished});
}

TEST(BenchmarkStartTest, NoResolutionTouchesNothingOfTheGame) {
  constexpr char kChooseOne[] = "Please, choose a resolution of Half-Life 2 Episode Two.";
  constexpr char kSizeMissing[] =
      "Choose a custom size with Possibilities, or untick Custom resolution.";
  const struct {
    bool custom;
    const char* width;
    const char* height;
    const char* message;
  } cases[] = {
      {false, "", "", kChooseOne},
      // The custom size ticked alone, without a height or with one that is no pixel count.
      {true, "1366", "", kSizeMissing},
      {true, "1366", "768 -dxlevel 70", kSizeMissing},
      {true, "", "", kSizeMissing},
  };
  for (const auto& c : cases) {
    BenchHarness h;
    const auto before = h.FilesBelow(h.kGames);
    h.Choose({}, 1, c.width, c.height);
    // Choose ticks the box from the texts; this line then sets it per case. The first and last
    // cases, both with empty texts, differ only here.
    h.controls.cusresbox.SetChecked(c.custom);
    h.PressRun();
    EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{c.message}) << c.height;
    EXPECT_EQ(h.FilesBelow(h.kGames), before);
    // A refused Run writes no report lines and launches nothing.
    EXPECT_TRUE(h.program.Collection().Lines().empty());
    EXPECT_TRUE(h.launcher.starts().empty());
    EXPECT_TRUE(h.BenchButton.Enabled());
    EXPECT_FALSE(h.Panel2.Visible());
  }
}

// What stops a benchmark in the game's files is said before the DirectX diagnosis, which may take
// many seconds: nothing is diagnosed, changed or launched.
TEST(BenchmarkStartTest, TheGamesFilesAreCheckedBeforeTheDiagnosis) {
  const struct {
    const char* what;
    std::function<void(BenchHarness&)> prepare;
    const char* messageStart;
  } cases[] = {
      {"both autoexec files of the user's",
       [](BenchHarness& h) { h.files.AddFile(h.Cfg("autoexec_old.cfg"), "// mine too\r\n"); },
       "The game's configuration folder holds both autoexec.cfg and autoexec_old.cfg"},
      {"the game gone from its folder",
       [](BenchHarness& h) { h.files.RemoveFile(h.Game("hl2.exe")); },
       "Half-Life 2 Episode Two is no longer in its folder"},
  };
  for (const auto& c : cases) {
    BenchHarness h;
    c.prepare(h);
    const auto before = h.FilesBelow(h.kGames);
    h.Choose({2}, 1);
    h.PressRun();
    ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.what;
    // The prefix test checks only how the message starts; the folder-specific rest is not
    // compared.
    EXPECT_EQ(h.dialogs.messages[0].rfind(c.messageStart, 0), 0u) << h.dialogs.messages[0];
    EXPECT_EQ(h.services.directx.queries, 0) << c.what;
    // The end is reported as NotStarted even though Run was pressed.
    EXPECT_EQ(h.ends, std::vector<BenchmarkEnd>{BenchmarkEnd::NotStarted}) << c.what;
    EXPECT_EQ(h.FilesBelow(h.kGames), before) << c.what;
    EXPECT_TRUE(h.BenchButton.Enabled()) << c.what;
    EXPECT_FALSE(h.Panel2.Visible()) << c.what;
    // Draining virtual time afterwards shows that no launch was merely deferred.
    h.ui.RunUntilIdle();
    EXPECT_TRUE(h.launcher.starts().empty()) << c.what;
  }
}

TEST(BenchmarkStartTest, AGameThatCannotBePreparedIsNotLaunched) {
  BenchHarness h;
  // The game is no longer where it was found.
  h.files.RemoveFile(h.Game("hl2.exe"));
  h.Choose({0}, 1);
  h.PressRun();
  EXPECT_TRUE(h.launcher.starts().empty());
  EXPECT_TRUE(h.BenchButton.Enabled());
  EXPECT_FALSE(h.Panel2.Visible());
}

TEST(BenchmarkStartTest, RunDeletesTheOldResultFileOnlyInTheGameFolder) {
  const std::string somebodys = "C:\\Users\\me\\sourcebench.csv";
  BenchHarness h;
  h.files.currentFolder = "C:\\Users\\me";
  // The old file is added as SourceBench.csv but checked as sourcebench.csv, so its removal is
  // checked across a difference in case.
  h.files.AddFile(h.folders.GameModFolder + "SourceBench.csv", "old");
  h.files.AddFile(somebodys, "somebody's file in the current folder");
  h.Choose({0}, 1);
  h.PressRun();
  EXPECT_FALSE(h.files.FileExists(h.folders.GameModFolder + "sourcebench.csv"));
  EXPECT_TRUE(h.files.FileExists(somebodys));

  // With the game gone and Path stored empty, GameModFolder is empty. The same file in the current
  // folder must still survive, so an empty folder does not turn the delete toward the current
  // folder.
  BenchHarness noGame([](tamsendor::testing::InstalledMachine& m) {
    m.services.files.RemoveFile(m.Game("hl2.exe"));
    m.Store("Path", "");
  });
  ASSERT_EQ(noGame.folders.GameModFolder, "");
  noGame.files.currentFolder = "C:\\Users\\me";
  noGame.files.AddFile(somebodys, "somebody's file in the current folder");
  noGame.Choose({0}, 1);
  noGame.PressRun();
  EXPECT_TRUE(noGame.files.FileExists(somebodys));
}

TEST(BenchmarkStartTest, SteamNotRunning) {
  struct Case {
    bool answer;
    bool startFails;
    const char* status;
    std::size_t steamStarts;
  };
  // Cases: a yes with a start that works starts steam.exe once and waits for it; a yes whose start
  // fails shows the error; a no asks the user to start Steam. None of them begins the benchmark.
  const Case cases[] = {
      {true, false, "Please wait while the Steam successfully loaded. After that click RUN again.",
       1},
      {true, true, "Program error, benchmark aborted!", 0},
      {false, false, "Please RUN the Steam (online or offline) before bench.", 0},
  };
  for (const Case& c : cases) {
    BenchHarness h;
    const auto before = h.FilesBelow(h.kGames);
    h.Choose({0}, 1);
    // An empty process list makes Steam look not running, and the queued answer replies to the
    // program's question.
    h.processes.entries.clear();
    h.dialogs.answers.push_back(c.answer);
    if (c.startFails)
      h.launcher.FailStartsWith(platform::OsError(2, "not found"));
    h.PressRun();
    EXPECT_EQ(h.dialogs.questions,
              std::vector<std::string>{"Error! The STEAM not running. Run now?"});
    EXPECT_EQ(h.StatusInfo.Caption(), c.status);
    ASSERT_EQ(h.launcher.starts().size(), c.steamStarts);
    if (c.steamStarts) {
      EXPECT_EQ(h.launcher.starts()[0].commandLine, "c:/steam/steam.exe");
      EXPECT_EQ(h.launcher.starts()[0].currentDirectory, "c:/steam/");
      EXPECT_EQ(h.launcher.readyWaits(), 1);
    }
    EXPECT_TRUE(h.BenchButton.Enabled());
    EXPECT_FALSE(h.Panel2.Visible());
    EXPECT_EQ(h.FilesBelow(h.kGames), before);
    h.ui.RunUntilIdle();
    EXPECT_TRUE(h.collected.empty());
  }
}

// A launch that cannot start ends the benchmark as a stopped one, on the first run or a later
// one: the error stays in the status line, Panel2 goes, and the game is put back.
TEST(BenchmarkStartTest, AMissingSteamExeEndsTheBenchmarkWithTheRowsErrorText) {
  struct Case {
    int row;
    int runsBeforeFailure;
    const char* error;
    const char* tag;
  };
  // Rows 3 and 0 fail on their first launch with different status texts. The third case fails on
  // its second launch, after one run was collected.
  const Case cases[] = {{3, 0, "Program error.", "1280"},
                        {0, 0, "Program error, benchmark aborted!", "640"},
                        {3, 1, "Program error.", "1280"}};
  for (const Case& c : cases) {
    BenchHarness h;
    const auto before = h.FilesBelow(h.kGames);
    h.Choose({c.row}, 2);
    if (c.runsBeforeFailure > 0) {
      // Armed from the first game's launch, so that start succeeds and only the next one fails.
      h.game.onLaunch = [&](const platform::ProcessStart&) {
        h.launcher.FailStartsWith(
            platform::OsError(2, "The system cannot find the file specified."));
      };
    } else {
      h.launcher.FailStartsWith(platform::OsError(2, "The system cannot find the file specified."));
    }
    h.RunToEnd();
    EXPECT_EQ(h.StatusInfo.Caption(), c.error) << c.row;
    EXPECT_TRUE(h.BenchButton.Enabled()) << c.row;
    EXPECT_FALSE(h.Panel2.Visible()) << c.row;
    EXPECT_EQ(h.ends, std::vector<BenchmarkEnd>{BenchmarkEnd::LaunchFailed}) << c.row;
    // The game put back.
    EXPECT_EQ(h.FilesBelow(h.kGames), before) << c.row;
    EXPECT_EQ(h.collected.size(), static_cast<std::size_t>(c.runsBeforeFailure)) << c.row;
    // The benchmark is over: nothing is left to stop, and the taskbar button is plain again.
    EXPECT_FALSE(h.sequencer.Running()) << c.row;
    // The current tag stays on the resolution whose launch failed.
    EXPECT_EQ(h.sequencer.Progress().Current.Tag, c.tag) << c.row;
    EXPECT_EQ(h.taskbar.state, "none") << c.row;
    EXPECT_EQ(h.ui.PendingTimers(), 0u) << c.row;
  }
}

}  // namespace
}  // namespace tamsendor::bench::testing
