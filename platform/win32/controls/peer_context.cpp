/*
 * Holds what the peers of one form share: fonts cached by point size, brushes by colour, and the
 * hint tooltip. SetHint stores each hint. The tooltip window is made on the first call to Tooltip,
 * which RelayToHints makes for mouse messages, and it then takes every stored hint. ApplyHint
 * gives each hinted window a tool on the form keyed by its handle, plus a rectangle tool on its
 * parent while the window is visible and disabled.
 */
#include "platform/win32/controls/peer_context.h"

#include <commctrl.h>
#include <windowsx.h>

#include "platform/win32/controls/painting.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {

// The id of the parent's tool over a disabled window. The other tools' ids are window handles,
// which never have this bit.
UINT_PTR DisabledToolId(HWND tool) {
  // On 64 bits this sets the second-highest bit: handle 0x1234 becomes 0x4000000000001234.
  return reinterpret_cast<UINT_PTR>(tool) | (UINT_PTR{1} << (sizeof(UINT_PTR) * 8 - 2));
}

}  // namespace

COLORREF ToColorRef(ui::Color color) {
  return RGB(color.red, color.green, color.blue);
}

PeerContext::PeerContext(HWND form, ui::Color formBackground, const Artwork& artwork,
                         DpiScale scale)
    : form_(form), formBackground_(formBackground), artwork_(artwork), scale_(scale) {}

PeerContext::~PeerContext() {
  if (tooltip_ != nullptr)
    DestroyWindow(tooltip_);
}

void PeerContext::SetScale(DpiScale scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  // Fonts of the old scale move to oldFonts_ instead of being dropped, so no handle Font already
  // returned is released here.
  for (auto& [points, font] : fonts_)
    oldFonts_.push_back(std::move(font));
  fonts_.clear();
}

HFONT PeerContext::Font(int points) {
  // operator[] adds an empty entry for a new size; a failed CreateFontW leaves it empty, so the
  // next call tries again.
  auto& font = fonts_[points];
  if (!font.valid()) {
    font.reset(CreateFontW(scale_.FontHeight(points), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma"));
  }
  return font.get();
}

HBRUSH PeerContext::Brush(ui::Color color) {
  auto& brush = brushes_[ToColorRef(color)];
  if (!brush.valid())
    brush.reset(CreateSolidBrush(ToColorRef(color)));
  return brush.get();
}

void PeerContext::SetHint(HWND tool, const std::string& hint) {
  if (hint.empty())
    hints_.erase(tool);
  else
    hints_[tool] = hint;
  // Before the tooltip exists the hint is only stored; Tooltip applies it on creation.
  if (tooltip_ != nullptr)
    ApplyHint(tool, hint);
}

// The tooltip window is made when the pointer first comes over a window of the form, not with the
// form: a window fewer, and some 80 tools fewer to add, before the form can show.
HWND PeerContext::Tooltip() {
  if (tooltip_ != nullptr)
    return tooltip_;
  // TTS_NOPREFIX shows ampersands in hints as written; TTS_ALWAYSTIP shows tips whether or not the
  // form is active.
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, form_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (tooltip_ == nullptr)
    return nullptr;
  for (auto at = hints_.begin(); at != hints_.end();) {
    // A window that has gone since its hint was set takes its hint with it.
    if (IsWindow(at->first) == FALSE) {
      at = hints_.erase(at);
      continue;
    }
    ApplyHint(at->first, at->second);
    ++at;
  }
  return tooltip_;
}

void PeerContext::ApplyHint(HWND tool, const std::string& hint) {
  std::wstring text = Widen(hint);
  // The size without lpReserved works with both the old and the new common controls.
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = TTF_IDISHWND;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = text.data();
  const bool known = tools_.count(tool) != 0;
  if (hint.empty()) {
    if (known)
      SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    tools_.erase(tool);
  } else if (known) {
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
  } else if (SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
    tools_.insert(tool);
  }

  TOOLINFOW overParent{};
  overParent.cbSize = TTTOOLINFOW_V2_SIZE;
  overParent.uFlags = 0;
  overParent.hwnd = GetParent(tool);
  overParent.uId = DisabledToolId(tool);
  overParent.lpszText = text.data();
  // The parent's tool is always removed and made anew, so its rectangle follows the window's
  // current place.
  if (disabledTools_.erase(tool) != 0)
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&overParent));
  const bool shown = (GetWindowLongPtrW(tool, GWL_STYLE) & WS_VISIBLE) != 0;
  // A disabled window receives no mouse input, so only a visible, disabled window with a parent
  // gets a tip hung on the parent's surface beneath it.
  if (hint.empty() || IsWindowEnabled(tool) || !shown || overParent.hwnd == nullptr)
    return;
  GetWindowRect(tool, &overParent.rect);
  // Screen coordinates become the parent's client coordinates, which a tool without TTF_IDISHWND
  // uses for its rectangle.
  MapWindowPoints(nullptr, overParent.hwnd, reinterpret_cast<POINT*>(&overParent.rect), 2);
  if (SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&overParent)))
    disabledTools_.insert(tool);
}

void PeerContext::RelayToHints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // With no hints, no tooltip is ever made for the form.
  if (hints_.empty())
    return;
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
      const DWORD at = GetMessagePos();
      // TTM_RELAYEVENT takes a full MSG; its point is the message's screen position, not lParam's
      // client coordinates.
      MSG relayed{window,
                  message,
                  wParam,
                  lParam,
                  static_cast<DWORD>(GetMessageTime()),
                  {GET_X_LPARAM(at), GET_Y_LPARAM(at)}};
      if (HWND tooltip = Tooltip())
        SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
      break;
    }
    default:
      break;
  }
}

}  // namespace tamsendor::win32
