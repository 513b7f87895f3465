/*
 * Declares the Windows answers to the platform's folder queries and its conversion of ANSI text to
 * UTF-8.
 */
#pragma once

#include "platform/system_folders.h"

namespace tamsendor::win32 {

class Win32SystemFolders : public platform::SystemFolders {
 public:
  std::string SystemFolder() const override;
  std::string TemporaryFolder() const override;
  std::string DocumentsFolder() const override;
  std::string AnsiToUtf8(std::string_view ansi) const override;
};

}  // namespace tamsendor::win32
