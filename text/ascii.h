#pragma once

namespace tamsendor::text {

// A letter of the ASCII alphabet, whatever the locale says.
constexpr bool IsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace tamsendor::text
