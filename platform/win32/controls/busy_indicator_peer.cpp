/*
 * Paints the busy indicator as a ring of radial strokes and repaints it each time the model's step
 * changes. The constructor opens a pane under the parent, ReflectOwn invalidates on every Step
 * change, and Paint then gives each segment a colour by how far it trails the current step.
 */
#include "platform/win32/controls/busy_indicator_peer.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/device_context_scopes.h"
#include "platform/win32/handles.h"

namespace tamsendor::win32 {

BusyIndicatorPeer::BusyIndicatorPeer(ui::BusyIndicator& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), busy_(model) {
  CreatePane(0, parent);
}

void BusyIndicatorPeer::ReflectOwn(ui::Property changed) {
  if (changed == ui::Property::Step)
    Invalidate();
}

void BusyIndicatorPeer::Paint(HDC dc, const RECT& client) {
  PaintBehind(dc);
  const int segments = ui::BusyIndicator::kSegments;
  const double centreX = client.right / 2.0;
  const double centreY = client.bottom / 2.0;
  // Outer radius is half the shorter side less a scaled margin, inner radius 55% of it, stroke a
  // fifth of it but at least 2; with 48 by 48 pixels and Px(4) giving 4: outer 20, inner 11,
  // thickness 4.
  const double outer = std::min(client.right, client.bottom) / 2.0 - Context().Scale().Px(4);
  const double inner = outer * 0.55;
  const int thickness = std::max(2, static_cast<int>(outer / 5));
  for (int i = 0; i < segments; ++i) {
    // Adding segments before the modulo keeps the result in 0..segments-1 when i is past the step:
    // were kSegments 12, step 2 and i 5 give (2-5+12)%12 = 9.
    const int behind = (busy_.Step() - i + segments) % segments;
    const ui::Color color = behind == 0                                 ? busy_.TransitionColor()
                            : behind <= ui::BusyIndicator::kActiveTrail ? busy_.ActiveColor()
                                                                        : busy_.InactiveColor();
    // Starts at minus a quarter turn so segment 0 points straight up; with y growing downward the
    // ring then runs clockwise.
    const double angle = 2 * 3.14159265358979 * i / segments - 3.14159265358979 / 2;
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, thickness, ToColorRef(color)));
    const SelectedObject selected(dc, pen.get());
    MoveToEx(dc, static_cast<int>(centreX + inner * std::cos(angle)),
             static_cast<int>(centreY + inner * std::sin(angle)), nullptr);
    LineTo(dc, static_cast<int>(centreX + outer * std::cos(angle)),
           static_cast<int>(centreY + outer * std::sin(angle)));
  }
}

}  // namespace tamsendor::win32
