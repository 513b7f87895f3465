#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/cng_handles.h"

namespace tamsendor::win32 {

// SHA-256 by the system's own cryptography, fed in pieces, so that a file is hashed as it is read
// from the handle that keeps it unchanged.
class CngSha256 {
 public:
  CngSha256();
  // False once any step failed; the digest is then nothing.
  bool Add(std::string_view bytes);
  // The 32 bytes of the digest of everything added; nothing when a step failed. Once only.
  std::optional<std::string> Finish();

 private:
  CngAlgorithm algorithm_;
  CngHash hash_;
  bool failed_ = false;
};

// The digest as 64 lower-case hex digits, as the update server lists it.
std::string HexOf(std::string_view bytes);

}  // namespace tamsendor::win32
