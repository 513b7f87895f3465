/*
 * Builds the crash response from the entry's own store, dialog, files, host facts and clock. It
 * then installs the crash guard, whose handler passes the facts of a crash to
 * crashResponse_.Handle.
 */
#include "app/win32/program_entry.h"

#include "core/event_trail.h"
#include "platform/win32/crash_guard.h"
#include "platform/win32/update_helper_start.h"

namespace tamsendor::app {

ProgramEntry::ProgramEntry()
    : crashResponse_({crashStore_, crashDialog_, files, host, clock}, program.FileVersion(),
                     core::ProgramTrail()) {
  // The guard is installed in the body, after crashResponse_ is made, since the handler reaches it
  // through this.
  win32::CrashGuard::Install(
      [this](const platform::CrashFacts& facts) { crashResponse_.Handle(facts); });
}

BenchmarkSystem::BenchmarkSystem(win32::Win32UiThread& thread, ProgramEntry& entry)
    : launcher(thread),
      probes(displayDriver, entry.registry, entry.clock),
      directx(thread, win32::HelperBesideProgram(entry.program.ExecutablePath()),
              L"--directx-facts") {}

}  // namespace tamsendor::app
