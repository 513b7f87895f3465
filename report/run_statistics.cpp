#include "report/run_statistics.h"

#include <cmath>
#include <limits>

#include "report/score_number.h"

namespace tamsendor::report {

namespace {

constexpr double kLevel = 0.05;  // two-sided: a 95 % interval, a test at 95 %

// The continued fraction of the regularized incomplete beta function, by the modified Lentz
// method; it converges fast for x below (a + 1) / (a + b + 2).
double BetaFraction(double a, double b, double x) {
  constexpr double kTiny = 1e-300;
  constexpr double kPrecision = 1e-15;
  double c = 1;
  double d = 1 - (a + b) * x / (a + 1);
  if (std::fabs(d) < kTiny)
    d = kTiny;
  d = 1 / d;
  double result = d;
  for (int m = 1; m <= 300; ++m) {
    const double even = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
    for (const double step : {even, -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))}) {
      d = 1 + step * d;
      if (std::fabs(d) < kTiny)
        d = kTiny;
      c = 1 + step / c;
      if (std::fabs(c) < kTiny)
        c = kTiny;
      d = 1 / d;
      result *= d * c;
    }
    if (std::fabs(d * c - 1) < kPrecision)
      break;
  }
  return result;
}

// I_x(a, b), the regularized incomplete beta function, for x in [0, 1].
double RegularizedBeta(double a, double b, double x) {
  if (x <= 0)
    return 0;
  if (x >= 1)
    return 1;
  const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                a * std::log(x) + b * std::log1p(-x));
  if (x < (a + 1) / (a + b + 2))
    return front * BetaFraction(a, b, x) / a;
  return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

}  // namespace

double TwoSidedTProbability(double t, double freedom) {
  if (std::isinf(t))
    return 0;
  return RegularizedBeta(freedom / 2, 0.5, freedom / (freedom + t * t));
}

double StudentT95(double freedom) {
  // The probability falls as t grows: halve the bracket until it holds the level to the last bit.
  double low = 0;
  double high = 1;
  while (TwoSidedTProbability(high, freedom) > kLevel)
    high *= 2;
  for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
    const double middle = (low + high) / 2;
    (TwoSidedTProbability(middle, freedom) > kLevel ? low : high) = middle;
  }
  return (low + high) / 2;
}

std::optional<RunStatistics> StatisticsOf(std::span<const double> fps) {
  if (fps.empty())
    return std::nullopt;
  RunStatistics s;
  s.Runs = static_cast<int>(fps.size());
  double sum = 0;
  for (double f : fps)
    sum += f;
  s.Mean = sum / s.Runs;
  if (s.Runs < 2)
    return s;
  double squares = 0;
  for (double f : fps)
    squares += (f - s.Mean) * (f - s.Mean);
  s.StandardDeviation = std::sqrt(squares / (s.Runs - 1));
  s.ConfidenceHalfWidth = StudentT95(s.Runs - 1) * *s.StandardDeviation / std::sqrt(s.Runs);
  return s;
}

bool IsStable(const RunStatistics& runs, double percent) {
  return runs.Runs >= 3 && runs.ConfidenceHalfWidth &&
         *runs.ConfidenceHalfWidth <= percent / 100 * std::fabs(runs.Mean);
}

Comparison Compare(const RunStatistics& before, const RunStatistics& after) {
  Comparison c;
  c.ChangePercent = before.Mean == 0 ? std::numeric_limits<double>::quiet_NaN()
                                     : (after.Mean - before.Mean) / before.Mean * 100;
  if (!before.StandardDeviation || !after.StandardDeviation)
    return c;
  // Welch's test: the two sides' spreads need not be alike.
  const double v1 = *before.StandardDeviation * *before.StandardDeviation / before.Runs;
  const double v2 = *after.StandardDeviation * *after.StandardDeviation / after.Runs;
  const double difference = after.Mean - before.Mean;
  if (v1 + v2 == 0) {
    // Every run of each side gave the same figure: any difference at all is beyond that spread.
    c.Verdict = difference == 0 ? Judgement::WithinNoise : Judgement::BeyondNoise;
    return c;
  }
  const double t = difference / std::sqrt(v1 + v2);
  const double freedom =
      (v1 + v2) * (v1 + v2) / (v1 * v1 / (before.Runs - 1) + v2 * v2 / (after.Runs - 1));
  c.Verdict = TwoSidedTProbability(std::fabs(t), freedom) < kLevel ? Judgement::BeyondNoise
                                                                   : Judgement::WithinNoise;
  return c;
}

std::string ComparisonText(const Comparison& comparison) {
  std::string change = "?";
  if (std::isfinite(comparison.ChangePercent)) {
    change = FixedDecimals(comparison.ChangePercent, 1);
    if (change == "-0.0")
      change = "0.0";  // a change that rounds to nothing is no fall
    if (change.front() != '-')
      change.insert(0, "+");
  }
  const char* verdict = "(one run: no judgement)";
  if (comparison.Verdict == Judgement::BeyondNoise)
    verdict = "(beyond noise)";
  else if (comparison.Verdict == Judgement::WithinNoise)
    verdict = "(within noise)";
  return change + " % " + verdict;
}

}  // namespace tamsendor::report
