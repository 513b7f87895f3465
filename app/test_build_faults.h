#pragma once

#include <string>
#include <string_view>

#include "core/event_trail.h"
#include "platform/file_system.h"
#include "platform/ui_thread.h"

namespace tamsendor::app {

// Faults on purpose, for the tests of the crash layer; only the program's test build has them.
enum class TestFault {
  None,
  NullWriteDuringGame,  // a write through a null pointer while a benchmark's game runs
  TimerException,       // a C++ exception out of a timer's handler
  Terminate,            // std::terminate
  StackOverflow,        // a recursion without end
  WorkerThreadFault,    // a write through a null pointer on a worker thread, the UI thread busy
  Abort,                // a failed assertion: the C runtime's abort()
};

// "null-write-during-game", "timer-exception", "terminate", "stack-overflow",
// "worker-thread-fault", "abort"; anything else is None.
TestFault TestFaultNamed(std::string_view name);

// Sets the fault off when its moment comes: the null write two seconds into a benchmark's first
// run, the others once `goFile` exists (the test makes it when it has found the main window and
// closed the news window), or 7 s after the start when no file is named. For the worker thread's
// fault the user-interface thread writes its thread id and a count of beats to `heartbeatFile`
// over and over, from before the fault on: the file stops changing only when the thread is
// stopped. The worker writes its own thread id to `heartbeatFile` + ".worker".
void ArmTestFault(TestFault fault, platform::Timers& timers, const core::EventTrail& trail,
                  platform::FileSystem& files, const std::string& heartbeatFile,
                  const std::string& goFile);

}  // namespace tamsendor::app
