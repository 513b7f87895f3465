/*
 * Draws a system push button itself while leaving pressing and keys to the system. The parent
 * forwards WM_DRAWITEM and BN_CLICKED back through HandleFromParent, so Draw paints the face and
 * clicks reach the model; HandleMessage only follows the pointer to light the frame.
 */
#include "platform/win32/controls/button_peer.h"

#include "platform/win32/controls/painting.h"

namespace tamsendor::win32 {

ButtonPeer::ButtonPeer(ui::Button& model, PeerContext& context, HWND parent)
    : NativePeer(model, context) {
  CreateNative(L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, parent);
}

bool ButtonPeer::HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_GETDLGCODE:
      // A button drawn by its owner calls itself only a button; Enter presses a push button.
      result = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return true;
    case WM_MOUSEMOVE:
      // Only the first move after entering repaints; later moves find hot_ already set.
      // WantsPointerLeave asks for the WM_MOUSELEAVE that clears it.
      if (!hot_) {
        hot_ = true;
        Invalidate();
      }
      return false;  // the system's button follows the pointer while pressed
    case WM_MOUSELEAVE:
      hot_ = false;
      Invalidate();
      return false;
    default:
      return false;
  }
}

bool ButtonPeer::HandleFromParent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_DRAWITEM) {
    Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    result = TRUE;
    return true;
  }
  // Only clicks go to the model; every other parent message is left unhandled.
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
    return false;
  Model().HandleClick();
  result = 0;
  return true;
}

void ButtonPeer::Draw(const DRAWITEMSTRUCT& item) {
  const ui::Control& model = Model();
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  const ui::Color face =
      pressed ? kPressedButtonFace : model.BackgroundColor().value_or(kButtonFace);
  const ui::Color text = model.FontColor().value_or(kButtonText);
  const ui::Color frame = !enabled            ? Blend(kFrameColor, face)
                          : (hot_ || pressed) ? kHotTrackColor
                                              : kFrameColor;
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  FillRect(dc, &area, Context().Brush(face));
  FrameRect(dc, &area, Context().Brush(frame));
  RECT label = area;
  // The caption shifts one scaled pixel right and down while pressed, so the button looks pushed
  // in.
  if (pressed)
    OffsetRect(&label, Context().Scale().Px(1), Context().Scale().Px(1));
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  DrawCaption(dc, label, model.Caption(), font, enabled ? text : Blend(text, face),
              DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  // The focus ring is drawn only while the window's UI state lets focus cues show, so it stays
  // hidden until the keyboard is used.
  const LRESULT cues = SendMessageW(Handle(), WM_QUERYUISTATE, 0, 0);
  if ((item.itemState & ODS_FOCUS) != 0 && (cues & UISF_HIDEFOCUS) == 0) {
    const DpiScale& scale = Context().Scale();
    InflateRect(&area, -scale.Px(3), -scale.Px(3));
    DrawFocusMark(dc, area, scale.Px(1));
  }
}

}  // namespace tamsendor::win32
