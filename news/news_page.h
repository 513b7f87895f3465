#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/background_work.h"
#include "platform/document_opener.h"
#include "platform/online_check.h"
#include "platform/page_fetcher.h"
#include "platform/ui_thread.h"
#include "ui/rich_text_view.h"

namespace tamsendor::news {

// How long the news page may take to arrive; after that the view says it could not be loaded.
inline constexpr std::uint32_t kNewsTimeLimitMs = 20000;

// The one line the view shows instead of the page: while it is fetched and read, when the
// machine is offline, and when the page does not come.
inline constexpr char kNewsLoading[] = "Loading the news...";
inline constexpr char kNewsOffline[] = "The news could not be loaded: no internet connection.";
inline constexpr char kNewsNotLoaded[] = "The news could not be loaded.";

// The maker's news page in a view: fetched in the background when the machine is online, read
// into formatted text on a worker thread (a large page takes a noticeable time), its links
// opened in the user's browser. Until it shows, or when it does not come (offline, a failure,
// the time limit, no HTML), the view says so in one line instead of staying an empty box.
class NewsPage {
 public:
  struct Services {
    platform::OnlineCheck& online;
    platform::PageFetcher& fetcher;
    platform::Timers& timers;
    platform::DocumentOpener& opener;
    platform::BackgroundWork& background;
  };
  NewsPage(const Services& services, ui::RichTextView& view, std::string address);
  ~NewsPage();
  NewsPage(const NewsPage&) = delete;
  NewsPage& operator=(const NewsPage&) = delete;

  // Asks the system whether the machine is online. When it cannot tell, IsOnline keeps what it
  // was (false at first).
  void CheckOnline();
  bool IsOnline() const { return isOnline_; }
  // Starts loading the page into the view; it does not wait for it.
  void Navigate();
  // The machine is offline: the view says that the news could not be loaded.
  void ShowOffline();
  // From Navigate until the page is in the view, or is known not to come.
  bool Loading() const { return timeLimit_.has_value() || reading_; }

 private:
  void Loaded(const std::optional<platform::FetchedPage>& page);
  void StopTimeLimit();
  void ShowLine(const char* line);

  Services services_;
  ui::RichTextView& view_;
  std::string address_;
  bool isOnline_ = false;
  std::optional<platform::TimerId> timeLimit_;
  bool reading_ = false;
  // The number of the latest page asked for, shared with the reading under way: a page read
  // after this object has gone, or after a newer page was asked for, is not shown.
  std::shared_ptr<std::uint64_t> latest_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace tamsendor::news
