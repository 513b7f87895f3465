#pragma once

#include <cstdint>
#include <string>

#include "platform/page_fetcher.h"
#include "update/update_info.h"

namespace tamsendor::update {

// What the user is told when the information file did not come: "No internet connection." only
// when there was none to be had, otherwise what the server or the connection did.
std::string FetchFailureMessage(const platform::FetchResult& result);

// What the user is told when the information file took longer than `limitMs` as a whole.
std::string FetchTimeLimitMessage(std::uint32_t limitMs);

// What the user is told when a newer release lists a file that is not taken.
std::string RefusalMessage(Refusal refusal);

}  // namespace tamsendor::update
