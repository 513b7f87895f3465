#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsendor::update {

// Why tamsendor_update.exe installed nothing after the program handed it a release. The helper
// starts the program again with "/afterupgrade" and the outcome's argument ("failed:exit-2"), so
// that the program, which closed for the update, can tell the user.
enum class UpdateFailure {
  ProgramStillRunning,  // the program did not end
  FileChanged,          // the setup program's SHA-256 no longer matched
  Declined,             // the administrator's rights were declined
  NotStarted,           // Windows could not start the setup program
  SetupFailed,          // the setup program ended with an exit code other than 0 (`number`)
  TimedOut,             // the setup program ran longer than `number` minutes
};

struct UpdateOutcome {
  UpdateFailure failure;
  std::uint32_t number = 0;  // the exit code, or the time limit in minutes
  bool operator==(const UpdateOutcome&) const = default;
};

// The argument that follows "/afterupgrade" on the program's command line.
std::string OutcomeArgument(const UpdateOutcome& outcome);

// What to tell the user at start-up, from the program's command-line arguments (without the
// program's own name): "The update was not installed: ..." after "/afterupgrade" and a failure
// the helper names; nothing for a successful update, and nothing for anything else on the
// command line, which is ignored.
std::optional<std::string> FailedUpdateMessage(const std::vector<std::string>& arguments);

}  // namespace tamsendor::update
