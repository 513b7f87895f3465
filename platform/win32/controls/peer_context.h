#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/controls/artwork.h"
#include "platform/win32/controls/dpi_scale.h"
#include "platform/win32/handles.h"
#include "ui/control.h"

namespace tamsendor::win32 {

COLORREF ToColorRef(ui::Color color);

// What the peers of one window share: its fonts, brushes, hint tooltip and artwork.
class PeerContext {
 public:
  PeerContext(HWND form, ui::Color formBackground, const Artwork& artwork, DpiScale scale);
  ~PeerContext();
  PeerContext(const PeerContext&) = delete;
  PeerContext& operator=(const PeerContext&) = delete;

  HWND Form() const { return form_; }
  ui::Color FormBackground() const { return formBackground_; }
  const Artwork& Pictures() const { return artwork_; }

  // The design's lengths at the window's DPI.
  const DpiScale& Scale() const { return scale_; }
  // The window has moved to a screen of another DPI. The fonts made so far stay alive, for the
  // controls that still show them, until ReleaseOldFonts: the caller gives every control its
  // font of the new size first.
  void SetScale(DpiScale scale);
  void ReleaseOldFonts() { oldFonts_.clear(); }

  // The window's sans-serif font at that point size, at the window's DPI.
  HFONT Font(int points);
  HBRUSH Brush(ui::Color color);

  // An empty hint removes the window's tooltip. A disabled window gets no pointer messages (its
  // parent gets them), so while it is disabled its hint is also a tool of its parent over its
  // rectangle: call again when the window's state, place or visibility changes.
  void SetHint(HWND tool, const std::string& hint);
  // The tooltip learns where the pointer is from the windows under it: every window that is a
  // tool, or the parent of a disabled one, passes its pointer messages on through here. (Letting
  // the tooltip subclass each tool instead costs a window property lookup per message.)
  void RelayToHints(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The tooltip that shows the hints, made on first need.
  HWND Tooltip();

 private:
  HWND form_;
  ui::Color formBackground_;
  const Artwork& artwork_;
  void ApplyHint(HWND tool, const std::string& hint);

  HWND tooltip_ = nullptr;
  // Every tool's hint, whether or not the tooltip has been made yet.
  std::map<HWND, std::string> hints_;
  DpiScale scale_;
  std::map<int, GdiObject<HFONT>> fonts_;
  std::vector<GdiObject<HFONT>> oldFonts_;
  std::map<COLORREF, GdiObject<HBRUSH>> brushes_;
  std::set<HWND> tools_;
  std::set<HWND> disabledTools_;
};

}  // namespace tamsendor::win32
