/*
 * Wraps three shell32 functions, each looked up in the system's shell32.dll on its own first call
 * and kept in a function-static pointer. When a function is missing, the call reports it in its
 * own failure form: an empty path, SE_ERR_DLLNOTFOUND, or ERROR_PROC_NOT_FOUND as an HRESULT.
 */
#include "platform/win32/shell_functions.h"

#include <shellapi.h>

#include "platform/win32/com_functions.h"
#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

namespace {

template <typename Function>
Function* Shell32(const char* name) {
  // Looked up once; LoadLibraryExW keeps shell32 loaded for the rest of the process.
  return SystemFunction<Function>(L"shell32.dll", name);
}

}  // namespace

std::wstring KnownFolderPath(const KNOWNFOLDERID& folder) {
  static const auto known = Shell32<decltype(SHGetKnownFolderPath)>("SHGetKnownFolderPath");
  if (known == nullptr)
    return {};
  PWSTR path = nullptr;
  std::wstring found;
  if (SUCCEEDED(known(folder, KF_FLAG_DEFAULT, nullptr, &path)) && path != nullptr)
    found = path;
  ComTaskMemFree(path);  // the call allocates even when it fails
  return found;
}

INT_PTR ShellOpen(HWND owner, const std::wstring& file) {
  static const auto execute = Shell32<decltype(ShellExecuteW)>("ShellExecuteW");
  if (execute == nullptr)
    return SE_ERR_DLLNOTFOUND;
  // ShellExecuteW's HINSTANCE only carries a status number, so it is read as an integer.
  return reinterpret_cast<INT_PTR>(
      execute(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

HRESULT ShellItemFromPath(const std::wstring& path, IShellItem** item) {
  static const auto create =
      Shell32<decltype(SHCreateItemFromParsingName)>("SHCreateItemFromParsingName");
  if (create == nullptr)
    return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
  // The interface pointer is written through `item`, which the API takes as void** next to
  // IID_IShellItem.
  return create(path.c_str(), nullptr, IID_IShellItem, reinterpret_cast<void**>(item));
}

}  // namespace tamsendor::win32
