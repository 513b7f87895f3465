// tamsendor_install_guard.exe: the steps of the setup program and the uninstaller that run with
// administrator rights in places a standard user may have prepared. Each refuses a junction or
// link where a folder is expected and follows none; nothing is deleted recursively.
//
// Usage, each printing what it found on one line:
//   prepare FOLDER          the install folder: in Program Files only looked at for links,
//                           elsewhere made, protected and checked
//   check FOLDER            whether a link lies on the way to FOLDER
//   take-back KEY FOLDER    what earlier setups granted Users on the product key and the results
//                           folder beside the program
//   remove-reports FOLDER   an earlier version's reports in its results folder
//   remove-key KEY          the product key (HKEY_LOCAL_MACHINE, 64-bit view)
// Exit codes: 0 done; 2 usage; 3 a link on the way; 4 a file that is not the program's; 5 failed.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "installer/folder_guard.h"
#include "installer/key_guard.h"

namespace {

using namespace tamsendor::installer;

// What the setup program installs; anything else found in a new install folder is refused.
const std::vector<std::wstring> kProgramFiles = {
    L"tamsendor.exe", L"tamsendor_update.exe", L"tamsendor-results.exe", L"tamsendor-run.exe",
    L"Help.pdf",      L"qordemo1.dem",         L"qordemo2.dem",          L"uninstall.exe"};

int Say(int code, const std::wstring& text) {
  std::fwprintf(stdout, L"%ls\n", text.c_str());
  return code;
}

int Protect(const std::wstring& folder) {
  std::wstring detail;
  switch (ProtectInstallFolder(folder, kProgramFiles, detail)) {
    case ProtectOutcome::Protected:
      return Say(0, L"protected");
    case ProtectOutcome::Link:
      return Say(3, detail);
    case ProtectOutcome::Foreign:
      return Say(4, detail);
    case ProtectOutcome::Failed:
      break;
  }
  return Say(5, detail + L" (error " + std::to_wstring(GetLastError()) + L")");
}

// The folder as the system will use it ("." and ".." resolved), or empty.
std::wstring FullPath(const std::wstring& path) {
  wchar_t full[MAX_PATH * 4];
  const DWORD length =
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
  return length == 0 || length >= std::size(full) ? std::wstring() : std::wstring(full, length);
}

bool IsBelow(const std::wstring& path, const std::wstring& folder) {
  const std::wstring prefix = folder + L"\\";
  return path.size() > prefix.size() &&
         CompareStringOrdinal(path.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                              static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

// Program Files is the system's: only administrators may write there, and it keeps its own
// access list. Any other folder is given the protection first.
int Prepare(const std::wstring& given) {
  const std::wstring folder = FullPath(given);
  if (folder.size() < 4)
    return Say(5, given);
  PWSTR programFiles = nullptr;
  std::wstring system;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramFiles, 0, nullptr, &programFiles)))
    system = programFiles;
  CoTaskMemFree(programFiles);
  if (system.empty() || !IsBelow(folder, system))
    return Protect(folder);
  const std::wstring link = LinkOnTheWay(folder);
  return link.empty() ? Say(0, L"no link") : Say(3, link);
}

int TakeBack(const std::wstring& key, const std::wstring& folder) {
  bool cleared = false;
  if (!TakeBackKeyGrant(key, cleared))
    return Say(5, L"the product key's access list could not be changed");
  if (!TakeBackFolderGrant(folder))
    return Say(5, L"the access list of " + folder + L" could not be changed");
  return Say(0, cleared ? L"taken back; the values every user could write were removed"
                        : L"nothing granted");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"prepare" && argc == 3)
    return Prepare(argv[2]);
  if (command == L"check" && argc == 3) {
    const std::wstring link = LinkOnTheWay(argv[2]);
    return link.empty() ? Say(0, L"no link") : Say(3, link);
  }
  if (command == L"take-back" && argc == 4)
    return TakeBack(argv[2], argv[3]);
  if (command == L"remove-reports" && argc == 3)
    return Say(0, std::to_wstring(RemoveEarlierReports(argv[2])) + L" reports removed");
  if (command == L"remove-key" && argc == 3)
    return DeleteKeyWithoutLinks(argv[2]) ? Say(0, L"removed") : Say(5, L"not removed");
  return Say(2,
             L"usage: prepare|check FOLDER, take-back KEY FOLDER, remove-reports FOLDER, "
             L"remove-key KEY");
}
