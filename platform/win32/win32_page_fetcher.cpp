/*
 * Fetches one page at a time on a worker thread and hands the result to a callback through the
 * user interface's dispatcher. Fetch cancels any earlier job, fills a shared Job with the address,
 * size cap, callback and dispatcher, and starts FetchThread on it. Download then reads the body in
 * 16 KiB blocks up to the cap.
 */
#include "platform/win32/win32_page_fetcher.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/win32/http_get.h"
#include "platform/win32/http_worker.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

struct Win32PageFetcher::Job : HttpRequestSlot {
  std::wstring address;
  std::size_t maxBytes = 0;
  Done done;
  platform::Dispatcher* ui = nullptr;
  bool direct = false;
};

namespace {

platform::FetchResult Download(Win32PageFetcher::Job& job) {
  HttpGet get;
  if (!get.Send(job.address, job, job.direct))
    return {std::nullopt, get.Failure()};
  if (get.Status() != HTTP_STATUS_OK)
    return {std::nullopt, platform::FetchFailure::Status, get.Status()};
  platform::FetchedPage page;
  page.contentType = get.ContentType();
  std::vector<char> buffer(16 * 1024);
  // Reads may pass the cap by up to one block: with maxBytes 20000, reading stops after 32768
  // bytes, which are cut back to 20000 below.
  while (page.body.size() < job.maxBytes) {
    const std::optional<DWORD> read = get.Read(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (!read)
      return {std::nullopt, platform::FetchFailure::Lost, get.Status()};
    if (*read == 0)
      break;
    page.body.append(buffer.data(), *read);
  }
  if (page.body.size() > job.maxBytes)
    page.body.resize(job.maxBytes);
  return {std::move(page)};
}

void FetchThread(const std::shared_ptr<Win32PageFetcher::Job>& job) {
  platform::FetchResult result = Download(*job);
  job->CloseRequest();
  PostDone(job, std::move(result));
}

}  // namespace

void Win32PageFetcher::Fetch(const std::string& address, std::size_t maxBytes, Done done) {
  Cancel();
  auto job = std::make_shared<Job>();
  job->address = Widen(address);
  job->maxBytes = maxBytes;
  job->done = std::move(done);
  job->ui = &ui_;
  job->direct = direct_;
  // No thread, no page: the caller hears of it as of any failed fetch, later, as always.
  if (!StartWorker(job, FetchThread))
    PostDone(job, platform::FetchResult{});
  job_ = std::move(job);
}

void Win32PageFetcher::Cancel() {
  if (!job_)
    return;
  {
    // The callback is cleared under the job's mutex before the request itself is cancelled.
    std::lock_guard lock(job_->mutex);
    job_->done = nullptr;
  }
  job_->Cancel();
  job_.reset();
}

}  // namespace tamsendor::win32
