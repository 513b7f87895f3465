/*
 * Wraps four ole32.dll functions, each found through SystemFunction on its first call and kept in
 * a function-local static. When a function is missing, its wrapper returns a failure code or does
 * nothing.
 */
#include "platform/win32/com_functions.h"

#include <objbase.h>

#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

namespace {
// Each function is looked up once; LoadLibraryExW keeps ole32 loaded for the rest of the process.
constexpr wchar_t kOle32[] = L"ole32.dll";
}  // namespace

HRESULT ComInitialize(DWORD flags) {
  static const auto initialize = SystemFunction<decltype(CoInitializeEx)>(kOle32, "CoInitializeEx");
  // E_NOTIMPL is a failure code, so ComScope will not call ComUninitialize to balance it.
  return initialize != nullptr ? initialize(nullptr, flags) : E_NOTIMPL;
}

void ComUninitialize() {
  static const auto uninitialize =
      SystemFunction<decltype(CoUninitialize)>(kOle32, "CoUninitialize");
  if (uninitialize != nullptr)
    uninitialize();
}

HRESULT ComCreateInstance(REFCLSID object, REFIID wanted, void** made) {
  static const auto create = SystemFunction<decltype(CoCreateInstance)>(kOle32, "CoCreateInstance");
  if (create == nullptr) {
    *made = nullptr;
    return REGDB_E_CLASSNOTREG;
  }
  // Only in-process servers, with no aggregating outer object.
  return create(object, nullptr, CLSCTX_INPROC_SERVER, wanted, made);
}

void ComTaskMemFree(void* memory) {
  static const auto free = SystemFunction<decltype(CoTaskMemFree)>(kOle32, "CoTaskMemFree");
  // Null memory is skipped.
  if (free != nullptr && memory != nullptr)
    free(memory);
}

}  // namespace tamsendor::win32
