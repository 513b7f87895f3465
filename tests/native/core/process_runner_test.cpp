/*
 * Drives ProcessRunner through a fake launcher that records each start, and a virtual
 * user-interface thread whose posted work runs only when RunPosted is called, so exit notices can
 * be stepped by hand. QuoteProgramPart is checked on its own. The runner tests cover what reaches
 * the launcher, the busy state between Run and the exit notice, launcher failures, runs that do
 * not wait, and a runner destroyed while its process still runs.
 */
#include "core/process_runner.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_processes.h"
#include "tests/fakes/virtual_ui_thread.h"

namespace tamsendor::core {
namespace {

using platform::ProcessPriority;

struct RunnerFixture : ::testing::Test {
  fakes::VirtualUiThread ui;
  // The launcher is built from ui, which is declared first because members are constructed in
  // declaration order.
  fakes::FakeProcessLauncher launcher{ui};
};

// The program part runs up to a ".exe" followed by a blank or the end, and is quoted only when it
// holds a blank and is not already quoted. In "D:/my.exelent games/steam.exe -x" the first ".exe"
// is followed by "l", so the part runs on to "steam.exe".
TEST(QuoteProgramPartTest, QuotesOnlyAProgramPathWithBlanks) {
  struct Case {
    const char* given;
    const char* expected;
  };
  const Case cases[] = {
      {"C:/Program Files (x86)/Steam/steam.exe -silent -applaunch 420 +timedemoquit x",
       "\"C:/Program Files (x86)/Steam/steam.exe\" -silent -applaunch 420 +timedemoquit x"},
      {"C:/Program Files (x86)/Steam/STEAM.EXE", "\"C:/Program Files (x86)/Steam/STEAM.EXE\""},
      {"c:/steam/steam.exe -silent", "c:/steam/steam.exe -silent"},
      {"\"C:/Program Files/Steam/steam.exe\" -silent",
       "\"C:/Program Files/Steam/steam.exe\" -silent"},
      // ".exe" inside a folder name is not the end of the program.
      {"D:/my.exelent games/steam.exe -x", "\"D:/my.exelent games/steam.exe\" -x"},
      {"steam.exe", "steam.exe"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuoteProgramPart(c.given), c.expected) << c.given;
}

// The launcher gets the trimmed folder, the quoted command line, the priority given to the
// constructor and a hidden window. CommandLine itself stays as given, so quoting works on a copy
// at each Run.
TEST_F(RunnerFixture, StartsHiddenWithItsPriorityTrimmedFolderAndQuotedProgram) {
  ProcessRunner cp(launcher, ProcessPriority::Idle);
  cp.CommandLine = "C:/Program Files (x86)/Steam/steam.exe -applaunch 420";
  cp.CurrentDirectory = "  C:/Program Files (x86)/Steam/ ";
  cp.Run();

  ASSERT_EQ(launcher.starts().size(), 1u);
  const auto& start = launcher.starts()[0];
  EXPECT_EQ(start.commandLine, "\"C:/Program Files (x86)/Steam/steam.exe\" -applaunch 420");
  EXPECT_EQ(start.currentDirectory, "C:/Program Files (x86)/Steam/");
  EXPECT_EQ(start.priority, ProcessPriority::Idle);
  EXPECT_TRUE(start.hidden);
  // What the caller keeps is untouched.
  EXPECT_EQ(cp.CommandLine, "C:/Program Files (x86)/Steam/steam.exe -applaunch 420");
}

// A folder whose name holds ".exe " would end the guessed program part there, and Windows would
// start "C:/Games.exe" (found by fuzzing): the program the caller names is quoted whole.
TEST_F(RunnerFixture, TheProgramTheCallerNamesIsQuotedWhole) {
  ProcessRunner cp(launcher, ProcessPriority::Idle);
  // Without waiting, the second Run on the same runner is not refused as busy.
  cp.WaitForTerminate = false;
  cp.CommandLine = "C:/Games.exe Folder/Steam/steam.exe -applaunch 420";
  cp.Program = "C:/Games.exe Folder/Steam/steam.exe";
  cp.Run();
  // A named Program without blanks is passed on unquoted.
  cp.CommandLine = "c:/steam/steam.exe -applaunch 420";
  cp.Program = "c:/steam/steam.exe";
  cp.Run();
  ASSERT_EQ(launcher.starts().size(), 2u);
  EXPECT_EQ(launcher.starts()[0].commandLine,
            "\"C:/Games.exe Folder/Steam/steam.exe\" -applaunch 420");
  EXPECT_EQ(launcher.starts()[1].commandLine, "c:/steam/steam.exe -applaunch 420");
}

// IsWaiting is already false inside OnTerminate, which is what lets the handler call Run on the
// same runner without a busy error. It restarts while fewer than three codes are collected, so
// there are three starts in all.
TEST_F(RunnerFixture, NoticeComesOnTheUiThreadAfterTheRunnerIsReadyAgain) {
  ProcessRunner cp(launcher, ProcessPriority::Idle);
  cp.CommandLine = "game.exe";
  std::vector<std::uint32_t> codes;
  cp.OnTerminate = [&](ProcessRunner& sender, std::uint32_t exitCode) {
    EXPECT_EQ(&sender, &cp);
    EXPECT_FALSE(sender.IsWaiting());
    codes.push_back(exitCode);
    if (codes.size() < 3)
      sender.Run();  // the handler starts the same runner again
  };
  cp.Run();
  EXPECT_TRUE(cp.IsWaiting());

  // The processes end in start order, each followed by RunPosted, so the handler's restart happens
  // before the next end.
  launcher.EndProcess(0, 7);
  EXPECT_TRUE(codes.empty()) << "the notice must wait for the user-interface thread";
  ui.RunPosted();
  launcher.EndProcess(1, 0xC0000005u);
  ui.RunPosted();
  launcher.EndProcess(2, 0);
  ui.RunPosted();

  EXPECT_EQ(codes, (std::vector<std::uint32_t>{7, 0xC0000005u, 0}));
  EXPECT_EQ(launcher.starts().size(), 3u);
  EXPECT_FALSE(cp.IsWaiting());
}

// The catch order shows the busy error is its own type, not an OsError, and the launcher sees only
// the first start.
TEST_F(RunnerFixture, RefusesASecondStartWhileWaiting) {
  ProcessRunner cp(launcher, ProcessPriority::Idle);
  cp.CommandLine = "game.exe";
  cp.Run();
  try {
    cp.Run();
    FAIL() << "a second start must be refused";
  } catch (const platform::OsError&) {
    FAIL() << "the busy error must not look like an operating-system error";
  } catch (const RunnerBusyError& error) {
    EXPECT_STREQ(error.what(), "Cannot perform this operation when process is running");
  }
  EXPECT_EQ(launcher.starts().size(), 1u);
}

// The launcher's OsError reaches the caller with its code and text unchanged, and the runner is
// not left waiting. Run works again once FailStartsWith(std::nullopt) clears the failure.
TEST_F(RunnerFixture, FailedCreationRaisesTheOsErrorAndLeavesTheRunnerReady) {
  ProcessRunner cp(launcher, ProcessPriority::Idle);
  cp.CommandLine = "missing.exe";
  launcher.FailStartsWith(platform::OsError(2, "The system cannot find the file specified."));
  try {
    cp.Run();
    FAIL() << "expected an OsError";
  } catch (const platform::OsError& error) {
    EXPECT_EQ(error.code(), 2u);
    EXPECT_STREQ(error.what(), "The system cannot find the file specified.");
  }
  EXPECT_FALSE(cp.IsWaiting());
  launcher.FailStartsWith(std::nullopt);
  EXPECT_NO_THROW(cp.Run());
}

// Run waits once for the process to be ready and returns without entering the waiting state.
// OnTerminate therefore never fires, even after the process ends and posted work runs.
TEST_F(RunnerFixture, WithoutWaitingItReturnsOnceReadyAndSendsNoNotice) {
  ProcessRunner cp2(launcher, ProcessPriority::Normal);
  cp2.WaitForTerminate = false;
  cp2.CommandLine = "C:/Steam/steam.exe";
  int notices = 0;
  cp2.OnTerminate = [&](ProcessRunner&, std::uint32_t) { ++notices; };
  cp2.Run();
  EXPECT_EQ(launcher.readyWaits(), 1);
  EXPECT_FALSE(cp2.IsWaiting());
  EXPECT_NO_THROW(cp2.Run()) << "a runner that does not wait is never busy";
  launcher.EndProcess(0, 0);
  ui.RunPosted();
  EXPECT_EQ(notices, 0);
}

// The runner leaves scope while waiting. The later end and posted work must not reach a handler
// whose runner no longer exists.
TEST_F(RunnerFixture, ARunnerDestroyedWhileWaitingGetsNoNotice) {
  int notices = 0;
  {
    ProcessRunner cp(launcher, ProcessPriority::Idle);
    cp.CommandLine = "game.exe";
    cp.OnTerminate = [&](ProcessRunner&, std::uint32_t) { ++notices; };
    cp.Run();
  }
  launcher.EndProcess(0, 0);
  ui.RunPosted();
  EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace tamsendor::core
