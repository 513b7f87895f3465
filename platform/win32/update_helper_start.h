#pragma once

#include <string>

namespace tamsendor::win32 {

// tamsendor_update.exe in the folder of the program at `programPath`.
std::wstring HelperBesideProgram(const std::string& programPath);

// Hands a downloaded release to tamsendor_update.exe, which waits for this program to end, checks
// the setup program's SHA-256 again, runs it and starts the program again. The helper beside
// `programPath` is copied into `downloadFolder` first and runs from there, so that the setup
// program can replace the one in the program's folder.
class UpdateHelperStart {
 public:
  UpdateHelperStart(std::string programPath, std::string downloadFolder)
      : programPath_(std::move(programPath)), downloadFolder_(std::move(downloadFolder)) {}

  // Puts the helper in place; false when it cannot be (nothing is started then).
  bool Prepare();
  // Starts the helper for `setupPath`, whose SHA-256 must still be `sha256`, without a window;
  // false when it could not start.
  bool Start(const std::string& setupPath, const std::string& sha256);

 private:
  std::string programPath_;
  std::string downloadFolder_;
};

}  // namespace tamsendor::win32
