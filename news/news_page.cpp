/*
 * Shows one web page, fetched by address, as formatted text in a view. Navigate shows a loading
 * line and starts a time limit and a fetch. Loaded ignores answers that come after the limit,
 * shows a failure line when there is no page or the type is not HTML, and converts the page on a
 * background task. Each Navigate and the destructor raise the counter behind latest_, and a
 * conversion whose count no longer matches is never shown.
 */
#include "news/news_page.h"

#include <utility>

#include "news/html_to_rich_text.h"
#include "news/link_address.h"
#include "news/page_charset.h"

namespace tamsendor::news {

NewsPage::NewsPage(const Services& services, ui::RichTextView& view, std::string address)
    : services_(services), view_(view), address_(std::move(address)) {
  view_.OnLinkClick = [this](const std::string& link) {
    // Only what the page reader let through as a link, checked again where it leaves us.
    if (IsWebAddress(link))
      services_.opener.Open(link);
  };
}

NewsPage::~NewsPage() {
  // A fetch is outstanding only while the time limit runs, so only then is there one to cancel.
  if (timeLimit_)
    services_.fetcher.Cancel();
  StopTimeLimit();
  ++*latest_;
}

void NewsPage::CheckOnline() {
  if (const std::optional<bool> offline = services_.online.IsOffline())
    isOnline_ = !*offline;
}

void NewsPage::ShowLine(const char* line) {
  ui::RichText text;
  ui::TextRun run;
  run.text = line;
  text.runs.push_back(std::move(run));
  view_.SetDocument(std::move(text));
}

void NewsPage::ShowOffline() {
  ShowLine(kNewsOffline);
}

void NewsPage::Navigate() {
  StopTimeLimit();
  ++*latest_;
  reading_ = false;
  ShowLine(kNewsLoading);
  timeLimit_ = services_.timers.After(kNewsTimeLimitMs, [this] {
    // Reset first, so that a fetch answer arriving later finds no limit and Loaded ignores it.
    timeLimit_.reset();
    services_.fetcher.Cancel();
    ShowLine(kNewsNotLoaded);
  });
  services_.fetcher.Fetch(address_, kPageLimit,
                          [this](platform::FetchResult result) { Loaded(result.page); });
}

void NewsPage::Loaded(const std::optional<platform::FetchedPage>& page) {
  // An answer after the time limit has nothing left to show.
  if (!timeLimit_)
    return;
  StopTimeLimit();
  if (!page || !IsHtmlType(page->contentType)) {
    ShowLine(kNewsNotLoaded);
    return;
  }
  reading_ = true;
  auto read = std::make_shared<ui::RichText>();
  services_.background.Run(
      [read, body = page->body, type = page->contentType, address = address_] {
        *read = HtmlToRichText(PageToUtf8(body, type), address);
      },
      [this, read, latest = latest_, asked = *latest_] {
        // For example, if asked is 3 and a later Navigate raised the counter to 4, this result is
        // dropped.
        if (*latest != asked)
          return;
        reading_ = false;
        view_.SetDocument(std::move(*read));
      });
}

void NewsPage::StopTimeLimit() {
  if (timeLimit_)
    services_.timers.Cancel(*timeLimit_);
  timeLimit_.reset();
}

}  // namespace tamsendor::news
