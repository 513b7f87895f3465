// What the program says at start-up when the helper came back from an update that installed
// nothing, and that it reads nothing else from its command line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "update/update_outcome.h"

namespace tamsendor::update {
namespace {

// Each failure makes a round trip: OutcomeArgument writes the argument, and FailedUpdateMessage
// reads it back when it follows "/afterupgrade". The 3221225477 case shows an exit code above the
// signed 32-bit range comes through whole. A one-minute timeout uses the singular "minute".
TEST(UpdateOutcomeTest, EachFailureTheHelperNamesIsToldInWords) {
  const struct {
    UpdateOutcome outcome;
    const char* argument;
    const char* reason;
  } cases[] = {
      {{UpdateFailure::ProgramStillRunning}, "failed:still-running", "the program did not end."},
      {{UpdateFailure::FileChanged}, "failed:changed", "the downloaded file had changed."},
      {{UpdateFailure::Declined}, "failed:declined", "administrator rights were declined."},
      {{UpdateFailure::NotStarted},
       "failed:not-started",
       "the setup program could not be started."},
      {{UpdateFailure::SetupFailed, 2}, "failed:exit-2", "the setup program failed (exit code 2)."},
      {{UpdateFailure::SetupFailed, 3221225477u},
       "failed:exit-3221225477",
       "the setup program failed (exit code 3221225477)."},
      {{UpdateFailure::TimedOut, 15},
       "failed:timeout-15",
       "the setup program did not finish within 15 minutes."},
      {{UpdateFailure::TimedOut, 1},
       "failed:timeout-1",
       "the setup program did not finish within 1 minute."},
  };
  for (const auto& c : cases) {
    // The argument's text is fixed exactly, since the helper and the program must agree on it.
    EXPECT_EQ(OutcomeArgument(c.outcome), c.argument);
    EXPECT_EQ(FailedUpdateMessage({"/afterupgrade", c.argument}),
              std::string("The update was not installed: ") + c.reason)
        << c.argument;
  }
}

// Only the exact lower-case "/afterupgrade", followed by a known tag, gives a message. A missing
// or unknown tag, an empty, signed, trailing-character or oversized exit number, extra characters,
// or other casing all give nullopt.
TEST(UpdateOutcomeTest, ASuccessfulUpdateAndAnythingUnknownSayNothing) {
  const std::vector<std::vector<std::string>> commandLines = {
      {},
      {"/afterupgrade"},
      {"/afterupgrade", "done"},
      {"failed:changed"},
      {"/other", "failed:changed"},
      {"/afterupgrade", "failed:"},
      {"/afterupgrade", "failed:exploded"},
      {"/afterupgrade", "failed:exit-"},
      {"/afterupgrade", "failed:exit-2x"},
      {"/afterupgrade", "failed:exit--2"},
      {"/afterupgrade", "failed:exit-99999999999"},
      {"/afterupgrade", "failed:changed2"},
      {"/afterupgrade", "FAILED:changed"},
      {"/AFTERUPGRADE", "failed:changed"},
  };
  for (const auto& arguments : commandLines) {
    // The arguments are joined with spaces to label a failing case.
    std::string shown;
    for (const std::string& argument : arguments)
      shown += argument + " ";
    EXPECT_EQ(FailedUpdateMessage(arguments), std::nullopt) << shown;
  }
}

}  // namespace
}  // namespace tamsendor::update
