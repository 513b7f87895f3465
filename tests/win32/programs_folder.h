#pragma once

#include <windows.h>

#include <string>

#include "platform/path_text.h"
#include "platform/win32/text.h"

namespace tamsendor::testing {

// The folder of the test program, where the build puts the programs the tests start, with a
// trailing backslash.
inline std::string ProgramsFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return platform::ParentFolder(win32::Narrow(path)) + "\\";
}

}  // namespace tamsendor::testing
