#include "installer/access_lists.h"

#include <aclapi.h>
#include <sddl.h>

namespace tamsendor::installer {

namespace {

// BA: Administrators, SY: SYSTEM (full access); BU: Users, read and run (0x1200a9). "P" keeps the
// parent's entries out. OI|CI pass the entries on to files and folders inside.
constexpr wchar_t kProtectedFolder[] = L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)";
constexpr wchar_t kProtectedFile[] = L"D:P(A;;FA;;;BA)(A;;FA;;;SY)(A;;0x1200a9;;;BU)";

// Any right that changes the object, its contents or who may use it. The generic rights are
// listed too: an entry may hold them unmapped.
constexpr ACCESS_MASK kChangeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                      FILE_DELETE_CHILD | FILE_WRITE_ATTRIBUTES | DELETE |
                                      WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL |
                                      KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK;

bool IsUsers(const void* sid) {
  BYTE users[SECURITY_MAX_SID_SIZE];
  DWORD size = sizeof(users);
  return CreateWellKnownSid(WinBuiltinUsersSid, nullptr, users, &size) &&
         EqualSid(const_cast<void*>(sid), users);
}

}  // namespace

const wchar_t* ProtectedDescriptorText(bool container) {
  return container ? kProtectedFolder : kProtectedFile;
}

SecurityDescriptor ProtectedDescriptor(bool container) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(ProtectedDescriptorText(container),
                                                            SDDL_REVISION_1, &descriptor, nullptr))
    return nullptr;
  return SecurityDescriptor(descriptor);
}

bool GrantsUsersChange(const ACE_HEADER* ace) {
  if (ace->AceType != ACCESS_ALLOWED_ACE_TYPE)
    return false;
  const auto* allowed = reinterpret_cast<const ACCESS_ALLOWED_ACE*>(ace);
  return (allowed->Mask & kChangeRights) != 0 && IsUsers(&allowed->SidStart);
}

bool RemoveUsersChangeEntries(HANDLE object, SE_OBJECT_TYPE type, bool& removed) {
  removed = false;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR held = nullptr;
  if (GetSecurityInfo(object, type, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                      &held) != ERROR_SUCCESS)
    return false;
  const SecurityDescriptor owned(held);
  if (dacl == nullptr)
    return true;  // no list at all: nothing was granted to anyone in particular
  // From the end, so that removing an entry does not move the ones still to be looked at.
  for (DWORD i = dacl->AceCount; i-- > 0;) {
    void* ace = nullptr;
    if (!GetAce(dacl, i, &ace))
      return false;
    const auto* header = static_cast<const ACE_HEADER*>(ace);
    if ((header->AceFlags & INHERITED_ACE) != 0 || !GrantsUsersChange(header))
      continue;
    if (!DeleteAce(dacl, i))
      return false;
    removed = true;
  }
  if (!removed)
    return true;
  return SetSecurityInfo(object, type, DACL_SECURITY_INFORMATION, nullptr, nullptr, dacl,
                         nullptr) == ERROR_SUCCESS;
}

}  // namespace tamsendor::installer
