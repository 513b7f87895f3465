#pragma once

#include <windows.h>

#include <array>

namespace tamsendor::win32 {

// Stops every other thread of the process for good, for the crash layer: once a thread has
// crashed, nothing else of the program may go on working on the game's files or the windows
// while the crash layer puts the game back and shows its dialog.
//
// A thread suspended at an arbitrary moment may hold a lock that the crash layer needs after it:
// the heaps' (every allocation), the loader's (loading the minidump writer, walking stacks) or
// the window system's (the dialog). So the threads are suspended only at a moment when none of
// them holds one: a helper thread of the stopper's own, started at installation, takes each of
// those locks once while the others stand suspended. When it does not come back within a short
// time, one of the suspended threads holds a lock; the others are let go for a moment, so that
// it can leave it, and are suspended again. After a few tries the threads are let go for good,
// so that the crash layer runs as it would without the stopper rather than hang.
class ThreadStopper {
 public:
  // At installation: starts the helper thread. The stopper lives as long as the process.
  ThreadStopper();
  ThreadStopper(const ThreadStopper&) = delete;
  ThreadStopper& operator=(const ThreadStopper&) = delete;

  // On the crash layer's thread: suspends every thread of the process except the calling one and
  // the helper. False when the threads had to be let go, or there were more than it can hold.
  bool StopOtherThreads();

 private:
  static DWORD WINAPI Probe(void* self);
  // Lists the process's threads into `listed_` while taking the crash layer's locks; true when it
  // came back in time.
  bool ProbeInTime();
  void ResumeAll();
  bool Suspended(DWORD id) const;

  static constexpr std::size_t kCapacity = 1024;
  // Filled by the helper, read by the crash layer's thread after the helper signalled.
  std::array<DWORD, kCapacity> listed_{};
  std::size_t listedCount_ = 0;
  bool listComplete_ = false;
  // The threads suspended so far, and the ids of those that could not be opened (they ended).
  std::array<DWORD, kCapacity> suspendedIds_{};
  std::array<HANDLE, kCapacity> suspended_{};
  std::size_t suspendedCount_ = 0;

  HANDLE probeRequest_ = nullptr;
  HANDLE probeDone_ = nullptr;
  DWORD probeThreadId_ = 0;
};

}  // namespace tamsendor::win32
