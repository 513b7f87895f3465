/*
 * Turns the chosen engine options into launch-line fragments and joins them with the Steam folder,
 * the screen size and the demo name into one command line that starts the game through Steam.
 */
#include "bench/launch_line.h"

#include <array>
#include <cstddef>

#include "core/choice_tables.h"

namespace tamsendor::bench {

namespace {

// The chosen item's fragment; without a chosen item the fragment stays as it was.
template <typename Row, std::size_t N>
void TakeFragment(const std::array<Row, N>& choices, int index, std::string& fragment) {
  if (const Row* chosen = core::RowAt(choices, index))
    fragment = chosen->LaunchFragment;
}

}  // namespace

void BuildLaunchFragments(const LaunchChoices& choices, LaunchFragments& fragments) {
  // Always rewritten from the check box, unlike the table fragments below, which keep their
  // earlier text when their list has no valid item.
  fragments.FastZFragment = choices.fastZ ? "+r_fastzreject 1" : "+r_fastzreject 0";
  TakeFragment(core::kRefreshRateChoices, choices.refreshIndex, fragments.RefreshFragment);
  TakeFragment(core::kHeapSizeChoices, choices.heapIndex, fragments.HeapFragment);
  TakeFragment(core::kDirectXLevelChoices, choices.dxLevelIndex, fragments.DxLevelFragment);
}

std::string BuildLaunchLine(std::string_view steamFolder, std::string_view width,
                            std::string_view height, const LaunchFragments& fragments,
                            std::string_view demoName) {
  std::string line(steamFolder);
  line +=
      "steam.exe -silent -applaunch 420 -preload -novid -mat_preloadshaders -nocdaudio "
      "-nosound -width ";
  line += width;
  line += " -height ";
  line += height;
  line += " ";
  // The fragments are joined with single spaces, so the line reads, for width "1024" and height
  // "768", "... -width 1024 -height 768 +r_fastzreject 1 -refresh 60 ..."; the folder must end in
  // a separator, since "steam.exe" is appended to it directly.
  line += fragments.FastZFragment + " " + fragments.RefreshFragment + " " + fragments.HeapFragment +
          " " + fragments.DxLevelFragment;
  line += " +timedemoquit ";
  line += demoName;
  return line;
}

}  // namespace tamsendor::bench
