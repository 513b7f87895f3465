/*
 * Shows a ui::CheckList model in the system's owner-drawn list box, with a check box painted
 * before each row's caption. ReflectOwn refills the rows or repaints when the model reports a
 * change. HandleMessage turns clicks and the space bar into toggle requests to the model, which
 * reports back through ReflectOwn. HandleFromParent answers the parent's colour and draw requests,
 * and DrawRow paints each row from the model's state. The accessible methods number the items from
 * 1 and report each one as a check button.
 */
#include "platform/win32/controls/check_list_peer.h"

#include "platform/win32/controls/painting.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {
// In design pixels; the caption starts twice this far after the box, so at 144 DPI the box starts
// 3 pixels in and the text 6 pixels past the box.
constexpr int kBoxMargin = 2;
}  // namespace

CheckListPeer::CheckListPeer(ui::CheckList& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), list_(model) {
  // No integral height: the list keeps the height of its design even when the last row is cut.
  CreateNative(L"LISTBOX",
               LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                   WS_VSCROLL | WS_BORDER | WS_TABSTOP,
               0, parent);
}

void CheckListPeer::ReflectOwn(ui::Property changed) {
  switch (changed) {
    case ui::Property::Items:
      // Redraw stays off while the rows are rebuilt, so the box does not paint after each added
      // string; turning it back on does not repaint, hence the Invalidate.
      SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
      SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
      // The wide string from Widen lives until the end of the full expression, so the pointer
      // stays valid for the whole SendMessageW.
      for (const auto& item : list_.Items())
        SendMessageW(Handle(), LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Widen(item.caption).c_str()));
      // With fixed owner-drawn rows, the height set for index 0 is the height of every row.
      SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, Context().Scale().Px(list_.ItemHeight()));
      SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
      Invalidate();
      break;
    case ui::Property::Font:
      SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, Context().Scale().Px(list_.ItemHeight()));
      break;
    // DrawRow reads the item states and colours from the model, so a repaint is enough.
    case ui::Property::ItemState:
    case ui::Property::Colors:
      Invalidate();
      break;
    default:
      break;
  }
}

bool CheckListPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {  // the second click of a quick pair comes as a double click
      // The low word is the nearest row and the high word is nonzero when the point lies outside
      // the rows, so a click below the last row toggles nothing.
      const LRESULT hit = SendMessageW(Handle(), LB_ITEMFROMPOINT, 0, lParam);
      if (HIWORD(hit) == 0)  // on a row, not below the last one
        list_.HandleItemToggle(LOWORD(hit));
      return false;  // the list box still moves its selection and takes the focus
    }
    case WM_KEYDOWN:
      if (wParam != VK_SPACE)
        return false;
      {
        // An empty list gives -1 here and no toggle is asked for.
        const LRESULT caret = SendMessageW(Handle(), LB_GETCARETINDEX, 0, 0);
        if (caret >= 0)
          list_.HandleItemToggle(static_cast<std::size_t>(caret));
      }
      // The space is taken here, so the list box never sees it.
      result = 0;
      return true;
    default:
      return false;
  }
}

bool CheckListPeer::HandleFromParent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_CTLCOLORLISTBOX) {
    // The model's background, white when it sets none, is the brush returned to the list box.
    result = reinterpret_cast<LRESULT>(ColorText(reinterpret_cast<HDC>(wParam), Handle(),
                                                 list_.BackgroundColor().value_or(ui::kWhite)));
    return true;
  }
  if (message == WM_DRAWITEM) {
    DrawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    result = TRUE;
    return true;
  }
  return false;
}

void CheckListPeer::DrawRow(const DRAWITEMSTRUCT& row) {
  HDC dc = row.hDC;
  const RECT& area = row.rcItem;
  // A selected row gets the system highlight and any other row gets the model's background.
  const bool selected = (row.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &area,
           selected ? GetSysColorBrush(COLOR_HIGHLIGHT)
                    : Context().Brush(list_.BackgroundColor().value_or(ui::kWhite)));
  // An empty list that has the focus is asked to draw a row that does not exist.
  if (row.itemID < list_.ItemCount()) {
    // A row is greyed when the whole list or just its own item is disabled.
    const bool enabled = list_.Enabled() && list_.ItemEnabled(row.itemID);
    const DpiScale& scale = Context().Scale();
    const int side = scale.Px(kCheckBoxSize);
    // Centred with integer division: a row from 20 to 40 with a side of 12 gives a top of 24.
    const int top = (area.top + area.bottom - side) / 2;
    RECT box{area.left + scale.Px(kBoxMargin), top, area.left + scale.Px(kBoxMargin) + side,
             top + side};
    DrawFrameControl(dc, &box, DFC_BUTTON,
                     DFCS_BUTTONCHECK | DFCS_FLAT |
                         (list_.ItemChecked(row.itemID) ? DFCS_CHECKED : 0) |
                         (enabled ? 0 : DFCS_INACTIVE));
    RECT text = area;
    text.left = box.right + scale.Px(2 * kBoxMargin);
    // Disabled comes first, so a selected disabled row shows silver on the highlight.
    const ui::Color ink = !enabled   ? ui::kSilver
                          : selected ? ui::kWhite
                                     : list_.FontColor().value_or(ui::kBlack);
    DrawCaption(dc, text, list_.Items()[row.itemID].caption, Context().Font(list_.FontSize()), ink,
                DT_SINGLELINE | DT_VCENTER);
  }
  // Drawn even for the missing row of an empty list, so the focus stays visible.
  if ((row.itemState & ODS_FOCUS) != 0)
    DrawFocusRect(dc, &area);
}

long CheckListPeer::AccessibleElementCount() const {
  return static_cast<long>(list_.ItemCount());
}

AccessibleFacts CheckListPeer::AccessibleFactsOf(long element) const {
  AccessibleFacts facts = NativePeer::AccessibleFactsOf(element);
  // Element 0 and numbers past the last item keep the list's own facts.
  if (element <= 0 || element > AccessibleElementCount())
    return facts;
  const std::size_t index = static_cast<std::size_t>(element - 1);
  const ui::CheckItems::Item& item = list_.Items()[index];
  facts.name = Widen(item.caption);
  facts.description.clear();
  facts.role = ROLE_SYSTEM_CHECKBUTTON;
  // Of the list's state bits, only unavailable and invisible carry over to the item.
  facts.state &= STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE;
  if (!item.enabled)
    facts.state |= STATE_SYSTEM_UNAVAILABLE;
  if (item.checked)
    facts.state |= STATE_SYSTEM_CHECKED;
  if (GetFocus() == Handle() && SendMessageW(Handle(), LB_GETCARETINDEX, 0, 0) == element - 1)
    facts.state |= STATE_SYSTEM_FOCUSED;
  // The rectangle is in the list box's client coordinates.
  SendMessageW(Handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&facts.place));
  facts.defaultAction = item.checked ? L"Uncheck" : L"Check";
  return facts;
}

// As a click on the item's box.
bool CheckListPeer::AccessibleAct(long element) {
  if (element <= 0 || element > AccessibleElementCount())
    return false;
  // Reports true once the request is made, whatever the model then does.
  list_.HandleItemToggle(static_cast<std::size_t>(element - 1));
  return true;
}

}  // namespace tamsendor::win32
