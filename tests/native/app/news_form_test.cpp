/*
 * Tests the news window and the page behind it. The window shows one UI turn after the main
 * window, asks the online check, and either shows an offline text or fetches the news page. The
 * fetched page is read on background work and then shown as rich text, with a time limit and a
 * cancel on destruction. A page whose reading ends after a newer request, or after its page is
 * gone, is dropped. The fixtures share fakes: a virtual UI thread driven by AdvanceBy and
 * RunPosted, an online check, a fetcher finished by hand, a document opener, and background work
 * that posts back to the UI thread.
 */
#include "app/news_form.h"

#include <gtest/gtest.h>

#include "news/html_to_rich_text.h"
#include "news/news_page.h"
#include "tests/fakes/fake_background_work.h"
#include "tests/fakes/fake_network.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/virtual_ui_thread.h"

namespace tamsendor::app {
namespace {

constexpr const char* kNews = "https://news.example/benchmarks/news.html";

class NewsFormTest : public ::testing::Test {
 protected:
  // Joins the text of every run in the view's document, leaving formatting and links out.
  std::string Shown() const {
    std::string text;
    for (const auto& run : form5.WebBrowser().Document().runs)
      text += run.text;
    return text;
  }
  // The main window shows (again, when a test shows it twice), and the messages waiting behind
  // its showing are handled.
  void ShowMainWindow() {
    // Hidden first, so each Show is a fresh showing even when the window is already visible.
    mainWindow.SetVisible(false);
    mainWindow.Show();
    // Runs what is due without moving time, which lets the deferred news window follow.
    ui.AdvanceBy(0);
  }

  fakes::VirtualUiThread ui;
  fakes::FakeOnlineCheck online;
  fakes::FakePageFetcher fetcher;
  fakes::FakeDocumentOpener opener;
  // Finished reading is posted to ui, so RunPosted hands it back.
  fakes::FakeBackgroundWork reading{ui};
  ui::Form mainWindow{"TForm1"};
  // Declared last: members initialise in order, so the fakes it holds already exist.
  TForm5 form5{mainWindow, {online, fetcher, ui, opener, reading}, kNews};
};

TEST_F(NewsFormTest, IsTheDesignedWindowAndHiddenUntilTheMainWindowShows) {
  const ui::Form& form = form5.Form();
  EXPECT_EQ(form.Caption(), "Pelloquin NEWS");
  EXPECT_EQ(form.Bounds(), (ui::Bounds{0, 0, 520, 500}));
  EXPECT_EQ(form.BorderStyle(), ui::BorderStyle::Single);
  EXPECT_TRUE(form.StaysOnTop());
  EXPECT_EQ(form.Position(), ui::FormPosition::DesktopCenter);
  EXPECT_EQ(form.BackgroundColor(), ui::kBlack);
  EXPECT_EQ(form5.WebBrowser().Bounds(), (ui::Bounds{0, 0, 520, 500}));
  EXPECT_FALSE(form.Visible());
  // Nothing is checked before the main window shows.
  EXPECT_EQ(online.checks, 0);
  // It follows the main window once that is on the screen, not in the same moment.
  mainWindow.Show();
  EXPECT_FALSE(form.Visible());
  ui.AdvanceBy(0);
  EXPECT_TRUE(form.Visible());
}

TEST_F(NewsFormTest, OfflineOrWithNoWayToTellTheWindowSaysSoWithoutAFetch) {
  // Both a definite offline answer and no answer lead to the offline text; one check is made per
  // showing, two in all.
  for (const std::optional<bool> answer : {std::optional<bool>(true), std::optional<bool>()}) {
    online.offline = answer;
    form5.Form().Close();
    ShowMainWindow();
    EXPECT_TRUE(form5.Form().Visible());
    EXPECT_FALSE(form5.News().IsOnline());
    EXPECT_TRUE(fetcher.fetched.empty());
    EXPECT_EQ(Shown(), "The news could not be loaded: no internet connection.");
  }
  EXPECT_EQ(online.checks, 2);
}

TEST_F(NewsFormTest, OnlineTheWindowShowsAtOnceAndThePageWhenItComes) {
  online.offline = false;
  ShowMainWindow();
  EXPECT_TRUE(form5.Form().Visible());
  ASSERT_EQ(fetcher.fetched, std::vector<std::string>{kNews});
  // The fetch is bounded by the page limit.
  EXPECT_EQ(fetcher.maxBytes, news::kPageLimit);
  EXPECT_EQ(Shown(), "Loading the news...");

  // The page's charset is honoured: the single Latin-1 byte comes out as its two-byte UTF-8 form,
  // and the relative link is resolved against the news address.
  fetcher.Finish(platform::FetchedPage{"text/html; charset=iso-8859-1",
                                       "<h1>News</h1><p>Caf\xE9 <a href=/x>more</a></p>"});
  // Read off the user-interface thread; shown when the reading hands the text back.
  EXPECT_EQ(reading.pieces, 1);
  EXPECT_TRUE(form5.News().Loading());
  EXPECT_EQ(Shown(), "Loading the news...");
  ui.RunPosted();
  EXPECT_EQ(Shown(), "News\n\nCaf\xC3\xA9 more");
  EXPECT_EQ(form5.WebBrowser().Document().runs.back().link, "https://news.example/x");
  EXPECT_FALSE(form5.News().Loading());
  // The time limit's timer is gone once the page is shown.
  EXPECT_EQ(ui.PendingTimers(), 0u);
}

TEST_F(NewsFormTest, OnceOnlineANoAnswerKeepsIt) {
  online.offline = false;
  ShowMainWindow();
  online.offline.reset();
  form5.Form().Close();
  ShowMainWindow();
  // No answer after an earlier online answer keeps the page online, so a second fetch is made.
  EXPECT_TRUE(form5.News().IsOnline());
  EXPECT_EQ(fetcher.fetched.size(), 2u);
}

TEST_F(NewsFormTest, AFailureOrAPageThatIsNoHtmlSaysTheNewsCouldNotBeLoaded) {
  online.offline = false;
  // A failed fetch, a non-HTML type and a missing type all end in the same text.
  const std::optional<platform::FetchedPage> endings[] = {
      std::nullopt,
      platform::FetchedPage{"text/plain", "<p>not a page</p>"},
      platform::FetchedPage{"", "<p>no type</p>"},
  };
  for (const auto& ending : endings) {
    ShowMainWindow();
    fetcher.Finish(ending);
    ui.RunPosted();
    EXPECT_EQ(Shown(), "The news could not be loaded.");
    EXPECT_FALSE(form5.News().Loading());
    form5.Form().Close();
  }
}

TEST_F(NewsFormTest, APageLateBeyondTheTimeLimitIsGivenUp) {
  online.offline = false;
  ShowMainWindow();
  // The fetch still runs one millisecond before the limit; at the limit it is cancelled exactly
  // once.
  ui.AdvanceBy(news::kNewsTimeLimitMs - 1);
  EXPECT_TRUE(fetcher.Running());
  ui.AdvanceBy(1);
  EXPECT_FALSE(fetcher.Running());
  EXPECT_EQ(fetcher.cancels, 1);
  EXPECT_FALSE(form5.News().Loading());
  EXPECT_EQ(Shown(), "The news could not be loaded.");
  // The page, should it come after all, is not shown.
  fetcher.Finish(platform::FetchedPage{"text/html", "<p>late</p>"});
  ui.RunPosted();
  EXPECT_EQ(Shown(), "The news could not be loaded.");
}

TEST_F(NewsFormTest, EscapeClosesTheWindow) {
  ShowMainWindow();
  ASSERT_TRUE(form5.Form().Visible());
  form5.Form().HandleCancel();
  EXPECT_FALSE(form5.Form().Visible());
}

TEST_F(NewsFormTest, ALinkOpensInTheBrowserOnlyWhenItIsAWebAddress) {
  ui::RichText text;
  text.runs = {{"web", false, false, 0, "https://a.example/"},
               {"local", false, false, 0, "file:///C:/Windows/notepad.exe"},
               {"plain", false, false, 0, ""}};
  form5.WebBrowser().SetDocument(text);
  // Four clicks over three runs: the index past the end opens nothing, and neither do the file
  // link or the empty one.
  for (std::size_t run = 0; run < 4; ++run)
    form5.WebBrowser().HandleLinkClick(run);
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://a.example/"});
}

}  // namespace
}  // namespace tamsendor::app

namespace tamsendor::news {
namespace {

constexpr const char* kNews = "https://news.example/benchmarks/news.html";

// A news page's services and view, on fakes.
struct NewsPageTest : ::testing::Test {
  // The same fakes for every NewsPage built in a test.
  NewsPage::Services Services() { return {online, fetcher, ui, opener, reading}; }

  fakes::VirtualUiThread ui;
  fakes::FakeOnlineCheck online;
  fakes::FakePageFetcher fetcher;
  fakes::FakeDocumentOpener opener;
  fakes::FakeBackgroundWork reading{ui};
  ui::RichTextView view{"WebBrowser"};
};

TEST_F(NewsPageTest, GoingAwayWhileTheFetchRunsCancelsIt) {
  {
    // Destroyed at the end of this scope while its fetch still runs.
    NewsPage page(Services(), view, kNews);
    page.Navigate();
    EXPECT_TRUE(fetcher.Running());
  }
  EXPECT_FALSE(fetcher.Running());
  EXPECT_EQ(ui.PendingTimers(), 0u);
}

// A page whose reading ends after a newer page was asked for, or after the page has gone, is not
// shown; the newer one is.
TEST_F(NewsPageTest, APageReadAfterANewerWasAskedForOrThePageWentIsNotShown) {
  const auto page = [](const char* text) {
    return platform::FetchedPage{"text/html", std::string("<p>") + text + "</p>"};
  };
  {
    NewsPage news(Services(), view, kNews);
    news.Navigate();
    fetcher.Finish(page("older"));
    // Asked again before the older page's reading was handed back, so that reading is dropped when
    // posted.
    news.Navigate();
    ui.RunPosted();
    ASSERT_EQ(view.Document().runs.size(), 1u);
    EXPECT_EQ(view.Document().runs[0].text, kNewsLoading);
    EXPECT_TRUE(news.Loading());
    fetcher.Finish(page("newer"));
    ui.RunPosted();
    ASSERT_EQ(view.Document().runs.size(), 1u);
    EXPECT_EQ(view.Document().runs[0].text, "newer");
    EXPECT_FALSE(news.Loading());

    news.Navigate();
    // Finished just before the page is destroyed; its reading is posted only after the scope ends.
    fetcher.Finish(page("after"));
  }
  ui.RunPosted();
  // What the page that went had read is not shown over its last line.
  EXPECT_EQ(view.Document().runs[0].text, kNewsLoading);
}

}  // namespace
}  // namespace tamsendor::news
