#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tamsendor::unattended {

struct PixelSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A benchmark as a command line asks for it. What it leaves out comes from the user's stored
// choices; the lists' choices are item indexes of the main window's lists (-1: no item, as a
// list nobody ever chose in).
struct BenchmarkChoices {
  std::optional<std::vector<PixelSize>> Resolutions;  // rows of the resolution table
  std::optional<PixelSize> Custom;
  std::optional<int> Runs;          // 1-5
  std::optional<std::string> Demo;  // "1", "2" or the path of a demo file
  std::optional<std::string> Note;
  std::optional<std::string> ResultsFolder;
  std::optional<int> Filtering;
  std::optional<int> Antialiasing;
  std::optional<int> HighDynamicRange;
  std::optional<int> MotionBlur;
  std::optional<int> DirectXLevel;
  std::optional<int> HeapSize;
  std::optional<int> RefreshRate;
  std::optional<bool> FastZ;
  std::optional<bool> ColorCorrection;
};

struct UnattendedOptions {
  BenchmarkChoices Choices;
  // A results file whose benchmark is run again.
  std::optional<std::string> SameAs;
  // Runs each resolution at least three times and then until the mean's 95 % interval is within
  // this many percent of the mean, or MaxRuns runs are done.
  std::optional<double> UntilStablePercent;
  std::optional<int> MaxRuns;
  bool DryRun = false;
  bool Help = false;
};

struct ParsedCommandLine {
  std::optional<UnattendedOptions> Options;
  std::string Error;  // what is wrong with the command line, when Options is empty
};

// Options are written --name or /name, their value as the next argument or after "=" ("--runs=3").
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What the program prints for --help and after a usage error.
std::string UsageText();

}  // namespace tamsendor::unattended
