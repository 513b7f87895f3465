#pragma once

#include <windows.h>

#include <map>
#include <memory>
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
// costs the start-up time.
class PeerSet {
 public:
  PeerSet(ui::ControlSet& controls, HWND form, PeerContext& context);
  ~PeerSet();
  PeerSet(const PeerSet&) = delete;
  PeerSet& operator=(const PeerSet&) = delete;

  // The window of the named control (made now if it waits for its container); nullptr for an
  // unknown name or a bar's group.
  HWND Handle(std::string_view name);

 private:
  // Makes the windows of these rows, in their order; a row inside a container that is hidden
  // waits for it, unless the container is the one whose rows are `making`.
  void Make(const std::vector<std::size_t>& rows, std::string_view making);
  // Makes the rows that wait for the named container.
  void MakeWaiting(const std::string& container);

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
};

}  // namespace tamsendor::win32
