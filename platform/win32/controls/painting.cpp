/*
 * Drawing helpers for the pane peers: ampersand-aware captions, a mid-point colour blend, a solid
 * focus ring, a group frame broken around its caption, and artwork scaled to the window's DPI.
 */
#include "platform/win32/controls/painting.h"

#include "platform/win32/controls/peer_context.h"
#include "platform/win32/device_context_scopes.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

void DrawCaption(HDC dc, const RECT& area, const std::string& caption, HFONT font, ui::Color color,
                 UINT format) {
  if (caption.empty())
    return;
  std::wstring text = Widen(caption);
  RECT box = area;
  const SelectedObject selected(dc, font);
  // Transparent mode leaves the surface already painted beneath the text in place.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(color));
  // No DT_NOPREFIX: the prefix handling is what turns "&&" into "&".
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_HIDEPREFIX);
}

ui::Color Blend(ui::Color a, ui::Color b) {
  auto mid = [](std::uint8_t x, std::uint8_t y) {
    // Integer halving truncates: blending (255, 0, 0) with (0, 0, 255) gives (127, 0, 127).
    return static_cast<std::uint8_t>((static_cast<int>(x) + static_cast<int>(y)) / 2);
  };
  return {mid(a.red, b.red), mid(a.green, b.green), mid(a.blue, b.blue)};
}

void DrawFocusMark(HDC dc, const RECT& area, int width) {
  const GdiObject<HBRUSH> white(CreateSolidBrush(ToColorRef(ui::kWhite)));
  RECT ring = area;
  // Each pass frames one pixel, then shrinks the ring by one on every side: width 2 on {0, 0, 10,
  // 10} frames that and {1, 1, 9, 9}, and a width of 0 draws nothing.
  for (int i = 0; i < width; ++i) {
    FrameRect(dc, &ring, white.get());
    InflateRect(&ring, -1, -1);
  }
}

void DrawGroupFrame(HDC dc, const RECT& area, const std::string& caption, HFONT font,
                    ui::Color frameColor, ui::Color textColor, const DpiScale& scale) {
  const SelectedObject selectedFont(dc, font);
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  // The frame's top line runs through the middle of the caption's line: with a 16-pixel font it
  // lies 8 pixels below area.top.
  const int middle = area.top + metrics.tmHeight / 2;

  // The frame's top edge stops either side of the caption.
  RECT label{area.left + scale.Px(8), area.top, area.left + scale.Px(8),
             area.top + metrics.tmHeight};
  std::wstring text = Widen(caption);
  if (!caption.empty()) {
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured,
              DT_CALCRECT | DT_SINGLELINE);
    // The label starts 8 scaled pixels in and widens by the measured caption; an empty caption
    // leaves it zero-wide and cuts no clip.
    label.right += measured.right;
  }
  {
    // The clipping that spares the caption holds for the frame only.
    const SavedDcState saved(dc);
    if (!caption.empty())
      ExcludeClipRect(dc, label.left, label.top, label.right, label.bottom);
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, scale.Px(1), ToColorRef(frameColor)));
    const SelectedObject selectedPen(dc, pen.get());
    const SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, area.left, middle, area.right, area.bottom);
  }

  DrawCaption(dc, label, caption, font, textColor, DT_SINGLELINE | DT_LEFT | DT_TOP);
}

void PaintPicture(const Artwork& artwork, const std::string& picture, HDC dc, const RECT& area,
                  const ArtState& state, const DpiScale& scale) {
  if (scale.IsDesign()) {
    artwork.Paint(picture, dc, area, state);
    return;
  }
  const SavedDcState saved(dc);
  SetGraphicsMode(dc, GM_ADVANCED);
  // At 144 DPI the factor is 1.5 (144 / 96): the area is passed in design lengths and the
  // transform stretches the drawing back over the given pixels.
  const auto factor = static_cast<FLOAT>(scale.Dpi()) / DpiScale::kDesignDpi;
  const XFORM scaling{factor, 0, 0, factor, 0, 0};
  ModifyWorldTransform(dc, &scaling, MWT_LEFTMULTIPLY);
  artwork.Paint(picture, dc, scale.Design(area), state);
}

}  // namespace tamsendor::win32
