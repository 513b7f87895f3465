#include "platform/win32/thread_stopper.h"

#include <tlhelp32.h>

#include <cstdlib>

namespace tamsendor::win32 {

namespace {

// Long enough for the helper's round under a busy Wine, short enough that the user does not wait
// for the crash dialog.
constexpr DWORD kProbeMs = 250;
constexpr int kTries = 8;

}  // namespace

ThreadStopper::ThreadStopper() {
  probeRequest_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  probeDone_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The helper waits for a crash for the rest of the program's life; nothing waits for it.
  const HANDLE thread = CreateThread(nullptr, 64 * 1024, Probe, this, 0, &probeThreadId_);
  if (thread != nullptr)
    CloseHandle(thread);
}

// Each of these takes a lock that the crash layer takes after the threads are stopped: the C
// runtime's heap (every std::string of the report), the process heap (the system's own
// allocations), the loader's (the module of an address, stack walks, loading a DLL), the
// window system's (the dialog), and the thread list.
DWORD WINAPI ThreadStopper::Probe(void* self) {
  auto& stopper = *static_cast<ThreadStopper*>(self);
  for (;;) {
    WaitForSingleObject(stopper.probeRequest_, INFINITE);
    std::free(std::malloc(64));
    HeapFree(GetProcessHeap(), 0, HeapAlloc(GetProcessHeap(), 0, 64));
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ThreadStopper::Probe), &module);
    DWORD64 imageBase = 0;
    RtlLookupFunctionEntry(reinterpret_cast<DWORD64>(&ThreadStopper::Probe), &imageBase, nullptr);
    if (const HMODULE kernel = LoadLibraryExW(L"kernel32.dll", nullptr, 0))
      FreeLibrary(kernel);
    if (const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                            nullptr, nullptr))
      DestroyWindow(window);

    stopper.listedCount_ = 0;
    stopper.listComplete_ = false;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot != INVALID_HANDLE_VALUE) {
      THREADENTRY32 entry{};
      entry.dwSize = sizeof(entry);
      bool more = Thread32First(snapshot, &entry);
      stopper.listComplete_ = true;
      for (; more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != GetCurrentProcessId())
          continue;
        if (stopper.listedCount_ == kCapacity) {
          stopper.listComplete_ = false;
          break;
        }
        stopper.listed_[stopper.listedCount_++] = entry.th32ThreadID;
      }
      CloseHandle(snapshot);
    }
    SetEvent(stopper.probeDone_);
  }
}

bool ThreadStopper::ProbeInTime() {
  ResetEvent(probeDone_);
  SetEvent(probeRequest_);
  return WaitForSingleObject(probeDone_, kProbeMs) == WAIT_OBJECT_0;
}

bool ThreadStopper::Suspended(DWORD id) const {
  for (std::size_t i = 0; i < suspendedCount_; ++i) {
    if (suspendedIds_[i] == id)
      return true;
  }
  return false;
}

void ThreadStopper::ResumeAll() {
  for (std::size_t i = 0; i < suspendedCount_; ++i) {
    if (suspended_[i] != nullptr) {
      ResumeThread(suspended_[i]);
      CloseHandle(suspended_[i]);
    }
  }
  suspendedCount_ = 0;
}

bool ThreadStopper::StopOtherThreads() {
  if (probeThreadId_ == 0)
    return false;
  const DWORD self = GetCurrentThreadId();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (!ProbeInTime()) {
      // A suspended thread holds a lock the helper waits for: let them all run until it is left.
      ResumeAll();
      WaitForSingleObject(probeDone_, kProbeMs);
      continue;
    }
    if (!listComplete_)
      break;
    // Threads started since the last round are suspended in this one, and the helper looks again:
    // done when its list holds no thread that runs.
    bool newThread = false;
    for (std::size_t i = 0; i < listedCount_; ++i) {
      const DWORD id = listed_[i];
      if (id == self || id == probeThreadId_ || Suspended(id))
        continue;
      if (suspendedCount_ == kCapacity) {
        ResumeAll();
        return false;
      }
      newThread = true;
      // One that cannot be opened or suspended has ended (or is ending); its id is kept so that
      // it is not tried again.
      HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, id);
      if (thread != nullptr && SuspendThread(thread) == static_cast<DWORD>(-1)) {
        CloseHandle(thread);
        thread = nullptr;
      }
      suspendedIds_[suspendedCount_] = id;
      suspended_[suspendedCount_] = thread;
      ++suspendedCount_;
    }
    if (!newThread)
      return true;
  }
  ResumeAll();
  return false;
}

}  // namespace tamsendor::win32
