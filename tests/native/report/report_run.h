#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "report/result_collection.h"
#include "tests/fakes/fake_host_facts.h"
#include "tests/native/bench/bench_harness.h"
#include "tools/standins/standin_result_file.h"

namespace tamsendor::report::testing {

inline constexpr char kResults[] = "D:\\Benchmarks\\";
inline constexpr char kReport[] = "D:\\Benchmarks\\result_2007_11_23__21_05_07.htm";
inline constexpr char kTwin[] = "D:\\Benchmarks\\result_2007_11_23__21_05_07.json";

// Compares with the stored file in gold/; TAMSENDOR_UPDATE_GOLD=1 writes it instead (then read
// it through before committing).
inline void ExpectGold(const std::string& name, const std::string& bytes) {
  const std::filesystem::path gold =
      std::filesystem::path(TAMSENDOR_TEST_DATA_DIR) / "report" / "gold" / name;
  if (std::getenv("TAMSENDOR_UPDATE_GOLD") != nullptr) {
    std::ofstream(gold, std::ios::binary) << bytes;
    return;
  }
  std::ifstream in(gold, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << gold;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(bytes, expected.str()) << name;
}

// A whole benchmark through the program's own parts, on fakes: the results folder chosen
// earlier, the card the gold pages were made with, and a simulated game that leaves the result
// files that `figures` give, run by run ("" for a run that leaves none, anything else starting
// with "!" for the file's whole text).
struct ReportRun {
  // `beforeStart` changes the machine further before the program starts.
  explicit ReportRun(const bench::testing::BenchHarness::MachineChange& beforeStart = {})
      : h([&beforeStart](tamsendor::testing::InstalledMachine& m) {
          m.services.files.AddDirectory(kResults);
          m.Store("ResultPath", kResults);
          m.services.directx.devices.CardName = "ATI Radeon X1950 Pro";
          m.services.program.version = "1.2.0.0";
          if (beforeStart)
            beforeStart(m);
        }) {
    h.game.onGameExit = [this](std::size_t run) {
      if (run >= figures.size() || figures[run].empty())
        return;
      const std::string& figure = figures[run];
      std::string text;
      if (figure[0] == '!') {
        text = figure.substr(1);
      } else {
        text = standin::ResultFileHeader() + "qordemo1.dem,UNKNOWN," + figure + ",  2.0, 24.7," +
               launchedSize + ",3000,90,D3DFMT_X8R8G8B8,Tamsendor stand-in,\r\n";
      }
      h.files.AddFile(h.folders.GameModFolder + "sourcebench.csv", text);
    };
    // The game runs at the size it was launched with, and writes it with its figure.
    const auto recordLaunch = h.game.onLaunch;
    h.game.onLaunch = [this, recordLaunch](const platform::ProcessStart& start) {
      recordLaunch(start);
      const std::string& line = start.commandLine;
      const auto width = line.find("-width ") + 7;
      const auto height = line.find(" -height ") + 9;
      launchedSize = line.substr(width, line.find(' ', width) - width) + "," +
                     line.substr(height, line.find(' ', height) - height);
    };
    const auto firstWord = [this] {
      if (!gameWhenFirstTold)
        gameWhenFirstTold = h.FilesBelow(h.kGames);
    };
    h.dialogs.whileShown = firstWord;
    h.dialogs.whileAsked = firstWord;
    fileDialogs.whileShown = firstWord;
    opener.whileOpening = [this] {
      usersAutoexecWhenOpened = h.files.ReadBytes(h.Cfg("autoexec.cfg")).value_or("<none>");
    };
  }

  void Run(const std::vector<int>& rows, int runCount, std::vector<std::string> runFigures,
           const std::string& customWidth = "", const std::string& customHeight = "") {
    figures = std::move(runFigures);
    h.Choose(rows, runCount, customWidth, customHeight);
    h.RunToEnd();
  }

  std::string Saved() const { return h.files.ReadBytes(kReport).value_or("<no report>"); }
  std::string SavedTwin() const { return h.files.ReadBytes(kTwin).value_or("<no twin>"); }

  bench::testing::BenchHarness h;
  fakes::FakeHostFacts& host = h.services.host;
  fakes::FakeAdapterProbes& probes = h.services.probes;
  fakes::FakeDocumentOpener& opener = h.services.opener;
  fakes::FakeFileDialogs& fileDialogs = h.services.fileDialogs;
  std::vector<std::string> figures;
  std::string launchedSize;  // "W,H" of the last launch
  const ResultCollection& collection = h.program.Collection();
  // The game's folder before the benchmark, and when the user was first told or asked anything
  // (a message, a question, a file dialog).
  using GameFiles = std::map<std::string, std::string>;
  const GameFiles gameBefore = h.FilesBelow(h.kGames);
  std::optional<GameFiles> gameWhenFirstTold;
  // The game's autoexec.cfg as the page opened in the browser.
  std::string usersAutoexecWhenOpened;
};

}  // namespace tamsendor::report::testing
