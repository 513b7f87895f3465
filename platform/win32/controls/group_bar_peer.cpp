/*
 * Paints a group bar into one pane and turns pointer, keyboard and accessibility requests into
 * clicks on the bar's groups and items. ShownRows is the one layout source: RowAt, the keyboard
 * focus, painting and the accessible elements all walk the same list. That list holds a caption
 * row for each group and item rows only under the open group, measured in design lengths that
 * DpiScale turns into pixels. Between messages the peer keeps the pointer's last height (hotY_)
 * and the keyboard's row index (focusRow_). focusRow_ is clamped wherever it is used, because the
 * list shrinks when a group closes. Accessible element numbers are row indexes plus one, so
 * element 0 stays the pane itself.
 */
#include "platform/win32/controls/group_bar_peer.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/win32/controls/painting.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {
// Fill of each group's caption band, drawn behind its caption text and its plus or minus sign.
constexpr ui::Color kCaptionBand{24, 24, 28};
// The open page's mark: a bar beside its item.
constexpr int kMarkLeft = 8;
// In design lengths the mark spans x 8 to 11 and stands 4 in from the top and bottom of its
// 20-high item row.
constexpr int kMarkWidth = 3;
}  // namespace

GroupBarPeer::GroupBarPeer(ui::GroupBar& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), bar_(model) {
  // The pane is made without a tab stop; AcceptFocus then marks the peer as focusable, adds
  // WS_GROUP and applies the model's TabStop.
  CreatePane(0, parent);
  AcceptFocus();
}

// Only groups still pointing at this peer are detached, so a group that was given another peer
// keeps it.
GroupBarPeer::~GroupBarPeer() {
  for (ui::BarGroup* group : bar_.Groups())
    if (group->Peer() == this)
      group->AttachPeer(nullptr);
}

// From now on the group's changes reach this peer; the repaint shows the rows the group adds.
void GroupBarPeer::AddGroup(ui::BarGroup& group) {
  group.AttachPeer(this);
  Invalidate();
}

// Walks the groups in order, advancing 24 per caption and 20 per item. Example: group 0 open with
// 3 items, then group 1: caption 0 at 0, items at 24, 44 and 64, caption 1 at 84.
std::vector<std::pair<GroupBarPeer::Row, int>> GroupBarPeer::ShownRows() const {
  std::vector<std::pair<Row, int>> rows;
  int top = 0;
  const auto& groups = bar_.Groups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    rows.push_back({Row{static_cast<int>(g), std::nullopt}, top});
    top += kCaptionHeight;
    // A closed group adds its caption row only.
    if (static_cast<int>(g) != bar_.OpenGroupIndex())
      continue;
    for (std::size_t i = 0; i < groups[g]->ItemCount(); ++i) {
      rows.push_back({Row{static_cast<int>(g), i}, top});
      top += kItemHeight;
    }
  }
  return rows;
}

// The heights used here match the advances in ShownRows, so the rows tile from 0 without gaps.
// Example: y = 30 falls in 24..44, the first item of an open first group. A negative y or one
// below the last row gives no row.
std::optional<GroupBarPeer::Row> GroupBarPeer::RowAt(int y) const {
  for (const auto& [row, top] : ShownRows()) {
    const int height = row.item ? kItemHeight : kCaptionHeight;
    if (y >= top && y < top + height)
      return row;
  }
  return std::nullopt;
}

void GroupBarPeer::ActivateRow(const Row& row) {
  if (row.item)
    bar_.HandleItemClick(row.group, *row.item);
  else
    bar_.HandleCaptionClick(row.group);
}

// Every property but Visible and Bounds repaints the bar.
void GroupBarPeer::ReflectOwn(ui::Property changed) {
  if (changed != ui::Property::Visible && changed != ui::Property::Bounds)
    Invalidate();
  // A group's marked item (the open page) moved: its row is the selected one now.
  if (changed == ui::Property::ItemIndex)
    TellMarkedRow();
}

// Child ids are row index plus one, as in AccessibleFactsOf. Only rows in ShownRows are checked,
// so only a marked item of the open group is announced.
void GroupBarPeer::TellMarkedRow() const {
  const auto rows = ShownRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i].first;
    if (row.item && bar_.Groups()[static_cast<std::size_t>(row.group)]->MarkedItem() == row.item)
      NotifyWinEvent(EVENT_OBJECT_SELECTION, Handle(), OBJID_CLIENT, static_cast<LONG>(i + 1));
  }
}

bool GroupBarPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    // The rows under the old and the new height are compared, so moving inside one row does not
    // repaint.
    case WM_MOUSEMOVE: {
      const auto before = hotY_ ? RowAt(*hotY_) : std::nullopt;
      // Kept in design lengths, so it compares directly with the row tops.
      hotY_ = Context().Scale().Design(GET_Y_LPARAM(lParam));
      const auto now = RowAt(*hotY_);
      const bool same = before.has_value() == now.has_value() &&
                        (!now || (before->group == now->group && before->item == now->item));
      if (!same)
        Invalidate();
      return true;
    }
    // Arrives because WantsPointerLeave asks for it; clearing hotY_ unlights the item.
    case WM_MOUSELEAVE:
      hotY_.reset();
      Invalidate();
      return true;
    // This message carries no position, so the pointer is read and mapped to the pane. Outside a
    // row or the client area, false lets the common handling pick the cursor.
    case WM_SETCURSOR: {
      POINT at;
      GetCursorPos(&at);
      ScreenToClient(Handle(), &at);
      if (LOWORD(lParam) != HTCLIENT || !RowAt(Context().Scale().Design(at.y)))
        return false;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      result = TRUE;
      return true;
    }
    // A row acts on the button's release, not its press.
    case WM_LBUTTONUP: {
      const auto row = RowAt(Context().Scale().Design(GET_Y_LPARAM(lParam)));
      if (row)
        ActivateRow(*row);
      return true;
    }
    case WM_GETDLGCODE: {
      // The arrow keys move between the rows; Enter opens a group or an item, as a click does.
      result = DLGC_WANTARROWS | (AsksAboutEnter(lParam) ? DLGC_WANTMESSAGE : 0);
      return true;
    }
    case WM_KEYDOWN: {
      const auto rows = ShownRows();
      if (rows.empty())
        return false;
      // Rows may have vanished since focusRow_ was set; it is clamped to the last row first.
      focusRow_ = std::min(focusRow_, rows.size() - 1);
      if (wParam == VK_UP || wParam == VK_LEFT) {
        // Wraps round: up from the first row goes to the last.
        focusRow_ = focusRow_ == 0 ? rows.size() - 1 : focusRow_ - 1;
      } else if (wParam == VK_DOWN || wParam == VK_RIGHT) {
        focusRow_ = (focusRow_ + 1) % rows.size();
      } else if (wParam == VK_RETURN || wParam == VK_SPACE) {
        // The chosen row is kept by value so it can be found again in the new list after the click
        // changes it. If it is no longer shown, focusRow_ keeps its index and is clamped on use.
        const Row chosen = rows[focusRow_].first;
        ActivateRow(chosen);
        // Opening or closing a group moves the rows below it; the focus stays on the same row.
        const auto now = ShownRows();
        for (std::size_t i = 0; i < now.size(); ++i)
          if (now[i].first.group == chosen.group && now[i].first.item == chosen.item)
            focusRow_ = i;
      } else {
        // Other keys go to the default handling unchanged.
        return false;
      }
      Invalidate();
      TellFocusedRow();
      return true;
    }
    // Repaints to show the focus mark and announces the row, then returns false so the default
    // handling still runs.
    case WM_SETFOCUS:
      Invalidate();
      TellFocusedRow();
      return false;
    case WM_KILLFOCUS:
      Invalidate();
      return false;
    default:
      return false;
  }
}

// The focus moves between the rows inside one window; a screen reader hears of it from here.
void GroupBarPeer::TellFocusedRow() const {
  // With no rows there is no row to announce.
  const std::size_t rows = ShownRows().size();
  if (rows == 0)
    return;
  NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT,
                 static_cast<LONG>(std::min(focusRow_, rows - 1) + 1));
}

long GroupBarPeer::AccessibleElementCount() const {
  return static_cast<long>(ShownRows().size());
}

// Elements 1 to n are rows; 0 and any number out of range get the bar's own facts unchanged.
AccessibleFacts GroupBarPeer::AccessibleFactsOf(long element) const {
  AccessibleFacts facts = NativePeer::AccessibleFactsOf(element);
  const auto rows = ShownRows();
  if (element <= 0 || element > static_cast<long>(rows.size()))
    return facts;
  const std::size_t index = static_cast<std::size_t>(element - 1);
  const auto& [row, top] = rows[index];
  const ui::BarGroup& group = *bar_.Groups()[static_cast<std::size_t>(row.group)];
  RECT client;
  GetClientRect(Handle(), &client);
  const DpiScale& scale = Context().Scale();
  // Client coordinates: the full client width, and the row's design top and bottom scaled to
  // pixels.
  facts.place = {client.left, scale.Px(top), client.right,
                 scale.Px(top + (row.item ? kItemHeight : kCaptionHeight))};
  facts.description.clear();
  // The bar's own states (disabled, hidden) hold for its rows; the focus is on one row.
  facts.state &= STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE;
  if (!group.Enabled())
    facts.state |= STATE_SYSTEM_UNAVAILABLE;
  // The same clamp as in painting, so the reported focus matches the drawn mark.
  if (GetFocus() == Handle() && index == std::min(focusRow_, rows.size() - 1))
    facts.state |= STATE_SYSTEM_FOCUSED;
  if (!row.item) {
    const bool open = row.group == bar_.OpenGroupIndex();
    facts.name = Widen(group.Caption());
    facts.role = ROLE_SYSTEM_PUSHBUTTON;
    facts.state |= open ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    facts.defaultAction = open ? L"Collapse" : L"Expand";
    return facts;
  }
  const ui::BarGroup::Item& item = group.ItemAt(*row.item);
  facts.name = Widen(item.caption);
  facts.role = ROLE_SYSTEM_PAGETAB;
  facts.state |= STATE_SYSTEM_SELECTABLE;
  // An item is selected only when it is its group's marked item, the open page.
  if (group.MarkedItem() == *row.item)
    facts.state |= STATE_SYSTEM_SELECTED;
  facts.defaultAction = L"Switch";
  return facts;
}

// Acting on an element is the same as clicking its row.
bool GroupBarPeer::AccessibleAct(long element) {
  const auto rows = ShownRows();
  if (element <= 0 || element > static_cast<long>(rows.size()))
    return false;
  ActivateRow(rows[static_cast<std::size_t>(element - 1)].first);
  return true;
}

void GroupBarPeer::Paint(HDC dc, const RECT& pixels) {
  FillRect(dc, &pixels, Context().Brush(bar_.BackgroundColor().value_or(ui::kBlack)));
  // The rows are placed in the design's lengths and each rectangle scaled once.
  const DpiScale& scale = Context().Scale();
  // The client rectangle is taken in design lengths, so the tops computed below line up with
  // ShownRows.
  const RECT client = scale.Design(pixels);
  HFONT font = Context().Font(bar_.FontSize());
  const auto hot = hotY_ ? RowAt(*hotY_) : std::nullopt;
  int top = 0;
  const auto& groups = bar_.Groups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const ui::BarGroup& group = *groups[g];
    const bool open = static_cast<int>(g) == bar_.OpenGroupIndex();
    // The band is 2 shorter than the caption row, leaving a line of the bar's background between
    // groups.
    const RECT band{client.left, top, client.right, top + kCaptionHeight - 2};
    const RECT bandPixels = scale.Px(band);
    FillRect(dc, &bandPixels, Context().Brush(kCaptionBand));
    // Caption text runs from 8 in to 18 before the right edge; the 14 after it hold the plus or
    // minus sign.
    DrawCaption(dc, scale.Px(RECT{band.left + 8, band.top, band.right - 18, band.bottom}),
                group.Caption(), font, group.FontColor().value_or(ui::kWhite),
                DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    DrawCaption(dc, scale.Px(RECT{band.right - 18, band.top, band.right - 4, band.bottom}),
                open ? "-" : "+", font, group.FontColor().value_or(ui::kWhite),
                DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    top += kCaptionHeight;
    if (!open)
      continue;
    for (std::size_t i = 0; i < group.ItemCount(); ++i) {
      // Item text starts 16 in, leaving room for the mark at 8 to 11.
      const RECT item = scale.Px(RECT{client.left + 16, top, client.right - 4, top + kItemHeight});
      const bool lit = hot && hot->group == static_cast<int>(g) && hot->item == i;
      const bool marked = group.MarkedItem() == i;
      if (marked) {
        const RECT mark =
            scale.Px(RECT{client.left + kMarkLeft, top + 4, client.left + kMarkLeft + kMarkWidth,
                          top + kItemHeight - 4});
        FillRect(dc, &mark, Context().Brush(kHighlightColor));
      }
      // The lit item's colour wins over the marked item's white, which wins over the bar's font
      // colour or silver.
      DrawCaption(dc, item, group.ItemAt(i).caption, font,
                  lit      ? kHotTrackColor
                  : marked ? ui::kWhite
                           : bar_.FontColor().value_or(ui::kSilver),
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
      top += kItemHeight;
    }
  }
  // The focus mark is drawn last, over the rows. On a caption it leaves out the 2-line gap below
  // the band.
  const auto rows = ShownRows();
  if (GetFocus() == Handle() && !rows.empty()) {
    const auto& [row, rowTop] = rows[std::min(focusRow_, rows.size() - 1)];
    const RECT focus = scale.Px(RECT{client.left + 2, rowTop, client.right - 2,
                                     rowTop + (row.item ? kItemHeight : kCaptionHeight - 2)});
    DrawFocusMark(dc, focus, scale.Px(1));
  }
}

}  // namespace tamsendor::win32
