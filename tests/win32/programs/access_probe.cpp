// For the installer's test. Prints what the access list of a registry key or a folder grants the
// Users group: "<allowed mask in hex> <inheritance flags in hex>", both 0 when nothing; or
// makes a machine as earlier versions of the setup left it, or as a user could prepare it.
// Usage: access_probe.exe key|file NAME   (a key as MACHINE\SOFTWARE\..., in the 64-bit view)
//        access_probe.exe grant key|file NAME   lets Users write, as earlier setups did
//        access_probe.exe link KEY TARGET   a registry link KEY (under HKLM) to TARGET
//                                           (\REGISTRY\MACHINE\...)
#include <windows.h>
#include <aclapi.h>

#include <cstdio>
#include <cwchar>

namespace {

// What earlier setups gave the Users group: write on the key, modify on the results folder,
// inherited by all below.
int Grant(const wchar_t* kind, const wchar_t* name) {
  const bool key = std::wcscmp(kind, L"key") == 0;
  const SE_OBJECT_TYPE type = key ? SE_REGISTRY_KEY : SE_FILE_OBJECT;
  PACL current = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(name, type, DACL_SECURITY_INFORMATION, nullptr, nullptr, &current,
                            nullptr, &descriptor) != ERROR_SUCCESS)
    return 3;
  BYTE users[SECURITY_MAX_SID_SIZE];
  DWORD size = sizeof(users);
  CreateWellKnownSid(WinBuiltinUsersSid, nullptr, users, &size);
  EXPLICIT_ACCESS_W entry{};
  entry.grfAccessPermissions =
      key ? KEY_READ | KEY_WRITE : FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE;
  entry.grfAccessMode = GRANT_ACCESS;
  entry.grfInheritance = key ? CONTAINER_INHERIT_ACE : SUB_CONTAINERS_AND_OBJECTS_INHERIT;
  entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
  entry.Trustee.ptstrName = reinterpret_cast<LPWSTR>(users);
  PACL updated = nullptr;
  int code = SetEntriesInAclW(1, &entry, current, &updated) == ERROR_SUCCESS ? 0 : 4;
  if (code == 0 && SetNamedSecurityInfoW(const_cast<LPWSTR>(name), type, DACL_SECURITY_INFORMATION,
                                         nullptr, nullptr, updated, nullptr) != ERROR_SUCCESS)
    code = 4;
  LocalFree(updated);
  LocalFree(descriptor);
  return code;
}

int Link(const wchar_t* key, const wchar_t* target) {
  HKEY link = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr,
                      REG_OPTION_CREATE_LINK | REG_OPTION_VOLATILE,
                      KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &link, nullptr) != ERROR_SUCCESS)
    return 3;
  const LSTATUS set =
      RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK, reinterpret_cast<const BYTE*>(target),
                     static_cast<DWORD>(std::wcslen(target) * sizeof(wchar_t)));
  RegCloseKey(link);
  return set == ERROR_SUCCESS ? 0 : 4;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 4 && std::wcscmp(argv[1], L"grant") == 0)
    return Grant(argv[2], argv[3]);
  if (argc == 4 && std::wcscmp(argv[1], L"link") == 0)
    return Link(argv[2], argv[3]);
  if (argc != 3)
    return 2;
  const SE_OBJECT_TYPE type = std::wcscmp(argv[1], L"key") == 0 ? SE_REGISTRY_KEY : SE_FILE_OBJECT;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(argv[2], type, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                            nullptr, &descriptor) != ERROR_SUCCESS)
    return 3;
  BYTE users[SECURITY_MAX_SID_SIZE];
  DWORD size = sizeof(users);
  CreateWellKnownSid(WinBuiltinUsersSid, nullptr, users, &size);

  ACCESS_MASK allowed = 0;
  BYTE inheritance = 0;
  for (DWORD i = 0; dacl != nullptr && i < dacl->AceCount; ++i) {
    void* ace = nullptr;
    if (!GetAce(dacl, i, &ace))
      continue;
    const auto* header = static_cast<const ACE_HEADER*>(ace);
    if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
      continue;
    const auto* allowedAce = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
    if (!EqualSid(const_cast<DWORD*>(&allowedAce->SidStart), users))
      continue;
    allowed |= allowedAce->Mask;
    inheritance |= header->AceFlags;
  }
  std::printf("%08lx %02x\n", static_cast<unsigned long>(allowed), inheritance);
  LocalFree(descriptor);
  return 0;
}
