/*
 * Implements the registry interface over the wide registry API. Each call opens its key afresh
 * through OpenKey, reads or writes one value, and lets the RegistryKey close the key on return. A
 * key that cannot be opened makes reads return nothing or false, and makes writes return false.
 * Strings are widened for the API and narrowed back for the caller.
 */
#include "platform/win32/win32_registry.h"

#include <windows.h>

#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

using platform::RegistryRoot;

namespace {

HKEY RootHandle(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::LocalMachine:
      return HKEY_LOCAL_MACHINE;
    case RegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::Users:
      return HKEY_USERS;
  }
  // Reached only for a value outside the enumeration, which falls back to the current user's hive.
  return HKEY_CURRENT_USER;
}

std::wstring SubKey(const std::string& key) {
  std::string trimmed = key;
  // Leading separators are dropped, so "\A\B" opens "A\B" under the root.
  while (!trimmed.empty() && trimmed.front() == '\\')
    trimmed.erase(trimmed.begin());
  return Widen(trimmed);
}

// An existing key opened with `access`; holds nothing when it cannot be opened.
RegistryKey OpenKey(RegistryRoot root, const std::string& key, REGSAM access) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(RootHandle(root), SubKey(key).c_str(), 0, access, &opened) != ERROR_SUCCESS)
    return {};
  return RegistryKey(opened);
}

}  // namespace

bool Win32Registry::KeyExists(RegistryRoot root, const std::string& key) const {
  // A key that exists but cannot be opened for reading counts as absent.
  return OpenKey(root, key, KEY_READ).valid();
}

bool Win32Registry::ValueExists(RegistryRoot root, const std::string& key,
                                const std::string& name) const {
  const RegistryKey opened = OpenKey(root, key, KEY_READ);
  if (!opened.valid())
    return false;
  return RegQueryValueExW(opened.get(), Widen(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

std::optional<std::string> Win32Registry::ReadString(RegistryRoot root, const std::string& key,
                                                     const std::string& name) const {
  const RegistryKey opened = OpenKey(root, key, KEY_READ);
  if (!opened.valid())
    return std::nullopt;
  const std::wstring valueName = Widen(name);
  DWORD type = 0;
  DWORD size = 0;
  // The first query only learns the type and size. Other value types, numbers included, yield
  // nullopt.
  if (RegQueryValueExW(opened.get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::nullopt;
  // The value may change between the two calls; grow and ask again.
  std::vector<wchar_t> buffer;
  LONG status = ERROR_MORE_DATA;
  // On ERROR_MORE_DATA the call has set size to the new need, so the next pass grows the buffer to
  // it.
  while (status == ERROR_MORE_DATA) {
    // Two spare characters hold a terminator the stored data may lack: 10 bytes give 7 characters,
    // a 14-byte buffer.
    buffer.assign(size / sizeof(wchar_t) + 2, L'\0');
    size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    status = RegQueryValueExW(opened.get(), valueName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(buffer.data()), &size);
  }
  if (status != ERROR_SUCCESS)
    return std::nullopt;
  // Stored strings need not carry their terminating zero.
  std::size_t length = size / sizeof(wchar_t);
  // Trailing zeros are trimmed: "abc" stored with its terminator is 8 bytes, or 4 characters, cut
  // to 3.
  while (length > 0 && buffer[length - 1] == L'\0')
    --length;
  // REG_EXPAND_SZ text is returned as stored, without expanding its variables.
  return Narrow(std::wstring_view(buffer.data(), length));
}

std::optional<std::uint32_t> Win32Registry::ReadDword(RegistryRoot root, const std::string& key,
                                                      const std::string& name) const {
  const RegistryKey opened = OpenKey(root, key, KEY_READ);
  if (!opened.valid())
    return std::nullopt;
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof(value);
  // A value longer than four bytes fails with ERROR_MORE_DATA, and one of another type fails the
  // type check; both give nullopt.
  if (RegQueryValueExW(opened.get(), Widen(name).c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      type != REG_DWORD)
    return std::nullopt;
  return value;
}

bool Win32Registry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                                const std::string& value) {
  const RegistryKey opened = OpenKey(root, key, KEY_SET_VALUE);
  if (!opened.valid())
    return false;
  const std::wstring wide = Widen(value);
  // The size counts the terminating zero, so "ab" is 6 bytes.
  const DWORD bytes = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(opened.get(), Widen(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(wide.c_str()), bytes) == ERROR_SUCCESS;
}

bool Win32Registry::WriteDword(RegistryRoot root, const std::string& key, const std::string& name,
                               std::uint32_t value) {
  const RegistryKey opened = OpenKey(root, key, KEY_SET_VALUE);
  if (!opened.valid())
    return false;
  const DWORD data = value;
  return RegSetValueExW(opened.get(), Widen(name).c_str(), 0, REG_DWORD,
                        reinterpret_cast<const BYTE*>(&data), sizeof(data)) == ERROR_SUCCESS;
}

bool Win32Registry::CreateUserKey(const std::string& key) {
  HKEY created = nullptr;
  // The user's own hive: whatever access it gets is the user's, and nobody else's key can be
  // reached from there.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SubKey(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ, nullptr, &created, nullptr) != ERROR_SUCCESS)
    return false;
  // The key is only made or found here, then closed, so an existing key also returns true.
  RegCloseKey(created);
  return true;
}

}  // namespace tamsendor::win32
