#pragma once

#include <string>
#include <string_view>

#include "platform/registry.h"

namespace tamsendor::core {

// The installation's mark, under HKEY_LOCAL_MACHINE: the setup creates it and only an
// administrator writes to it (the values there are defaults for every user). The program looks
// for it at start-up and never writes it.
inline constexpr platform::RegistryRoot kProductRoot = platform::RegistryRoot::LocalMachine;
inline constexpr std::string_view kProductKey = "SOFTWARE\\Korvalin\\Quillax";

// Each user's own choices: another user's program never reads them, so nothing one user stores
// can steer another's.
inline constexpr platform::RegistryRoot kUserChoicesRoot = platform::RegistryRoot::CurrentUser;
inline constexpr std::string_view kUserChoicesKey = "Software\\Korvalin\\Quillax";

inline bool ProductKeyExists(const platform::Registry& registry) {
  return registry.KeyExists(kProductRoot, std::string(kProductKey));
}

}  // namespace tamsendor::core
