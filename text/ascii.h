#pragma once

namespace tamsendor::text {

// A letter of the ASCII alphabet, whatever the locale says.
constexpr bool IsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The letter in lower case when it is an ASCII capital; any other byte as it is.
constexpr char ToAsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace tamsendor::text
