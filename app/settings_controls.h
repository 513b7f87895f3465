/*
 * SettingsControls gathers references to the main window's setting controls. StoredLists pairs
 * each drop-down among them with its stored value name and the stored texts of its choice table,
 * so ReadStoredList and WriteStoredList can move a choice between a box and the store by index.
 */
#pragma once

#include "app/stored_list.h"
#include "core/choice_tables.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/radio_group.h"

namespace tamsendor::app {

// The main window's controls whose choices the product key keeps.
struct SettingsControls {
  ui::CheckGroup& res;
  ui::CheckBox& cusresbox;
  ui::Edit& CusWidth;
  ui::Edit& CusHeight;
  ui::RadioGroup& demo;
  ui::Edit& DemoEdit;
  ui::ComboBox& AFBox;
  ui::ComboBox& AABox;
  ui::ComboBox& RunNumberBox;
  ui::Edit& NoteEdit;
  ui::ComboBox& HeapsizeBox;
  ui::ComboBox& RefreshBox;
  ui::ComboBox& HDRBox;
  ui::ComboBox& MBlurBox;
  ui::ComboBox& DXLevelBox;
  ui::CheckBox& FastZBox;
  ui::CheckBox& ColorCorrBox;
};

// The drop-down choices and how each item is stored.
struct StoredLists {
  // A box's item index is used as the index into its stored texts, so each box's items must follow
  // its choice table's order. The edits and check boxes have no list here and are read and written
  // one by one.
  explicit StoredLists(const SettingsControls& c)
      : AFLevel{c.AFBox, "AFLevel", core::StoredTextsOf(core::kTextureFilterChoices)},
        AALevel{c.AABox, "AALevel", core::StoredTextsOf(core::kAntialiasChoices)},
        RunNumber{c.RunNumberBox, "RunNumber", core::StoredTextsOf(core::kRunCountChoices)},
        HDR{c.HDRBox, "HDR", core::StoredTextsOf(core::kHdrChoices)},
        Heapsize{c.HeapsizeBox, "Heapsize", core::StoredTextsOf(core::kHeapSizeChoices)},
        Refresh{c.RefreshBox, "Refresh", core::StoredTextsOf(core::kRefreshRateChoices)},
        MBlur{c.MBlurBox, "MBlur", core::StoredTextsOf(core::kMotionBlurChoices)},
        DXLevel{c.DXLevelBox, "DXLevel", core::StoredTextsOf(core::kDirectXLevelChoices)} {}

  StoredList AFLevel;
  StoredList AALevel;
  StoredList RunNumber;
  StoredList HDR;
  StoredList Heapsize;
  StoredList Refresh;
  StoredList MBlur;
  StoredList DXLevel;
};

}  // namespace tamsendor::app
