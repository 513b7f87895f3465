#include "platform/win32/controls/combo_box_peer.h"

#include "platform/win32/controls/painting.h"
#include "platform/win32/device_context_scopes.h"
#include "platform/win32/controls/window_text.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {

// The window of a drop-down combo box includes its open list.
constexpr int kListHeight = 160;

}  // namespace

ComboBoxPeer::ComboBoxPeer(ui::ComboBox& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), box_(model) {
  // A list-only box has no text field that could take what its items do not offer.
  const DWORD style = model.TakesTypedText() ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
  CreateNative(L"COMBOBOX", style | WS_VSCROLL | WS_TABSTOP, 0, parent);
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof(parts);
  if (GetComboBoxInfo(Handle(), &parts) && parts.hwndItem != nullptr && parts.hwndItem != Handle())
    WatchForLeave(parts.hwndItem);
}

void ComboBoxPeer::ReflectOwn(ui::Property changed) {
  // While the user types, the field already shows the truth; choosing no item would wipe it.
  if (typing_ && (changed == ui::Property::ItemIndex || changed == ui::Property::Text))
    return;
  switch (changed) {
    case ui::Property::Bounds: {
      const RECT at = PixelBounds();
      SetWindowPos(Handle(), nullptr, at.left, at.top, at.right - at.left,
                   at.bottom - at.top + Context().Scale().Px(kListHeight),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case ui::Property::Items:
      SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
      for (const std::string& item : box_.Items())
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
      [[fallthrough]];
    case ui::Property::ItemIndex:
      SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(box_.ItemIndex()), 0);
      [[fallthrough]];
    case ui::Property::Text:
      if (Narrow(WindowText(Handle())) != box_.Text())
        SetWindowTextW(Handle(), Widen(box_.Text()).c_str());
      HideSelectionUnlessFocused();
      break;
    default:
      break;
  }
}

void ComboBoxPeer::HideSelectionUnlessFocused() {
  // The box selects the text it puts into its field, and the field showed that selection also
  // without the focus: two boxes looked focused beside the one that was.
  if (!box_.TakesTypedText())
    return;
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof(parts);
  if (!GetComboBoxInfo(Handle(), &parts) || GetFocus() == parts.hwndItem)
    return;
  SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0xFFFF, 0));  // a start of -1: none
}

bool ComboBoxPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // The text field and the list ask the combo box itself for their colours.
      result = reinterpret_cast<LRESULT>(ColorText(reinterpret_cast<HDC>(wParam), Handle(),
                                                   box_.BackgroundColor().value_or(ui::kWhite)));
      return true;
    case WM_PAINT:
      if (!box_.BackgroundColor())
        return false;  // the system's look
      {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        PaintClosed(dc);
        EndPaint(Handle(), &paint);
      }
      return true;
    case WM_PRINTCLIENT:
      if (!box_.BackgroundColor())
        return false;
      PaintClosed(reinterpret_cast<HDC>(wParam));
      return true;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      hot_ = message == WM_MOUSEMOVE;
      [[fallthrough]];
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case CB_SETCURSEL:
    case CB_SHOWDROPDOWN:
      // The system's box draws itself at once after these, outside WM_PAINT and in its own
      // look; ours follows when the queue is empty.
      if (box_.BackgroundColor())
        InvalidateRect(Handle(), nullptr, FALSE);
      return false;
    default:
      return false;
  }
}

void ComboBoxPeer::PaintClosed(HDC dc) {
  RECT client;
  GetClientRect(Handle(), &client);
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof(parts);
  if (!GetComboBoxInfo(Handle(), &parts))
    return;
  const ui::Color face = box_.BackgroundColor().value_or(ui::kWhite);
  const bool enabled = IsWindowEnabled(Handle()) != FALSE;
  const ui::Color text = enabled ? box_.FontColor().value_or(ui::kBlack)
                                 : Blend(box_.FontColor().value_or(ui::kBlack), face);
  const SavedDcState saved(dc);
  // The text field of a box that takes typed text paints itself.
  const bool field = parts.hwndItem != nullptr && parts.hwndItem != Handle();
  if (field)
    ExcludeClipRect(dc, parts.rcItem.left, parts.rcItem.top, parts.rcItem.right,
                    parts.rcItem.bottom);
  FillRect(dc, &client, Context().Brush(face));
  const ui::Color frame = !enabled ? Blend(kFrameColor, face) : hot_ ? kHotTrackColor : kFrameColor;
  FrameRect(dc, &client, Context().Brush(frame));

  // The button's mark: a small triangle pointing down.
  const RECT& button = parts.rcButton;
  const int middleX = (button.left + button.right) / 2;
  const int middleY = (button.top + button.bottom) / 2;
  const DpiScale& scale = Context().Scale();
  const POINT arrow[] = {{middleX - scale.Px(4), middleY - scale.Px(2)},
                         {middleX + scale.Px(4), middleY - scale.Px(2)},
                         {middleX, middleY + scale.Px(2)}};
  const SelectedObject pen(dc, GetStockObject(NULL_PEN));
  const SelectedObject brush(dc, Context().Brush(text));
  Polygon(dc, arrow, 3);

  if (field)
    return;
  // The chosen item, in the selection's colours while the box has the focus, as a system box
  // shows it: the one box that has it.
  const RECT& chosen = parts.rcItem;
  const bool focused = GetFocus() == Handle() && (parts.stateButton & STATE_SYSTEM_PRESSED) == 0;
  if (focused)
    FillRect(dc, &chosen, GetSysColorBrush(COLOR_HIGHLIGHT));
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  const SelectedObject selectedFont(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ToColorRef(text));
  RECT label{chosen.left + scale.Px(2), chosen.top, chosen.right, chosen.bottom};
  const std::wstring shown = Widen(box_.Text());
  DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &label,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

bool ComboBoxPeer::HandleFromParent(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  // A list-only box asks for its field's colours as a list box.
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORLISTBOX) {
    result = reinterpret_cast<LRESULT>(ColorText(reinterpret_cast<HDC>(wParam), Handle(),
                                                 box_.BackgroundColor().value_or(ui::kWhite)));
    return true;
  }
  if (message != WM_COMMAND || Reflecting())
    return false;
  result = 0;
  switch (HIWORD(wParam)) {
    case CBN_SELCHANGE:
      box_.HandleSelect(static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)));
      return true;
    case CBN_KILLFOCUS:
      HideSelectionUnlessFocused();
      return false;
    case CBN_EDITCHANGE:
      typing_ = true;
      box_.HandleTyped(Narrow(WindowText(Handle())));
      typing_ = false;
      return true;
    default:
      return false;
  }
}

// The choice shown (or the text typed) is the box's value.
AccessibleFacts ComboBoxPeer::AccessibleFactsOf(long element) const {
  AccessibleFacts facts = NativePeer::AccessibleFactsOf(element);
  facts.value = Widen(box_.Text());
  return facts;
}

}  // namespace tamsendor::win32
