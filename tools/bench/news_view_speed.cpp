// Measures how long the news window takes with the largest page it accepts, under Wine: reading
// the page into formatted text (done off the window's thread) and showing that text in the view
// (done on it, so the window is unresponsive for that long, until the messages the view leaves
// behind are handled), and clearing the view again. Pages of several shapes, each filled up to
// the page limit; the figures are the median of three.
// Usage: news_view_speed.exe [BYTES] (pages of up to BYTES, the page limit when not given)
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "news/html_to_rich_text.h"
#include "platform/win32/controls/form_window.h"
#include "platform/win32/win32_ui_thread.h"
#include "tests/win32/no_artwork.h"
#include "ui/control_set.h"
#include "ui/rich_text_view.h"
#include "tools/bench/stopwatch.h"

namespace {

using namespace tamsendor;

using bench::NowMs;

// A page of `piece`s, numbered from 0, up to `bytes`.
std::string PageOf(std::size_t bytes, const std::function<std::string(int)>& piece) {
  std::string page = "<html><body>";
  for (int i = 0;; ++i) {
    const std::string next = piece(i);
    if (page.size() + next.size() > bytes)
      break;
    page += next;
  }
  return page;
}

struct Shape {
  const char* name;
  std::string page;
};

std::vector<Shape> Shapes(std::size_t bytes) {
  return {
      {"bold and plain by turns", PageOf(bytes, [](int) { return std::string("<b>a</b>b"); })},
      {"links",
       PageOf(bytes, [](int i) { return "<a href=/n" + std::to_string(i) + ">news</a> "; })},
      {"paragraphs",
       PageOf(bytes,
              [](int) {
                return std::string(
                    "<p>The new drivers raise the frame rate by a tenth at 1920 x 1080 with every "
                    "setting at its highest, and more with antialiasing.</p>");
              })},
      {"lines", PageOf(bytes, [](int) { return std::string("<p>x</p>"); })},
      {"headings", PageOf(bytes, [](int) { return std::string("<h1>a</h1><p>b</p>"); })},
      {"bold lines", PageOf(bytes, [](int) { return std::string("<b>a</b>b<br>"); })},
      {"headings and lists",
       PageOf(bytes,
              [](int i) {
                return "<h2>Week " + std::to_string(i) +
                       "</h2><ul><li><i>one</i></li><li>two <b>three</b></li></ul>";
              })},
  };
}

// Handles every message the window has waiting, as its loop would before it answers the user
// again: what the view leaves for later (painting, layout) counts too.
void Settle() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::size_t pageBytes = argc > 1 ? std::wcstoul(argv[1], nullptr, 10) : news::kPageLimit;
  win32::Win32UiThread ui;
  testing::NoArtwork artwork;
  ui::Form form("NewsForm");
  ui::ControlSet controls({ui::LayoutRow("View", ui::Kind::RichText).At(0, 0, 520, 500)}, ui);
  form.SetBounds({0, 0, 520, 500});
  auto& view = controls.Get<ui::RichTextView>("View");
  view.SetBackgroundColor(ui::kBlack);
  view.SetFontColor(ui::Color{224, 224, 224});
  view.SetFontSize(10);
  win32::FormWindow window(form, controls, artwork, win32::FormWindow::Role::Secondary);
  form.Show();

  std::printf("%-26s %8s %8s %10s %10s %10s\n", "page", "bytes", "runs", "read ms", "show ms",
              "clear ms");
  for (const Shape& shape : Shapes(pageBytes)) {
    std::vector<double> reads, shows, clears;
    std::size_t runs = 0;
    for (int round = 0; round < 3; ++round) {
      const double readStart = NowMs();
      ui::RichText text = news::HtmlToRichText(shape.page, "https://news.example/news.html");
      reads.push_back(NowMs() - readStart);
      runs = text.runs.size();
      const double clearStart = NowMs();
      view.SetDocument({});
      UpdateWindow(window.Handle());
      Settle();
      clears.push_back(NowMs() - clearStart);
      const double showStart = NowMs();
      view.SetDocument(std::move(text));
      UpdateWindow(window.Handle());
      Settle();
      shows.push_back(NowMs() - showStart);
    }
    std::printf("%-26s %8zu %8zu %10.0f %10.0f %10.0f\n", shape.name, shape.page.size(), runs,
                Median(reads), Median(shows), Median(clears));
    std::fflush(stdout);
  }
  return 0;
}
