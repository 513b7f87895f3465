/*
 * Runs real child processes through core::ProcessRunner over Win32ProcessLauncher, and inspects
 * running processes with Win32ProcessTable. The test program sleeper.exe from ProgramsFolder
 * returns its first argument as its exit code, and InstallSleeper copies it under other names and
 * folders. The runner tests pump this thread's messages until OnTerminate has run. They check that
 * the notice arrives on this thread, that a busy runner refuses a second Run, that a missing
 * program raises OsError, and that neither disabled waiting nor destruction blocks. The table test
 * starts two copies directly with CreateProcessW and follows bench::IsGameRunning as they end.
 */
#include "platform/win32/win32_processes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "bench/process_checks.h"
#include "core/process_runner.h"
#include "platform/path_text.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_ui_thread.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/programs_folder.h"
#include "tests/win32/temp_folder.h"

namespace tamsendor::win32 {
namespace {

using core::ProcessRunner;
using platform::ProcessPriority;
using testing::ProgramsFolder;
using testing::PumpUntil;
using testing::TempFolder;

// The sleeper test program copied to `folder` under `name`.
std::string InstallSleeper(const std::string& folder, const std::string& name) {
  // Errors from both calls are ignored: an existing folder is acceptable, and CopyFileW with FALSE
  // overwrites an existing target.
  CreateDirectoryW(Widen(folder).c_str(), nullptr);
  const std::string target = folder + "\\" + name;
  CopyFileW(Widen(ProgramsFolder() + "sleeper.exe").c_str(), Widen(target).c_str(), FALSE);
  return target;
}

// Member order matters: ui is built before launcher, which is given it.
class Win32RunnerTest : public ::testing::Test {
 protected:
  Win32UiThread ui;
  Win32ProcessLauncher launcher{ui};
  TempFolder temp;
};

TEST_F(Win32RunnerTest, NoticeOnTheUiThreadWithTheExitCodeAndRestartFromTheHandler) {
  core::ProcessRunner cp(launcher, ProcessPriority::Idle);
  cp.CommandLine = ProgramsFolder() + "sleeper.exe 7 50";
  std::vector<std::uint32_t> codes;
  bool onUiThread = true;
  const DWORD uiThread = GetCurrentThreadId();
  // The handler restarts the same runner from inside its own notice, so the runner must no longer
  // count as busy when OnTerminate runs.
  cp.OnTerminate = [&](core::ProcessRunner& sender, std::uint32_t exitCode) {
    onUiThread = onUiThread && GetCurrentThreadId() == uiThread;
    codes.push_back(exitCode);
    if (codes.size() == 1) {
      sender.CommandLine = ProgramsFolder() + "sleeper.exe 3";
      sender.Run();
    }
  };
  cp.Run();
  // A second Run while the first program is still being waited on throws RunnerBusyError.
  EXPECT_THROW(cp.Run(), core::RunnerBusyError);
  ASSERT_TRUE(PumpUntil([&] { return codes.size() == 2; }));
  // The codes must be 7 from the first run and then 3 from the restart, in that order.
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{7, 3}));
  EXPECT_TRUE(onUiThread);
  EXPECT_FALSE(cp.IsWaiting());
}

TEST_F(Win32RunnerTest, StartsTheProgramUnderAFolderWithBlanks) {
  // The folder name contains blanks and parentheses, and the command line gives the path unquoted.
  // The exit code of 42 shows that sleeper.exe in this folder ran, with its argument intact, and
  // not the decoy.
  const std::string folder = temp / "Program Files (x86)";
  InstallSleeper(folder, "sleeper.exe");
  // A decoy where Windows would look first for an unquoted path.
  InstallSleeper(temp.path(), "Program.exe");

  core::ProcessRunner cp(launcher, ProcessPriority::Idle);
  cp.CommandLine = folder + "\\sleeper.exe 42";
  // A current directory ending in a separator is accepted.
  cp.CurrentDirectory = folder + "\\";
  std::optional<std::uint32_t> code;
  cp.OnTerminate = [&](core::ProcessRunner&, std::uint32_t exitCode) { code = exitCode; };
  cp.Run();
  ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }));
  EXPECT_EQ(*code, 42u) << "the arguments must reach the program whole";
}

TEST_F(Win32RunnerTest, AMissingProgramRaisesTheSystemsError) {
  core::ProcessRunner cp(launcher, ProcessPriority::Idle);
  // Neither the folder nor the program exists, so Windows may report either file-not-found or
  // path-not-found.
  cp.CommandLine = temp / "Steam\\steam.exe -applaunch 420";
  try {
    cp.Run();
    FAIL() << "expected an operating-system error";
  } catch (const platform::OsError& error) {
    EXPECT_TRUE(error.code() == ERROR_FILE_NOT_FOUND || error.code() == ERROR_PATH_NOT_FOUND)
        << error.code();
    // The exception's message is the system's text for its own code.
    EXPECT_EQ(error.what(), SystemErrorText(error.code()));
  }
  // A failed start leaves the runner not waiting.
  EXPECT_FALSE(cp.IsWaiting());
}

TEST_F(Win32RunnerTest, WithoutWaitingItReturnsAndNeverNotifies) {
  core::ProcessRunner cp2(launcher, ProcessPriority::Normal);
  // With waiting turned off, OnTerminate is never called, even after the short run has ended
  // within the 300-long pump.
  cp2.WaitForTerminate = false;
  cp2.CommandLine = ProgramsFolder() + "sleeper.exe 0 10";
  int notices = 0;
  cp2.OnTerminate = [&](core::ProcessRunner&, std::uint32_t) { ++notices; };
  cp2.Run();
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(notices, 0);
}

TEST_F(Win32RunnerTest, ClosingWhileAProgramHangsDoesNotWait) {
  const ULONGLONG started = GetTickCount64();
  {
    core::ProcessRunner cp(launcher, ProcessPriority::Idle);
    cp.CommandLine = ProgramsFolder() + "sleeper.exe 0 2500";
    cp.Run();
  }
  // The runner was destroyed while its program still ran, and destruction must return within 1500
  // ms instead of waiting for the program to end.
  EXPECT_LT(GetTickCount64() - started, 1500u);
}

TEST(Win32ProcessTableTest, ListsAndChecksRunningPrograms) {
  TempFolder temp;
  Win32ProcessTable table;
  const auto list = table.List();
  ASSERT_TRUE(list.has_value());
  const auto self = std::find_if(list->begin(), list->end(), [](const platform::ProcessEntry& e) {
    return e.id == GetCurrentProcessId();
  });
  ASSERT_NE(self, list->end());
  // This process's entry carries the test executable's name, compared without regard to case.
  EXPECT_TRUE(platform::EqualsIgnoringCase(self->exeName, "win32_tests.exe")) << self->exeName;
  EXPECT_TRUE(table.IsStillRunning(GetCurrentProcessId()));
  // No game process exists before the copies start.
  EXPECT_FALSE(bench::IsGameRunning(table));

  // Two game processes, one named in upper case: the game counts as running while any is there.
  const std::string upper = InstallSleeper(temp / "a", "HL2.EXE");
  const std::string lower = InstallSleeper(temp / "b", "hl2.exe");
  // The copies are started directly rather than through the runner, with quoted paths, so that
  // both run at once. StartedProcess wraps each PROCESS_INFORMATION, and its process handle is
  // used for the waits below.
  PROCESS_INFORMATION first{}, second{};
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  std::wstring line1 = Widen("\"" + upper + "\" 0 1500");
  std::wstring line2 = Widen("\"" + lower + "\" 0 3000");
  ASSERT_TRUE(CreateProcessW(nullptr, line1.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &first));
  const StartedProcess firstCopy(first);
  ASSERT_TRUE(CreateProcessW(nullptr, line2.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &second));
  const StartedProcess secondCopy(second);
  EXPECT_TRUE(bench::IsGameRunning(table));
  // Waits up to 10000 ms for the first copy, which the test expects to end before the second.
  WaitForSingleObject(firstCopy.process.get(), 10000);
  EXPECT_TRUE(bench::IsGameRunning(table)) << "the second copy still runs";
  // An ended process is not reported as running, even while its handle is still held.
  EXPECT_FALSE(table.IsStillRunning(first.dwProcessId));
  WaitForSingleObject(secondCopy.process.get(), 10000);
  EXPECT_FALSE(bench::IsGameRunning(table));
}

}  // namespace
}  // namespace tamsendor::win32
