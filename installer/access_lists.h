#pragma once

#include <windows.h>
#include <accctrl.h>

#include <memory>

// The access lists the setup program writes, and the one it takes back: what earlier setups
// granted the Users group.
namespace tamsendor::installer {

struct LocalFreeDeleter {
  void operator()(void* memory) const { LocalFree(memory); }
};
using SecurityDescriptor = std::unique_ptr<void, LocalFreeDeleter>;

// Administrators and SYSTEM may do anything, Users may read and run; nothing is inherited from
// the folder above, so a parent every user may write to gives them nothing here. `container`
// makes the entries pass to the files and folders made inside.
SecurityDescriptor ProtectedDescriptor(bool container);

// The same descriptor as text (SDDL), for the tests.
const wchar_t* ProtectedDescriptorText(bool container);

// Whether an access list entry lets the Users group change the object (write, delete, change its
// access list or owner).
bool GrantsUsersChange(const ACE_HEADER* ace);

// Removes from the object's own (not inherited) entries those that let Users change it. `type`
// is SE_FILE_OBJECT or SE_REGISTRY_KEY; the handle was opened with READ_CONTROL | WRITE_DAC.
// Sets `removed` when there was one; false when the list could not be read or written.
bool RemoveUsersChangeEntries(HANDLE object, SE_OBJECT_TYPE type, bool& removed);

}  // namespace tamsendor::installer
