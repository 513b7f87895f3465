/*
 * Builds the path of the update helper beside the program, copies it into the download folder and
 * starts that copy, with the process id, setup path, digest and program path on its command line.
 */
#include "platform/win32/update_helper_start.h"

#include <windows.h>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {
constexpr wchar_t kHelper[] = L"tamsendor_update.exe";
}  // namespace

std::wstring HelperBesideProgram(const std::string& programPath) {
  std::wstring helper = Widen(programPath);
  // Cuts after the last separator: C:\Games\t.exe keeps C:\Games\; with no separator, npos + 1
  // wraps to 0 and only the helper's bare name is left.
  helper.resize(helper.find_last_of(L"\\/") + 1);
  return helper + kHelper;
}

bool UpdateHelperStart::Prepare() {
  const std::wstring source = HelperBesideProgram(programPath_);
  const std::wstring copy = Widen(downloadFolder_) + kHelper;
  return CopyFileW(source.c_str(), copy.c_str(), FALSE) != 0;
}

bool UpdateHelperStart::Start(const std::string& setupPath, const std::string& sha256) {
  const std::wstring helper = Widen(downloadFolder_) + kHelper;
  // Each path is quoted so that spaces survive; the process id and the digest go bare.
  std::wstring commandLine = L"\"" + helper + L"\" " + std::to_wstring(GetCurrentProcessId()) +
                             L" \"" + Widen(setupPath) + L"\" " + Widen(sha256) + L" \"" +
                             Widen(programPath_) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process))
    return false;
  // Nothing here waits for the helper: it waits for this program to end.
  const StartedProcess helperProcess(process);
  return true;
}

}  // namespace tamsendor::win32
