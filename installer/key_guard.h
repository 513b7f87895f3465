#pragma once

#include <string>

// What the elevated setup and uninstaller do to the product key under HKEY_LOCAL_MACHINE, which
// earlier setups let every user write: no registry link is ever followed.
namespace tamsendor::installer {

// Takes back what earlier setups granted the Users group on the key (64-bit view). When there
// was such a grant, the key's values and subkeys go too: any user may have written them, and
// the program reads the values as an administrator's defaults for everyone. `cleared` says so.
// False when the key exists and its access list could not be changed.
bool TakeBackKeyGrant(const std::wstring& key, bool& cleared);

// Deletes the key with its subkeys; a subkey that is a link goes itself, never what it points
// to. True when the key is gone (also when it was never there).
bool DeleteKeyWithoutLinks(const std::wstring& key);

}  // namespace tamsendor::installer
