#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

namespace tamsendor::win32 {

// Active Accessibility's functions, loaded from System32 on a screen reader's first request: the
// program starts without oleacc.dll. Both fail as the real calls do when it cannot be loaded.

// The reply to a WM_GETOBJECT that hands `object` over.
LRESULT AccessibleResult(WPARAM wParam, IAccessible* object);
// The system's object for a window itself (OBJID_WINDOW), the parent of its client area.
HRESULT WindowAccessibleObject(HWND window, IDispatch** object);
// A string the reader frees (SysAllocStringLen of OLE automation, loaded as oleacc is: a static
// import loaded oleaut32.dll with the program); nullptr when it cannot be made.
BSTR AllocatedText(const std::wstring& text);
// An empty VARIANT, as VariantInit leaves it.
inline void MakeEmpty(VARIANT* variant) {
  variant->vt = VT_EMPTY;
}

}  // namespace tamsendor::win32
