/*
 * Declares the peer that binds a ui::Edit model, held by reference, to the field, shows no caption
 * of its own and reports the text role to accessibility clients.
 */
#pragma once

#include "platform/win32/controls/native_peer.h"
#include "ui/edit.h"

namespace tamsendor::win32 {

// The system's one-line text field.
class EditPeer : public NativePeer {
 public:
  EditPeer(ui::Edit& model, PeerContext& context, HWND parent);

 protected:
  void ReflectOwn(ui::Property changed) override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool HandleFromParent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool ShowsCaption() const override { return false; }
  long AccessibleRole() const override { return ROLE_SYSTEM_TEXT; }
  AccessibleFacts AccessibleFactsOf(long element) const override;

 private:
  ui::Edit& edit_;
};

}  // namespace tamsendor::win32
