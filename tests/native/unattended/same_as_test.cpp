// A results file's benchmark as choices for running it again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "unattended/same_as.h"

namespace tamsendor::unattended {
namespace {

// Reads the gold results file in binary mode, so its bytes and line ends come back unchanged for
// the text edits below.
std::string GoldTwin() {
  std::ifstream file(TAMSENDOR_TEST_DATA_DIR "/report/gold/two_resolutions.json", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The gold twin with one text replaced (each must be there once).
std::string Changed(const std::string& from, const std::string& to) {
  // Replaces only the first occurrence. A missing text fails the test, but the unchanged file is
  // still returned so the case goes on.
  std::string text = GoldTwin();
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

TEST(SameAsTest, TakesTheResolutionsRunsDemoAndEverySettingOfTheFile) {
  std::string reason;
  const std::optional<SameAsBenchmark> same = BenchmarkOfResultsFile(
      Changed("\"filtering\": \"\"", "\"filtering\": \"Trilinear\""), reason);
  ASSERT_TRUE(same.has_value()) << reason;
  const BenchmarkChoices& c = same->Choices;
  EXPECT_EQ(c.Resolutions, (std::vector<PixelSize>{{640, 480}, {1024, 768}}));
  EXPECT_FALSE(c.Custom.has_value());
  EXPECT_EQ(c.Runs, 3);  // the run without a result counts: it ran
  EXPECT_EQ(c.Demo, "1");
  EXPECT_FALSE(same->CustomDemoName.has_value());
  EXPECT_EQ(c.Filtering, 1);
  EXPECT_EQ(c.HeapSize, 0);
  EXPECT_EQ(c.DirectXLevel, 0);
  // An empty caption: the list had nothing chosen, and nothing is chosen again.
  EXPECT_EQ(c.Antialiasing, -1);
  EXPECT_EQ(c.HighDynamicRange, -1);
  EXPECT_EQ(c.MotionBlur, -1);
  EXPECT_EQ(c.FastZ, false);
  EXPECT_EQ(c.ColorCorrection, true);
  EXPECT_EQ(c.RefreshRate, 0);
  EXPECT_FALSE(c.Note.has_value());
  EXPECT_FALSE(c.ResultsFolder.has_value());
}

TEST(SameAsTest, ASettingTheFileDoesNotNameStaysTheStoredOne) {
  // Written by a version that did not record the refresh rate.
  std::string reason;
  const std::optional<SameAsBenchmark> same =
      BenchmarkOfResultsFile(Changed("\"refresh_rate\": \"60 Hz\",", ""), reason);
  ASSERT_TRUE(same.has_value()) << reason;
  EXPECT_FALSE(same->Choices.RefreshRate.has_value());
  EXPECT_EQ(same->Choices.HeapSize, 0);
}

TEST(SameAsTest, AUsersDemoAndSizeAreRunAgainByTheirNames) {
  std::string text = GoldTwin();
  // Every occurrence of the 15-character demo caption is replaced, so all resolutions name the
  // same user demo.
  for (std::size_t at; (at = text.find("Korvalin demo 1")) != std::string::npos;)
    text.replace(at, 15, "Custom demo - my.demo_2");
  // The last custom flag, 15 characters long, belongs to 1024 x 768, which therefore moves out of
  // the listed resolutions into Custom.
  const std::size_t custom = text.rfind("\"custom\": false");
  text.replace(custom, 15, "\"custom\": true");
  std::string reason;
  const std::optional<SameAsBenchmark> same = BenchmarkOfResultsFile(text, reason);
  ASSERT_TRUE(same.has_value()) << reason;
  // The name is the text after the custom-demo prefix, and no built-in demo is chosen alongside
  // it.
  EXPECT_EQ(same->CustomDemoName, "my.demo_2");
  EXPECT_FALSE(same->Choices.Demo.has_value());
  EXPECT_EQ(same->Choices.Resolutions, (std::vector<PixelSize>{{640, 480}}));
  EXPECT_EQ(same->Choices.Custom, (PixelSize{1024, 768}));
}

TEST(SameAsTest, RefusesWhatCannotBeRunAgainNamingIt) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"{\"format\": \"other\"}", "not a results file of Korvalin Tamsendor"},
      {Changed("\"heapsize\": \"64 MB - default\"", "\"heapsize\": \"3 GB\""),
       "the benchmark it records cannot be run again: its heapsize setting \"3 GB\" is not one "
       "this version offers."},
      {Changed("\"fast_z\": false", "\"fast_z\": \"no\""),
       "the benchmark it records cannot be run again: its fast_z setting is not true or false."},
      {Changed("\"demo\": \"Korvalin demo 1\"", "\"demo\": \"Custom demo - -novid\""),
       "the benchmark it records cannot be run again: its resolutions ran different demos."},
      {Changed("\"resolutions\": [", "\"resolutions\": [], \"was\": ["),
       "the benchmark it records cannot be run again: it has no resolution."},
      {Changed("\"width\": 640", "\"width\": null"),
       "the benchmark it records cannot be run again: its resolution \"640 \xC3\x97 480\" has no "
       "size in pixels."},
      {Changed("\"settings\": {", "\"settings_were\": {"),
       "the benchmark it records cannot be run again: it names no settings."},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(BenchmarkOfResultsFile(c.text, reason).has_value()) << c.reason;
    // The expected text only needs to be contained in the reason, which may have more words around
    // it.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
}

// With every occurrence replaced, all resolutions run the same demo, so this refusal is of the
// name itself, and the reason is checked whole.
TEST(SameAsTest, RefusesADemoNameTheGameCouldNotBeGiven) {
  std::string text = GoldTwin();
  for (std::size_t at; (at = text.find("Korvalin demo 1")) != std::string::npos;)
    text.replace(at, 15, "Custom demo - -novid");
  std::string reason;
  EXPECT_FALSE(BenchmarkOfResultsFile(text, reason).has_value());
  EXPECT_EQ(reason,
            "the benchmark it records cannot be run again: its demo \"Custom demo - -novid\" is "
            "not one this version knows.");
}

TEST(SameAsTest, RefusesMoreRunsThanABenchmarkRuns) {
  std::string text = GoldTwin();
  // Each run without a result is a null line. Three more before the first raise 1024 x 768 from
  // the three runs counted above to six, one above the limit of 5.
  const std::string run = "        null,\n";
  const std::size_t at = text.find(run);
  ASSERT_NE(at, std::string::npos);
  text.insert(at, run + run + run);  // six runs at 1024 x 768
  std::string reason;
  EXPECT_FALSE(BenchmarkOfResultsFile(text, reason).has_value());
  EXPECT_EQ(reason,
            "the benchmark it records cannot be run again: it ran 6 runs at a resolution, and a "
            "benchmark runs 1 to 5.");
}

}  // namespace
}  // namespace tamsendor::unattended
