#pragma once

#include <array>

#include "platform/signature_check.h"

namespace tamsendor::win32 {

// The maker's signature checked by CNG: ECDSA P-256 over the SHA-256 of the message, against the
// public key the program was built with.
class Win32SignatureCheck : public platform::SignatureCheck {
 public:
  // `publicKey`: the key's point, X then Y, 32 big-endian bytes each.
  explicit Win32SignatureCheck(const std::array<unsigned char, 64>& publicKey)
      : publicKey_(publicKey) {}

  bool Verify(std::string_view message, std::string_view signature) const override;

 private:
  std::array<unsigned char, 64> publicKey_;
};

}  // namespace tamsendor::win32
