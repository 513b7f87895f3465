#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/win32/controls/native_peer.h"
#include "ui/group_bar.h"

namespace tamsendor::win32 {

// The group bar painted as one pane: each group's caption row and, under the open group, its
// item rows. It is the peer of its groups too, so their changes repaint it.
class GroupBarPeer : public NativePeer {
 public:
  static constexpr int kCaptionHeight = 24;
  static constexpr int kItemHeight = 20;

  GroupBarPeer(ui::GroupBar& model, PeerContext& context, HWND parent);
  ~GroupBarPeer() override;

  void AddGroup(ui::BarGroup& group);

  // What lies at a height of the pane, in the design's lengths (96 DPI): a group's caption (no
  // item) or one of its items.
  struct Row {
    int group = -1;
    std::optional<std::size_t> item;
  };
  std::optional<Row> RowAt(int y) const;
  // The rows the bar shows now, top to bottom, with the top of each in the design's lengths.
  std::vector<std::pair<Row, int>> ShownRows() const;

 protected:
  void ReflectOwn(ui::Property changed) override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // Its items light up under the pointer.
  bool WantsPointerLeave() const override { return true; }
  void Paint(HDC dc, const RECT& client) override;
  // The shown rows are the bar's elements: each group's caption, expanded or collapsed, and the
  // open group's items as page tabs, the one of the page shown now selected.
  long AccessibleRole() const override { return ROLE_SYSTEM_PAGETABLIST; }
  long AccessibleElementCount() const override;
  AccessibleFacts AccessibleFactsOf(long element) const override;
  bool AccessibleAct(long element) override;

 private:
  void ActivateRow(const Row& row);
  void TellFocusedRow() const;
  void TellMarkedRow() const;

  ui::GroupBar& bar_;
  std::optional<int> hotY_;  // in the design's lengths
  // The row the keyboard is on, counted among the shown rows.
  std::size_t focusRow_ = 0;
};

}  // namespace tamsendor::win32
