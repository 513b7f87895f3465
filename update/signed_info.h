#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamsendor::update {

// The line that carries the information file's signature, last in the file:
//   #signature=<128 lower-case hex digits: r then s of ECDSA P-256 over SHA-256>
// followed by CRLF, LF or nothing. It starts the file or follows an LF; the signed bytes are
// every byte before it, exactly as served.
inline constexpr std::string_view kSignatureKey = "#signature=";

struct SignedInfo {
  std::string_view signedBytes;  // a view into the file
  std::string signature;         // r||s, 64 bytes
};

// The signed part of an information file and its signature; nothing when the file does not end
// in exactly one well-formed signature line.
std::optional<SignedInfo> SplitSignature(std::string_view file);

}  // namespace tamsendor::update
