#pragma once

#include <windows.h>

namespace tamsendor::win32 {

// What a piece of drawing changes on a device context for a while and must give back when it is
// done, on every way out of the scope. None of them moves: each belongs to the scope that made it.

// A change made to a context for the scope and undone at its end. `Change` names what undoing
// needs (`Memo`, whose empty value means nothing was changed), how the change is made (`Make`,
// which returns that memo) and how it is undone (`Undo`).
template <typename Change>
class ScopedDcChange {
 public:
  template <typename... Arguments>
  explicit ScopedDcChange(HDC dc, Arguments... arguments) noexcept
      : dc_(dc), memo_(Change::Make(dc, arguments...)) {}
  ~ScopedDcChange() {
    if (memo_ != Memo{})
      Change::Undo(dc_, memo_);
  }
  ScopedDcChange(const ScopedDcChange&) = delete;
  ScopedDcChange& operator=(const ScopedDcChange&) = delete;

 private:
  using Memo = typename Change::Memo;

  HDC dc_;
  Memo memo_;
};

// A pen, brush, font or bitmap selected into a context; the object it replaced is selected back,
// so the context is left as it was found and the object is free to be deleted. Declare the
// object's owner before the SelectedObject: the selection then goes first. Not for regions:
// their selection hands back no previous object.
struct Selection {
  using Memo = HGDIOBJ;
  static Memo Make(HDC dc, HGDIOBJ object) noexcept { return SelectObject(dc, object); }
  static void Undo(HDC dc, Memo previous) noexcept { SelectObject(dc, previous); }
};
using SelectedObject = ScopedDcChange<Selection>;

// The whole state of a context (selected objects, clipping, origin, modes and colours), saved
// and restored.
struct SavedState {
  using Memo = int;
  static Memo Make(HDC dc) noexcept { return SaveDC(dc); }
  static void Undo(HDC dc, Memo saved) noexcept { RestoreDC(dc, saved); }
};
using SavedDcState = ScopedDcChange<SavedState>;

// The context of a window's client area (of the whole screen for no window), borrowed from the
// system with GetDC for the scope and given back with ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window) noexcept : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr)
      ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC get() const noexcept { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

}  // namespace tamsendor::win32
