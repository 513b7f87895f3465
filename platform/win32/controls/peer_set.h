#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/controls/native_peer.h"
#include "platform/win32/controls/peer_context.h"
#include "ui/control_set.h"

namespace tamsendor::win32 {

// The real controls of one window: a peer for each row of its layout, made in the row order
// inside the window `form`. Groups of a group bar have no window of their own: the bar paints
// them. A page without a size fills its page control.
// The rows inside a container that is hidden when its children would be made (the pages, the
// progress panel) are made when the container is first shown, or when a window of theirs is asked
// for: most of a window's controls sit on pages that a user may never open, and each window made
// costs the start-up time. So is a hidden control that holds no others (Stop before a benchmark,
// a scratch text never shown): a hidden edit alone loaded the common controls before the main
// window could show.
class PeerSet {
 public:
  PeerSet(ui::ControlSet& controls, HWND form, PeerContext& context);
  ~PeerSet();
  PeerSet(const PeerSet&) = delete;
  PeerSet& operator=(const PeerSet&) = delete;

  // The window of the named control (made now if it waits for its container); nullptr for an
  // unknown name or a bar's group.
  HWND Handle(std::string_view name);

  // The window has moved to a screen of another DPI (the context has its new scale): every
  // control made so far takes its font and place at it; the others are made at it.
  void Rescale();

 private:
  // Makes the windows of these rows, in their order; a row inside a container that is hidden
  // waits for it, unless the container is the one whose rows are `making`.
  void Make(const std::vector<std::size_t>& rows, std::string_view making);
  // Makes the rows that wait for the named container.
  void MakeWaiting(const std::string& container);
  // The hidden control of this row gets its window when its model first shows.
  void MakeWhenShown(std::size_t row);
  // Makes the window of a hidden control that waits to be shown, if it waits.
  void MakeShown(std::string_view name);

  ui::ControlSet& controls_;
  HWND form_;
  PeerContext& context_;
  std::vector<std::unique_ptr<NativePeer>> peers_;
  std::map<std::string, NativePeer*, std::less<>> byName_;
  // The rows waiting for a hidden container, by the container's name, and the container each
  // waiting row waits for.
  std::map<std::string, std::vector<std::size_t>, std::less<>> waiting_;
  std::map<std::string, std::string, std::less<>> waitsFor_;
  std::map<std::string, ui::Kind, std::less<>> kinds_;
  // The rows that other rows lie in, and the hidden controls waiting to be shown, by name, with
  // what watches their models meanwhile.
  std::set<std::string, std::less<>> parents_;
  std::map<std::string, std::size_t, std::less<>> hidden_;
  std::vector<std::unique_ptr<ui::ControlPeer>> showWatches_;
  // The hidden control being made now.
  std::string forcing_;
};

}  // namespace tamsendor::win32
