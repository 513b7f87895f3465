#pragma once

#include <windows.h>

#include "platform/win32/controls/accessible_object.h"

namespace tamsendor::win32 {

// A control's side of WM_GETOBJECT: it hands out one IAccessible for its client area, made on the
// first request, and disconnects it when the control goes (a screen reader may still hold it).
class AccessibleAnswer {
 public:
  explicit AccessibleAnswer(AccessibleSource& source) : source_(source) {}
  ~AccessibleAnswer();
  AccessibleAnswer(const AccessibleAnswer&) = delete;
  AccessibleAnswer& operator=(const AccessibleAnswer&) = delete;

  // True with the reply when the message asks for the client area's object; other objects (the
  // window's frame, its scroll bars) stay the system's.
  bool Answer(WPARAM wParam, LPARAM lParam, LRESULT& result);
  // From now on the object answers nothing: its control is going.
  void Disconnect();

 private:
  AccessibleSource& source_;
  AccessibleObject* object_ = nullptr;
};

}  // namespace tamsendor::win32
