#pragma once

#include <cstddef>
#include <string_view>

namespace tamsendor::platform {

// The length of an ECDSA P-256 signature as it is carried: r then s, 32 big-endian bytes each.
inline constexpr std::size_t kSignatureBytes = 64;

// Checks the maker's signature with the system's own cryptography, against the public key the
// program was built with: ECDSA on P-256 over the SHA-256 of the message.
class SignatureCheck {
 public:
  virtual ~SignatureCheck() = default;
  // Whether `signature` (r||s, kSignatureBytes long) signs exactly `message`. Any failure of the
  // system's cryptography is a refusal.
  virtual bool Verify(std::string_view message, std::string_view signature) const = 0;
};

}  // namespace tamsendor::platform
