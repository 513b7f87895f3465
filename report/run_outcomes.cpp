/*
 * Turns the run outcomes collected through Add into checks and user-facing text. ReasonText maps
 * each NoResult to a phrase. AnyFailed and EveryResolutionScored query the list, grouping runs by
 * equal resolution names, and Message builds the end-of-benchmark text from the same list.
 */
#include "report/run_outcomes.h"

#include <algorithm>

#include "core/resolution_table.h"

namespace tamsendor::report {

std::string_view ReasonText(NoResult reason) {
  switch (reason) {
    case NoResult::NoResultFile:
      return "the game ended without writing its result file";
    case NoResult::NoScore:
      return "the result file had no score";
    case NoResult::ResultTooLarge:
      return "the result file was larger than 16 MB and was not read";
    case NoResult::NotStarted:
      return "the game could not be started";
    case NoResult::SteamDidNotStart:
      return "Steam did not start the game within the time limit";
    case NoResult::OtherSize:
      return "the result file holds a run at another size, not this one";
  }
  // This is reached only for a value outside the enumerators, which gives empty text.
  return "";
}

bool RunOutcomes::AnyFailed() const {
  return std::any_of(runs_.begin(), runs_.end(),
                     [](const RunOutcome& run) { return run.Failure.has_value(); });
}

bool RunOutcomes::EveryResolutionScored() const {
  // For each run, this searches the whole list for a scored run with the same name. An empty list
  // gives true. If "800x600" has one failed and one scored run it passes, while a resolution with
  // only failed runs makes the whole answer false.
  return std::all_of(runs_.begin(), runs_.end(), [this](const RunOutcome& run) {
    return std::any_of(runs_.begin(), runs_.end(), [&run](const RunOutcome& other) {
      return other.Resolution == run.Resolution && !other.Failure;
    });
  });
}

namespace {
std::string RunName(const RunOutcome& run) {
  std::string name = run.Resolution;
  return name.append(", run ")
      .append(std::to_string(run.Run))
      .append(" of ")
      .append(std::to_string(run.RunCount));
}
}  // namespace

std::string RunOutcomes::Message(std::string_view whyNotSaved) const {
  std::string message = "These runs gave no result:\n";
  for (const RunOutcome& run : runs_)
    if (run.Failure)
      message.append("\n")
          .append(RunName(run))
          .append(": ")
          .append(ReasonText(*run.Failure))
          .append(".");
  // The scored runs are listed only when a reason for not saving is given and at least one run
  // scored; otherwise only the failures appear.
  if (whyNotSaved.empty() ||
      !std::any_of(runs_.begin(), runs_.end(), [](const RunOutcome& run) { return !run.Failure; }))
    return message;
  message.append("\n\nThe report was not saved, because ")
      .append(whyNotSaved)
      .append(". The runs that scored:\n");
  for (const RunOutcome& run : runs_)
    if (!run.Failure)
      message.append("\n").append(RunName(run)).append(": ").append(run.Score).append(" FPS");
  return message;
}

}  // namespace tamsendor::report
