/*
 * Checks Win32PageFetcher against a LocalServer on this machine: the page and its content type,
 * the cut at the byte limit, the kind of failure, and that cancelling or destroying the fetcher
 * neither waits on a silent server nor calls back afterwards. FetchAndWait starts a fetch and
 * pumps this thread's messages until the callback has run, because the answer is delivered through
 * Win32UiThread onto the thread that built the fixture. The callback stores the whole FetchResult
 * in result_, which the failure tests read after each fetch.
 */
#include "platform/win32/win32_page_fetcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_ui_thread.h"
#include "tests/win32/local_server.h"
#include "tests/win32/message_pump.h"

namespace tamsendor::win32 {
namespace {

using testing::LocalServer;
using testing::Response;

class Win32PageFetcherTest : public ::testing::Test {
 protected:
  // Fetches and waits for the answer on this (the user-interface) thread; its page, or nothing
  // when the fetch failed (with `result_` saying why).
  std::optional<std::optional<platform::FetchedPage>> FetchAndWait(const std::string& address,
                                                                   std::size_t maxBytes = 1000) {
    // The outer optional tells whether the callback ran within the wait; the inner one holds the
    // page and is empty on failure.
    std::optional<std::optional<platform::FetchedPage>> answer;
    fetcher_.Fetch(address, maxBytes, [&](platform::FetchResult result) {
      // The callback must arrive on the thread that built the fixture.
      EXPECT_EQ(GetCurrentThreadId(), uiThreadId_);
      answer = result.page;
      result_ = std::move(result);
    });
    // Pumps messages until the callback has run or the limit of 20000 passes. A timeout leaves the
    // outer optional empty, which the tests catch with ASSERT.
    testing::PumpUntil([&] { return answer.has_value(); }, 20000);
    return answer;
  }

  // Read during construction, on the thread that runs the test.
  DWORD uiThreadId_ = GetCurrentThreadId();
  platform::FetchResult result_;
  Win32UiThread ui_;
  // Declared after ui_, so it is built after ui_ and destroyed before it, since it is given ui_ at
  // construction.
  Win32PageFetcher fetcher_{ui_};
};

TEST_F(Win32PageFetcherTest, ThePageWithItsTypeComesOnTheUserInterfaceThread) {
  LocalServer server(Response("200 OK", "text/html; charset=utf-8", "<p>News</p>"));
  const auto answer = FetchAndWait(server.Address());
  ASSERT_TRUE(answer.has_value());
  ASSERT_TRUE(answer->has_value());
  EXPECT_EQ((*answer)->contentType, "text/html; charset=utf-8");
  EXPECT_EQ((*answer)->body, "<p>News</p>");
}

TEST_F(Win32PageFetcherTest, ABodyBeyondTheLimitIsCut) {
  LocalServer server(Response("200 OK", "text/html", std::string(100000, 'x')));
  const auto answer = FetchAndWait(server.Address(), 40000);
  ASSERT_TRUE(answer.has_value() && answer->has_value());
  // A 100000-byte body with a limit of 40000 yields exactly 40000 bytes, not a failure.
  EXPECT_EQ((*answer)->body.size(), 40000u);
}

// A failure says what happened: the server's status when it answered, no connection only when
// none was made.
TEST_F(Win32PageFetcherTest, AFailureSaysWhetherTheServerAnsweredOrCouldNotBeReached) {
  using platform::FetchFailure;
  // Each status must be reported both as the Status failure kind and as its numeric code.
  for (const auto& [status, code] :
       {std::pair{"404 Not Found", 404u}, std::pair{"500 Internal Server Error", 500u},
        std::pair{"503 Service Unavailable", 503u}}) {
    LocalServer server(Response(status, "text/html", "<p>no</p>"));
    const auto answer = FetchAndWait(server.Address());
    ASSERT_TRUE(answer.has_value()) << status;
    EXPECT_FALSE(answer->has_value()) << status;
    EXPECT_EQ(result_.failure, FetchFailure::Status) << status;
    EXPECT_EQ(result_.status, code) << status;
  }
  const struct {
    const char* address;
    FetchFailure failure;
  } cases[] = {
      // Nothing listens on port 1: the connection is refused.
      {"http://127.0.0.1:1/news.html", FetchFailure::NoConnection},
      // A reserved name that never resolves.
      {"http://tamsendor.invalid/news.html", FetchFailure::NoConnection},
      {"not an address", FetchFailure::Failed},
  };
  for (const auto& c : cases) {
    const auto answer = FetchAndWait(c.address);
    ASSERT_TRUE(answer.has_value()) << c.address;
    EXPECT_FALSE(answer->has_value()) << c.address;
    EXPECT_EQ(result_.failure, c.failure) << c.address;
  }
}

TEST_F(Win32PageFetcherTest, ACancelOrTheEndOfTheFetcherDoesNotWaitForASilentServer) {
  LocalServer server("", false);
  bool answered = false;
  fetcher_.Fetch(server.Address(), 1000, [&](platform::FetchResult) { answered = true; });
  // Cancel is called only after the server has seen the connection, so a request is really in
  // flight.
  ASSERT_TRUE(testing::PumpUntil([&] { return server.Connections() > 0; }));
  const ULONGLONG before = GetTickCount64();
  fetcher_.Cancel();
  // GetTickCount64 counts milliseconds, so Cancel must return within one second rather than wait
  // for the server.
  EXPECT_LT(GetTickCount64() - before, 1000u);
  // Pumps for 300 with a condition that never holds, giving any late callback the chance to
  // arrive; none may.
  testing::PumpUntil([] { return false; }, 300);
  EXPECT_FALSE(answered);

  {
    // This fetcher is destroyed at the closing brace with its fetch still open. Its destruction
    // must not hang, and its callback must never run.
    Win32PageFetcher another(ui_);
    another.Fetch(server.Address(), 1000, [&](platform::FetchResult) { answered = true; });
    ASSERT_TRUE(testing::PumpUntil([&] { return server.Connections() > 1; }));
  }
  testing::PumpUntil([] { return false; }, 300);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace tamsendor::win32
