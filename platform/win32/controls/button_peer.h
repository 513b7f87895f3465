#pragma once

#include "platform/win32/controls/native_peer.h"
#include "ui/button.h"

namespace tamsendor::win32 {

// The system's push button.
class ButtonPeer : public NativePeer {
 public:
  ButtonPeer(ui::Button& model, PeerContext& context, HWND parent);

 protected:
  bool HandleFromParent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // The system's object for a button says only "client" under Wine; ours says the same on both.
  long AccessibleRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
};

}  // namespace tamsendor::win32
