/*
 * Tests ChartPage, which turns named results files into a self-contained HTML page with one
 * heading per resolution and, under it, an SVG bar chart and notes for the files that have no bar
 * there. Benchmark builds a NamedResults from plain figures. Elements, Attribute and Read parse
 * the SVG back into a Drawn holding bars, caps, gridline ticks and labels, so the tests compare
 * geometry in frames per second rather than markup. Section cuts the page at the h2 headings, so
 * each chart is read on its own.
 */
#include "tools/results/results_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace tamsendor::results {
namespace {

// A benchmark of one machine; each resolution by width and height (0 x 0: the name alone), with
// its scored runs.
struct Ran {
  // 0 for both leaves a name built from zeros.
  int width, height;
  std::vector<double> runs;
  // Adds " (Custom)" to the name and sets Custom.
  bool custom = false;
};

// The name is built with the same separator the tests' headings use. The default processor has a
// double space, which the labels below show as a single one.
NamedResults Benchmark(const std::string& fileName, const std::string& card,
                       const std::string& started, const std::vector<Ran>& resolutions,
                       const std::string& processor = "Intel(R) Core(TM)2 CPU  6600") {
  NamedResults file{fileName, {}};
  file.Results.Started = started;
  file.Results.GraphicsCards = {card};
  file.Results.Processor = processor;
  for (const Ran& ran : resolutions) {
    ResolutionResult r;
    r.Name = std::to_string(ran.width) + " \xC3\x97 " + std::to_string(ran.height) +
             (ran.custom ? " (Custom)" : "");
    r.Width = ran.width;
    r.Height = ran.height;
    r.Custom = ran.custom;
    r.Runs = ran.runs;
    file.Results.Resolutions.push_back(r);
  }
  return file;
}

// The elements of one kind in `svg` (`<rect class="bar"`, say), as their opening tags.
std::vector<std::string> Elements(const std::string& svg, const std::string& start) {
  std::vector<std::string> found;
  // Each match runs from its start up to, but not including, the next '>'; the search resumes one
  // byte past the match, so every occurrence is found.
  for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1))
    found.push_back(svg.substr(at, svg.find('>', at) - at));
  return found;
}

// Looks for a space, the name, an equals sign and a quote, so that a name does not match the tail
// of a longer attribute; the value starts name.size() + 3 bytes after the match, and strtod stops
// at the closing quote. Records a failure and returns -1 when the attribute is absent.
double Attribute(const std::string& element, const std::string& name) {
  const std::size_t at = element.find(" " + name + "=\"");
  EXPECT_NE(at, std::string::npos) << name << " in " << element;
  return at == std::string::npos ? -1
                                 : std::strtod(element.c_str() + at + name.size() + 3, nullptr);
}

// What a chart shows, read back from its SVG.
struct Drawn {
  struct Bar {
    double x, y, width, height;
    // Which caps belong to a bar is decided in Read by the y range they lie in.
    std::vector<double> caps;  // the x of the whiskers' caps across the bar
  };
  std::vector<Bar> bars;
  // The figure is read from the tick's text, the x from its attribute.
  std::vector<std::pair<double, double>> ticks;  // each gridline's figure and x
  std::vector<std::string> labels;               // the bars' labels as the page writes them

  // Pixels per frame per second by the outer gridlines.
  double Scale() const {
    // Needs at least two ticks with different figures; for example, ticks 0 at x 200 and 100 at x
    // 600 give 4 pixels per frame per second.
    return (ticks.back().second - ticks.front().second) /
           (ticks.back().first - ticks.front().first);
  }
};

Drawn Read(const std::string& svg) {
  Drawn drawn;
  for (const std::string& rect : Elements(svg, "<rect class=\"bar\""))
    drawn.bars.push_back({Attribute(rect, "x"),
                          Attribute(rect, "y"),
                          Attribute(rect, "width"),
                          Attribute(rect, "height"),
                          {}});
  // A cap is given to every bar whose vertical extent strictly contains the cap's y1 to y2.
  for (const std::string& cap : Elements(svg, "<line class=\"cap\"")) {
    const double x = Attribute(cap, "x1");
    EXPECT_EQ(x, Attribute(cap, "x2")) << "a cap stands upright";
    for (Drawn::Bar& bar : drawn.bars)
      if (Attribute(cap, "y1") > bar.y && Attribute(cap, "y2") < bar.y + bar.height)
        bar.caps.push_back(x);
  }
  for (std::size_t at = svg.find("<text class=\"tick\""); at != std::string::npos;
       at = svg.find("<text class=\"tick\"", at + 1)) {
    // The tick's text starts after the tag's '>', and strtod reads the leading figure from it.
    const std::size_t text = svg.find('>', at) + 1;
    drawn.ticks.emplace_back(std::strtod(svg.c_str() + text, nullptr),
                             Attribute(svg.substr(at, text - at), "x"));
  }
  for (std::size_t at = svg.find("<text class=\"label\""); at != std::string::npos;
       at = svg.find("<text class=\"label\"", at + 1)) {
    const std::size_t text = svg.find('>', at) + 1;
    // Labels keep their inner markup and escapes, the tspan included, so tests compare them as the
    // page writes them.
    drawn.labels.push_back(svg.substr(text, svg.find("</text>", text) - text));
  }
  return drawn;
}

// The page's part under the resolution's heading: its chart and its notes.
std::string Section(const std::string& page, const std::string& heading) {
  // Runs from the heading up to the next h2, or to the page's end; a missing heading records a
  // failure and gives an empty text.
  const std::size_t at = page.find("<h2>" + heading + "</h2>");
  EXPECT_NE(at, std::string::npos) << heading << " in\n" << page;
  if (at == std::string::npos)
    return {};
  const std::size_t next = page.find("<h2>", at + 1);
  return page.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

std::vector<std::string> Headings(const std::string& page) {
  std::vector<std::string> headings;
  // Heading texts in page order, with their escapes left in place.
  for (std::size_t at = page.find("<h2>"); at != std::string::npos; at = page.find("<h2>", at + 1))
    headings.push_back(page.substr(at + 4, page.find("</h2>", at) - at - 4));
  return headings;
}

// Student's t for 95 % at one and two degrees of freedom: the intervals of two and three runs.
constexpr double kT1 = 12.7062;
constexpr double kT2 = 4.3027;

TEST(ResultsChartTest, BarsAreTheMeansOnAnAxisFromZeroWithWhiskersAtTheInterval) {
  // At 1024 x 768: 41 +- 12.706 from two runs, 80.25 +- 1.863 from three, 50.5 from one.
  const std::string page = ChartPage({
      Benchmark("a.json", "ATI Radeon X1950 Pro", "2007-11-23T21:05:07+01:00",
                {{1024, 768, {40, 42}}}),
      Benchmark("b.json", "NVIDIA GeForce 8800 GTX", "2007-11-24T09:30:00+01:00",
                {{1024, 768, {79.5, 80.25, 81}}}),
      Benchmark("c.json", "ATI Radeon HD 2900 XT", "2007-12-01T10:00:00-05:00",
                {{1024, 768, {50.5}}}),
  });
  const Drawn drawn = Read(Section(page, "1024 \xC3\x97 768"));
  ASSERT_EQ(drawn.bars.size(), 3u) << page;
  ASSERT_GE(drawn.ticks.size(), 3u);
  // The gridlines start at 0 and reach past the highest whisker, evenly spaced.
  EXPECT_EQ(drawn.ticks.front().first, 0);
  // The highest whisker ends at 80.25 + 4.3027 × 0.75 / √3, about 82.11, since the three runs
  // 79.5, 80.25 and 81 have a deviation of 0.75.
  EXPECT_GE(drawn.ticks.back().first, 80.25 + kT2 * 0.75 / std::sqrt(3.0));
  EXPECT_LE(drawn.ticks.size(), 8u);
  const double step = drawn.ticks[1].first - drawn.ticks[0].first;
  for (std::size_t i = 1; i < drawn.ticks.size(); ++i) {
    EXPECT_NEAR(drawn.ticks[i].first - drawn.ticks[i - 1].first, step, 1e-9);
    // Steps must be equal both in figures and in pixels, to within 0.02 pixels.
    EXPECT_NEAR(drawn.ticks[i].second - drawn.ticks[i - 1].second, step * drawn.Scale(), 0.02);
  }
  // The x of the 0 gridline, where every bar starts.
  const double zero = drawn.ticks.front().second;
  const double scale = drawn.Scale();
  const struct {
    double mean;
    std::vector<double> interval;  // none for one run
  } expected[] = {
      {41, {41 - kT1, 41 + kT1}},
      {80.25, {80.25 - kT2 * 0.75 / std::sqrt(3.0), 80.25 + kT2 * 0.75 / std::sqrt(3.0)}},
      {50.5, {}},
  };
  for (std::size_t i = 0; i < drawn.bars.size(); ++i) {
    const Drawn::Bar& bar = drawn.bars[i];
    EXPECT_EQ(bar.x, zero) << i;
    // Bar length is the mean times the scale, so bars are proportional to their means.
    EXPECT_NEAR(bar.width, expected[i].mean * scale, 0.02) << i;
    ASSERT_EQ(bar.caps.size(), expected[i].interval.size()) << i;
    for (std::size_t end = 0; end < bar.caps.size(); ++end)
      EXPECT_NEAR(bar.caps[end], zero + expected[i].interval[end] * scale, 0.02) << i;
  }
  // One whisker a bar of two runs and more, none for one run.
  EXPECT_EQ(Elements(page, "<line class=\"whisker\"").size(), 2u);
  // The mean 80.25 is written with one decimal as 80.2.
  for (const char* figure : {">41.0 (2 runs)<", ">80.2 (3 runs)<", ">50.5 (1 run)<"})
    EXPECT_NE(page.find(figure), std::string::npos) << figure;
  // Each label: the card, the processor with runs of spaces collapsed, the date part of started,
  // then the file name in a tspan, in the order the files were given.
  EXPECT_EQ(drawn.labels,
            (std::vector<std::string>{
                "ATI Radeon X1950 Pro \xC2\xB7 Intel(R) Core(TM)2 CPU 6600 \xC2\xB7 2007-11-23 "
                "<tspan class=\"file\">a.json</tspan>",
                "NVIDIA GeForce 8800 GTX \xC2\xB7 Intel(R) Core(TM)2 CPU 6600 \xC2\xB7 2007-11-24 "
                "<tspan class=\"file\">b.json</tspan>",
                "ATI Radeon HD 2900 XT \xC2\xB7 Intel(R) Core(TM)2 CPU 6600 \xC2\xB7 2007-12-01 "
                "<tspan class=\"file\">c.json</tspan>"}));
}

// Each resolution's chart has its own scale: its longest whisker, not the page's, sets it.
TEST(ResultsChartTest, EachResolutionHasItsOwnScale) {
  const std::string page = ChartPage({
      Benchmark("a.json", "card", "2007-11-23", {{640, 480, {150}}, {1600, 1200, {12}}}),
      Benchmark("b.json", "card", "2007-11-24", {{640, 480, {100}}, {1600, 1200, {9}}}),
  });
  for (const auto& [heading, means] :
       {std::pair<const char*, std::vector<double>>{"640 \xC3\x97 480", {150, 100}},
        {"1600 \xC3\x97 1200", {12, 9}}}) {
    const Drawn drawn = Read(Section(page, heading));
    ASSERT_EQ(drawn.bars.size(), 2u) << heading;
    // Since both bars start at zero, their lengths keep the means' ratio: 150 / 100 = 1.5 and 12 /
    // 9.
    EXPECT_NEAR(drawn.bars[0].width / drawn.bars[1].width, means[0] / means[1], 1e-3) << heading;
    // The axis ends at a round figure no more than a step past the longer bar.
    const double step = drawn.ticks[1].first;
    EXPECT_GE(drawn.ticks.back().first, means[0]) << heading;
    EXPECT_LT(drawn.ticks.back().first - step, means[0]) << heading;
    EXPECT_GE(drawn.bars[0].width, 300) << heading << ": the longer bar fills much of the axis";
  }
}

TEST(ResultsChartTest, ResolutionsInTheTablesOrderAndMissingOnesSaidInText) {
  // The files list their resolutions in different orders, yet the headings come out in one fixed
  // order, with the custom size last here.
  const std::string page = ChartPage({
      Benchmark("before.json", "ATI Radeon X1950 Pro", "2007-11-23T21:05:07+01:00",
                {{1280, 1024, {30}}, {1366, 768, {35}, true}, {640, 480, {80, 81}}}),
      Benchmark("after.json", "ATI Radeon X1950 Pro", "2007-11-24T09:30:00+01:00",
                {{800, 600, {70}}, {1280, 1024, {}}, {640, 480, {90}}}),
  });
  EXPECT_EQ(Headings(page),
            (std::vector<std::string>{"640 \xC3\x97 480", "800 \xC3\x97 600", "1280 \xC3\x97 1024",
                                      "1366 \xC3\x97 768 (Custom)"}));
  EXPECT_EQ(Read(Section(page, "640 \xC3\x97 480")).bars.size(), 2u);
  const struct {
    const char* heading;
    const char* barOf;
    const char* note;
  } missing[] = {
      {"800 \xC3\x97 600", "after.json",
       "<p class=\"absent\">No bar for ATI Radeon X1950 Pro \xC2\xB7 Intel(R) Core(TM)2 CPU 6600 "
       "\xC2\xB7 2007-11-23 (before.json): it did not run at 800 \xC3\x97 600.</p>\n"},
      {"1280 \xC3\x97 1024", "before.json",
       "<p class=\"absent\">No bar for ATI Radeon X1950 Pro \xC2\xB7 Intel(R) Core(TM)2 CPU 6600 "
       "\xC2\xB7 2007-11-24 (after.json): no run scored at 1280 \xC3\x97 1024.</p>\n"},
      {"1366 \xC3\x97 768 (Custom)", "before.json",
       "<p class=\"absent\">No bar for ATI Radeon X1950 Pro \xC2\xB7 Intel(R) Core(TM)2 CPU 6600 "
       "\xC2\xB7 2007-11-24 (after.json): it did not run at 1366 \xC3\x97 768 (Custom).</p>\n"},
  };
  for (const auto& [heading, barOf, note] : missing) {
    const std::string section = Section(page, heading);
    const Drawn drawn = Read(section);
    ASSERT_EQ(drawn.bars.size(), 1u) << section;
    EXPECT_NE(drawn.labels[0].find(barOf), std::string::npos) << section;
    EXPECT_NE(section.find(note), std::string::npos) << section;
    EXPECT_EQ(Elements(section, "<p class=\"absent\"").size(), 1u) << section;
  }
  // A resolution no file scored at has a heading and its notes, and no empty chart.
  const std::string none = ChartPage({Benchmark("a.json", "c", "2007-11-23", {{640, 480, {}}})});
  EXPECT_EQ(none.find("<svg"), std::string::npos);
  EXPECT_NE(none.find("no run scored at 640 \xC3\x97 480."), std::string::npos);
}

// Names come from files anyone can edit: they must stay text on the page and in its SVG.
TEST(ResultsChartTest, TextsFromTheFilesStayText) {
  // Markup in the file name, the card, the start time, the processor and, below, the resolution
  // name.
  NamedResults hostile = Benchmark("<i>&amp;.json", "Radeon <HD> & \"X\"", "<br>11-23",
                                   {{640, 480, {50}}}, "</text><script>alert(1)</script>");
  hostile.Results.Resolutions[0].Name = "<b>640</b>";
  // A second card carrying a control byte and an invalid byte; cards are joined with " + " in the
  // label.
  hostile.Results.GraphicsCards.push_back("bell\x07 \xFF");
  // A copy with no resolutions, which produces a "did not run" note carrying the same escaped
  // label.
  NamedResults missing = hostile;
  missing.FileName = "\"missing\".json";
  missing.Results.Resolutions.clear();
  const std::string page = ChartPage({hostile, missing});
  // &, <, > and " are escaped, and the control byte and the invalid byte each become the same
  // replacement sequence.
  const std::string label =
      "Radeon &lt;HD&gt; &amp; &quot;X&quot; + bell\xEF\xBF\xBD \xEF\xBF\xBD \xC2\xB7 "
      "&lt;/text&gt;&lt;script&gt;alert(1)&lt;/script&gt; \xC2\xB7 &lt;br&gt;11-23";
  const std::string section = Section(page, "&lt;b&gt;640&lt;/b&gt;");
  EXPECT_EQ(
      Read(section).labels,
      std::vector<std::string>{label + " <tspan class=\"file\">&lt;i&gt;&amp;amp;.json</tspan>"});
  EXPECT_NE(section.find("No bar for " + label +
                         " (&quot;missing&quot;.json): it did not run at "
                         "&lt;b&gt;640&lt;/b&gt;.</p>"),
            std::string::npos)
      << section;
  EXPECT_NE(page.find("<title>Frames per second at &lt;b&gt;640&lt;/b&gt;</title>"),
            std::string::npos);
  // No raw piece of the hostile texts survives anywhere on the page.
  for (const char* markup : {"<HD>", "<script", "<b>", "<i>", "<br>", "\"X\"", "\x07"})
    EXPECT_EQ(page.find(markup), std::string::npos) << markup;
  // Replacing the invalid bytes keeps the whole page valid UTF-8.
  EXPECT_TRUE(text::IsValidUtf8(page));
}

// The page stands alone: nothing runs and nothing is fetched, whatever it is opened with.
TEST(ResultsChartTest, ThePageStandsAlone) {
  const std::string page = ChartPage({Benchmark("a.json", "c", "2007-11-23", {{640, 480, {1}}})});
  // The page must begin exactly with this doctype, html, head and charset prefix.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0),
            0u);
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "@font-face", "<link"})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  // The last 16 bytes are exactly the closing body and html tags, each followed by a newline.
  EXPECT_EQ(page.substr(page.size() - 16), "</body>\n</html>\n");
}

}  // namespace
}  // namespace tamsendor::results
