#pragma once

#include "platform/win32/controls/native_peer.h"
#include "ui/button.h"

namespace tamsendor::win32 {

// The system's push button, drawn in the windows' dark style: a dark face framed in the frame
// colour, the frame in the hot-track colour under the pointer and while pressed, the focus as a
// white ring, everything greyed while disabled. The system keeps its state and its keys.
class ButtonPeer : public NativePeer {
 public:
  ButtonPeer(ui::Button& model, PeerContext& context, HWND parent);

 protected:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool HandleFromParent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool WantsPointerLeave() const override { return true; }
  // The system's object for a button says only "client" under Wine; ours says the same on both.
  long AccessibleRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }

 private:
  void Draw(const DRAWITEMSTRUCT& item);

  bool hot_ = false;
};

}  // namespace tamsendor::win32
