#pragma once

#include <windows.h>

#include <functional>

#include "platform/win32/controls/accessible_answer.h"
#include "platform/win32/controls/painting.h"
#include "platform/win32/controls/peer_context.h"
#include "platform/win32/window_hook.h"
#include "ui/control.h"

namespace tamsendor::win32 {

// A system check box or radio button drawn in the design's colours: its box framed in the frame
// colour, its mark in the highlight colour, the frame in the hot-track colour while the pointer is
// over it (when its control is hot-tracked), everything greyed while it is disabled. The button
// keeps its own state and keyboard handling; only its look is ours. `model` gives the text colour,
// background, font and hot-tracking. It describes the button to screen readers, as the system's
// object does on Windows and not under Wine (which says only "client").
class CheckItemButton : public AccessibleSource {
 public:
  CheckItemButton(HWND button, const ui::Control& model, PeerContext& context, bool radio);
  ~CheckItemButton();
  CheckItemButton(const CheckItemButton&) = delete;
  CheckItemButton& operator=(const CheckItemButton&) = delete;

  HWND Handle() const { return button_; }
  // True while the button acts on a key (the space bar), so a click it reports now came from the
  // keyboard.
  bool ActingOnKey() const { return actingOnKey_; }
  void Repaint() const;
  // Called when the button takes the focus.
  std::function<void()> OnFocus;

  HWND AccessibleWindow() const override { return button_; }
  AccessibleFacts AccessibleFactsOf(long element) const override;
  bool AccessibleAct(long element) override;

 private:
  static HookTable<CheckItemButton>& Hooks();
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc) const;

  HWND button_;
  const ui::Control& model_;
  PeerContext& context_;
  bool radio_;
  bool hot_ = false;
  bool actingOnKey_ = false;
  AccessibleAnswer accessible_{*this};
};

}  // namespace tamsendor::win32
