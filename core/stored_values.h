#pragma once

#include <string>
#include <string_view>

#include "platform/registry.h"

namespace tamsendor::core {

// Where every value the program keeps is read from and written to. All values are text; a value
// found nowhere reads as the empty text.
//
// Reading: the user's own value; else, for a choice, the administrator's default under the
// product key; else the empty text (the control keeps its design default). The values that
// record this user's program run (the DirectX facts of the run, the marker of a benchmark in
// progress) are never taken from the machine: they say something of one user's session only.
std::string ReadStoredValue(const platform::Registry& registry, std::string_view name);

// Writes the user's own value, creating the user's key the first time. Nothing is written when
// the product key is missing: a broken installation keeps no choices. False when nothing was
// written.
bool WriteStoredValue(platform::Registry& registry, std::string_view name,
                      const std::string& value);

// Whether the value is this user's alone, with no default for all users.
bool IsUserOnlyValue(std::string_view name);

}  // namespace tamsendor::core
