// tamsendor-run: a whole benchmark from the command line, without the window, for reviewers who
// script their benchmarks and repeat them on other machines.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "app/win32/program_entry.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_library.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_single_instance.h"
#include "platform/win32/win32_ui_thread.h"
#include "tools/console/console_io.h"
#include "ui/application.h"
#include "unattended/unattended_run.h"
#ifdef TAMSENDOR_TEST_BUILD
#include "app/test_build_settings.h"
#include "platform/scaled_timers.h"
#endif

namespace {

using namespace tamsendor;

void Out(const std::string& line) {
  console::WriteOut(line + "\n");
}
void Err(const std::string& line) {
  console::WriteErr(line + "\n");
}

// A path the user typed, relative to the current folder, as the whole path: the program hands
// it on to parts that do not know this console's current folder.
std::string WholePath(const std::string& typed) {
  const std::wstring wide = win32::Widen(typed);
  const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0)
    return typed;
  std::wstring whole(length, L'\0');
  const DWORD written = GetFullPathNameW(wide.c_str(), length, whole.data(), nullptr);
  if (written == 0 || written >= length)
    return typed;
  whole.resize(written);
  return win32::Narrow(whole);
}

// What the console's control handler, on a thread of the system's, hands to the benchmark's
// thread, and waits for.
struct ConsoleStop {
  win32::Win32UiThread* thread = nullptr;
  unattended::UnattendedRun* run = nullptr;
  HANDLE finished = nullptr;  // set once the game's files are back in place
};
ConsoleStop g_stop;

BOOL WINAPI OnConsoleControl(DWORD event) noexcept {
  const bool interrupt = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  const bench::BenchmarkEnd how =
      interrupt ? bench::BenchmarkEnd::Stopped : bench::BenchmarkEnd::SessionEnded;
  g_stop.thread->Post([how] { g_stop.run->Stop(how); });
  if (!interrupt) {
    // The console closes or the session ends: the process is ended once this returns, so the
    // game goes back first (the system allows a few seconds).
    WaitForSingleObject(g_stop.finished, 4500);
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Nothing loaded by name from here on comes from beside the program.
  win32::LoadLibrariesFromSystemOnly();

  const unattended::ParsedCommandLine parsed =
      unattended::ParseCommandLine(console::Arguments(argc, argv));
  if (!parsed.Options) {
    Err(parsed.Error);
    Err("tamsendor-run --help lists the options.");
    return unattended::kRefused;
  }
  unattended::UnattendedOptions options = *parsed.Options;
  if (options.Help) {
    Out(unattended::UsageText());
    return 0;
  }
  std::optional<unattended::SameAsBenchmark> sameAs;
  if (options.SameAs) {
    std::string reason;
    const std::optional<std::string> text = console::ReadWholeFile(*options.SameAs, reason);
    if (text)
      sameAs = unattended::BenchmarkOfResultsFile(*text, reason);
    if (!sameAs) {
      Err(*options.SameAs + ": " + reason);
      return unattended::kRefused;
    }
  }
  for (std::optional<std::string>* path : {&options.Choices.ResultsFolder, &options.Choices.Demo}) {
    if (*path && **path != "1" && **path != "2")
      **path = WholePath(**path);
  }

  // From here on a crash of the program's own puts the game back and offers the user a report.
  app::ProgramEntry entry;

  // The window's program and this one work on the same game: one at a time.
  win32::SingleInstance instance(L"Korvalin.Tamsendor");
  if (!instance.BecomeTheRunningCopyIfNoneRuns()) {
    Err("Korvalin Tamsendor is running already (its window, or another tamsendor-run): close it, "
        "then start this again.");
    return unattended::kAlreadyRunning;
  }

  win32::Win32UiThread uiThread;
#ifdef TAMSENDOR_TEST_BUILD
  platform::ScaledTimers timers(uiThread, app::TestTimeScale());
#else
  platform::Timers& timers = uiThread;
#endif
  app::BenchmarkSystem system(uiThread, entry);

  ui::Application application("Korvalin Tamsendor");
  unattended::UnattendedRun run(
      application,
      {timers, entry.registry, entry.files, system.launcher, system.processes, entry.clock,
       system.display, entry.host, system.probes, entry.program, system.search, system.wait,
       system.identity, system.folders, system.directx},
      std::move(options), std::move(sameAs), Out, Err);
  entry.SetGameCleanUp([&run] { return run.PutGameBackAfterCrash(); });

  win32::Handle finished(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  g_stop = {&uiThread, &run, finished.get()};
  int exitCode = unattended::kRunFailed;
  run.Ended = [&exitCode, &finished](int code) {
    exitCode = code;
    SetEvent(finished.get());
    PostQuitMessage(code);
  };
  SetConsoleCtrlHandler(&OnConsoleControl, TRUE);
  uiThread.Post([&run] { run.Start(); });

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return exitCode;
}
