#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "unattended/unattended_options.h"

namespace tamsendor::unattended {

// The benchmark a results file records, as choices for running it again: its resolutions, its
// runs, its demo and every setting it names.
struct SameAsBenchmark {
  BenchmarkChoices Choices;
  // A demo of the user's own is known by its name only ("Custom demo - NAME"): it is run again
  // from the game's folder, where the benchmark put it, as NAME.dem.
  std::optional<std::string> CustomDemoName;
};

// nullopt and the reason, naming what cannot be run again, for a file that is no results file
// or records a benchmark this program cannot repeat.
std::optional<SameAsBenchmark> BenchmarkOfResultsFile(std::string_view text, std::string& reason);

}  // namespace tamsendor::unattended
