#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resolution.h"
#include "json/json_value.h"
#include "report/report_lines.h"

namespace tamsendor::report {

// The machine-readable twin of a saved report, for tools and for comparing benchmarks: the same
// name with ".json", UTF-8. A reader checks "format" and "format_version"; a new version is
// given only to a change that old readers would misread.
inline constexpr char kTwinFormat[] = "Korvalin Tamsendor results";
inline constexpr int kTwinFormatVersion = 1;

// A run that scored: its figure as the engine wrote it (without the blanks around it) and that
// figure as a number.
struct TwinRun {
  std::string Text;
  double Fps = 0;
  // The engine's "framerate variability" of the run, where its file has one that is a number.
  std::optional<double> Variability;
};

struct TwinResolution {
  std::string Name;  // core::Resolution::Name, UTF-8
  // Pixels; a custom size the user typed that is no whole number has none.
  std::optional<int> Width;
  std::optional<int> Height;
  bool Custom = false;
  std::string Demo;
  std::vector<std::optional<TwinRun>> Runs;  // every run in order; nullopt: it gave no result
  // The resolution's result as the report shows it: the whole-number average of several runs, or
  // the one run's own figure. Empty and nullopt when no run scored.
  std::string ResultText;
  std::optional<double> Result;
};

struct ResultsTwin {
  std::string ProgramVersion;
  std::string Started;     // ISO 8601 with the offset from UTC
  std::string ReportFile;  // the HTML report's file name
  HeaderFacts Machine;
  BlockSettings Settings;
  std::vector<TwinResolution> Resolutions;
};

// The twin's entry of the resolution, without its runs.
TwinResolution TwinResolutionOf(const core::Resolution& resolution);

// The figures of the resolution's runs that scored, in order.
std::vector<double> ScoredFigures(const TwinResolution& resolution);

json::Value TwinDocument(const ResultsTwin& twin);

// The twin's path: the report's with its extension replaced by ".json".
std::string TwinPathOf(std::string_view reportPath);

// The summary's rows: each resolution with a result.
std::vector<SummaryRow> SummaryRows(const ResultsTwin& twin);

}  // namespace tamsendor::report
