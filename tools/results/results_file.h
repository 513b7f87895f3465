#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsendor::results {

// One resolution of a results file, as far as listing and comparing need it.
struct ResolutionResult {
  std::string Name;
  std::optional<int> Width;
  std::optional<int> Height;
  bool Custom = false;
  std::string Demo;
  std::optional<double> Average;
  std::optional<double> Min;
  std::optional<double> Max;
  std::vector<double> Runs;  // the figures of the runs that scored, in order
  int RunCount = 0;          // every run, scored or not
};

struct BenchmarkResults {
  std::string Started;  // ISO 8601
  std::string ProgramVersion;
  // The machine as its report names it: the graphics cards in the report's order (one as a
  // rule) and the processor.
  std::vector<std::string> GraphicsCards;
  std::string Processor;
  std::vector<ResolutionResult> Resolutions;
};

// A results file with the name it is listed under.
struct NamedResults {
  std::string FileName;
  BenchmarkResults Results;
};

// Reads the results file the program writes beside each report. nullopt, with the reason, for a
// file that is no JSON, another program's JSON, a later format version this reader does not
// know, or one whose members are not of the kinds the format gives them.
std::optional<BenchmarkResults> ReadResultsFile(std::string_view text, std::string& reason);

// "1280x1024", as scripts like to match it and as the resolutions of two files are matched; the
// user's own size is marked so ("1366x768 custom"), and one without a size goes by its name.
std::string ResolutionText(const ResolutionResult& r);

}  // namespace tamsendor::results
