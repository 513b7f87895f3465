#pragma once

#include "platform/win32/controls/native_peer.h"
#include "ui/combo_box.h"

namespace tamsendor::win32 {

// The system's drop-down combo box with a text field.
class ComboBoxPeer : public NativePeer {
 public:
  ComboBoxPeer(ui::ComboBox& model, PeerContext& context, HWND parent);

 protected:
  void ReflectOwn(ui::Property changed) override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // A box painted in the design's style lights its frame under the pointer.
  bool WantsPointerLeave() const override {
    return NativePeer::WantsPointerLeave() || box_.BackgroundColor().has_value();
  }
  bool HandleFromParent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool ShowsCaption() const override { return false; }
  long AccessibleRole() const override { return ROLE_SYSTEM_COMBOBOX; }
  AccessibleFacts AccessibleFactsOf(long element) const override;

 private:
  void HideSelectionUnlessFocused();
  // The closed box in the design's style (a flat field, framed), when its model sets a
  // background.
  void PaintClosed(HDC dc);

  ui::ComboBox& box_;
  bool typing_ = false;
  bool hot_ = false;
};

}  // namespace tamsendor::win32
