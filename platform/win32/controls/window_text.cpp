/*
 * Reads a window's text into a buffer sized for its reported length plus terminator, then trims it
 * to the count actually copied.
 */
#include "platform/win32/controls/window_text.h"

namespace tamsendor::win32 {

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace tamsendor::win32
