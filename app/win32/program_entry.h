#pragma once

#include <functional>

#include "app/crash_response.h"
#include "platform/win32/child_directx_provider.h"
#include "platform/win32/win32_crash_report.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_display_driver.h"
#include "platform/win32/win32_file_search.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_host_facts.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_program_image.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_system_folders.h"
#include "platform/win32/win32_ui_thread.h"
#include "platform/win32/win32_user_identity.h"
#include "sysinfo/adapter_probes.h"

namespace tamsendor::app {

// What each program that runs benchmarks (the window's and tamsendor-run) makes first: the
// system's basic services and the crash layer, which from the end of this constructor on puts the
// game back after a crash of the program's own and offers the user a report. Made right after
// win32::LoadLibrariesFromSystemOnly, so that nothing it loads comes from beside the program.
class ProgramEntry {
 public:
  ProgramEntry();
  ProgramEntry(const ProgramEntry&) = delete;
  ProgramEntry& operator=(const ProgramEntry&) = delete;

  // Once the program's parts are made: what puts the game back after a crash.
  void SetGameCleanUp(std::function<bool()> putGameBack) {
    crashResponse_.SetGameCleanUp(std::move(putGameBack));
  }

  win32::Win32Registry registry;
  win32::Win32FileSystem files;
  win32::Win32LocaleClock clock;
  const win32::Win32HostFacts host{registry};
  win32::Win32ProgramImage program;

 private:
  win32::Win32CrashReportStore crashStore_;
  win32::Win32CrashDialog crashDialog_;
  CrashResponse crashResponse_;
};

// The rest of the system's services a benchmark works with, on the user-interface thread
// `thread`.
struct BenchmarkSystem {
  BenchmarkSystem(win32::Win32UiThread& thread, ProgramEntry& entry);

  win32::Win32ProcessLauncher launcher;
  win32::Win32ProcessTable processes;
  win32::Win32DisplayModes display;
  win32::Win32DisplayDriver displayDriver;
  sysinfo::DriverAdapterProbes probes;
  win32::Win32FileSearch search;
  win32::Win32ShortWait wait;
  const win32::Win32UserIdentity identity;
  const win32::Win32SystemFolders folders;
  // In a process of the helper's, which takes the provider's libraries with it when it ends.
  win32::ChildDirectXProvider directx;
};

}  // namespace tamsendor::app
