/*
 * Wraps a system check box whose theme is switched off and whose painting is done by
 * CheckItemButton. Model changes reach the button as BM_SETCHECK or a repaint; the parent forwards
 * colour requests and clicks back through HandleFromParent.
 */
#include "platform/win32/controls/check_box_peer.h"

#include <uxtheme.h>

#include "platform/win32/system_library.h"

namespace tamsendor::win32 {

void UseClassicLook(HWND button) {
  // From System32 by name, as every DLL that is no import of the system's own: the program's
  // folder is searched first for those.
  static const auto setTheme =
      SystemFunction<decltype(SetWindowTheme)>(L"uxtheme.dll", "SetWindowTheme");
  // When uxtheme or the function cannot be loaded, the button keeps its themed look.
  if (setTheme != nullptr)
    setTheme(button, L"", L"");
}

CheckBoxPeer::CheckBoxPeer(ui::CheckBox& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), box_(model) {
  CreateNative(L"BUTTON", BS_CHECKBOX | WS_TABSTOP, 0, parent);
  UseClassicLook(Handle());
  look_ = std::make_unique<CheckItemButton>(Handle(), model, context, false);
}

void CheckBoxPeer::ReflectOwn(ui::Property changed) {
  if (changed == ui::Property::Checked)
    SendMessageW(Handle(), BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  if (changed == ui::Property::Colors || changed == ui::Property::Font)
    look_->Repaint();
}

bool CheckBoxPeer::HandleFromParent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  (void)lParam;
  if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
    result = reinterpret_cast<LRESULT>(
        ColorText(reinterpret_cast<HDC>(wParam), Handle(), box_.BackgroundColor()));
    return true;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    // The model toggles first; the extra keyboard notice follows only when the click came from the
    // space bar, which CheckItemButton flags while passing the key on.
    box_.HandleToggle();
    if (look_->ActingOnKey())
      box_.HandleKeyboardChange();
    result = 0;
    return true;
  }
  return false;
}

}  // namespace tamsendor::win32
