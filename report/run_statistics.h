#pragma once

#include <optional>
#include <span>
#include <string>

namespace tamsendor::report {

// Student's t distribution with `freedom` degrees of freedom (any positive number, not only whole
// ones, as Welch's test gives): the probability that |T| is at least `t`.
double TwoSidedTProbability(double t, double freedom);

// The t that bounds a two-sided 95 % interval: 12.706 for one degree of freedom, 2.262 for nine,
// 1.960 in the limit.
double StudentT95(double freedom);

// What a resolution's runs say together. The standard deviation is the sample's (divided by one
// less than the runs), and the interval is the mean's 95 % confidence interval by Student's t,
// Mean plus or minus ConfidenceHalfWidth; both need two runs at least.
struct RunStatistics {
  int Runs = 0;
  double Mean = 0;
  std::optional<double> StandardDeviation;
  std::optional<double> ConfidenceHalfWidth;
};

// nullopt without a figure.
std::optional<RunStatistics> StatisticsOf(std::span<const double> fps);

// Whether a benchmark repeated until its figure is stable may stop: three runs at least, and the
// mean's interval within `percent` % of the mean on either side.
bool IsStable(const RunStatistics& runs, double percent);

enum class Judgement {
  BeyondNoise,  // Welch's t-test at 95 %: the means differ by more than the runs' spread explains
  WithinNoise,
  OneRun,  // either side has a single run: no spread to judge by
};

struct Comparison {
  double ChangePercent = 0;  // from `before` to `after`, in % of `before`
  Judgement Verdict = Judgement::OneRun;
};

Comparison Compare(const RunStatistics& before, const RunStatistics& after);

// "+9.8 % (beyond noise)", "+0.7 % (within noise)", "-3.0 % (one run: no judgement)".
std::string ComparisonText(const Comparison& comparison);

}  // namespace tamsendor::report
