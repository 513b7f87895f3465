#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/controls/artwork.h"
#include "platform/win32/controls/dpi_scale.h"
#include "ui/control.h"

namespace tamsendor::win32 {

// The frame of framed groups and of check and radio groups.
inline constexpr ui::Color kFrameColor{28, 81, 128};

// The mark of a ticked check box or chosen radio button, and of the open page in the group bar;
// the frame of a hot-tracked item under the pointer.
inline constexpr ui::Color kHighlightColor{33, 161, 33};
inline constexpr ui::Color kHotTrackColor{255, 199, 60};

// A push button's face, pressed and not, and its caption, where its model sets no colours.
inline constexpr ui::Color kButtonFace{40, 42, 50};
inline constexpr ui::Color kPressedButtonFace{16, 17, 21};
inline constexpr ui::Color kButtonText{222, 222, 228};

// Halfway between the two colours: greyed on any background.
ui::Color Blend(ui::Color a, ui::Color b);

// The side of a check box, in the list's rows as in the check items: the classic box's size.
inline constexpr int kCheckBoxSize = 13;

// The character height (negative) for CreateFont of a font of so many points in the design's
// pixels (96 DPI): for drawing in the design's lengths, as the artwork does (see PaintPicture).
inline int FontHeightOfPoints(int points) {
  return DpiScale().FontHeight(points);
}

// Draws a caption the way the controls show it: "&&" appears as "&".
void DrawCaption(HDC dc, const RECT& area, const std::string& caption, HFONT font, ui::Color color,
                 UINT format);

// The mark of the control that has the keyboard's focus, on the dark surfaces of the windows: a
// solid white ring `width` pixels wide just inside `area`. The system's dotted ring vanished on
// RUN's orange rim.
void DrawFocusMark(HDC dc, const RECT& area, int width);

// The frame of a framed group with its caption set into the top edge.
void DrawGroupFrame(HDC dc, const RECT& area, const std::string& caption, HFONT font,
                    ui::Color frameColor, ui::Color textColor, const DpiScale& scale);

// A picture of the artwork over `area` (in pixels). The artwork is drawn in the design's lengths;
// at another DPI it is drawn through a scaling transform, lines and text at the screen's
// resolution, not a 96 DPI bitmap stretched.
void PaintPicture(const Artwork& artwork, const std::string& picture, HDC dc, const RECT& area,
                  const ArtState& state, const DpiScale& scale);

}  // namespace tamsendor::win32
