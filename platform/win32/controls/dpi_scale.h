#pragma once

#include <windows.h>

namespace tamsendor::win32 {

// The windows are designed in pixels of a 96 DPI screen. On a screen of more dots per inch every
// length of the design is multiplied by DPI / 96 and rounded once, where it becomes a window's
// place or a painted mark; at 96 DPI every length stays exactly as designed.
class DpiScale {
 public:
  static constexpr int kDesignDpi = 96;

  explicit DpiScale(int dpi = kDesignDpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}

  int Dpi() const { return dpi_; }
  bool IsDesign() const { return dpi_ == kDesignDpi; }

  // A length of the design in pixels at this DPI.
  int Px(int length) const { return MulDiv(length, dpi_, kDesignDpi); }
  // A rectangle of the design in pixels: each edge scaled, so that rectangles that meet in the
  // design still meet.
  RECT Px(const RECT& design) const {
    return {Px(design.left), Px(design.top), Px(design.right), Px(design.bottom)};
  }
  // Pixels back to the design's length (a pointer's position, a window's client area).
  int Design(int pixels) const { return MulDiv(pixels, kDesignDpi, dpi_); }
  RECT Design(const RECT& pixels) const {
    return {Design(pixels.left), Design(pixels.top), Design(pixels.right), Design(pixels.bottom)};
  }

  // The character height (negative) for CreateFont of a font of so many points: as many pixels
  // as the design has at 96 DPI, scaled with the rest.
  int FontHeight(int points) const { return -MulDiv(points, dpi_, 72); }

  bool operator==(const DpiScale& other) const { return dpi_ == other.dpi_; }
  bool operator!=(const DpiScale& other) const { return dpi_ != other.dpi_; }

 private:
  int dpi_;
};

}  // namespace tamsendor::win32
