// Records how it was started, for the tests of the update helper, which starts it as the setup
// program and as the program. Appends one line to the file TAMSENDOR_TEST_RECORD names: its own
// file name, whether its own file could be renamed while it ran ("locked" or "movable"), and its
// arguments. Ends with the exit code TAMSENDOR_TEST_EXIT_CODE names (0 without it).
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

std::wstring Setting(const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring path = self;
  const std::wstring moved = path + L".moved";
  const bool movable = MoveFileW(path.c_str(), moved.c_str()) != 0;
  if (movable)
    MoveFileW(moved.c_str(), path.c_str());

  std::wstring line = path.substr(path.find_last_of(L"\\/") + 1);
  line += movable ? L" movable" : L" locked";
  for (int i = 1; i < argc; ++i)
    line += L" " + std::wstring(argv[i]);
  line += L"\n";
  const std::wstring record = Setting(L"TAMSENDOR_TEST_RECORD");
  HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size() - 1), &written, nullptr);
    CloseHandle(file);
  }
  return static_cast<int>(std::wcstoul(Setting(L"TAMSENDOR_TEST_EXIT_CODE").c_str(), nullptr, 10));
}
