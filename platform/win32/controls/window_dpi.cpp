/*
 * Answers DPI questions for windows. Per-monitor functions are looked up in user32.dll at run
 * time; when they are missing or fail, the code falls back to the system's DPI and to the plain
 * AdjustWindowRectEx.
 */
#include "platform/win32/controls/window_dpi.h"

#include "platform/win32/controls/dpi_scale.h"
#include "platform/win32/device_context_scopes.h"
#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

namespace {

// Windows 10 (1607) has these; Windows 7 and 8 do not, so they are looked up, not imported.
using GetDpiForWindowFunction = UINT WINAPI(HWND);
using AdjustWindowRectExForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

int SystemDpi() {
  // Measured once and cached; it falls back to the design DPI when there is no screen DC or the
  // reading is not positive.
  static const int dpi = [] {
    const WindowDc screen(nullptr);
    const int logPixels = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return logPixels > 0 ? logPixels : DpiScale::kDesignDpi;
  }();
  return dpi;
}

int WindowDpi(HWND window) {
  static const auto forWindow =
      SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  // A zero result, as from a failed call, also falls back to the system's DPI.
  if (forWindow != nullptr && window != nullptr)
    if (const UINT dpi = forWindow(window); dpi != 0)
      return static_cast<int>(dpi);
  return SystemDpi();
}

RECT OuterRectForDpi(const RECT& client, DWORD style, DWORD exStyle, int dpi) {
  static const auto adjustForDpi =
      SystemFunction<AdjustWindowRectExForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
  RECT outer = client;
  if (adjustForDpi == nullptr ||
      !adjustForDpi(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    // Reset from client, since a failed call may have left outer changed.
    outer = client;
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  }
  return outer;
}

}  // namespace tamsendor::win32
