#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamsendor::core {

// One resolution of a benchmark, as it was chosen when Run was pressed: a row of the resolution
// table or the user's own size. Made once when the benchmark starts, it is what the launch, the
// progress, the report, the run outcomes and the results twin all name, so a change of the
// choices during a benchmark changes none of them.
struct Resolution {
  std::string Tag;  // the row's tag, or "custom"
  int Width = 0;
  int Height = 0;
  bool Custom = false;
  // What follows the size wherever it is named: " (HD WideScreen)", " (Custom)" or nothing.
  std::string Remark;
  // As the user reads it: "1280 × 1024", "1920 × 1080 (HD WideScreen)", "1366 × 768 (Custom)".
  std::string Name;
  std::string ProgressCaption;  // `Label21` while it runs
  std::string ErrorText;        // `StatusInfo` when its launch cannot start
};

// Row 0-8 of the table.
Resolution ResolutionOfRow(int row);
// The user's own size; nullopt unless both texts are pixel counts (see IsPixelCountText).
std::optional<Resolution> CustomResolutionOf(std::string_view width, std::string_view height);

}  // namespace tamsendor::core
