/*
 * Verifies an ECDSA P-256 signature with CNG. It hashes the message with SHA-256, wraps the
 * built-in public point in a BCRYPT_ECCPUBLIC_BLOB, imports that as a key and verifies the
 * signature over the digest. Any failing step returns false.
 */
#include "platform/win32/win32_signature_check.h"

#include <cstring>
#include <vector>

#include "platform/win32/cng_handles.h"
#include "platform/win32/cng_sha256.h"

namespace tamsendor::win32 {

bool Win32SignatureCheck::Verify(std::string_view message, std::string_view signature) const {
  if (signature.size() != platform::kSignatureBytes)
    return false;
  CngSha256 sha256;
  sha256.Add(message);
  std::optional<std::string> digest = sha256.Finish();
  if (!digest)
    return false;

  // BCRYPT_ECCPUBLIC_BLOB: the header, then X and Y.
  std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + publicKey_.size());
  // The 32 is the length of one coordinate, so the blob holds 32 bytes of X and then 32 of Y,
  // matching the 64-byte key.
  const BCRYPT_ECCKEY_BLOB header{BCRYPT_ECDSA_PUBLIC_P256_MAGIC, 32};
  std::memcpy(blob.data(), &header, sizeof(header));
  std::memcpy(blob.data() + sizeof(header), publicKey_.data(), publicKey_.size());

  CngAlgorithm algorithm;
  CngKey key;
  if (!Succeeded(Cng().OpenAlgorithmProvider(algorithm.receive(), BCRYPT_ECDSA_P256_ALGORITHM,
                                             nullptr, 0)) ||
      !Succeeded(Cng().ImportKeyPair(algorithm.get(), nullptr, BCRYPT_ECCPUBLIC_BLOB, key.receive(),
                                     blob.data(), static_cast<ULONG>(blob.size()), 0)))
    return false;
  // A writable copy, since the call takes the signature through a non-const UCHAR pointer.
  std::string rs(signature);
  return Succeeded(
      Cng().VerifySignature(key.get(), nullptr, reinterpret_cast<UCHAR*>(digest->data()),
                            static_cast<ULONG>(digest->size()), reinterpret_cast<UCHAR*>(rs.data()),
                            static_cast<ULONG>(rs.size()), 0));
}

}  // namespace tamsendor::win32
