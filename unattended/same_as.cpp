/*
 * Turns the text of a results file into the choices that run the same benchmark again, or into a
 * reason it cannot. The results reader parses the file first, and the resolutions, run count and
 * demo come from its records. The raw JSON is then read a second time for the settings object,
 * which ReadSettings maps onto the program's choice tables by caption. Every refusal goes through
 * one message prefix, so the caller gets a single reason sentence.
 */
#include "unattended/same_as.h"

#include <algorithm>

#include "core/choice_tables.h"
#include "core/list_rows.h"
#include "core/resolution_table.h"
#include "gameconfig/demo_installer.h"
#include "json/json_reader.h"
#include "tools/results/results_file.h"

namespace tamsendor::unattended {

namespace {

using gameconfig::DemoInstaller;

// The item whose caption the file names; -1 for the empty text (the list had no item chosen),
// nullopt for a caption this program's list does not hold.
template <typename Row, std::size_t N>
std::optional<int> ItemOfCaption(const std::array<Row, N>& table, const std::string& caption) {
  // An empty caption maps to -1 before the search, so it never matches a table row.
  if (caption.empty())
    return -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].Caption == caption)
      return static_cast<int>(i);
  }
  return std::nullopt;
}

// Reads the settings the file names into `choices`; the reason when one cannot be repeated.
// A setting the file does not name (written by an older version) stays the user's stored one.
std::string ReadSettings(const json::Value& settings, BenchmarkChoices& choices) {
  const auto list = [&](std::string_view member, const auto& table,
                        std::optional<int> BenchmarkChoices::*choice) -> std::string {
    const json::Value* value = settings.Find(member);
    if (value == nullptr)
      return {};
    // A value that is not text, such as a number, is refused like an unknown caption; the message
    // quotes the value only when it is text.
    const std::optional<int> item =
        value->IsString() ? ItemOfCaption(table, value->text) : std::nullopt;
    if (!item)
      return "its " + std::string(member) + " setting" +
             (value->IsString() ? " \"" + value->text + "\"" : std::string()) +
             " is not one this version offers";
    choices.*choice = *item;
    return {};
  };
  const auto flag = [&](std::string_view member,
                        std::optional<bool> BenchmarkChoices::*choice) -> std::string {
    const json::Value* value = settings.Find(member);
    if (value == nullptr)
      return {};
    if (!value->IsBool())
      return "its " + std::string(member) + " setting is not true or false";
    // Only a JSON boolean passes; a string such as "true" is refused.
    choices.*choice = value->boolean;
    return {};
  };
  using C = BenchmarkChoices;
  // Every list and flag call in the braces runs before the loop begins, so each readable setting
  // is already stored in choices. The loop only returns the first non-empty reason in this order:
  // a bad filtering value is reported over a bad fast_z one.
  for (std::string reason :
       {list("filtering", core::kTextureFilterChoices, &C::Filtering),
        list("antialiasing", core::kAntialiasChoices, &C::Antialiasing),
        list("high_dynamic_range", core::kHdrChoices, &C::HighDynamicRange),
        list("motion_blur", core::kMotionBlurChoices, &C::MotionBlur),
        list("directx_level", core::kDirectXLevelChoices, &C::DirectXLevel),
        list("heapsize", core::kHeapSizeChoices, &C::HeapSize),
        list("refresh_rate", core::kRefreshRateChoices, &C::RefreshRate), flag("fast_z", &C::FastZ),
        flag("color_correction", &C::ColorCorrection)}) {
    if (!reason.empty())
      return reason;
  }
  return {};
}

// Reads the demo the file's resolutions ran; the reason when it cannot be repeated.
std::string ReadDemo(const std::string& caption, SameAsBenchmark& benchmark) {
  const auto& shipped = DemoInstaller::kShippedCaptions;
  if (const auto found = std::find(shipped.begin(), shipped.end(), caption);
      found != shipped.end()) {
    // The demo choice takes the shipped demo's one-based position as text, so the second shipped
    // caption becomes "2", as --demo 2 would give.
    benchmark.Choices.Demo = std::to_string(found - shipped.begin() + 1);
    return {};
  }
  const std::string_view start = DemoInstaller::kCustomCaptionStart;
  const std::string name = caption.rfind(start, 0) == 0 ? caption.substr(start.size()) : "";
  // The name goes into the game's command line: only one the program itself would give passes.
  if (name.empty() || DemoInstaller::DemoNameOf(name + ".dem") != name)
    return "its demo \"" + caption + "\" is not one this version knows";
  benchmark.CustomDemoName = name;
  return {};
}

}  // namespace

std::optional<SameAsBenchmark> BenchmarkOfResultsFile(std::string_view text, std::string& reason) {
  const std::optional<results::BenchmarkResults> results = results::ReadResultsFile(text, reason);
  if (!results)
    return std::nullopt;
  const auto refuse = [&reason](std::string why) {
    reason = "the benchmark it records cannot be run again: " + std::move(why) + ".";
    return std::nullopt;
  };
  if (results->Resolutions.empty())
    return refuse("it has no resolution");

  SameAsBenchmark benchmark;
  std::vector<PixelSize> rows;
  // A benchmark has one run count for all its resolutions, so the largest one recorded is taken.
  int runs = 0;
  for (const results::ResolutionResult& resolution : results->Resolutions) {
    if (!resolution.Width || !resolution.Height)
      return refuse("its resolution \"" + resolution.Name + "\" has no size in pixels");
    const PixelSize size{*resolution.Width, *resolution.Height};
    const bool listed = std::any_of(
        core::kResolutionTable.begin(), core::kResolutionTable.end(),
        [&](const auto& row) { return row.Width == size.Width && row.Height == size.Height; });
    // A size marked custom, or any size the resolution table lacks, becomes the one custom size.
    // Repeating the same custom size is allowed; a second, different one is refused.
    if (resolution.Custom || !listed) {
      if (benchmark.Choices.Custom && !(*benchmark.Choices.Custom == size))
        return refuse("it has two sizes of its own, and a benchmark runs one");
      benchmark.Choices.Custom = size;
    } else if (std::find(rows.begin(), rows.end(), size) == rows.end()) {
      rows.push_back(size);
    }
    if (resolution.Demo != results->Resolutions.front().Demo)
      return refuse("its resolutions ran different demos");
    runs = std::max(runs, resolution.RunCount);
  }
  // Set even when empty, which happens when the file's only size is custom.
  benchmark.Choices.Resolutions = std::move(rows);
  // runs stays 0 when no resolution recorded a positive run count; the upper bound is the length
  // of the run-count list.
  if (runs < 1 || runs > static_cast<int>(core::kRunCountChoices.size()))
    return refuse("it ran " + std::to_string(runs) +
                  " runs at a resolution, and a benchmark runs 1 to 5");
  benchmark.Choices.Runs = runs;
  if (std::string why = ReadDemo(results->Resolutions.front().Demo, benchmark); !why.empty())
    return refuse(std::move(why));

  // Read again for what the results reader does not keep; the reader has checked the format.
  const std::optional<json::Value> document = json::Read(text, nullptr);
  const json::Value* settings = document ? document->Find("settings") : nullptr;
  if (settings == nullptr || !settings->IsObject())
    return refuse("it names no settings");
  if (std::string why = ReadSettings(*settings, benchmark.Choices); !why.empty())
    return refuse(std::move(why));
  return benchmark;
}

}  // namespace tamsendor::unattended
