#pragma once

#include <windows.h>
#include <bcrypt.h>

#include "platform/win32/cng_functions.h"

#include "platform/win32/handles.h"

namespace tamsendor::win32 {

// The system's cryptography (CNG): an algorithm provider, a key and a hash object, each given back
// by its own call.
struct CngAlgorithmTraits : NullIsEmpty<BCRYPT_ALG_HANDLE> {
  static void Close(Type algorithm) noexcept { Cng().CloseAlgorithmProvider(algorithm, 0); }
};
using CngAlgorithm = Owned<CngAlgorithmTraits>;

struct CngKeyTraits : NullIsEmpty<BCRYPT_KEY_HANDLE> {
  static void Close(Type key) noexcept { Cng().DestroyKey(key); }
};
using CngKey = Owned<CngKeyTraits>;

struct CngHashTraits : NullIsEmpty<BCRYPT_HASH_HANDLE> {
  static void Close(Type hash) noexcept { Cng().DestroyHash(hash); }
};
using CngHash = Owned<CngHashTraits>;

// Whether a CNG call succeeded (NT_SUCCESS, which the headers leave to the driver kit).
inline bool Succeeded(NTSTATUS status) {
  return status >= 0;
}

}  // namespace tamsendor::win32
