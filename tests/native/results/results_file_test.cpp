/*
 * Checks ReadResultsFile against a stored gold results file. The good file must parse into its
 * machine's cards, processor, start time and per-resolution runs. Each of several one-edit
 * variants of its machine members must be refused with one fixed reason. GoldTwin reads the bytes
 * afresh for every test and every edit, so no edit carries over into the next.
 */
#include "tools/results/results_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tamsendor::results {
namespace {

// Binary mode keeps line endings exactly as stored, so the parser sees the bytes the program
// wrote. A file that cannot be opened yields an empty string rather than an exception.
std::string GoldTwin() {
  std::ifstream in(
      std::filesystem::path(TAMSENDOR_TEST_DATA_DIR) / "report" / "gold" / "two_resolutions.json",
      std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(ResultsFileTest, ReadsTheMachinesCardsAndProcessor) {
  std::string reason;
  const std::optional<BenchmarkResults> results = ReadResultsFile(GoldTwin(), reason);
  ASSERT_TRUE(results) << reason;
  EXPECT_EQ(results->GraphicsCards, std::vector<std::string>{"NVIDIA GeForce 8800 GTX"});
  EXPECT_EQ(results->Processor, "Intel(R) Core(TM)2 CPU          6600  @ 2.40GHz");
  EXPECT_EQ(results->Started, "2007-11-23T21:05:07+01:00");
  ASSERT_EQ(results->Resolutions.size(), 2u);
  // The second resolution's runs come back in file order, with their fractions intact.
  EXPECT_EQ(results->Resolutions[1].Runs, (std::vector<double>{40.5, 42.25}));
}

// The machine's members are the format's as much as the resolutions are: a file whose machine
// is not as the program writes it was written by someone else.
TEST(ResultsFileTest, RefusesAMachineNotAsTheProgramWritesIt) {
  // Each pair replaces the first occurrence of its left text with its right text. The edits give a
  // member the wrong kind (number, null), rename it, or leave a number under the expected key and
  // move the real array or object to another key.
  const std::pair<const char*, const char*> edits[] = {
      {"\"cpu\": \"Intel(R) Core(TM)2 CPU          6600  @ 2.40GHz\"", "\"cpu\": 6600"},
      {"\"cpu\": \"Intel(R) Core(TM)2 CPU          6600  @ 2.40GHz\"", "\"processor\": \"x\""},
      {"\"card\": \"NVIDIA GeForce 8800 GTX\"", "\"card\": null"},
      {"\"card\": \"NVIDIA GeForce 8800 GTX\"", "\"name\": \"NVIDIA GeForce 8800 GTX\""},
      {"\"graphics\": [", "\"graphics\": 1, \"was\": ["},
      {"\"machine\": {", "\"machine\": 1, \"was\": {"},
  };
  for (const auto& [from, to] : edits) {
    std::string twin = GoldTwin();
    const std::size_t at = twin.find(from);
    // Guards the edit itself: if the gold file stops containing the text, the test fails here
    // instead of passing on an unedited file.
    ASSERT_NE(at, std::string::npos) << from;
    twin.replace(at, std::string(from).size(), to);
    std::string reason;
    EXPECT_FALSE(ReadResultsFile(twin, reason)) << to;
    // All six edits yield the same reason, so the reader does not tell a missing member apart from
    // one of the wrong kind.
    EXPECT_EQ(reason, "a results file with members missing or of the wrong kind") << to;
  }
}

}  // namespace
}  // namespace tamsendor::results
