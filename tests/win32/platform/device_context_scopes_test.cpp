/*
 * Checks the scoped helpers for a GDI device context: SelectedObject selects an object for its
 * lifetime and then puts back what was there before, SavedDcState undoes every change made while
 * it lives, and WindowDc lends a window's context. The fixture makes a memory DC and one pen,
 * brush, font and bitmap, each owned by a wrapper, and Current reads back through GetCurrentObject
 * what the DC holds for a kind. The scopes close inside each test, so no created object is still
 * selected when the fixture deletes it.
 */
#include "platform/win32/device_context_scopes.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/win32/handles.h"

namespace tamsendor::win32 {
namespace {

// One object of each kind a drawing selects, and the kind GetCurrentObject asks for.
struct Selectable {
  HGDIOBJ object;
  UINT kind;
};

class DeviceContextScopesTest : public ::testing::Test {
 protected:
  // A fresh memory DC holds its default pen, brush, font and 1-by-1 bitmap, so none of the objects
  // made below is current until a scope selects it.
  const MemoryDc dc_{CreateCompatibleDC(nullptr)};
  const GdiObject<HPEN> pen_{CreatePen(PS_SOLID, 3, RGB(1, 2, 3))};
  const GdiObject<HBRUSH> brush_{CreateSolidBrush(RGB(4, 5, 6))};
  const GdiObject<HFONT> font_{CreateFontW(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                           DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma")};
  // A 4-by-4 monochrome bitmap, which can be selected into any memory DC.
  const GdiObject<HBITMAP> bitmap_{CreateBitmap(4, 4, 1, 1, nullptr)};

  std::array<Selectable, 4> EachKind() const {
    return {{{pen_.get(), OBJ_PEN},
             {brush_.get(), OBJ_BRUSH},
             {font_.get(), OBJ_FONT},
             {bitmap_.get(), OBJ_BITMAP}}};
  }

  HGDIOBJ Current(UINT kind) const { return GetCurrentObject(dc_.get(), kind); }
};

TEST_F(DeviceContextScopesTest, ASelectedObjectIsSelectedForItsScopeOnly) {
  ASSERT_TRUE(dc_.valid());
  for (const Selectable& chosen : EachKind()) {
    // A null object means its creation failed; the kind is streamed so the failure says which one.
    ASSERT_NE(chosen.object, nullptr) << "kind " << chosen.kind;
    const HGDIOBJ before = Current(chosen.kind);
    // Without this, a scope that selected nothing would still pass the check inside it.
    ASSERT_NE(before, chosen.object);
    {
      const SelectedObject selected(dc_.get(), chosen.object);
      EXPECT_EQ(Current(chosen.kind), chosen.object) << "kind " << chosen.kind;
    }
    EXPECT_EQ(Current(chosen.kind), before) << "kind " << chosen.kind << " was not put back";
  }
}

// Scopes end in reverse order, innermost first, so each one has to put back what the one around it
// selected rather than the DC's first object.
TEST_F(DeviceContextScopesTest, NestedSelectionsComeBackInTurn) {
  // Declared before both scopes so that the pen outlives its selection.
  const GdiObject<HPEN> inner(CreatePen(PS_DASH, 1, RGB(7, 8, 9)));
  const HGDIOBJ before = Current(OBJ_PEN);
  {
    const SelectedObject outerPen(dc_.get(), pen_.get());
    {
      const SelectedObject innerPen(dc_.get(), inner.get());
      EXPECT_EQ(Current(OBJ_PEN), inner.get());
    }
    EXPECT_EQ(Current(OBJ_PEN), pen_.get());
  }
  EXPECT_EQ(Current(OBJ_PEN), before);
}

// The pen and colour are changed directly, not through scoped helpers, so only SavedDcState can
// bring them back.
TEST_F(DeviceContextScopesTest, ASavedStateComesBackWithEverythingChangedInIt) {
  const HGDIOBJ penBefore = Current(OBJ_PEN);
  const COLORREF colourBefore = GetTextColor(dc_.get());
  {
    const SavedDcState saved(dc_.get());
    SelectObject(dc_.get(), pen_.get());
    SetTextColor(dc_.get(), RGB(10, 20, 30));
    EXPECT_EQ(Current(OBJ_PEN), pen_.get());
  }
  EXPECT_EQ(Current(OBJ_PEN), penBefore);
  EXPECT_EQ(GetTextColor(dc_.get()), colourBefore);
}

// A null window stands for the whole screen; a positive LOGPIXELSY shows the lent handle is a
// working display context.
TEST(WindowDcTest, TheScreensContextIsLentForTheScope) {
  const WindowDc screen(nullptr);
  ASSERT_NE(screen.get(), nullptr);
  EXPECT_EQ(GetObjectType(screen.get()), static_cast<DWORD>(OBJ_DC));
  EXPECT_GT(GetDeviceCaps(screen.get(), LOGPIXELSY), 0);
}

}  // namespace
}  // namespace tamsendor::win32
