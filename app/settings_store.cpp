/*
 * Restores the main window's settings from the stored values, each Read method filling its own
 * controls. The resolution readers take the set of modes the display offers and only tick offered
 * sizes. Drop-down choices go through ReadStoredList, which leaves a box unchanged when its stored
 * text matches no choice, and flags are stored as "1" and "0".
 */
#include "app/settings_store.h"

#include "core/choice_tables.h"
#include "core/product_key.h"
#include "core/stored_values.h"
#include "platform/path_text.h"
#include "core/resolution_table.h"

namespace tamsendor::app {

using core::ReadStoredValue;

void SettingsStore::ReadResolutions(const OfferedModes& offered) {
  for (const core::ResolutionEntry& row : core::kResolutionTable) {
    // Each table row names its item in the check group by Row. An unoffered mode is both unticked
    // and disabled, whatever was stored for it.
    const auto item = static_cast<std::size_t>(row.Row);
    if (offered.Offers(std::string(row.ModeText))) {
      c_.res.SetItemEnabled(item, true);
      c_.res.SetItemChecked(item, ReadStoredValue(registry_, row.SettingName) == "1");
    } else {
      c_.res.SetItemChecked(item, false);
      c_.res.SetItemEnabled(item, false);
    }
  }
}

void SettingsStore::ReadCustomResolution(const OfferedModes& offered) {
  using Custom = core::CustomResolution;
  const std::string width = ReadStoredValue(registry_, Custom::WidthSettingName);
  const std::string height = ReadStoredValue(registry_, Custom::HeightSettingName);
  // Zero or empty texts mean no custom size was chosen, and they are left as they are.
  if (width == "0" || height == "0" || width.empty() || height.empty())
    return;
  // Only two pixel counts that make a whole offered size are restored: these texts go into the
  // game's command line. Anything else is forgotten, as a size the display no longer offers.
  if (!core::IsPixelCountText(width) || !core::IsPixelCountText(height) ||
      !offered.Offers(width + " x " + height)) {
    core::WriteStoredValue(registry_, Custom::WidthSettingName, "0");
    core::WriteStoredValue(registry_, Custom::HeightSettingName, "0");
    return;
  }
  c_.CusWidth.SetText(width);
  c_.CusHeight.SetText(height);
  c_.cusresbox.SetChecked(ReadStoredValue(registry_, Custom::SettingName) == "1" &&
                          !c_.CusWidth.Text().empty() && !c_.CusHeight.Text().empty());
}

void SettingsStore::ReadFilterLevels() {
  ReadStoredList(registry_, lists_.AFLevel);
  ReadStoredList(registry_, lists_.AALevel);
}

std::optional<int> SettingsStore::ReadRunNumber() {
  ReadStoredList(registry_, lists_.RunNumber);
  const core::RunCountChoice* chosen =
      core::RowAt(core::kRunCountChoices, c_.RunNumberBox.ItemIndex());
  if (chosen == nullptr)
    return std::nullopt;
  return chosen->Runs;
}

void SettingsStore::ReadDemo() {
  const std::string demo = ReadStoredValue(registry_, "Demo");
  if (demo == "1" || demo == "2" || demo == "3")
    c_.demo.SetItemIndex(demo[0] - '1');
  const std::string demoFile = ReadStoredValue(registry_, "Demoname");
  // Only a file of this computer's drives is looked for: not a share, which would be contacted.
  if (platform::IsLocalPath(demoFile) && files_.FileExists(demoFile))
    c_.DemoEdit.SetText(demoFile);
}

void SettingsStore::ReadNoteAndEngineOptions() {
  c_.NoteEdit.SetText(ReadStoredValue(registry_, "Note"));
  ReadStoredList(registry_, lists_.HDR);
  ReadStoredList(registry_, lists_.Heapsize);
  ReadStoredList(registry_, lists_.Refresh);
  // Any text but "0" ticks these boxes, so only a stored "0" unticks them.
  c_.FastZBox.SetChecked(ReadStoredValue(registry_, "FastZ") != "0");
  c_.ColorCorrBox.SetChecked(ReadStoredValue(registry_, "ColorCorrection") != "0");
  ReadStoredList(registry_, lists_.MBlur);
  ReadStoredList(registry_, lists_.DXLevel);
}

}  // namespace tamsendor::app
