/*
 * Checks run_statistics against figures worked out independently: the two-sided 95 % t quantile
 * and its probability, the mean, spread and confidence half-width that StatisticsOf returns, the
 * IsStable rule for when to stop adding runs, and Compare with ComparisonText judging a change
 * between two sets of runs. StatisticsOf yields an optional RunStatistics, and IsStable and
 * Compare both take its result.
 */
#include "report/run_statistics.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace tamsendor::report {
namespace {

// The figures below were worked out apart from this code (with mpmath); the t quantiles are a
// printed table's.
TEST(RunStatisticsTest, TheTQuantilesOfTwoToTenRuns) {
  // Indexed by degrees of freedom less one; two runs have one degree of freedom and ten runs have
  // nine.
  const double table[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262};
  for (int freedom = 1; freedom <= 9; ++freedom)
    EXPECT_NEAR(StudentT95(freedom), table[freedom - 1], 0.0005) << freedom;
  // With very many degrees of freedom the quantile approaches the normal distribution's 1.960.
  EXPECT_NEAR(StudentT95(100000), 1.960, 0.0005);
  // The probability function is the inverse of the quantile: t 12.706 at one degree of freedom
  // gives 0.05.
  EXPECT_NEAR(TwoSidedTProbability(12.706, 1), 0.05, 1e-5);
  EXPECT_DOUBLE_EQ(TwoSidedTProbability(0, 4), 1);
}

TEST(RunStatisticsTest, MeanSpreadAndIntervalOfTheRuns) {
  struct Case {
    std::vector<double> fps;
    double mean;
    std::optional<double> deviation;
    std::optional<double> halfWidth;
  };
  // For 60, 62 and 64, the deviation is 2 and the half-width is t(2) times 2 over the square root
  // of 3. One run has neither, and identical runs give zero for both.
  const Case cases[] = {
      {{60, 62, 64}, 62, 2, 4.30265 * 2 / 1.7320508},
      {{85.2, 86.2, 84.7, 85.9}, 85.5, 0.678233, 1.079220},
      {{70}, 70, std::nullopt, std::nullopt},
      {{50, 50, 50}, 50, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<RunStatistics> s = StatisticsOf(c.fps);
    ASSERT_TRUE(s) << c.mean;
    EXPECT_EQ(s->Runs, static_cast<int>(c.fps.size()));
    EXPECT_NEAR(s->Mean, c.mean, 1e-9);
    ASSERT_EQ(s->StandardDeviation.has_value(), c.deviation.has_value()) << c.mean;
    ASSERT_EQ(s->ConfidenceHalfWidth.has_value(), c.halfWidth.has_value()) << c.mean;
    if (c.deviation) {
      EXPECT_NEAR(*s->StandardDeviation, *c.deviation, 1e-5) << c.mean;
      EXPECT_NEAR(*s->ConfidenceHalfWidth, *c.halfWidth, 1e-4) << c.mean;
    }
  }
  // No runs give no statistics at all.
  EXPECT_FALSE(StatisticsOf({}));
}

// A run is added until the mean's interval lies within the given share of the mean.
TEST(RunStatisticsTest, RepeatedUntilStable) {
  const std::vector<double> series = {100, 92, 108, 101, 99, 100, 100.5, 99.5, 100, 100};
  // Returns how many leading runs first satisfy IsStable, or 0 if none do.
  const auto runsUntilStable = [&](double percent) {
    for (std::size_t runs = 1; runs <= series.size(); ++runs) {
      const std::vector<double> first(series.begin(), series.begin() + runs);
      if (IsStable(*StatisticsOf(first), percent))
        return static_cast<int>(runs);
    }
    return 0;
  };
  EXPECT_EQ(runsUntilStable(5), 7);    // the interval: 19.9, 10.4, 7.1, 5.4, then 4.3 %
  EXPECT_EQ(runsUntilStable(3.5), 9);  // 3.6 % after eight runs, 3.1 after nine
  // At 25 % two runs would already do, but three are the fewest the rule accepts.
  EXPECT_EQ(runsUntilStable(25), 3);   // never fewer than three runs
  // Two identical runs have zero spread, yet still are not enough.
  EXPECT_FALSE(IsStable(*StatisticsOf(std::vector<double>{80, 80}), 50));
}

TEST(RunStatisticsTest, CompareJudgesTheChangeAgainstTheRunsNoise) {
  struct Case {
    std::vector<double> before;
    std::vector<double> after;
    const char* text;
  };
  // A single run on either side gives only the percentage with no judgement. Two sets with zero
  // spread judge any change as beyond noise, and no change as within it.
  const Case cases[] = {
      {{60, 62, 64}, {70, 72, 74}, "+16.1 % (beyond noise)"},               // t 6.12, 4 df: p 0.004
      {{60, 62, 64}, {61, 63, 65}, "+1.6 % (within noise)"},                // t 0.61: p 0.57
      {{60, 62, 64}, {64.5, 65, 65.5, 66, 66.5}, "+5.6 % (within noise)"},  // 2.38 df: p 0.083
      {{60, 62, 64}, {66, 69, 72, 75}, "+13.7 % (beyond noise)"},           // 4.63 df: p 0.015
      {{74, 72, 70}, {62}, "-13.9 % (one run: no judgement)"},
      {{62}, {60, 62, 64}, "+0.0 % (one run: no judgement)"},
      {{50, 50}, {50, 50, 50}, "+0.0 % (within noise)"},
      {{50, 50}, {51, 51}, "+2.0 % (beyond noise)"},
  };
  for (const Case& c : cases) {
    const Comparison comparison = Compare(*StatisticsOf(c.before), *StatisticsOf(c.after));
    EXPECT_EQ(ComparisonText(comparison), c.text);
  }
}

}  // namespace
}  // namespace tamsendor::report
