/*
 * Shows a window's progress on its taskbar button through ITaskbarList3. Each call goes through
 * Taskbar(), which returns null before Attach and makes the shell object once, and the update is
 * skipped on null.
 */
#include "platform/win32/win32_taskbar_progress.h"

namespace tamsendor::win32 {

ITaskbarList3* Win32TaskbarProgress::Taskbar() {
  if (!window_)
    return nullptr;
  if (!tried_) {
    // Set before trying, so a failed creation is not retried: taskbar_ stays empty and later calls
    // do nothing.
    tried_ = true;
    // COM on this thread from now on, not from the program's start.
    com_.emplace();
    ComRef<ITaskbarList3> taskbar;
    if (SUCCEEDED(ComCreateInstance(CLSID_TaskbarList, IID_ITaskbarList3,
                                    reinterpret_cast<void**>(taskbar.Out()))) &&
        SUCCEEDED(taskbar->HrInit()))
      taskbar_ = std::move(taskbar);
  }
  return taskbar_.Get();
}

void Win32TaskbarProgress::ShowBusy() {
  if (ITaskbarList3* taskbar = Taskbar())
    taskbar->SetProgressState(window_, TBPF_INDETERMINATE);
}

void Win32TaskbarProgress::ShowProgress(int done, int total) {
  if (total <= 0)
    return;
  if (ITaskbarList3* taskbar = Taskbar()) {
    // The value also leaves the indeterminate state.
    taskbar->SetProgressState(window_, TBPF_NORMAL);
    // A negative done counts as 0; done 3 of total 10 fills 30% of the button.
    taskbar->SetProgressValue(window_, static_cast<ULONGLONG>(done < 0 ? 0 : done),
                              static_cast<ULONGLONG>(total));
  }
}

void Win32TaskbarProgress::Clear() {
  if (ITaskbarList3* taskbar = Taskbar())
    taskbar->SetProgressState(window_, TBPF_NOPROGRESS);
}

}  // namespace tamsendor::win32
