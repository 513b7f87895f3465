/*
 * Reads and writes the program's text values in the registry. A read prefers the current user's
 * key and falls back to the machine-wide product key, except for the names in kUserOnlyValues. A
 * write goes only to the user's key, and only when the product key exists.
 */
#include "core/stored_values.h"

#include <array>
#include <optional>

#include "core/product_key.h"
#include "platform/path_text.h"

namespace tamsendor::core {

namespace {

// "Set Aside": which of the user's files this program moved, and where; another user's record
// would move files that are not theirs.
constexpr std::array<std::string_view, 5> kUserOnlyValues = {
    "NoErrorWarning", "Display Memory", "Driver Version", "Sound", "Set Aside"};

}  // namespace

bool IsUserOnlyValue(std::string_view name) {
  for (const std::string_view own : kUserOnlyValues) {
    // Names match case-insensitively, so "set aside" counts as "Set Aside".
    if (platform::EqualsIgnoringCase(own, name))
      return true;
  }
  return false;
}

std::string ReadStoredValue(const platform::Registry& registry, std::string_view name) {
  const std::string valueName(name);
  // A user value that is present wins even when it is empty; only an absent one falls through to
  // the product key.
  if (std::optional<std::string> own =
          registry.ReadString(kUserChoicesRoot, std::string(kUserChoicesKey), valueName))
    return *std::move(own);
  if (IsUserOnlyValue(name))
    return {};
  return registry.ReadString(kProductRoot, std::string(kProductKey), valueName).value_or("");
}

bool WriteStoredValue(platform::Registry& registry, std::string_view name,
                      const std::string& value) {
  if (!ProductKeyExists(registry))
    return false;
  const std::string key(kUserChoicesKey);
  // The user's key is created only when it is missing, and a failed creation means nothing is
  // written.
  if (!registry.KeyExists(kUserChoicesRoot, key) && !registry.CreateUserKey(key))
    return false;
  return registry.WriteString(kUserChoicesRoot, key, std::string(name), value);
}

}  // namespace tamsendor::core
