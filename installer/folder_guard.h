#pragma once

#include <string>
#include <vector>

// What the elevated setup and uninstaller do to folders that another user may have prepared:
// nothing here follows a junction or a symbolic link, or deletes anything but named files.
namespace tamsendor::installer {

// The first folder on the way to `path` (the path itself included) that is a junction or a
// symbolic link; empty when there is none. Folders not yet made end the look.
std::wstring LinkOnTheWay(const std::wstring& path);

// The install folder outside Program Files: made when missing, else opened without following a
// link; its access list is replaced by the protected one (the folder above passes nothing on),
// and so are those of the program's files already there (an earlier install). Anything else in
// it is refused (`detail` names it): a file planted before the protection would be loaded or run
// beside the program. `programFiles` lists the names the setup installs.
enum class ProtectOutcome { Protected, Link, Foreign, Failed };
ProtectOutcome ProtectInstallFolder(const std::wstring& folder,
                                    const std::vector<std::wstring>& programFiles,
                                    std::wstring& detail);

// An earlier version's results folder: what earlier setups granted the Users group there is
// taken back. A link in its place is left alone. False when the list could not be changed.
bool TakeBackFolderGrant(const std::wstring& folder);

// An earlier version's results folder at the uninstall: its reports (result_*.htm and
// result_*.json, files only) are deleted, then the folder if that left it empty. A link in its
// place is not followed, and nothing else in it is touched. Returns how many reports went.
int RemoveEarlierReports(const std::wstring& folder);

}  // namespace tamsendor::installer
