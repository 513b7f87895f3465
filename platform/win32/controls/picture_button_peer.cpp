/*
 * Drives a self-painted button from raw mouse and key messages. hot_ tracks the pointer, and
 * pressed_ tracks a left press held under mouse capture; both feed the artwork state that Paint
 * draws. A click reaches the model's HandleClick only when the left button is released inside the
 * client area after a press here, or on a first Enter or Space. Each change of state invalidates
 * the window so Paint redraws it.
 */
#include "platform/win32/controls/picture_button_peer.h"

#include <windowsx.h>

#include "platform/win32/controls/painting.h"

namespace tamsendor::win32 {

PictureButtonPeer::PictureButtonPeer(ui::PictureButton& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), button_(model) {
  CreatePane(0, parent);
  AcceptFocus();
}

void PictureButtonPeer::ReflectOwn(ui::Property changed) {
  if (changed == ui::Property::Picture)
    Invalidate();
}

bool PictureButtonPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_GETDLGCODE:
      // Enter presses the button that has the focus, as a click does.
      result = DLGC_BUTTON | (AsksAboutEnter(lParam) ? DLGC_WANTMESSAGE : 0);
      return true;
    case WM_KEYDOWN:
      if ((wParam != VK_RETURN && wParam != VK_SPACE) || (lParam & (1 << 30)) != 0)
        return false;  // other keys, and a held key's repeats
      button_.HandleClick();
      return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      // Only a repaint is added, so the focus mark drawn in Paint follows the focus; false leaves
      // the message to the rest of the handling.
      return false;
    case WM_MOUSEMOVE:
      // Repaints once on entering, not on every move; hot_ is cleared again by WM_MOUSELEAVE,
      // which WantsPointerLeave asks for.
      if (!hot_) {
        hot_ = true;
        Invalidate();
      }
      return true;
    case WM_MOUSELEAVE:
      hot_ = false;
      Invalidate();
      return true;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(Handle());
      Invalidate();
      return true;
    case WM_LBUTTONUP: {
      // Read before releasing, since ReleaseCapture sends WM_CAPTURECHANGED, which clears
      // pressed_.
      const bool wasPressed = pressed_;
      pressed_ = false;
      ReleaseCapture();
      Invalidate();
      RECT client;
      GetClientRect(Handle(), &client);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (wasPressed && PtInRect(&client, at))
        button_.HandleClick();
      return true;
    }
    // Losing the capture to another window cancels the press, so a later button-up clicks nothing.
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return true;
    default:
      return false;
  }
}

// Most picture buttons show only a picture; their hint says what they do.
AccessibleFacts PictureButtonPeer::AccessibleFactsOf(long element) const {
  AccessibleFacts facts = NativePeer::AccessibleFactsOf(element);
  if (facts.name.empty()) {
    facts.name = std::move(facts.description);
    facts.description.clear();
  }
  return facts;
}

void PictureButtonPeer::Paint(HDC dc, const RECT& client) {
  // Background, picture, caption and focus mark are drawn in that order, each over the one before.
  PaintBehind(dc);
  const ArtState state{hot_, pressed_, button_.Enabled(), button_.Flat()};
  PaintPicture(Context().Pictures(), button_.Picture(), dc, client, state, Context().Scale());
  DrawCaption(dc, client, button_.Caption(), Context().Font(button_.FontSize()),
              button_.FontColor().value_or(ui::kWhite), DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  if (GetFocus() == Handle())
    DrawFocusMark(dc, client, Context().Scale().Px(2));
}

}  // namespace tamsendor::win32
