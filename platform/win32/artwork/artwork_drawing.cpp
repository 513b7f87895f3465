/*
 * Small GDI drawing helpers for the program's artwork: each call creates the font, pen or brush it
 * needs, holds it in a GdiObject and selects it into the given device context through a
 * SelectedObject declared after it, so the selection scope ends before the object does. Blend
 * mixes two colours linearly, and VerticalGradient uses it to paint one pixel row at a time. Text
 * is drawn in Tahoma at the given point size and weight, transparent over whatever was painted
 * before.
 */
#include "platform/win32/artwork/artwork_drawing.h"

#include <algorithm>
#include <cwchar>

#include "platform/win32/controls/painting.h"
#include "platform/win32/device_context_scopes.h"
#include "platform/win32/handles.h"

namespace tamsendor::win32::artwork {

namespace {

GdiObject<HFONT> TextFont(int points, int weight) {
  return GdiObject<HFONT>(CreateFontW(win32::FontHeightOfPoints(points), 0, 0, 0, weight, FALSE,
                                      FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                      DEFAULT_PITCH | FF_SWISS, L"Tahoma"));
}

}  // namespace

void FillSolid(HDC dc, const RECT& area, COLORREF color) {
  const GdiObject<HBRUSH> brush(CreateSolidBrush(color));
  FillRect(dc, &area, brush.get());
}

COLORREF Blend(COLORREF from, COLORREF to, int step, int steps) {
  // Each channel is mixed in integers: step 0 gives `from`, step equal to steps gives `to`, and
  // from 0 to 255 at step 1 of 4 gives 63; max keeps zero steps from dividing by zero.
  auto mix = [&](int a, int b) { return a + (b - a) * step / std::max(1, steps); };
  return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
             mix(GetBValue(from), GetBValue(to)));
}

void VerticalGradient(HDC dc, const RECT& area, COLORREF top, COLORREF bottom) {
  const int height = area.bottom - area.top;
  // Row y is blended at y out of height, so the last row stops one step short of `bottom`; a
  // height of zero or less draws nothing.
  for (int y = 0; y < height; ++y)
    FillSolid(dc, {area.left, area.top + y, area.right, area.top + y + 1},
              Blend(top, bottom, y, height));
}

void Text(HDC dc, int x, int y, const wchar_t* text, int points, int weight, COLORREF color) {
  const GdiObject<HFONT> font = TextFont(points, weight);
  const SelectedObject selected(dc, font.get());
  // Transparent mode leaves the background behind the glyphs as already painted, so text can sit
  // on gradients and plates.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  TextOutW(dc, x, y, text, static_cast<int>(wcslen(text)));
}

void CenteredText(HDC dc, const RECT& area, const wchar_t* text, int points, int weight,
                  COLORREF color) {
  const GdiObject<HFONT> font = TextFont(points, weight);
  const SelectedObject selected(dc, font.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  RECT box = area;
  // Length -1 draws up to the terminating null; the text is centred horizontally at the box's top,
  // kept on one line, and '&' is printed rather than underlining the next letter.
  DrawTextW(dc, text, -1, &box, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void Line(HDC dc, int x1, int y1, int x2, int y2, int width, COLORREF color) {
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, width, color));
  const SelectedObject selected(dc, pen.get());
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void Ring(HDC dc, int cx, int cy, int radius, int width, COLORREF color) {
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, width, color));
  const SelectedObject selectedPen(dc, pen.get());
  // The stock hollow brush makes Ellipse draw only the outline, leaving the inside as painted.
  const SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, cx - radius, cy - radius, cx + radius, cy + radius);
}

void RingArc(HDC dc, int cx, int cy, int radius, int width, COLORREF color, POINT from, POINT to) {
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, width, color));
  const SelectedObject selected(dc, pen.get());
  // Arc draws counterclockwise by default, from the ray toward `from` to the ray toward `to`;
  // those points give only directions and need not lie on the ring.
  Arc(dc, cx - radius, cy - radius, cx + radius, cy + radius, from.x, from.y, to.x, to.y);
}

void Plate(HDC dc, const RECT& area, COLORREF face, COLORREF rim, int corner) {
  const GdiObject<HBRUSH> brush(CreateSolidBrush(face));
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, rim));
  const SelectedObject selectedBrush(dc, brush.get());
  const SelectedObject selectedPen(dc, pen.get());
  // RoundRect fills with the face brush and outlines with the one-pixel rim pen; `corner` is the
  // width and height of the ellipse rounding each corner.
  RoundRect(dc, area.left, area.top, area.right, area.bottom, corner, corner);
}

}  // namespace tamsendor::win32::artwork
