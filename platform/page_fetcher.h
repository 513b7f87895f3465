#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tamsendor::platform {

// A web page as the server sent it, cut at the fetch's size limit.
struct FetchedPage {
  std::string contentType;
  std::string body;
};

// Why a fetch brought no page, as far as the caller can tell the user.
enum class FetchFailure {
  NoConnection,  // no network, the server's name not found, the connection refused or not made
  Status,        // the server answered, but not with the page (its status is in `status`)
  Lost,          // the connection was made, then broke off or fell silent
  Failed,        // anything else: an address that cannot be fetched, no secure channel, no means
};

// How a fetch ended: the page, or why there is none.
struct FetchResult {
  std::optional<FetchedPage> page;
  FetchFailure failure = FetchFailure::Failed;  // meant only without a page
  std::uint32_t status = 0;                     // the server's status, when it answered
};

// Fetches a web page in the background; the user-interface thread never waits for the network.
class PageFetcher {
 public:
  virtual ~PageFetcher() = default;
  using Done = std::function<void(FetchResult result)>;
  // Starts fetching `address` (http or https). `done` runs later on the user-interface thread,
  // with the page (status 200, at most maxBytes of its body) or why the fetch failed. A server
  // that stops answering fails the fetch after a while of its own; a caller that cannot wait that
  // long cancels. A fetch started while another runs cancels that one.
  virtual void Fetch(const std::string& address, std::size_t maxBytes, Done done) = 0;
  // The running fetch ends without its `done`, and without waiting for the network. Nothing
  // happens when none runs.
  virtual void Cancel() = 0;
};

}  // namespace tamsendor::platform
