/*
 * Turns the reason the update information could not be fetched, or the reason a listed file was
 * refused, into the sentence shown to the user.
 */
#include "update/check_messages.h"

namespace tamsendor::update {

std::string FetchFailureMessage(const platform::FetchResult& result) {
  switch (result.failure) {
    case platform::FetchFailure::NoConnection:
      return "No internet connection.";
    case platform::FetchFailure::Status:
      // The HTTP status is shown as its number: 404 gives "The update server answered 404."
      return "The update server answered " + std::to_string(result.status) + ".";
    case platform::FetchFailure::Lost:
      return "The connection to the update server was lost while fetching the update "
             "information.";
    // Failed, and any value outside the listed enumerators, reach the general sentence after the
    // switch.
    case platform::FetchFailure::Failed:
      break;
  }
  return "The update information could not be fetched.";
}

std::string FetchTimeLimitMessage(std::uint32_t limitMs) {
  // Whole seconds, rounded down: 30000 gives "30 seconds" and 45500 gives "45 seconds".
  return "The update server did not send the update information within " +
         std::to_string(limitMs / 1000) + " seconds.";
}

std::string RefusalMessage(Refusal refusal) {
  switch (refusal) {
    case Refusal::PlainHttp:
      return "The update information lists a file over plain http; nothing was downloaded.";
    case Refusal::BadAddress:
      return "The update information lists a file at an address that cannot be used; nothing "
             "was downloaded.";
    case Refusal::SetupNotAProgram:
      return "The update information does not list a setup program first; nothing was "
             "downloaded.";
    // NoChecksum shares the sentence after the switch with any value outside the enumerators.
    case Refusal::NoChecksum:
      break;
  }
  return "The update information lists a file without a checksum; nothing was downloaded.";
}

}  // namespace tamsendor::update
