/*
 * Moves a drop-down's choice between its box and the store by position. Reading selects the item
 * whose stored text matches, and writing stores the text at the box's index.
 */
#include "app/stored_list.h"

#include <algorithm>

#include "core/product_key.h"
#include "core/stored_values.h"

namespace tamsendor::app {

void ReadStoredList(const platform::Registry& registry, const StoredList& list) {
  const std::string value = core::ReadStoredValue(registry, list.valueName);
  const auto found = std::find(list.storedTexts.begin(), list.storedTexts.end(), value);
  if (found != list.storedTexts.end())
    list.box.SetItemIndex(static_cast<int>(found - list.storedTexts.begin()));
}

void WriteStoredList(platform::Registry& registry, const StoredList& list) {
  const int index = list.box.ItemIndex();
  // With no selection or an index past the stored texts, nothing is written and the old value
  // stays.
  if (index < 0 || index >= static_cast<int>(list.storedTexts.size()))
    return;
  core::WriteStoredValue(registry, list.valueName,
                         std::string(list.storedTexts[static_cast<std::size_t>(index)]));
}

}  // namespace tamsendor::app
