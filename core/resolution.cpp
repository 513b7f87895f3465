/*
 * Builds the Resolution a benchmark keeps for a run, either from a row of kResolutionTable or from
 * the user's width and height texts. Its launch, progress and error texts are therefore fixed when
 * the run starts.
 */
#include "core/resolution.h"

#include "core/resolution_table.h"

namespace tamsendor::core {

namespace {
constexpr std::string_view kTimes = " \xC3\x97 ";  // " × "
}

Resolution ResolutionOfRow(int row) {
  // at() throws std::out_of_range for a row outside 0-8 rather than reading past the table.
  const ResolutionEntry& entry = kResolutionTable.at(static_cast<std::size_t>(row));
  // Name is the caption followed by the remark, so row 6 ends in " (HD WideScreen)" and rows 0-5
  // have nothing added.
  return {std::string(entry.Tag),
          entry.Width,
          entry.Height,
          false,
          std::string(entry.ReportRemark),
          std::string(entry.Caption) + std::string(entry.ReportRemark),
          std::string(entry.ProgressCaption),
          std::string(entry.ErrorText)};
}

std::optional<Resolution> CustomResolutionOf(std::string_view width, std::string_view height) {
  if (!IsPixelCountText(width) || !IsPixelCountText(height))
    return std::nullopt;
  // Pixel count texts are plain digits without a leading zero: the numbers read back as the
  // same texts.
  const int w = std::stoi(std::string(width));
  const int h = std::stoi(std::string(height));
  // For "1366" and "768" this gives "1366 × 768 (Custom)", and the progress text "Resolution: 1366
  // × 768 (Custom)...".
  std::string name = std::string(width) + std::string(kTimes) + std::string(height) + " (Custom)";
  std::string progress = "Resolution: " + name + "...";
  return Resolution{std::string(CustomResolution::Tag),
                    w,
                    h,
                    true,
                    " (Custom)",
                    std::move(name),
                    std::move(progress),
                    std::string(CustomResolution::ErrorText)};
}

}  // namespace tamsendor::core
