#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/signature_check.h"

namespace tamsendor::fakes {

// A stand-in for the maker's key: a signature is a digest of the key's name and the message, so
// another "key", or one changed byte of the message, gives another signature. Not cryptography;
// the real check is tested under Wine.
class FakeSignatureCheck : public platform::SignatureCheck {
 public:
  explicit FakeSignatureCheck(std::string key) : key_(std::move(key)) {}

  // The signature `key` gives `message`, r||s long.
  static std::string Sign(std::string_view key, std::string_view message) {
    // FNV-1a over the key, a separator no key holds, and the message; then spread over the
    // signature's bytes.
    std::uint64_t digest = 0xcbf29ce484222325ull;
    const auto mix = [&digest](std::string_view bytes) {
      for (const char c : bytes)
        digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    };
    mix(key);
    mix(std::string_view("\0", 1));
    mix(message);
    std::string signature;
    for (std::size_t i = 0; i < platform::kSignatureBytes; ++i) {
      digest = (digest ^ i) * 0x100000001b3ull;
      signature += static_cast<char>(digest >> 56);
    }
    return signature;
  }

  bool Verify(std::string_view message, std::string_view signature) const override {
    ++checks;
    return signature == Sign(key_, message);
  }
  mutable int checks = 0;

 private:
  std::string key_;
};

}  // namespace tamsendor::fakes
