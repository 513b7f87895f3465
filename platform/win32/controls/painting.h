#pragma once

#include <windows.h>

#include <string>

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

// The windows are laid out in fixed pixels for 96 dots per inch, and the program tells the
// system it is DPI aware so nothing is stretched blurry. Fonts therefore follow the layout, not
// the screen's DPI: a font of so many points is as many pixels high at any DPI, and text keeps
// fitting its place. The result is a character height (negative) for CreateFont.
inline int FontHeightOfPoints(int points) {
  return -MulDiv(points, 96, 72);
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
                    ui::Color frameColor, ui::Color textColor);

}  // namespace tamsendor::win32
