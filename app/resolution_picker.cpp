/*
 * Fills the picker's check list with the display's modes each time the window activates and
 * empties it when it deactivates. OK takes the first ticked mode, splits its caption into width
 * and height, shows them in the custom fields, writes them as CusW and CusH, then closes.
 */
#include "app/resolution_picker.h"

#include <algorithm>

#include "app/display_mode_list.h"
#include "core/product_key.h"
#include "core/stored_values.h"

namespace tamsendor::app {

void ResolutionPicker::CusPossibilitiesClick() {
  c_.Picker.ShowModal(c_.MainWindow);
}

void ResolutionPicker::FormActivate() {
  displayModeList_ = BuildDisplayModeList(display_);
  c_.RzCheckList1.SetItems(displayModeList_);
}

void ResolutionPicker::FormDeactivate() {
  displayModeList_.clear();
}

void ResolutionPicker::RzButton1Click() {
  const auto& items = c_.RzCheckList1.Items();
  // Only the first ticked item counts if several are ticked. A caption SplitModeText cannot split
  // leaves the fields and the store untouched, but the picker still closes.
  const auto ticked =
      std::find_if(items.begin(), items.end(), [](const auto& item) { return item.checked; });
  if (ticked != items.end()) {
    if (const auto size = SplitModeText(ticked->caption)) {
      c_.CusWidth.SetText(size->width);
      c_.CusHeight.SetText(size->height);
      // Without the product key the fields still show the size; only the store is skipped.
      core::WriteStoredValue(registry_, "CusW", size->width);
      core::WriteStoredValue(registry_, "CusH", size->height);
    }
  }
  c_.Picker.Close();
}

void ResolutionPicker::RzToolButton1Click() {
  c_.Picker.Close();
}

}  // namespace tamsendor::app
