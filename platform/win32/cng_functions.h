#pragma once

#include <windows.h>
#include <bcrypt.h>

namespace tamsendor::win32 {

// The system's cryptography (CNG) functions the program calls, from bcrypt.dll loaded when the
// first hash or signature is checked rather than with the program: Wine's bcrypt sets up its TLS
// library as it loads, which cost every start some 30 ms. A function the system lacks fails with
// STATUS_NOT_FOUND, as a call that found no provider would.
struct CngFunctions {
  decltype(&BCryptOpenAlgorithmProvider) OpenAlgorithmProvider;
  decltype(&BCryptCloseAlgorithmProvider) CloseAlgorithmProvider;
  decltype(&BCryptCreateHash) CreateHash;
  decltype(&BCryptHashData) HashData;
  decltype(&BCryptFinishHash) FinishHash;
  decltype(&BCryptDestroyHash) DestroyHash;
  decltype(&BCryptImportKeyPair) ImportKeyPair;
  decltype(&BCryptVerifySignature) VerifySignature;
  decltype(&BCryptDestroyKey) DestroyKey;
};

// Loaded on the first call, from System32 only.
const CngFunctions& Cng();

}  // namespace tamsendor::win32
