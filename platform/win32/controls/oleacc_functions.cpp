/*
 * Reaches oleacc.dll and oleaut32.dll only through SystemFunction, each entry looked up once into
 * a function-local static on its first call. When a lookup gives null, every later call takes the
 * fallback (0, nullptr or E_FAIL) without trying again.
 */
#include "platform/win32/controls/oleacc_functions.h"

#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

LRESULT AccessibleResult(WPARAM wParam, IAccessible* object) {
  static const auto lresultFromObject =
      SystemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
  if (lresultFromObject == nullptr)
    return 0;
  const LRESULT result = lresultFromObject(__uuidof(IAccessible), wParam, object);
  // An error code is no reference; the system then offers its own object instead.
  return result < 0 ? 0 : result;
}

BSTR AllocatedText(const std::wstring& text) {
  static const auto allocate =
      SystemFunction<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
  return allocate == nullptr ? nullptr : allocate(text.data(), static_cast<UINT>(text.size()));
}

HRESULT WindowAccessibleObject(HWND window, IDispatch** object) {
  static const auto createStdAccessibleObject = SystemFunction<decltype(CreateStdAccessibleObject)>(
      L"oleacc.dll", "CreateStdAccessibleObject");
  *object = nullptr;
  // The out pointer is cleared before this check, so the caller finds nullptr on the E_FAIL path
  // as well.
  if (createStdAccessibleObject == nullptr)
    return E_FAIL;
  return createStdAccessibleObject(window, static_cast<LONG>(OBJID_WINDOW), __uuidof(IDispatch),
                                   reinterpret_cast<void**>(object));
}

}  // namespace tamsendor::win32
