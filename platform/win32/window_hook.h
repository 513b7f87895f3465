#pragma once

#include <windows.h>

#include <unordered_map>

namespace tamsendor::win32 {

// Window procedures of ours in front of windows' own, one table per kind of hook. The system's
// SetWindowSubclass finds its data through a window property on every message, which under Wine
// is a round trip to the window server, and a window gets dozens of messages as it is made and
// painted. A table finds the hook's object and the procedure it replaced within this process.
// Windows and their hooks live on the user interface thread only.
//
// The hook's procedure (`proc`) asks Owner() for its object (nullptr once the object is gone),
// passes what it does not answer on with Pass(), which forgets the window after its last message
// (WM_NCDESTROY).
template <typename Owner>
class HookTable {
 public:
  explicit HookTable(WNDPROC proc) : proc_(proc) {}

  void Hook(HWND window, Owner* owner) {
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc_)));
    hooks_[window] = {owner, previous};
  }
  // The object is going: its window gets the procedure it had back, unless another one was put
  // in front of ours since (taking ours out would cut that one off); ours then passes everything
  // on until the window ends.
  void Unhook(HWND window) {
    const auto hook = hooks_.find(window);
    if (hook == hooks_.end())
      return;
    if (IsWindow(window) &&
        GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(proc_)) {
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook->second.previous));
      hooks_.erase(hook);
    } else {
      hook->second.owner = nullptr;
    }
  }
  Owner* OwnerOf(HWND window) const {
    const auto hook = hooks_.find(window);
    return hook == hooks_.end() ? nullptr : hook->second.owner;
  }
  LRESULT Pass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto hook = hooks_.find(window);
    const WNDPROC previous = hook == hooks_.end() ? &DefWindowProcW : hook->second.previous;
    const LRESULT result = CallWindowProcW(previous, window, message, wParam, lParam);
    if (message == WM_NCDESTROY)
      hooks_.erase(window);
    return result;
  }

 private:
  struct Entry {
    Owner* owner;
    WNDPROC previous;
  };
  WNDPROC proc_;
  std::unordered_map<HWND, Entry> hooks_;
};

}  // namespace tamsendor::win32
