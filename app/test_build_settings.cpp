/*
 * Reads test settings from the environment, and parses the time scale as a plain decimal.
 */
#include "app/test_build_settings.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace tamsendor::app {

std::string TestSetting(const wchar_t* name) {
  wchar_t value[2048];
  const DWORD length = GetEnvironmentVariableW(name, value, 2048);
  if (length == 0 || length >= 2048)
    return {};
  return win32::Narrow(std::wstring_view(value, length));
}

std::uint32_t TestTimeScale() {
  const std::string text = TestSetting(L"TAMSENDOR_TEST_TIME_SCALE");
  std::uint32_t scale = 0;
  for (const char c : text) {
    // The check comes before each digit is added, so scale stays far from overflow; "", "0" and
    // "150" all give 1.
    if (c < '0' || c > '9' || scale > 100)
      return 1;
    scale = scale * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return scale >= 1 && scale <= 100 ? scale : 1;
}

}  // namespace tamsendor::app
