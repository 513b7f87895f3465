#include "app/test_build_faults.h"

#include <assert.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace tamsendor::app {

namespace {

constexpr std::uint32_t kPollMs = 250;

// Kept out of line and named, so that the crash report has a function of ours to point at.
[[gnu::noinline]] void WriteThroughNullPointer() {
  // Volatile both ways: the compiler may neither see that it is null nor drop the write.
  volatile int* volatile target = nullptr;
  *target = 1;
}

// The lowest committed address of this thread's stack (the thread block's StackLimit, at gs:0x10
// on x64); the guard page lies just below it. Read directly: NtCurrentTeb() trips GCC's array
// bounds warning in the mingw headers at -Os.
std::uintptr_t StackLimit() {
  std::uintptr_t limit = 0;
  asm volatile("movq %%gs:0x10, %0" : "=r"(limit));
  return limit;
}

// The system's id of the calling thread (the thread block's client id, at gs:0x48 on x64), as
// the minidump names the thread: the test tells by it which thread the dump says crashed.
std::uint32_t CurrentThreadId() {
  std::uint64_t id = 0;
  asm volatile("movq %%gs:0x48, %0" : "=r"(id));
  return static_cast<std::uint32_t>(id);
}

// Never set: the recursion below may end as far as the compiler knows. Were it provably endless,
// the compiler could drop what follows the call and turn the call into a jump that reuses the
// frame, and the stack would never overflow.
volatile bool gEndRecursion = false;

// A recursion without end, in small frames. Each time the stack pointer comes within a page of
// the guard page, the guard page is touched from here: the stack grows as it always does, until
// the guard is the last one and the touch is the stack overflow. Touched this way, the overflow
// comes while some kilobytes of stack are left to hand it over with. Wine needs about 6 KB below
// the stack pointer for that, and without the touch a frame that happened to end near the
// guard page would leave less: Wine then ends the thread without a word.
[[gnu::noinline]] int OverflowStack(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (gEndRecursion)
    return 0;
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (here - StackLimit() < 4096)
    *reinterpret_cast<volatile char*>(StackLimit() - 64) = 1;
  const int deeper = OverflowStack(depth + 1);
  // The frame is read after the call, so each call keeps a frame of its own.
  return deeper + frame[0];
}

void WatchForGame(platform::Timers& timers, const core::EventTrail& trail, int pollsInRun) {
  timers.After(kPollMs, [&timers, &trail, pollsInRun] {
    const bool running = trail.Activity().starts_with("resolution");
    const int polls = running ? pollsInRun + 1 : 0;
    if (polls * kPollMs >= 2000)
      WriteThroughNullPointer();
    WatchForGame(timers, trail, polls);
  });
}

// Set once the user-interface thread has beaten a few times: the worker faults while it beats.
std::atomic<bool> gBeating{false};

[[noreturn]] void BeatForever(platform::FileSystem& files, const std::string& heartbeatFile) {
  const std::string thread = "ui-thread " + std::to_string(CurrentThreadId());
  for (unsigned beat = 1;; ++beat) {
    files.WriteBytes(heartbeatFile, thread + " beat " + std::to_string(beat) + "\n");
    if (beat == 10)
      gBeating = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The worker says which thread it is beside the heartbeat, for the test to find in the dump.
void FaultOnWorkerThread(platform::FileSystem& files, const std::string& heartbeatFile) {
  std::thread([&files, workerFile = heartbeatFile + ".worker"] {
    files.WriteBytes(workerFile, "worker-thread " + std::to_string(CurrentThreadId()) + "\n");
    while (!gBeating)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    WriteThroughNullPointer();
  }).detach();
}

// Calls `fault` once `goFile` exists, looking every kPollMs; without a file named, 7 s after now.
void WhenTheTestIsReady(platform::Timers& timers, const platform::FileSystem& files,
                        const std::string& goFile, std::function<void()> fault) {
  if (goFile.empty()) {
    timers.After(7000, std::move(fault));
    return;
  }
  timers.After(kPollMs, [&timers, &files, goFile, fault = std::move(fault)]() mutable {
    if (files.FileExists(goFile))
      fault();
    else
      WhenTheTestIsReady(timers, files, goFile, std::move(fault));
  });
}

}  // namespace

TestFault TestFaultNamed(std::string_view name) {
  if (name == "null-write-during-game")
    return TestFault::NullWriteDuringGame;
  if (name == "timer-exception")
    return TestFault::TimerException;
  if (name == "terminate")
    return TestFault::Terminate;
  if (name == "stack-overflow")
    return TestFault::StackOverflow;
  if (name == "worker-thread-fault")
    return TestFault::WorkerThreadFault;
  if (name == "abort")
    return TestFault::Abort;
  return TestFault::None;
}

void ArmTestFault(TestFault fault, platform::Timers& timers, const core::EventTrail& trail,
                  platform::FileSystem& files, const std::string& heartbeatFile,
                  const std::string& goFile) {
  switch (fault) {
    case TestFault::None:
      break;
    case TestFault::NullWriteDuringGame:
      WatchForGame(timers, trail, 0);
      break;
    case TestFault::TimerException:
      WhenTheTestIsReady(timers, files, goFile, [] {
        throw std::runtime_error("a fault on purpose in a timer's handler");
      });
      break;
    case TestFault::Terminate:
      WhenTheTestIsReady(timers, files, goFile, [] { std::terminate(); });
      break;
    case TestFault::StackOverflow:
      WhenTheTestIsReady(timers, files, goFile, [] { OverflowStack(0); });
      break;
    case TestFault::WorkerThreadFault:
      WhenTheTestIsReady(timers, files, goFile, [&files, heartbeatFile] {
        FaultOnWorkerThread(files, heartbeatFile);
        BeatForever(files, heartbeatFile);
      });
      break;
    case TestFault::Abort:
      // As a library's assert() fails in a build with assertions: the C runtime's report of the
      // assertion, then abort().
      WhenTheTestIsReady(timers, files, goFile,
                         [] { _wassert(L"a fault on purpose", _CRT_WIDE(__FILE__), __LINE__); });
      break;
  }
}

}  // namespace tamsendor::app
