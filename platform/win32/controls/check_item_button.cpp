/*
 * Subclasses a system check box or radio button through one shared hook table, so its messages
 * reach Receive before the system's procedure. Receive paints WM_PAINT through an off-screen
 * bitmap, tracks the pointer, answers screen readers and passes everything else on, repainting
 * afterwards when the system may have drawn its own look. The check state stays in the button and
 * is read back with BM_GETCHECK both for painting and for the facts given to screen readers. The
 * destructor unhooks unless WM_NCDESTROY has already cleared the handle.
 */
#include "platform/win32/controls/check_item_button.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/win32/controls/native_peer.h"
#include "platform/win32/controls/painting.h"
#include "platform/win32/controls/window_text.h"
#include "platform/win32/device_context_scopes.h"
#include "platform/win32/handles.h"

namespace tamsendor::win32 {

namespace {

// Unscaled gap between box and caption; Paint scales it with Px.
constexpr int kTextGap = 4;

// Messages after which the system's button has drawn itself its own way, outside WM_PAINT.
bool RedrawsItself(UINT message) {
  switch (message) {
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_CLICK:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
      return true;
    default:
      return false;
  }
}

}  // namespace

CheckItemButton::CheckItemButton(HWND button, const ui::Control& model, PeerContext& context,
                                 bool radio)
    : button_(button), model_(model), context_(context), radio_(radio) {
  // Hooked at once, so every later message to the button goes through Receive.
  Hooks().Hook(button_, this);
}

CheckItemButton::~CheckItemButton() {
  // A null handle means WM_NCDESTROY already went by and there is no window left to unhook.
  if (button_ != nullptr)
    Hooks().Unhook(button_);
}

HookTable<CheckItemButton>& CheckItemButton::Hooks() {
  // One table serves every instance; the function-local static is built on first use.
  static HookTable<CheckItemButton> hooks(&CheckItemButton::Proc);
  return hooks;
}

void CheckItemButton::Repaint() const {
  RedrawWindow(button_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT CheckItemButton::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(button_, &paint);
      RECT client;
      GetClientRect(button_, &client);
      // The bitmap before the context: the context goes first and lets go of it.
      const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, std::max<LONG>(1, client.right),
                                                             std::max<LONG>(1, client.bottom)));
      {
        const MemoryDc buffer(CreateCompatibleDC(dc));
        const SelectedObject target(buffer.get(), bitmap.get());
        Paint(buffer.get());
        // The finished image is copied in one step, so the screen never shows a half-drawn button.
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
      }
      EndPaint(button_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased: Paint covers the whole client area, and a separate erase
      // would flicker.
      return 1;
    case WM_MOUSEMOVE:
      // The item is watched as a part of its group too, which asks for its leaving (once a
      // visit).
      if (!hot_) {
        hot_ = true;
        // The look changes with the pointer only for hot-tracked controls, so others skip the
        // repaint.
        if (model_.HotTracked())
          Repaint();
      }
      break;
    case WM_MOUSELEAVE:
      hot_ = false;
      if (model_.HotTracked())
        Repaint();
      break;
    case WM_GETOBJECT: {
      LRESULT answer = 0;
      if (accessible_.Answer(wParam, lParam, answer))
        return answer;
      break;
    }
    case WM_NCDESTROY: {
      // The handle is cleared before passing on, so the repaint check below and the destructor see
      // that the window is gone; the saved handle still routes this last message.
      HWND gone = button_;
      button_ = nullptr;
      return Hooks().Pass(gone, message, wParam, lParam);
    }
    default:
      break;
  }
  // OnFocus runs before the system's procedure sees the focus.
  if (message == WM_SETFOCUS && OnFocus)
    OnFocus();
  // The space bar toggles; a radio button that the keyboard moves to chooses itself.
  const bool key =
      (message == WM_KEYUP && wParam == VK_SPACE) ||
      (message == WM_SETFOCUS && radio_ && GetCapture() != button_ && GetKeyState(VK_LBUTTON) >= 0);
  // The outer value is restored rather than cleared, so a message nested inside a key, such as
  // BM_CLICK producing BN_CLICKED, leaves the flag correct for the caller.
  const bool outer = actingOnKey_;
  if (key)
    actingOnKey_ = true;
  const LRESULT result = Hooks().Pass(button_, message, wParam, lParam);
  actingOnKey_ = outer;
  // Redraws over whatever the system drew, unless the window was just destroyed.
  if (button_ != nullptr && RedrawsItself(message))
    Repaint();
  return result;
}

void CheckItemButton::Paint(HDC dc) const {
  RECT client;
  GetClientRect(button_, &client);
  const std::optional<ui::Color> background = model_.BackgroundColor();
  if (background)
    FillRect(dc, &client, context_.Brush(*background));
  else
    NativePeer::PaintBeneath(button_, dc);

  const bool enabled = IsWindowEnabled(button_) != FALSE;
  const bool checked = SendMessageW(button_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  const ui::Color surface = background.value_or(context_.FormBackground());
  const ui::Color text = model_.FontColor().value_or(ui::kBlack);
  // Lit needs all three: enabled, under the pointer and hot-tracked.
  const bool lit = enabled && hot_ && model_.HotTracked();
  const ui::Color frame = !enabled ? Blend(kFrameColor, surface)
                          : lit    ? kHotTrackColor
                                   : kFrameColor;
  const ui::Color mark = enabled ? kHighlightColor : Blend(kHighlightColor, surface);

  const DpiScale& scale = context_.Scale();
  const int side = scale.Px(kCheckBoxSize);
  // The box is centred vertically: a 20-pixel-high button with a 13-pixel box gives top 3.
  const int top = (client.bottom - side) / 2;
  RECT box{0, top, side, top + side};
  // A point of the box as the design places it, 13 pixels a side.
  const auto at = [&](int x, int y) {
    return POINT{box.left + scale.Px(x), box.top + scale.Px(y)};
  };
  {
    // A lit frame is drawn two scaled pixels thick, otherwise one.
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, scale.Px(lit ? 2 : 1), ToColorRef(frame)));
    // The surface brush stays selected through the mark; the frame's pen only for the box.
    const SelectedObject boxFill(dc, context_.Brush(surface));
    {
      const SelectedObject boxPen(dc, pen.get());
      if (radio_)
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
      else
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
    }
    if (checked) {
      if (radio_) {
        // Within boxFill's scope, which selects the brush it found back. The stock pen is left
        // selected: nothing deletes it.
        SelectObject(dc, context_.Brush(mark));
        SelectObject(dc, GetStockObject(NULL_PEN));
        Ellipse(dc, at(3, 3).x, at(3, 3).y, box.right - scale.Px(2), box.bottom - scale.Px(2));
      } else {
        // A tick, two pixels thick.
        const GdiObject<HPEN> tick(CreatePen(PS_SOLID, scale.Px(2), ToColorRef(mark)));
        const SelectedObject tickPen(dc, tick.get());
        // In the 13-pixel design the tick runs down from (3,6) to (5,9) and up to (10,3).
        const POINT points[] = {at(3, 6), at(5, 9), at(10, 3)};
        Polyline(dc, points, 3);
      }
    }
  }

  wchar_t caption[256] = {};
  // At most 255 characters of the caption are drawn; longer text is cut.
  GetWindowTextW(button_, caption, 256);
  RECT label{side + scale.Px(kTextGap), client.top, client.right, client.bottom};
  HFONT font = context_.Font(model_.FontSize());
  const SelectedObject selectedFont(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(enabled ? text : Blend(text, surface)));
  const LRESULT cues = SendMessageW(button_, WM_QUERYUISTATE, 0, 0);
  // Access-key underlines stay hidden until the window shows keyboard cues.
  const UINT prefix = (cues & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0;
  RECT measured = label;
  // The DT_CALCRECT pass only measures, giving the text's height and width for the focus
  // rectangle; the second pass draws, ending in an ellipsis when the text is too wide.
  DrawTextW(dc, caption, -1, &measured, DT_SINGLELINE | DT_VCENTER | DT_CALCRECT | prefix);
  DrawTextW(dc, caption, -1, &label, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | prefix);
  if (GetFocus() == button_ && (cues & UISF_HIDEFOCUS) == 0) {
    const int height = measured.bottom - measured.top;
    const int out = scale.Px(1);
    // The focus rectangle hugs the measured text one scaled pixel out, centred vertically and
    // never past the right edge.
    RECT focus{label.left - out, (client.bottom - height) / 2 - out,
               std::min<LONG>(measured.right + out, client.right),
               (client.bottom + height) / 2 + out};
    SetTextColor(dc, ToColorRef(text));
    DrawFocusRect(dc, &focus);
  }
}

// The button's own text is the item's caption as its model holds it.
AccessibleFacts CheckItemButton::AccessibleFactsOf(long element) const {
  (void)element;
  AccessibleFacts facts;
  facts.name = WindowText(button_);
  facts.role = radio_ ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
  facts.state = WindowState(button_);
  const bool checked = SendMessageW(button_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (checked)
    facts.state |= STATE_SYSTEM_CHECKED;
  // A radio button is only ever selected, while a check box offers the opposite of its current
  // state.
  facts.defaultAction = radio_ ? L"Select" : checked ? L"Uncheck" : L"Check";
  return facts;
}

// As a click: the button tells its parent, whose peer asks the model.
bool CheckItemButton::AccessibleAct(long element) {
  (void)element;
  // A disabled button does nothing, and the reader is told there was no action.
  if (!IsWindowEnabled(button_))
    return false;
  // BM_CLICK runs through Receive and the system's procedure, so the repaint and the BN_CLICKED to
  // the parent follow just as for a mouse click.
  SendMessageW(button_, BM_CLICK, 0, 0);
  return true;
}

LRESULT CALLBACK CheckItemButton::Proc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept {
  // Windows absent from the table go straight to their previous procedure.
  if (CheckItemButton* self = Hooks().OwnerOf(window))
    return self->Receive(message, wParam, lParam);
  return Hooks().Pass(window, message, wParam, lParam);
}

}  // namespace tamsendor::win32
