// A whole benchmark with the real platform layer and the stand-in Steam client and game: the
// program's own assembly, from Run to the saved report, with the waits shortened tenfold.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/main_window_models.h"
#include "app/program_assembly.h"
#include "core/product_key.h"
#include "core/stored_values.h"
#include "platform/scaled_timers.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_host_facts.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_ui_thread.h"
#include "report/score_number.h"
#include "tests/common/fake_app_services.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/standins/standin_fixture.h"

namespace tamsendor::bench {
namespace {

struct Collected {
  std::string tag;
  int runsDone;
  int finishedCount;
  std::string result;  // the result file the run left
};

// The real file system, keeping what the program read of each run's result file (the file goes
// with the run's collection).
class ResultReadsKept : public win32::Win32FileSystem {
 public:
  mutable std::vector<std::string> resultFiles;

 protected:
  LimitedRead ReadBytesAt(const std::string& path, std::size_t limit) const override {
    LimitedRead read = Win32FileSystem::ReadBytesAt(path, limit);
    if (read.bytes && path.ends_with("\\sourcebench.txt"))
      resultFiles.push_back(*read.bytes);
    return read;
  }
};

// The program's parts on the real file system, processes and timers (scaled), with the user's
// choices in a registry of the test's own: the first shipped demo, 60 Hz, 64 MB, DirectX 9.0,
// fast Z off; the DirectX facts already known, so no diagnostic runs.
class BenchmarkUnderWineTest : public standin::testing::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    WriteControl("play_ms=100\r\n");
    const std::string programFolder = temp / "Korvalin Tamsendor";
    MakeFolders(programFolder);
    WriteText(programFolder + "\\qordemo1.dem", "HL2DEMO");
    // The program puts its demo into the game for the benchmark, and takes it away afterwards.
    ASSERT_TRUE(DeleteFileW(win32::Widen(Mod("qordemo1.dem")).c_str()));
    usersAutoexec = ReadText(Mod("cfg\\autoexec.cfg")).value_or("");
    fake.program.path = programFolder + "\\tamsendor.exe";
    MakeFolders(temp / "My results");
    fake.display.modes = {{640, 480}, {1024, 768}};

    std::string steam = steamFolder;
    std::replace(steam.begin(), steam.end(), '\\', '/');  // as Steam writes its own path
    fake.StoreInstallation(steam, {
                                      {"Path", steamFolder + "\\steamapps\\common\\"},
                                      {"ResultPath", temp / "My results\\"},
                                      {"Demo", "1"},
                                      {"Refresh", "60"},
                                      {"Heapsize", "64000"},
                                      {"DXLevel", "0"},
                                      {"FastZ", "0"},
                                  });

    program = std::make_unique<app::ProgramAssembly>(application, controls, Services());
    program->RunCollected = [this](const core::RunState& progress) {
      // The result file the collection read for this run, if any.
      std::string result =
          files.resultFiles.size() > collected.size() ? files.resultFiles.back() : std::string();
      collected.push_back(
          {progress.Current.Tag, progress.RunsDone, progress.FinishedCount, std::move(result)});
    };
    // The end the test waits for; a start that was refused (Steam offered) is not one.
    program->BenchmarkEnded = [this](BenchmarkEnd how) {
      finished = how != BenchmarkEnd::NotStarted;
    };
    program->StartUp(0);
    ASSERT_TRUE(tamsendor::testing::PumpUntil([&] { return program->StartedUp(); }));
    // As an earlier benchmark of this program run leaves them: the start-up forgets any found.
    core::WriteStoredValue(fake.registry, "Display Memory", "256.0 MB");
    core::WriteStoredValue(fake.registry, "Driver Version", "6.14.10.0");
  }

  void TearDown() override {
    program.reset();
    StandinTest::TearDown();
  }

  app::AppServices Services() {
    return fake.Get({.timers = &timers,
                     .files = &files,
                     .launcher = &launcher,
                     .processes = &processes,
                     .host = &host});
  }
  // Ticks the rows and picks the run count, as the user does.
  void Choose(const std::vector<int>& rows, int runCount) {
    for (int row : rows)
      controls.res.SetItemChecked(static_cast<std::size_t>(row), true);
    controls.RunNumberBox.SetItemIndex(runCount - 1);
  }
  void PressRun() { controls.BenchButton.HandleClick(); }

  fakes::FakeAppServices fake;  // what the test plays: the registry, the user, the browser
  win32::Win32UiThread ui;
  // The waits divided by 5: the settle in which the game must show up is then 6 s. Divided by
  // 10, a launch through the Steam client under a clean clone's load (three Wine lanes and the
  // fuzzing beside them) now and then came after the 3 s, and the run counted as never started.
  platform::ScaledTimers timers{ui, 5};
  win32::Win32ProcessLauncher launcher{ui};
  win32::Win32ProcessTable processes;
  ResultReadsKept files;
  win32::Win32Registry systemRegistry;
  win32::Win32HostFacts host{systemRegistry};
  ui::Application application{"Korvalin Tamsendor"};
  app::MainWindowModels controls{timers};
  std::unique_ptr<app::ProgramAssembly> program;
  std::vector<Collected> collected;
  bool finished = false;
  std::string usersAutoexec;
};

TEST_F(BenchmarkUnderWineTest, TwoResolutionsTwoRunsEach) {
  standin::testing::TestProcess steamClient(steamExe, steamFolder);
  ASSERT_TRUE(steamClient.started()) << "error " << steamClient.startError();
  Choose({0, 2}, 2);

  PressRun();
  ASSERT_TRUE(tamsendor::testing::PumpUntil([&] { return finished; }, 90000))
      << collected.size() << " runs collected; status: " << controls.StatusInfo.Caption();
  Run("\"" + steamExe + "\" -shutdown");

  ASSERT_EQ(collected.size(), 4u);
  const char* tags[] = {"640", "640", "1024", "1024"};
  const char* sizes[] = {",640,480,", ",640,480,", ",1024,768,", ",1024,768,"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(collected[i].tag, tags[i]);
    EXPECT_EQ(collected[i].runsDone, static_cast<int>(i % 2) + 1);
    EXPECT_NE(collected[i].result.find(sizes[i]), std::string::npos)
        << "run " << i << " left: " << collected[i].result;
  }
  EXPECT_EQ(collected[3].finishedCount, 2);

  // The game was started with exactly the program's launch options, once per run.
  const auto launches = Lines(ReadText(Mod("standin-hl2.log")).value_or(""));
  ASSERT_EQ(launches.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string size = i < 2 ? "-width 640 -height 480 " : "-width 1024 -height 768 ";
    EXPECT_NE(launches[i].find(size + "+r_fastzreject 0 -refresh 60 -heapsize 64000 -dxlevel 90 "
                                      "+timedemoquit qordemo1"),
              std::string::npos)
        << launches[i];
  }
  EXPECT_EQ(controls.RunsLabel.Caption(), "Run 2 of 2, resolution 2 of 2");
  EXPECT_EQ(fake.taskbar.state, "none");
  EXPECT_FALSE(program->Runners().cp.IsWaiting());

  // The saved report holds the scores the game wrote, rounded, and their averages.
  EXPECT_EQ(controls.StatusInfo.Caption(), "The benchmarking is successful.");
  const std::string reportPath = program->Collection().ReportPath();
  ASSERT_EQ(fake.opener.opened, std::vector<std::string>{reportPath});
  const std::string report = ReadText(reportPath).value_or("");
  std::vector<int> scores;
  for (const Collected& run : collected) {
    const auto row = Lines(run.result).at(3);  // title, empty line, header, the run
    const auto fps = row.substr(row.find(",UNKNOWN,") + 9, 5);
    scores.push_back(report::ConvertScore(fps, ".").value());
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string line = "<b>Score = " + std::to_string(scores[i]) + " FPS</b><br>\r\n";
    EXPECT_NE(report.find(line), std::string::npos) << line << report;
  }
  for (std::size_t r = 0; r < 2; ++r) {
    // The average, then the spread of the two runs, then the block's closing rule.
    const auto [lowest, highest] = std::minmax(scores[2 * r], scores[2 * r + 1]);
    const std::string average =
        "<b>Average score = " + std::to_string((scores[2 * r] + scores[2 * r + 1]) / 2) +
        " FPS</b></span><br>\r\n<b>Range: " + std::to_string(lowest) + " - " +
        std::to_string(highest) + " FPS</b><br>\r\n<br><HR>\r\n";
    EXPECT_NE(report.find(average), std::string::npos) << average << report;
  }
  EXPECT_NE(report.find("Resolution: 640\xD7"
                        "480</FONT>"),
            std::string::npos);
  EXPECT_NE(report.find("Resolution: 1024\xD7"
                        "768</FONT>"),
            std::string::npos);
  // The result files went with every run; the user's own autoexec.cfg is back, our demo gone.
  EXPECT_FALSE(Exists(Mod("sourcebench.csv")));
  EXPECT_FALSE(Exists(Mod("sourcebench.txt")));
  EXPECT_EQ(ReadText(Mod("cfg\\autoexec.cfg")), usersAutoexec);
  EXPECT_FALSE(Exists(Mod("cfg\\autoexec_old.cfg")));
  EXPECT_FALSE(Exists(Mod("qordemo1.dem")));
}

// Steam in a folder whose name holds ".exe ": unless the program part of a launch is quoted as a
// whole, Windows starts "<temp>\\Games.exe" with the rest as its options. A program of that name
// lies in wait, a copy of the stand-in client, which would log beside itself.
class SteamBelowAFolderNamedLikeAProgram : public BenchmarkUnderWineTest {
 protected:
  SteamBelowAFolderNamedLikeAProgram() { steamBelowTemp = "Games.exe Folder\\Steam"; }
};

TEST_F(SteamBelowAFolderNamedLikeAProgram, StartsSteamAndTheGameFromThere) {
  const std::string decoy = temp / "Games.exe";
  ASSERT_TRUE(CopyFileW(win32::Widen(BuiltProgram("steam.exe")).c_str(),
                        win32::Widen(decoy).c_str(), FALSE));
  Choose({0}, 1);

  // Steam is not running: the program offers to start it, and the user says Yes.
  fake.dialogs.answers = {true};
  PressRun();
  ASSERT_EQ(fake.dialogs.questions,
            std::vector<std::string>{"Error! The STEAM not running. Run now?"});
  EXPECT_EQ(controls.StatusInfo.Caption(),
            "Please wait while the Steam successfully loaded. After that click RUN again.");
  ASSERT_TRUE(tamsendor::testing::PumpUntil(
      [&] { return ProcessesBelowTemp(L"steam.exe").size() == 1; }, 10000))
      << "status: " << controls.StatusInfo.Caption();

  PressRun();
  ASSERT_TRUE(tamsendor::testing::PumpUntil([&] { return finished; }, 60000))
      << collected.size() << " runs collected; status: " << controls.StatusInfo.Caption();
  Run("\"" + steamExe + "\" -shutdown");

  EXPECT_FALSE(Exists(temp / "standin-steam.log")) << "the program in wait was started";
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_NE(collected[0].result.find(",640,480,"), std::string::npos) << collected[0].result;
  EXPECT_EQ(controls.StatusInfo.Caption(), "The benchmarking is successful.");
  const auto steamLog = Lines(ReadText(steamFolder + "\\standin-steam.log").value_or(""));
  ASSERT_GE(steamLog.size(), 2u);
  EXPECT_NE(steamLog[1].find("-applaunch 420"), std::string::npos) << steamLog[1];
}

}  // namespace
}  // namespace tamsendor::bench
