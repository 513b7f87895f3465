// The command line of the benchmark without the window: each form it takes, and what it refuses.
#include <gtest/gtest.h>

#include "unattended/unattended_options.h"

namespace tamsendor::unattended {
namespace {

// Fails the test when the command line is refused, but still returns default options so the
// caller's checks run and report.
UnattendedOptions Parsed(const std::vector<std::string>& arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  EXPECT_TRUE(parsed.Options.has_value()) << parsed.Error;
  return parsed.Options.value_or(UnattendedOptions{});
}

TEST(UnattendedOptionsTest, EachOptionTakesItsValueInEachWritingOfIt) {
  // Mixes every writing: values after a blank, a slash prefix, an equals sign, mixed-case names
  // and values, and a repeated size.
  const UnattendedOptions o = Parsed({"--resolutions",
                                      "1280x1024,1920X1080,1280x1024",
                                      "/custom",
                                      "1366x768",
                                      "--runs=3",
                                      "--demo",
                                      "2",
                                      "--note",
                                      "Quiet room, new driver",
                                      "--results-folder",
                                      "D:\\Results",
                                      "--filtering",
                                      "anisotropic 16x",
                                      "--antialiasing",
                                      "4\xC3\x97 MSAA",
                                      "--hdr",
                                      "full",
                                      "--motion-blur",
                                      "Disabled",
                                      "--directx-level",
                                      "DirectX 9.0+",
                                      "--heap-size",
                                      "256",
                                      "--refresh-rate",
                                      "75 Hz",
                                      "--fast-z",
                                      "on",
                                      "/Color-Correction",
                                      "OFF"});
  const BenchmarkChoices& c = o.Choices;
  // The repeated 1280x1024 is kept once, in first-seen order, and the upper-case X is accepted.
  EXPECT_EQ(c.Resolutions, (std::vector<PixelSize>{{1280, 1024}, {1920, 1080}}));
  EXPECT_EQ(c.Custom, (PixelSize{1366, 768}));
  EXPECT_EQ(c.Runs, 3);
  EXPECT_EQ(c.Demo, "2");
  EXPECT_EQ(c.Note, "Quiet room, new driver");
  EXPECT_EQ(c.ResultsFolder, "D:\\Results");
  // List options become item indexes: anisotropic 16x is filtering item 5, and 256 is heap size
  // item 2, the same index as 75 Hz in the refresh rates.
  EXPECT_EQ(c.Filtering, 5);
  EXPECT_EQ(c.Antialiasing, 2);
  EXPECT_EQ(c.HighDynamicRange, 2);
  EXPECT_EQ(c.MotionBlur, 1);
  EXPECT_EQ(c.DirectXLevel, 1);
  EXPECT_EQ(c.HeapSize, 2);
  EXPECT_EQ(c.RefreshRate, 2);
  EXPECT_EQ(c.FastZ, true);
  EXPECT_EQ(c.ColorCorrection, false);
  EXPECT_FALSE(o.DryRun);
  EXPECT_FALSE(o.UntilStablePercent.has_value());
}

TEST(UnattendedOptionsTest, ListsAreNamedByCaptionOrItsShortForm) {
  struct Case {
    std::vector<std::string> arguments;
    // A pointer to the choice the case checks, so one loop covers options from different lists.
    std::optional<int> BenchmarkChoices::*choice;
    int item;
  };
  // Heap size accepts the full caption, a lower-case short form without the blank, or the bare
  // number.
  const Case cases[] = {
      {{"--heap-size", "64 MB - default"}, &BenchmarkChoices::HeapSize, 0},
      {{"--heap-size", "64mb"}, &BenchmarkChoices::HeapSize, 0},
      {{"--heap-size", "1024"}, &BenchmarkChoices::HeapSize, 4},
      {{"--refresh-rate", "85"}, &BenchmarkChoices::RefreshRate, 3},
      {{"--hdr", "Bloom (if available)"}, &BenchmarkChoices::HighDynamicRange, 1},
      {{"--antialiasing", "16xq csaa"}, &BenchmarkChoices::Antialiasing, 6},
      {{"--antialiasing", "from system"}, &BenchmarkChoices::Antialiasing, 7},
      {{"--filtering", "Trilinear"}, &BenchmarkChoices::Filtering, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Parsed(c.arguments).Choices.*c.choice, c.item) << c.arguments[1];
}

TEST(UnattendedOptionsTest, RunsUntilStableUpToTenRunsUnlessToldFewer) {
  const UnattendedOptions stable = Parsed({"--until-stable", "2.5"});
  EXPECT_EQ(stable.UntilStablePercent, 2.5);
  EXPECT_EQ(stable.MaxRuns, 10);
  EXPECT_EQ(Parsed({"--until-stable", "1", "--max-runs", "6"}).MaxRuns, 6);
  EXPECT_TRUE(Parsed({"--dry-run"}).DryRun);
  EXPECT_TRUE(Parsed({"/?"}).Help);
  EXPECT_TRUE(Parsed({"--help"}).Help);
  // With no options the resolutions stay unset, not an empty list.
  EXPECT_TRUE(Parsed({}).Choices.Resolutions == std::nullopt);
  // The note and the results folder are this machine's own, also when the rest is a file's.
  const UnattendedOptions same =
      Parsed({"--same-as", "a.json", "--note", "B", "--results-folder", "R", "--dry-run"});
  // The parser keeps only the file's name; the file's benchmark is read separately, by
  // BenchmarkOfResultsFile.
  EXPECT_EQ(same.SameAs, "a.json");
  EXPECT_EQ(same.Choices.Note, "B");
}

TEST(UnattendedOptionsTest, RefusesWhatItCannotRunWithAMessageThatSaysWhy) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // A size must be one of the listed ones unless given with --custom, and a minus sign or leading
  // zero makes it unreadable. --runs takes 1 to 5, while --max-runs takes 3 to 10, only with
  // --until-stable. Several messages are given only as their start.
  const Case cases[] = {
      {{"--resolutions", "1366x768"},
       "1366x768 is not one of the listed sizes (640x480, 800x600, 1024x768, 1280x1024, 1600x1200, "
       "2048x1536, 1280x768, 1920x1080, 1920x1200); give another size with --custom "
       "WIDTHxHEIGHT."},
      {{"--resolutions", "big"}, "--resolutions takes sizes written WIDTHxHEIGHT: big is none ("},
      {{"--resolutions", ""}, "--resolutions needs at least one size, such as 1280x1024."},
      {{"--custom", "1366x-768"}, "--custom takes a size written WIDTHxHEIGHT, such as 1366x768"},
      {{"--custom", "0800x600"}, "--custom takes a size written WIDTHxHEIGHT"},
      {{"--runs", "6"}, "--runs takes a number of runs from 1 to 5."},
      {{"--runs", "2x"}, "--runs takes a number of runs from 1 to 5."},
      {{"--antialiasing", "32x"},
       "--antialiasing takes one of: None, 2x MSAA, 4x MSAA, 8x CSAA, 16x CSAA, 8x MSAA, 16xQ "
       "CSAA, From System."},
      {{"--fast-z", "yes"}, "--fast-z takes on or off."},
      {{"--until-stable", "0"}, "--until-stable takes the percent of the mean"},
      {{"--until-stable", "2", "--max-runs", "11"},
       "--max-runs takes a number of runs from 3 to 10."},
      {{"--max-runs", "5"}, "--max-runs goes with --until-stable."},
      {{"--until-stable", "2", "--runs", "3"},
       "--until-stable chooses the number of runs itself: leave out --runs."},
      {{"--same-as", "a.json", "--runs", "3"},
       "--same-as takes the resolutions, runs, demo and settings from the results file: leave "
       "out --runs."},
      {{"--same-as", "a.json", "--antialiasing", "None"},
       "--same-as takes the resolutions, runs, demo and settings from the results file: leave "
       "out --antialiasing."},
      {{"--runs", "2", "--runs", "3"}, "--runs is given twice."},
      {{"--runs"}, "--runs needs a value."},
      {{"--dry-run=yes"}, "--dry-run takes no value."},
      {{"--speed", "fast"}, "Unknown option: --speed"},
      {{"1280x1024"}, "Unexpected argument: 1280x1024"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_FALSE(parsed.Options.has_value()) << c.arguments[0];
    // rfind from position 0 can match only at the start, so this checks that Error begins with the
    // case's message.
    EXPECT_EQ(parsed.Error.rfind(c.message, 0), 0u) << parsed.Error;
  }
}

}  // namespace
}  // namespace tamsendor::unattended
