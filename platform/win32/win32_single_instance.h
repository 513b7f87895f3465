#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/handles.h"

namespace tamsendor::win32 {

// Only one copy of the program runs in a user's session. The running copy holds a named mutex for
// its whole run and marks its main window; a later start finds that window, hands it its command
// line (WM_COPYDATA), lets it come to the front, and ends.
class SingleInstance {
 public:
  explicit SingleInstance(const std::wstring& name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  enum class Outcome {
    ThisRuns,    // no other copy runs, or the one that ran ended meanwhile
    HandedOver,  // the running copy has been handed the command line; this one is to end
    // Another copy runs but has no main window to hand over to (tamsendor-run, which has none,
    // or a copy that is hung, starting or closing); this one is to end.
    NoWindowToHandOver,
  };
  // Never waits long: a running copy without a main window costs a few seconds at most.
  Outcome BecomeTheRunningCopy(const std::wstring& commandLine);
  // For a program without a window of its own, which has nothing to hand over: true when no
  // other copy runs (or the one that ran has ended), and this one is now the running copy.
  bool BecomeTheRunningCopyIfNoneRuns();

  // The running copy: marks its main window for later starts and answers their hand-overs by
  // bringing the window to the front (the command line itself is not used).
  void ServeLaterStarts(HWND mainWindow);

 private:
  Handle mutex_;
  bool owned_ = false;
  std::wstring marker_;
};

}  // namespace tamsendor::win32
