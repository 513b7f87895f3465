/*
 * Builds, on first use, the table of bcrypt.dll functions that Cng returns. Each function is
 * looked up by name through SystemFunction. A function that is not found is replaced by one of the
 * same type that only returns STATUS_NOT_FOUND.
 */
#include "platform/win32/cng_functions.h"

#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

namespace {

constexpr NTSTATUS kNotFound = static_cast<NTSTATUS>(0xC0000225L);  // STATUS_NOT_FOUND

// Only declared, so the specialization below matches only WINAPI functions that return NTSTATUS;
// any other type fails to compile.
template <typename Function>
struct Missing;

template <typename... Arguments>
struct Missing<NTSTATUS WINAPI(Arguments...)> {
  static NTSTATUS WINAPI Call(Arguments...) { return kNotFound; }
};

template <typename Function>
Function* Load(const char* name) {
  Function* found = SystemFunction<Function>(L"bcrypt.dll", name);
  // Callers need no null check: a missing function fails like any failed call.
  return found != nullptr ? found : &Missing<Function>::Call;
}

}  // namespace

const CngFunctions& Cng() {
  // A function-local static is initialized once, on the first call, even when threads race.
  static const CngFunctions functions{
      Load<decltype(BCryptOpenAlgorithmProvider)>("BCryptOpenAlgorithmProvider"),
      Load<decltype(BCryptCloseAlgorithmProvider)>("BCryptCloseAlgorithmProvider"),
      Load<decltype(BCryptCreateHash)>("BCryptCreateHash"),
      Load<decltype(BCryptHashData)>("BCryptHashData"),
      Load<decltype(BCryptFinishHash)>("BCryptFinishHash"),
      Load<decltype(BCryptDestroyHash)>("BCryptDestroyHash"),
      Load<decltype(BCryptImportKeyPair)>("BCryptImportKeyPair"),
      Load<decltype(BCryptVerifySignature)>("BCryptVerifySignature"),
      Load<decltype(BCryptDestroyKey)>("BCryptDestroyKey"),
  };
  return functions;
}

}  // namespace tamsendor::win32
