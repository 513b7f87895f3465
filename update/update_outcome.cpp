/*
 * Encodes why the update helper installed nothing as one command-line argument, and reads that
 * argument back at start-up into a message. One table of codes serves both directions.
 * OutcomeArgument writes "failed:" plus the code, with a number for the numbered codes.
 * FailedUpdateMessage looks for "/afterupgrade", hands the argument after it to ReadOutcome, and
 * turns the outcome into a sentence with Reason.
 */
#include "update/update_outcome.h"

#include <array>
#include <charconv>

namespace tamsendor::update {

namespace {

constexpr std::string_view kAfterUpgrade = "/afterupgrade";
constexpr std::string_view kFailed = "failed:";

// When `numbered` is set the code is a prefix followed by the decimal number; otherwise the code
// must match the rest of the argument exactly.
struct FailureName {
  UpdateFailure failure;
  std::string_view code;
  bool numbered;
};
// The codes both sides of the hand-over read; one table, so they cannot drift apart.
constexpr std::array<FailureName, 6> kNames = {{
    {UpdateFailure::ProgramStillRunning, "still-running", false},
    {UpdateFailure::FileChanged, "changed", false},
    {UpdateFailure::Declined, "declined", false},
    {UpdateFailure::NotStarted, "not-started", false},
    {UpdateFailure::SetupFailed, "exit-", true},
    {UpdateFailure::TimedOut, "timeout-", true},
}};

std::optional<UpdateOutcome> ReadOutcome(std::string_view argument) {
  // Matching is case-sensitive throughout.
  if (!argument.starts_with(kFailed))
    return std::nullopt;
  argument.remove_prefix(kFailed.size());
  for (const FailureName& name : kNames) {
    if (!name.numbered) {
      if (argument == name.code)
        return UpdateOutcome{name.failure};
      continue;
    }
    // "failed:timeout-30" gives TimedOut with 30. Once a numbered prefix matches, empty digits, a
    // sign, trailing text or a value beyond 32 bits make the argument unreadable instead of trying
    // the next entry.
    if (!argument.starts_with(name.code))
      continue;
    const std::string_view digits = argument.substr(name.code.size());
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
      return std::nullopt;
    return UpdateOutcome{name.failure, number};
  }
  return std::nullopt;
}

std::string Reason(const UpdateOutcome& outcome) {
  switch (outcome.failure) {
    case UpdateFailure::ProgramStillRunning:
      return "the program did not end.";
    case UpdateFailure::FileChanged:
      return "the downloaded file had changed.";
    case UpdateFailure::Declined:
      return "administrator rights were declined.";
    case UpdateFailure::NotStarted:
      return "the setup program could not be started.";
    case UpdateFailure::SetupFailed:
      return "the setup program failed (exit code " + std::to_string(outcome.number) + ").";
    case UpdateFailure::TimedOut:
      // 1 gives "1 minute." and any other number the plural.
      return "the setup program did not finish within " + std::to_string(outcome.number) +
             (outcome.number == 1 ? " minute." : " minutes.");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

}  // namespace

// The first table entry for the failure decides, and the number is written only for numbered
// codes. {Declined, 5} gives "failed:declined" and {SetupFailed, 2} gives "failed:exit-2". A
// failure with no entry gives empty text.
std::string OutcomeArgument(const UpdateOutcome& outcome) {
  for (const FailureName& name : kNames)
    if (name.failure == outcome.failure)
      return std::string(kFailed) + std::string(name.code) +
             (name.numbered ? std::to_string(outcome.number) : "");
  return {};
}

std::optional<std::string> FailedUpdateMessage(const std::vector<std::string>& arguments) {
  // A trailing "/afterupgrade" has nothing to read. One followed by an unreadable argument is
  // passed over, and the scan goes on.
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] != kAfterUpgrade)
      continue;
    if (const std::optional<UpdateOutcome> outcome = ReadOutcome(arguments[i + 1]))
      return "The update was not installed: " + Reason(*outcome);
  }
  return std::nullopt;
}

}  // namespace tamsendor::update
