/*
 * Computes SHA-256 through the CNG table, with one failure flag guarding every step. The
 * constructor opens the provider and creates the hash object, Add feeds bytes, and Finish returns
 * the digest once. HexOf turns a digest into text.
 */
#include "platform/win32/cng_sha256.h"

#include <algorithm>
#include <limits>

namespace tamsendor::win32 {

CngSha256::CngSha256() {
  // The || stops at the first failure, so no hash object is created when the provider did not
  // open.
  failed_ =
      !Succeeded(
          Cng().OpenAlgorithmProvider(algorithm_.receive(), BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
      !Succeeded(Cng().CreateHash(algorithm_.get(), hash_.receive(), nullptr, 0, nullptr, 0, 0));
}

bool CngSha256::Add(std::string_view bytes) {
  while (!failed_ && !bytes.empty()) {
    // HashData takes a ULONG length, so a longer view is fed in pieces of at most ULONG's maximum.
    const ULONG piece =
        static_cast<ULONG>(std::min<std::size_t>(bytes.size(), std::numeric_limits<ULONG>::max()));
    // BCryptHashData takes a non-const pointer but only reads.
    auto* data = reinterpret_cast<UCHAR*>(const_cast<char*>(bytes.data()));
    failed_ = !Succeeded(Cng().HashData(hash_.get(), data, piece, 0));
    bytes.remove_prefix(piece);
  }
  return !failed_;
}

std::optional<std::string> CngSha256::Finish() {
  std::string digest(32, '\0');
  if (failed_ || !Succeeded(Cng().FinishHash(hash_.get(), reinterpret_cast<UCHAR*>(digest.data()),
                                             static_cast<ULONG>(digest.size()), 0)))
    return std::nullopt;
  // Any later Add or Finish then does nothing, since a finished hash object takes no more data.
  failed_ = true;  // a hash object is finished once
  return digest;
}

std::string HexOf(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (const char c : bytes) {
    // The cast keeps bytes above 127 from indexing negatively; high four bits first, so byte 0xA5
    // gives "a5".
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return hex;
}

}  // namespace tamsendor::win32
