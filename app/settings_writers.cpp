/*
 * Writes the main window's check settings back to the store as "1" or "0" when the pointer leaves
 * a control, and the note on each change. This keeps the values SettingsStore reads current.
 */
#include "app/settings_writers.h"

#include "core/product_key.h"
#include "core/stored_values.h"
#include "core/resolution_table.h"

namespace tamsendor::app {

namespace {

const char* Flag(bool on) {
  return on ? "1" : "0";
}

}  // namespace

void SettingsWriters::resMouseLeave() {
  // Every table row is written each time, ticked or not, so a disabled unoffered mode is stored as
  // "0".
  for (const core::ResolutionEntry& row : core::kResolutionTable)
    core::WriteStoredValue(registry_, row.SettingName,
                           Flag(c_.res.ItemChecked(static_cast<std::size_t>(row.Row))));
}

void SettingsWriters::cusresboxMouseLeave() {
  // A tick without a size to run is not kept.
  const bool chosen =
      c_.cusresbox.Checked() && !c_.CusWidth.Text().empty() && !c_.CusHeight.Text().empty();
  core::WriteStoredValue(registry_, core::CustomResolution::SettingName, Flag(chosen));
}

void SettingsWriters::NoteEditChange() {
  core::WriteStoredValue(registry_, "Note", c_.NoteEdit.Text());
}

void SettingsWriters::FastZBoxMouseLeave() {
  core::WriteStoredValue(registry_, "FastZ", Flag(c_.FastZBox.Checked()));
}

void SettingsWriters::ColorCorrBoxMouseLeave() {
  core::WriteStoredValue(registry_, "ColorCorrection", Flag(c_.ColorCorrBox.Checked()));
}

}  // namespace tamsendor::app
