#include "tools/results/results_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/resolution_table.h"
#include "report/html_text.h"
#include "report/run_statistics.h"
#include "report/score_number.h"

namespace tamsendor::results {

namespace {

// The chart's geometry in CSS pixels. The axis is long enough that a pixel is a fraction of a
// frame per second at the figures the game gives, and leaves room right of it for the figure.
constexpr double kChartWidth = 800;
constexpr double kAxisLeft = 20;
constexpr double kAxisLength = 600;
constexpr double kRowHeight = 52;  // a label's line, its bar and the gap to the next
constexpr double kBarTop = 20;     // below the row's top: the label's line comes first
constexpr double kBarHeight = 20;
// Shorter than the bar, so that rows of the bar stay whole above and below the caps.
constexpr double kCapHeight = 10;
constexpr double kTickRoom = 24;  // below the last row, for the gridlines' figures
// About five gridlines: enough to read a bar off, few enough to stay out of the way.
constexpr int kGridSteps = 5;
// The report's bar colour; printed in grey it is a middle grey, between the black of the
// whiskers and text and the light grey of the gridlines.
constexpr char kBarColour[] = "#E8891F";

std::string Number(double value) {
  return report::FixedDecimals(value, 2);
}

// "2007-11-23" of "2007-11-23T21:05:07+01:00"; a time in another form as it is.
std::string DateOf(const std::string& started) {
  if (started.size() >= 10 && started[4] == '-' && started[7] == '-')
    return started.substr(0, 10);
  return started;
}

// Runs of blanks as one: the processor's name often holds several, and SVG shows one anyway.
std::string SingleBlanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (!(c == ' ' && !out.empty() && out.back() == ' '))
      out += c;
  return out;
}

// The machine and the day of the benchmark, for the bar and for the note of a missing one.
std::string MachineAndDate(const BenchmarkResults& results) {
  std::string cards;
  for (const std::string& card : results.GraphicsCards)
    cards += (cards.empty() ? "" : " + ") + card;
  return SingleBlanks(cards + " \xC2\xB7 " + results.Processor + " \xC2\xB7 " +
                      DateOf(results.Started));
}

// The position of a resolution in the order of the program's table; the user's own sizes, and
// any the table does not have, come after it.
int TableOrder(const ResolutionResult& r) {
  for (const core::ResolutionEntry& entry : core::kResolutionTable)
    if (!r.Custom && r.Width == entry.Width && r.Height == entry.Height)
      return entry.Row;
  return core::kResolutionRows;
}

// Every resolution any file ran, once (the first file's name for it), in the table's order.
std::vector<const ResolutionResult*> ResolutionsOf(const std::vector<NamedResults>& files) {
  std::vector<const ResolutionResult*> all;
  for (const NamedResults& file : files)
    for (const ResolutionResult& r : file.Results.Resolutions)
      if (std::none_of(all.begin(), all.end(), [&](const ResolutionResult* known) {
            return ResolutionText(*known) == ResolutionText(r);
          }))
        all.push_back(&r);
  std::stable_sort(all.begin(), all.end(),
                   [](const ResolutionResult* a, const ResolutionResult* b) {
                     return TableOrder(*a) < TableOrder(*b);
                   });
  return all;
}

const ResolutionResult* Find(const BenchmarkResults& results, const std::string& key) {
  for (const ResolutionResult& r : results.Resolutions)
    if (ResolutionText(r) == key)
      return &r;
  return nullptr;
}

struct Bar {
  const NamedResults* File;
  report::RunStatistics Statistics;
  // The interval's upper end, or the mean where there is no interval: what the axis must reach.
  double High() const { return Statistics.Mean + Statistics.ConfidenceHalfWidth.value_or(0); }
};

// An axis from 0 to a round figure at or above `top`, in steps of 1, 2 or 5 times a power of
// ten.
struct Axis {
  double End = 1;
  double Step = 0.2;
  int Decimals = 1;  // of the gridlines' figures
};

Axis AxisUpTo(double top) {
  Axis axis;
  if (!(top > 0) || !std::isfinite(top))
    return axis;
  const double raw = top / kGridSteps;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
    axis.Step = multiple * magnitude;
    if (axis.Step >= raw)
      break;
  }
  axis.End = std::ceil(top / axis.Step) * axis.Step;
  if (!std::isfinite(axis.End)) {  // near the largest double
    axis.End = top;
    axis.Step = top / kGridSteps;
  }
  axis.Decimals = std::clamp(static_cast<int>(-std::floor(std::log10(axis.Step))), 0, 6);
  return axis;
}

class ChartWriter {
 public:
  ChartWriter(const std::vector<Bar>& bars, const std::string& title) : bars_(bars) {
    double top = 0;
    for (const Bar& bar : bars)
      top = std::max(top, std::max(bar.Statistics.Mean, bar.High()));
    axis_ = AxisUpTo(top);
    height_ = static_cast<double>(bars.size()) * kRowHeight + kTickRoom;
    svg_ = "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           Number(kChartWidth) + "\" height=\"" + Number(height_) + "\" viewBox=\"0 0 " +
           Number(kChartWidth) + " " + Number(height_) + "\" role=\"img\">\n<title>" + title +
           "</title>\n";
  }

  std::string Svg() {
    Gridlines();
    for (std::size_t i = 0; i < bars_.size(); ++i)
      BarRow(bars_[i], static_cast<double>(i) * kRowHeight);
    return svg_ + "</svg>\n";
  }

 private:
  // The x of a figure, kept on the axis.
  double X(double figure) const {
    return kAxisLeft + kAxisLength * std::clamp(figure, 0.0, axis_.End) / axis_.End;
  }

  void Line(const char* kind, double x1, double y1, double x2, double y2) {
    svg_ += "<line class=\"" + std::string(kind) + "\" x1=\"" + Number(x1) + "\" y1=\"" +
            Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) + "\"/>\n";
  }

  void Gridlines() {
    const double bottom = height_ - kTickRoom;
    const int steps = static_cast<int>(std::lround(axis_.End / axis_.Step));
    for (int i = 0; i <= steps; ++i) {
      const double figure = axis_.Step * i;
      const double x = X(figure);
      Line("grid", x, 0, x, bottom + 4);
      svg_ += "<text class=\"tick\" x=\"" + Number(x) + "\" y=\"" + Number(bottom + 18) + "\">" +
              report::FixedDecimals(figure, axis_.Decimals) + "</text>\n";
    }
  }

  void BarRow(const Bar& bar, double top) {
    const report::RunStatistics& s = bar.Statistics;
    svg_ += "<text class=\"label\" x=\"" + Number(kAxisLeft) + "\" y=\"" + Number(top + 14) +
            "\">" + report::HtmlUtf8(MachineAndDate(bar.File->Results)) +
            " <tspan class=\"file\">" + report::HtmlUtf8(bar.File->FileName) + "</tspan></text>\n";
    const double barTop = top + kBarTop;
    const double end = X(s.Mean);
    svg_ += "<rect class=\"bar\" x=\"" + Number(kAxisLeft) + "\" y=\"" + Number(barTop) +
            "\" width=\"" + Number(end - kAxisLeft) + "\" height=\"" + Number(kBarHeight) +
            "\" fill=\"" + kBarColour + "\"/>\n";
    double rightmost = end;
    const double middle = barTop + kBarHeight / 2;
    if (s.ConfidenceHalfWidth && std::isfinite(*s.ConfidenceHalfWidth)) {
      const double low = s.Mean - *s.ConfidenceHalfWidth;
      const double high = bar.High();
      Line("whisker", X(low), middle, X(high), middle);
      // An interval reaching below 0 has no end on the axis to mark.
      if (low >= 0)
        Line("cap", X(low), middle - kCapHeight / 2, X(low), middle + kCapHeight / 2);
      Line("cap", X(high), middle - kCapHeight / 2, X(high), middle + kCapHeight / 2);
      rightmost = std::max(rightmost, X(high));
    }
    svg_ += "<text class=\"figure\" x=\"" + Number(rightmost + 6) + "\" y=\"" + Number(middle + 4) +
            "\">" + report::FixedDecimals(s.Mean, 1) + " (" + std::to_string(s.Runs) +
            (s.Runs == 1 ? " run" : " runs") + ")</text>\n";
  }

  const std::vector<Bar>& bars_;
  Axis axis_;
  double height_ = 0;
  std::string svg_;
};

constexpr char kPageStart[] =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<title>Korvalin Tamsendor: benchmarks compared</title>\n"
    "<style>\n"
    "body { font-family: Arial, Helvetica, sans-serif; color: #000; background: #fff; "
    "margin: 24px; }\n"
    "h1 { font-size: 20px; }\n"
    "h2 { font-size: 16px; margin: 28px 0 6px; }\n"
    "svg.chart { display: block; print-color-adjust: exact; -webkit-print-color-adjust: exact; }\n"
    "svg.chart text { font-family: Arial, Helvetica, sans-serif; font-size: 12px; fill: #000; }\n"
    "svg.chart text.tick { text-anchor: middle; fill: #333; }\n"
    "svg.chart tspan.file { fill: #555; }\n"
    "svg.chart line.grid { stroke: #bbb; stroke-width: 1; }\n"
    "svg.chart line.whisker, svg.chart line.cap { stroke: #000; stroke-width: 1.5; }\n"
    "p.absent { margin: 4px 0; font-size: 13px; }\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
    "<h1>Half-Life 2: Episode Two benchmarks compared</h1>\n"
    "<p>Frames per second at each resolution: a bar is the mean of a benchmark's scored runs, its "
    "whiskers the mean's 95 % confidence interval (from two scored runs on). The bars of one "
    "resolution share their scale.</p>\n";

}  // namespace

std::string ChartPage(const std::vector<NamedResults>& files) {
  std::string page = kPageStart;
  for (const ResolutionResult* resolution : ResolutionsOf(files)) {
    const std::string key = ResolutionText(*resolution);
    const std::string name = report::HtmlUtf8(resolution->Name);
    std::vector<Bar> bars;
    std::string absent;
    for (const NamedResults& file : files) {
      const ResolutionResult* r = Find(file.Results, key);
      const std::optional<report::RunStatistics> statistics =
          r ? report::StatisticsOf(r->Runs) : std::nullopt;
      if (statistics && std::isfinite(statistics->Mean)) {
        bars.push_back({&file, *statistics});
        continue;
      }
      const char* why = !r            ? "it did not run at "
                        : !statistics ? "no run scored at "
                                      : "its figures are too large to draw at ";
      absent += "<p class=\"absent\">No bar for " + report::HtmlUtf8(MachineAndDate(file.Results)) +
                " (" + report::HtmlUtf8(file.FileName) + "): " + why + name + ".</p>\n";
    }
    page += "<h2>" + name + "</h2>\n";
    if (!bars.empty())
      page += ChartWriter(bars, "Frames per second at " + name).Svg();
    page += absent;
  }
  return page + "</body>\n</html>\n";
}

}  // namespace tamsendor::results
