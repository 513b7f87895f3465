#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamsendor::core {

// A list's table holds one row per item, in item order; these read it by item index. Rows name
// their item's text `Caption`, and rows of a stored choice their product-key text `StoredText`.

// The row of a list's selected item, or nullptr when none (-1) or no known item is selected.
template <typename Row, std::size_t N>
const Row* RowAt(const std::array<Row, N>& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N)
    return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

// One column of a table, by item index, each entry made a Text.
template <typename Text, typename Row, std::size_t N, typename Entry>
std::vector<Text> ColumnOf(const std::array<Row, N>& table, Entry Row::*column) {
  std::vector<Text> entries;
  entries.reserve(N);
  for (const Row& row : table)
    entries.emplace_back(row.*column);
  return entries;
}

// The captions of a table's rows, in order: the list's items.
template <typename Row, std::size_t N>
std::vector<std::string> CaptionsOf(const std::array<Row, N>& table) {
  return ColumnOf<std::string>(table, &Row::Caption);
}

// The stored texts of a table's rows, by item index.
template <typename Row, std::size_t N>
std::vector<std::string_view> StoredTextsOf(const std::array<Row, N>& table) {
  return ColumnOf<std::string_view>(table, &Row::StoredText);
}

}  // namespace tamsendor::core
