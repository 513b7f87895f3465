/*
 * Describes the custom-resolution picker window. PickerLayout places its four controls, and
 * ApplyPickerDesign then sets the window's look. ApplyPickerDesign looks up RzToolButton1 and
 * RzButton1 by name, so it needs a control set that was built from this layout.
 */
#include "app/picker_layout.h"

#include "ui/button.h"
#include "ui/picture_button.h"

namespace tamsendor::app {

using ui::Kind;
using ui::LayoutRow;

ui::Layout PickerLayout() {
  return {
      LayoutRow("Background", Kind::Image).At(0, 0, 228, 502).Picture("picker background"),
      LayoutRow("RzToolButton1", Kind::PictureButton)
          .At(200, 8, 20, 20)
          .Hint("Close")
          .Picture("close"),
      LayoutRow("RzCheckList1", Kind::CheckList).At(8, 64, 129, 433).ItemHeight(17),
      LayoutRow("RzButton1", Kind::Button).At(144, 112, 75, 25).Caption("Add"),
  };
}

void ApplyPickerDesign(ui::Form& form, ui::ControlSet& controls) {
  // Never shown on screen (the window has no title bar); it names the window to the system.
  form.SetCaption("Custom resolution");
  // The same 228 by 502 as the Background image, so the picture fills the borderless window from
  // edge to edge.
  form.SetBounds({0, 0, 228, 502});
  form.SetBackgroundColor(ui::kBlack);
  form.SetBorderStyle(ui::BorderStyle::None);
  form.SetPosition(ui::FormPosition::OwnerCenter);
  form.SetStaysOnTop(true);

  controls.Get<ui::PictureButton>("RzToolButton1").SetFlat(true);
  controls.Get<ui::Button>("RzButton1").SetCursor(ui::Cursor::HandPoint);
}

}  // namespace tamsendor::app
