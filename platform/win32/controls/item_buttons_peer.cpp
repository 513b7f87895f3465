/*
 * Hosts one system button per item caption inside a painted group frame, and passes the buttons'
 * clicks and colour requests back through the derived class. RebuildItems makes the buttons and
 * their CheckItemButton looks in the same order, so an index into items_ is also an index into
 * looks_. Arrange then places the buttons by the column count the derived class gives. Only the
 * first button gets the group's tab stop, and the stop moves to whichever item last took the
 * focus.
 */
#include "platform/win32/controls/item_buttons_peer.h"

#include <algorithm>

#include "platform/win32/controls/check_box_peer.h"
#include "platform/win32/controls/painting.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {
// Design lengths: the caption band above the items, the inner margin, and the largest row pitch.
constexpr int kCaptionSpace = 16;
constexpr int kMargin = 8;
constexpr int kMaxRowPitch = 24;
}  // namespace

ItemButtonsPeer::ItemButtonsPeer(ui::Control& model, PeerContext& context, HWND parent,
                                 DWORD buttonStyle)
    : NativePeer(model, context), buttonStyle_(buttonStyle) {
  CreatePane(WS_EX_CONTROLPARENT, parent);
}

void ItemButtonsPeer::RebuildItems(const std::vector<std::string>& captions) {
  // The looks are dropped before the buttons they were made for are destroyed.
  looks_.clear();
  // An old index would point into the new list.
  focused_.reset();
  for (HWND item : items_)
    DestroyWindow(item);
  items_.clear();
  // One tab stop for the group; the arrow keys move between its items.
  DWORD first = WS_GROUP | WS_TABSTOP;
  for (const std::string& caption : captions) {
    HWND item = CreateWindowExW(0, L"BUTTON", Widen(caption).c_str(),
                                WS_CHILD | WS_VISIBLE | first | buttonStyle_, 0, 0, 0, 0, Handle(),
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    // Only the first button got WS_GROUP and WS_TABSTOP.
    first = 0;
    UseClassicLook(item);
    SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Context().Font(Model().FontSize())),
                 FALSE);
    // Watching each button lets pointer moves and leaves over it reach this control's model.
    WatchForLeave(item);
    items_.push_back(item);
    looks_.push_back(std::make_unique<CheckItemButton>(item, Model(), Context(),
                                                       buttonStyle_ == BS_RADIOBUTTON));
    // The group's tab stop follows the focus, so Tab comes back to the item the user left.
    looks_.back()->OnFocus = [this, index = items_.size() - 1] {
      focused_ = index;
      SetTabStopItem(index);
    };
  }
  Arrange();
}

// Items fill the area below the caption column by column, evenly spaced (at most a row pitch of
// 24 pixels, so a group can hold other controls below its items), as the design tools lay out
// such groups. The last column reaches to the frame, so a lone item's text is not cut.
void ItemButtonsPeer::Arrange() {
  if (items_.empty())
    return;
  RECT pixels;
  GetClientRect(Handle(), &pixels);
  // Arranged in the design's lengths, each item's edges scaled once.
  const DpiScale& scale = Context().Scale();
  const RECT client = scale.Design(pixels);
  // At least one column, so the divisions below never divide by zero.
  const int columns = std::max(1, ColumnCount());
  const int count = static_cast<int>(items_.size());
  // Rows round up. Example: 5 items in 2 columns give 3 rows; items 0 to 2 fill column 0 and items
  // 3 and 4 fill column 1.
  const int rows = (count + columns - 1) / columns;
  const int width = static_cast<int>(client.right - 2 * kMargin) / columns;
  // Example: a client 120 high with 3 rows gives (120 - 16 - 4) / 3 = 33, clamped to 24.
  const int height =
      std::clamp<int>((client.bottom - kCaptionSpace - kMargin / 2) / rows, 1, kMaxRowPitch);
  // Can be below columns - 1: 4 items in 3 columns give 2 rows and a last used column of 1, which
  // then stretches to the frame.
  const int lastColumn = (count - 1) / rows;
  for (int i = 0; i < count; ++i) {
    const int column = i / rows;
    const int row = i % rows;
    const int left = kMargin + column * width;
    const int itemWidth =
        column == lastColumn ? std::max<int>(width, client.right - kMargin - left) : width;
    // A button is never taller than 17, even when the pitch is larger.
    const RECT item = scale.Px(RECT{left, kCaptionSpace + row * height, left + itemWidth,
                                    kCaptionSpace + row * height + std::min(height, 17)});
    SetWindowPos(items_[static_cast<std::size_t>(i)], nullptr, item.left, item.top,
                 item.right - item.left, item.bottom - item.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void ItemButtonsPeer::SetItemState(std::size_t index, bool checked, bool enabled) {
  if (index >= items_.size())
    return;
  SendMessageW(items_[index], BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  // An item stays enabled only while the whole control is.
  EnableWindow(items_[index], enabled && Model().Enabled());
}

void ItemButtonsPeer::SetTabStopItem(std::size_t index) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const LONG_PTR style = GetWindowLongPtrW(items_[i], GWL_STYLE);
    // Exactly the item at index keeps WS_TABSTOP; an index past the end clears it from all.
    SetWindowLongPtrW(items_[i], GWL_STYLE, i == index ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
}

std::optional<std::size_t> ItemButtonsPeer::FocusedItem() const {
  // A stale index or a disabled item gives no item.
  if (!focused_ || *focused_ >= items_.size() || !IsWindowEnabled(items_[*focused_]))
    return std::nullopt;
  return focused_;
}

void ItemButtonsPeer::ReflectOwn(ui::Property changed) {
  if (changed == ui::Property::Bounds)
    Arrange();
  if (changed == ui::Property::Colors || changed == ui::Property::Font)
    for (const auto& look : looks_)
      look->Repaint();
}

bool ItemButtonsPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // For the colour messages and WM_COMMAND, lParam is the sending button; a message from no item
  // is left to others.
  HWND from = reinterpret_cast<HWND>(lParam);
  const auto item = std::find(items_.begin(), items_.end(), from);
  if (item == items_.end())
    return false;
  if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
    result = reinterpret_cast<LRESULT>(
        ColorText(reinterpret_cast<HDC>(wParam), from, Model().BackgroundColor()));
    return true;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    const auto index = static_cast<std::size_t>(item - items_.begin());
    // The look tells whether the click came from a key.
    ItemClicked(index, looks_[index]->ActingOnKey());
    result = 0;
    return true;
  }
  return false;
}

void ItemButtonsPeer::Paint(HDC dc, const RECT& client) {
  // With no background colour, what lies beneath is painted, so the group looks transparent.
  if (Model().BackgroundColor())
    FillRect(dc, &client, Context().Brush(*Model().BackgroundColor()));
  else
    PaintBehind(dc);
  DrawGroupFrame(dc, client, Model().Caption(), Context().Font(Model().FontSize()), kFrameColor,
                 Model().FontColor().value_or(ui::kBlack), Context().Scale());
}

// Each button redraws at once; the invalidate repaints the frame's caption in the new font.
void ItemButtonsPeer::ApplyFont(HFONT font) {
  for (HWND item : items_)
    SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  Invalidate();
}

}  // namespace tamsendor::win32
