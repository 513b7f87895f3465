/*
 * Drives RunResultsTool end to end through an in-memory ResultsIo. RunTool hands it three lambdas,
 * for listing a folder, reading a file and writing a file, and collects the exit code, standard
 * output, standard error and every write into an Outcome. Test files come from a fake report run
 * (Twin), optionally rewritten to an earlier version's detail text, so list, compare and chart see
 * the bytes the program itself produces. The tests pin the exact tables, the skip messages, the
 * usage errors and chart's single whole-page write. The last two tests call ListTable and
 * FormatFigure directly.
 */
#include "tools/results/results_tool.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/native/report/report_run.h"
#include "tools/results/results_chart.h"
#include "tools/results/results_file.h"
#include "tools/results/results_table.h"

namespace tamsendor::results {
namespace {

// Only this folder can be listed. The file reader also strips this folder's prefix, so a path
// inside the folder and a bare name reach the same entry.
constexpr char kFolder[] = "D:\\Benchmarks";

struct Outcome {
  int code;
  std::string out, err;
  std::map<std::string, std::string> written;  // the files written, by path
};

// The one path whose write fails, so chart must report the reason and exit 1.
constexpr char kUnwritable[] = "Z:\\page.htm";

// The folder kFolder with `files` by name; any other folder cannot be read. Every file can be
// written but kUnwritable.
Outcome RunTool(const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& files) {
  // The write lambda captures outcome by reference, so every successful write lands in the Outcome
  // that is returned.
  Outcome outcome;
  const ResultsIo io{
      [&](const std::string& folder,
          std::string& reason) -> std::optional<std::vector<std::string>> {
        if (folder != kFolder) {
          reason = "The system cannot find the path specified.";
          return std::nullopt;
        }
        std::vector<std::string> names;
        // A std::map yields names sorted by key, so the tool receives them alphabetically; the
        // skip messages the list test expects come in this same order.
        for (const auto& [name, bytes] : files)
          names.push_back(name);
        return names;
      },
      [&](const std::string& path, std::string& reason) -> std::optional<std::string> {
        const std::string prefix = std::string(kFolder) + "\\";
        // rfind(prefix, 0) == 0 is a prefix test: "D:\Benchmarks\before.json" becomes
        // "before.json", while "after.json" is looked up as given. A path in any other folder
        // keeps its folder and so is never found.
        const std::string name = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
        if (const auto found = files.find(name); found != files.end())
          return found->second;
        reason = "The system cannot find the file specified.";
        return std::nullopt;
      },
      [&](const std::string& path, const std::string& bytes, std::string& reason) {
        // Every other path succeeds, and a second write to the same path would replace the
        // recorded bytes.
        if (path == kUnwritable) {
          reason = "The device is not ready.";
          return false;
        }
        outcome.written[path] = bytes;
        return true;
      }};
  // The returned code is what the tests check: 0 on success, 1 when a folder or file cannot be
  // read or a page cannot be written, and 2 for a command line the tool cannot use.
  outcome.code = RunResultsTool(arguments, io, outcome.out, outcome.err);
  return outcome;
}

// The results file the program writes for a benchmark on fakes.
std::string Twin(const std::vector<int>& rows, int runCount, std::vector<std::string> figures,
                 const char* started, const char* demo = "Korvalin demo 1") {
  // Setting the fake clock's ISO text before the run fixes the start time the file records, which
  // list and compare then show.
  report::testing::ReportRun r;
  r.h.clock.iso = started;
  r.Run(rows, runCount, std::move(figures));
  std::string twin = r.SavedTwin();
  // Only the first occurrence is replaced, so only the first resolution's demo changes; 15 is the
  // length of the default demo text.
  if (const auto at = twin.find("Korvalin demo 1"); at != std::string::npos)
    twin.replace(at, 15, demo);  // the first resolution's demo
  return twin;
}

// The same twin as an earlier version wrote it: the detail named "Maximum", where the page says
// "Maximum quality".
std::string EarlierVersionsTwin(std::string twin) {
  // Only the first detail is rewritten. A twin without it fails the test through EXPECT_NE but is
  // still returned unchanged.
  const std::string detail = "\"detail\": \"Maximum quality\"";
  const std::size_t at = twin.find(detail);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos)
    twin.replace(at, detail.size(), "\"detail\": \"Maximum\"");
  return twin;
}

// Two benchmarks: 640 and 1024 before a driver change (by an earlier version), 1024 and 1280
// after it.
std::map<std::string, std::string> TwoBenchmarks() {
  // The figures fill the rows two runs at a time, in row order. In the output, row 0 shows as
  // 640x480, row 2 as 1024x768 and row 3 as 1280x1024, and the empty last figure leaves 1280x1024
  // with the single value 30.
  return {
      {"before.json", EarlierVersionsTwin(Twin({0, 2}, 2, {" 80.25", " 79.50", " 40.5", " 41.5"},
                                               "2007-11-23T21:05:07+01:00"))},
      {"after.json",
       Twin({2, 3}, 2, {" 44.5", " 45.5", " 30.00", ""}, "2007-11-24T09:30:00+01:00")},
  };
}

TEST(ResultsToolTest, ComparesPerResolutionWithThoseOfOnlyOneMarked) {
  // One path is given with its folder and one bare; both are shown by name only. The averages are
  // 41 (from 40.5 and 41.5) and 45 (from 44.5 and 45.5), and 45 / 41 - 1 = 0.0976 is shown as +9.8
  // %. A resolution found in only one file shows "-".
  const Outcome run =
      RunTool({"compare", "D:\\Benchmarks\\before.json", "after.json"}, TwoBenchmarks());
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "A: before.json (2007-11-23 21:05)\n"
            "B: after.json (2007-11-24 09:30)\n"
            "\n"
            "Resolution   A   B  Change\n"
            "----------  --  --  ---------------------\n"
            "640x480     80   -  -\n"
            "1024x768    41  45  +9.8 % (beyond noise)\n"
            "1280x1024    -  30  -\n");
  // The other way round the change is a fall, and B's own resolutions come after A's. Two runs
  // a side, 40.5 and 41.5 against 44.5 and 45.5: Welch's t 5.66 with 2 degrees of freedom, p 0.03.
  const Outcome back = RunTool({"compare", "after.json", "before.json"}, TwoBenchmarks());
  // The change is always relative to A: 41 / 45 - 1 = -0.0889 gives -8.9 %, not the negation of
  // +9.8 %.
  EXPECT_EQ(back.out,
            "A: after.json (2007-11-24 09:30)\n"
            "B: before.json (2007-11-23 21:05)\n"
            "\n"
            "Resolution   A   B  Change\n"
            "----------  --  --  ---------------------\n"
            "1024x768    45  41  -8.9 % (beyond noise)\n"
            "1280x1024   30   -  -\n"
            "640x480      -  80  -\n");
}

TEST(ResultsToolTest, AComparisonOfDifferentDemosSaysSo) {
  std::map<std::string, std::string> files = TwoBenchmarks();
  // A single run of 50.5 at 1024x768, under another demo name.
  files["other.json"] = Twin({2}, 1, {" 50.5"}, "2007-11-25T10:00:00+01:00", "My demo");
  const Outcome run = RunTool({"compare", "before.json", "other.json"}, files);
  // 50.5 / 41 - 1 gives +23.2 %. With only one run on B's side, no noise judgement is made.
  // FormatFigure drops a zero fraction, so 41 shows whole while 50.5 keeps its half, and the
  // column widens to fit it.
  EXPECT_NE(run.out.find("1024x768    41  50.5  +23.2 % (one run: no judgement)\n"),
            std::string::npos)
      << run.out;
  // A different demo does not stop the comparison; it is reported as a note for each resolution.
  EXPECT_NE(run.out.find("Note: at 1024x768 A ran \"Korvalin demo 1\" and B ran \"My demo\".\n"),
            std::string::npos)
      << run.out;
}

TEST(ResultsToolTest, ListsEveryResultsFileOldestFirstAndNamesTheRest) {
  std::map<std::string, std::string> files = TwoBenchmarks();
  // notes.json is valid JSON but not a results file. broken.json is 11 bytes long and stops where
  // a value should start, which is the position the skip message gives.
  files["notes.json"] = "{\"my\": \"own file\"}";
  files["broken.json"] = "{\"format\": ";
  std::string newer = files["before.json"];
  // 19 is the length of "format_version": 1. Raising the version to 2 gives a format the reader
  // refuses, naming the number it found.
  newer.replace(newer.find("\"format_version\": 1"), 19, "\"format_version\": 2");
  files["newer.json"] = newer;
  std::string wrongKind = files["before.json"];
  // 13 covers "average": 80. Quoting the number makes it a string, so the member has the wrong
  // kind.
  wrongKind.replace(wrongKind.find("\"average\": 80"), 13, "\"average\": \"80\"");
  files["edited.json"] = wrongKind;

  // Rows are one per resolution, ordered by start time. Range is the lowest and highest run, each
  // shown by FormatFigure, so 79.50 becomes 79.5 and 30.00 becomes 30.
  const Outcome run = RunTool({"list", kFolder}, files);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "Date              Resolution  Demo             Average         Range  File\n"
            "----------------  ----------  ---------------  -------  ------------  -----------\n"
            "2007-11-23 21:05  640x480     Korvalin demo 1       80  79.5 - 80.25  before.json\n"
            "2007-11-23 21:05  1024x768    Korvalin demo 1       41   40.5 - 41.5  before.json\n"
            "2007-11-24 09:30  1024x768    Korvalin demo 1       45   44.5 - 45.5  after.json\n"
            "2007-11-24 09:30  1280x1024   Korvalin demo 1       30       30 - 30  after.json\n");
  // Unusable files do not stop the listing or change the exit code. Each is reported on standard
  // error with its full path and its reason.
  EXPECT_EQ(run.err,
            "Skipped D:\\Benchmarks\\broken.json: no JSON (at byte 11: a value is missing)\n"
            "Skipped D:\\Benchmarks\\edited.json: a results file with members missing or of the "
            "wrong kind\n"
            "Skipped D:\\Benchmarks\\newer.json: a results format this version does not know (2)\n"
            "Skipped D:\\Benchmarks\\notes.json: not a results file of Korvalin Tamsendor\n");
}

TEST(ResultsToolTest, CommandLinesAndFoldersThatCannotBeUsed) {
  // errStart is only a prefix: each case checks that standard error begins with it.
  struct Case {
    std::vector<std::string> arguments;
    int code;
    const char* out;
    const char* errStart;
  };
  // Exit 2 covers command lines that cannot be used, most of them followed by usage. Exit 1 covers
  // folders or files that cannot be read and pages that cannot be written. A list with no folder
  // reads ".", which the fake cannot read.
  const Case cases[] = {
      {{}, 2, "", "usage: tamsendor-results list"},
      {{"lsit"}, 2, "", "usage: "},
      {{"list", "a", "b"}, 2, "", "usage: "},
      {{"compare", "before.json"}, 2, "", "usage: "},
      {{"list", "E:\\Gone"}, 1, "", "Cannot read the folder E:\\Gone: The system cannot find"},
      {{"list"}, 1, "", "Cannot read the folder .: "},
      {{"compare", "before.json", "gone.json"}, 1, "", "Cannot read gone.json: The system"},
      {{"chart"}, 2, "", "tamsendor-results chart: no results files to chart\nusage: "},
      {{"chart", "before.json"}, 2, "", "tamsendor-results chart: no page named with --out\n"},
      {{"chart", "before.json", "--out"}, 2, "", "tamsendor-results chart: --out names no page\n"},
      {{"chart", "--out", "a.htm"}, 2, "", "tamsendor-results chart: no results files to chart\n"},
      {{"chart", "--out", "a.htm", "before.json", "--out", "b.htm"},
       2,
       "",
       "tamsendor-results chart: --out is given twice\n"},
      {{"chart", "before.json", "--width", "900", "--out", "a.htm"},
       2,
       "",
       "tamsendor-results chart: unknown option --width\nusage: "},
      {{"chart", "before.json", "gone.json", "--out", "a.htm"},
       1,
       "",
       "Cannot read gone.json: The system cannot find the file specified.\n"},
      {{"chart", "before.json", "--out", kUnwritable},
       1,
       "",
       "Cannot write Z:\\page.htm: The device is not ready.\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunTool(c.arguments, TwoBenchmarks());
    // Joins the arguments with spaces to name the failing case, or uses "(none)" for an empty
    // command line.
    std::string what = "(none)";
    for (std::size_t i = 0; i < c.arguments.size(); ++i)
      what = (i == 0 ? "" : what + " ") + c.arguments[i];
    EXPECT_EQ(run.code, c.code) << what;
    EXPECT_EQ(run.out, c.out) << what;
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << what << ": " << run.err;
    // No failing command writes anything. This includes a chart where only one of its files is
    // missing.
    EXPECT_TRUE(run.written.empty()) << what;
  }
  // An empty folder is not an error: the tool exits 0 and prints a message on standard output.
  const Outcome empty = RunTool({"list", kFolder}, {});
  EXPECT_EQ(empty.code, 0);
  EXPECT_EQ(empty.out, "No results files in D:\\Benchmarks\n");
  // A file of all spaces would otherwise fail as no JSON. The size reason shows the limit is
  // checked first, here at one byte over kResultsFileLimit.
  const Outcome tooLarge =
      RunTool({"list", kFolder}, {{"huge.json", std::string(kResultsFileLimit + 1, ' ')}});
  EXPECT_EQ(tooLarge.err, "Skipped D:\\Benchmarks\\huge.json: too large for a results file\n");
}

// The page holds every file named, in the order named, and is written once, whole.
TEST(ResultsToolTest, ChartWritesOnePageOfTheFilesNamed) {
  const std::map<std::string, std::string> files = TwoBenchmarks();
  // Both inputs are bare names found in the fake folder, and the page goes to another folder,
  // which the fake writer accepts.
  const Outcome run =
      RunTool({"chart", "--out", "D:\\Charts\\page.htm", "after.json", "before.json"}, files);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Wrote D:\\Charts\\page.htm\n");
  std::string reason;
  // value() throws if a file does not read, which fails the test.
  const auto read = [&](const char* name) {
    return NamedResults{name, ReadResultsFile(files.at(name), reason).value()};
  };
  // The expected page comes from calling ChartPage directly on the same files in the same order.
  // This test therefore checks argument handling and the single write, not the page's contents.
  const std::map<std::string, std::string> expected = {
      {"D:\\Charts\\page.htm", ChartPage({read("after.json"), read("before.json")})}};
  EXPECT_EQ(run.written, expected);
  // --out after the files means the same.
  EXPECT_EQ(RunTool({"chart", "after.json", "before.json", "--out", "D:\\Charts\\page.htm"}, files)
                .written,
            expected);
}

// One file that is no results file, and there is no page: a chart without it would look
// complete.
TEST(ResultsToolTest, ChartOfAFileThatIsNoResultsFileWritesNothing) {
  std::map<std::string, std::string> files = TwoBenchmarks();
  files["notes.json"] = "{\"my\": \"own file\"}";
  std::string noMachine = files["before.json"];
  // Replacing "cpu" (5 bytes with its quotes) by "processor" leaves the machine without its cpu
  // member.
  noMachine.replace(noMachine.find("\"cpu\""), 5, "\"processor\"");
  files["no_cpu.json"] = noMachine;
  // The bad files are interleaved with good ones. Each bad one is reported in argument order, and
  // no page is written.
  const Outcome run = RunTool(
      {"chart", "before.json", "notes.json", "after.json", "no_cpu.json", "--out", "p.htm"}, files);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "Skipped notes.json: not a results file of Korvalin Tamsendor\n"
            "Skipped no_cpu.json: a results file with members missing or of the wrong kind\n");
  EXPECT_TRUE(run.written.empty());
}

// Benchmarks either side of the change to summer time list in the order they ran.
TEST(ResultsToolTest, ListOrderIsTheMomentsNotTheTexts) {
  // Each result has only a start time and one resolution, which is enough for ListTable to place a
  // row.
  auto started = [](const char* iso) {
    BenchmarkResults results;
    results.Started = iso;
    results.Resolutions.push_back({"1024 \xC3\x97 768", 1024, 768, false, "d", 1, 1, 1, {1}});
    return results;
  };
  // Compared as text, a would come before b; converted to UTC, b is twenty minutes earlier and
  // lists first. A start time that does not parse lists after all those that do.
  const std::string table = ListTable({
      {"c.json", started("not a time")},
      {"a.json", started("2026-03-29T02:30:00+01:00")},  // 01:30 UTC
      {"b.json", started("2026-03-29T03:10:00+02:00")},  // 01:10 UTC
      {"d.json", started("2025-12-31T23:59:59-05:00")},  // 2026-01-01 04:59 UTC
  });
  // The position of each file name in the table text gives its row order.
  const auto at = [&](const char* name) { return table.find(name); };
  EXPECT_LT(at("d.json"), at("b.json")) << table;
  EXPECT_LT(at("b.json"), at("a.json")) << table;
  EXPECT_LT(at("a.json"), at("c.json")) << table;
}

TEST(ResultsToolTest, FiguresAsATableShowsThem) {
  // Figures show up to two decimals, with trailing zeros dropped. Exact halves go to the even
  // digit (0.125 to 0.12, 0.375 to 0.38), and -0.001 shows as 0 with no minus sign.
  const std::pair<double, const char*> cases[] = {
      {80, "80"},      {61.2, "61.2"},  {79.5, "79.5"},   {42.25, "42.25"},
      {0.125, "0.12"}, {0.375, "0.38"}, {120.999, "121"}, {-0.001, "0"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(FormatFigure(value), text) << value;
}

}  // namespace
}  // namespace tamsendor::results
