#pragma once

#include <windows.h>
#include <oleacc.h>

namespace tamsendor::win32 {

// Active Accessibility's functions, loaded from System32 on a screen reader's first request: the
// program starts without oleacc.dll. Both fail as the real calls do when it cannot be loaded.

// The reply to a WM_GETOBJECT that hands `object` over.
LRESULT AccessibleResult(WPARAM wParam, IAccessible* object);
// The system's object for a window itself (OBJID_WINDOW), the parent of its client area.
HRESULT WindowAccessibleObject(HWND window, IDispatch** object);

}  // namespace tamsendor::win32
