/*
 * Takes back write access on a product key under HKEY_LOCAL_MACHINE, and deletes keys without ever
 * following a registry link. Every open goes through OpenItself, which opens the named subkey
 * itself in the 64-bit view, and IsLink checks that handle. DeleteTree works depth first: it
 * recurses only into a key that is not a link, then deletes the key through its open handle.
 * TakeBackKeyGrant refuses a product key that is a link and removes the entries through
 * RemoveUsersChangeEntries. Only when some were removed does it wipe the key's subkeys and values.
 */
#include "installer/key_guard.h"

#include <windows.h>

#include <vector>

#include "installer/access_lists.h"

namespace tamsendor::installer {

namespace {

// Owns one key handle and closes it once; copying is deleted, so no handle is closed twice.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_ != nullptr)
      RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  HKEY* out() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The subkey itself, also when it is a link (REG_OPTION_OPEN_LINK): never its target.
LSTATUS OpenItself(HKEY parent, const std::wstring& name, REGSAM access, Key& key) {
  return RegOpenKeyExW(parent, name.c_str(), REG_OPTION_OPEN_LINK, access | KEY_WOW64_64KEY,
                       key.out());
}

bool IsLink(HKEY key) {
  DWORD type = 0;
  return RegQueryValueExW(key, L"SymbolicLinkValue", nullptr, &type, nullptr, nullptr) ==
             ERROR_SUCCESS &&
         type == REG_LINK;
}

// The key through its own handle: a name looked up again could meanwhile be a link.
bool DeleteOpenKey(HKEY key) {
  using NtDeleteKeyFunction = LONG(NTAPI*)(HANDLE);
  // NtDeleteKey is looked up at run time; when ntdll has no such export, the key stays and false
  // is returned. A non-negative NTSTATUS means success.
  const auto deleteKey = reinterpret_cast<NtDeleteKeyFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtDeleteKey")));
  return deleteKey != nullptr && deleteKey(key) >= 0;
}

std::vector<std::wstring> SubkeysOf(HKEY key) {
  std::vector<std::wstring> names;
  // Key names are at most 255 characters. Enumeration ends at the first failure, the end of the
  // list included. All names are gathered before any deletion can shift the indices.
  wchar_t name[256];
  for (DWORD i = 0;; ++i) {
    DWORD length = static_cast<DWORD>(std::size(name));
    if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    names.emplace_back(name, length);
  }
  return names;
}

bool DeleteTree(HKEY parent, const std::wstring& name) {
  Key key;
  const LSTATUS opened =
      OpenItself(parent, name, DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE, key);
  if (opened == ERROR_FILE_NOT_FOUND)
    return true;
  if (opened != ERROR_SUCCESS)
    return false;
  if (!IsLink(key.get())) {
    for (const std::wstring& child : SubkeysOf(key.get()))
      DeleteTree(key.get(), child);
  }
  return DeleteOpenKey(key.get());
}

}  // namespace

bool TakeBackKeyGrant(const std::wstring& name, bool& cleared) {
  cleared = false;
  Key key;
  const LSTATUS opened = OpenItself(
      HKEY_LOCAL_MACHINE, name,
      READ_CONTROL | WRITE_DAC | KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_ENUMERATE_SUB_KEYS, key);
  if (opened == ERROR_FILE_NOT_FOUND)
    return true;
  if (opened != ERROR_SUCCESS || IsLink(key.get()))
    return false;
  bool removed = false;
  if (!RemoveUsersChangeEntries(key.get(), SE_REGISTRY_KEY, removed))
    return false;
  if (!removed)
    return true;
  for (const std::wstring& child : SubkeysOf(key.get()))
    DeleteTree(key.get(), child);
  // Always the first: each deletion moves the rest up.
  wchar_t value[16384];
  // Ends when no value is left or one cannot be deleted, so a value that refuses deletion cannot
  // make this loop forever.
  for (;;) {
    DWORD length = static_cast<DWORD>(std::size(value));
    if (RegEnumValueW(key.get(), 0, value, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS ||
        RegDeleteValueW(key.get(), value) != ERROR_SUCCESS)
      break;
  }
  cleared = true;
  return true;
}

bool DeleteKeyWithoutLinks(const std::wstring& name) {
  return DeleteTree(HKEY_LOCAL_MACHINE, name);
}

}  // namespace tamsendor::installer
