/*
 * Tests the JSON twin that a benchmark run saves beside its HTML report: its shape, its figures
 * against the runs, its settings against the page's lines, its path, and what happens when the
 * page or the twin cannot be saved. SchemaProblems walks a parsed twin with CheckMembers and
 * gathers each mismatch as a line of text, so an empty vector means the twin has the expected
 * shape and consistent figures. ReadTwin parses what a ReportRun saved. Each test builds a fresh
 * ReportRun, sets its simulated host, controls, files or dialogs before calling Run, then inspects
 * the page, the twin, the status caption and the messages shown.
 */
#include "report/results_twin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "json/json_reader.h"
#include "report/html_text.h"
#include "tests/native/report/report_run.h"

namespace tamsendor::report {
namespace {

using json::Value;
using testing::ExpectGold;
using testing::kReport;
using testing::kTwin;
using testing::ReportRun;
using Kind = Value::Kind;

// What a program reading the twin may count on: each object has exactly these members, of these
// kinds.
struct Member {
  // Member name as it must appear in the JSON object.
  const char* name;
  // Every kind the member may have; a value of any other kind is a problem.
  std::vector<Kind> kinds;
};

// Appends to `problems` rather than replacing it, so one vector gathers the problems of many
// objects; `where` prefixes each line so a failure names the path, such as
// "machine.graphics[].card is missing". A value that is not an object gives a single problem and
// nothing else is checked.
void CheckMembers(const Value& object, const std::vector<Member>& members, const std::string& where,
                  std::vector<std::string>& problems) {
  if (!object.IsObject()) {
    problems.push_back(where + " is no object");
    return;
  }
  for (const Member& m : members) {
    // A null result means the member is absent, which is reported apart from a wrong kind.
    const Value* value = object.Find(m.name);
    if (value == nullptr)
      problems.push_back(where + "." + m.name + " is missing");
    else if (std::find(m.kinds.begin(), m.kinds.end(), value->kind) == m.kinds.end())
      problems.push_back(where + "." + m.name + " is of the wrong kind");
  }
  // The second pass runs over the object's own keys, because the first pass over the expected list
  // cannot see members that were not asked for.
  for (const std::string& key : object.keys)
    if (std::none_of(members.begin(), members.end(),
                     [&](const Member& m) { return key == m.name; }))
      problems.push_back(where + "." + key + " is not expected");
}

// Checks from the outside in and returns the problems in the order they were found.
std::vector<std::string> SchemaProblems(const Value& twin) {
  const std::vector<Kind> text{Kind::String}, number{Kind::Number}, flag{Kind::Bool};
  const std::vector<Kind> textOrNull{Kind::String, Kind::Null};
  const std::vector<Kind> numberOrNull{Kind::Number, Kind::Null};
  std::vector<std::string> problems;
  CheckMembers(twin,
               {{"format", text},
                {"format_version", number},
                {"program_version", text},
                {"started", text},
                {"report", text},
                {"machine", {Kind::Object}},
                {"note", text},
                {"settings", {Kind::Object}},
                {"resolutions", {Kind::Array}}},
               "twin", problems);
  // Returns early because everything below dereferences the results of Find for machine, settings
  // and resolutions without checking them; the top-level check is what guarantees they exist with
  // the right kinds.
  if (!problems.empty())
    return problems;
  const Value& machine = *twin.Find("machine");
  CheckMembers(machine,
               {{"operating_system", text},
                {"memory_bytes", number},
                {"cpu", text},
                {"cpu_mhz", number},
                {"sound", text},
                {"graphics", {Kind::Array}}},
               "machine", problems);
  // Guarded because the machine check above records problems but does not return, so graphics may
  // be absent or no array here.
  if (const Value* graphics = machine.Find("graphics"); graphics && graphics->IsArray()) {
    // CheckMembers accepts any array, an empty one included, so an empty card list is reported
    // here.
    if (graphics->items.empty())
      problems.push_back("machine.graphics is empty");
    for (const Value& card : graphics->items)
      CheckMembers(card,
                   {{"card", text},
                    {"memory", text},
                    {"driver_version", text},
                    {"bus_type", textOrNull},
                    {"gpu_speed", textOrNull},
                    {"memory_speed", textOrNull}},
                   "machine.graphics[]", problems);
  }
  CheckMembers(*twin.Find("settings"),
               {{"detail", text},
                {"high_dynamic_range", text},
                {"heapsize", text},
                {"refresh_rate", text},
                {"motion_blur", text},
                {"directx_level", text},
                {"antialiasing", text},
                {"filtering", text},
                {"fast_z", flag},
                {"color_correction", flag}},
               "settings", problems);
  // Reading items is sound because the top-level check proved resolutions is an array.
  if (twin.Find("resolutions")->items.empty())
    problems.push_back("no resolution");
  for (const Value& resolution : twin.Find("resolutions")->items) {
    CheckMembers(resolution,
                 {{"name", text},
                  {"width", numberOrNull},
                  {"height", numberOrNull},
                  {"custom", flag},
                  {"demo", text},
                  {"runs", {Kind::Array}},
                  {"average", numberOrNull},
                  {"min", numberOrNull},
                  {"max", numberOrNull},
                  {"mean", numberOrNull},
                  {"standard_deviation", numberOrNull},
                  {"confidence_95", {Kind::Object, Kind::Null}}},
                 "resolutions[]", problems);
    // A null interval is allowed; only an object interval has its low and high checked.
    const Value& interval = *resolution.Find("confidence_95");
    if (interval.IsObject())
      CheckMembers(interval, {{"low", number}, {"high", number}}, "confidence_95", problems);
    // Stops at the first resolution with a problem, because the comparisons below read the number
    // of min, max, average and mean directly.
    if (!problems.empty())
      return problems;
    // The spread is that of the runs' own figures, and the average lies inside it.
    std::vector<double> figures;
    // A null run is a run that left no result: it is skipped and adds no figure.
    for (const Value& run : resolution.Find("runs")->items) {
      if (run.IsNull())
        continue;
      CheckMembers(run,
                   {{"fps_text", text}, {"fps", number}, {"framerate_variability", numberOrNull}},
                   "runs[]", problems);
      // Only numeric fps values count toward the spread, even if the run object is otherwise
      // malformed.
      if (run.IsObject() && run.Find("fps") && run.Find("fps")->IsNumber())
        figures.push_back(run.Find("fps")->number);
    }
    // A resolution whose runs are all null has no figures, and min_element and max_element below
    // need at least one, so the comparisons are skipped.
    if (figures.empty()) {
      problems.push_back("a resolution without a scored run");
      continue;
    }
    const double lowest = *std::min_element(figures.begin(), figures.end());
    const double highest = *std::max_element(figures.begin(), figures.end());
    // An exact comparison: min and max must be run figures themselves; runs 70.0, null and 75.5
    // must give min 70 and max 75.5.
    if (resolution.Find("min")->number != lowest || resolution.Find("max")->number != highest)
      problems.push_back("min or max is not that of the runs");
    // The report's average is the whole-number scores' mean, cut to a whole number: within one of
    // the figures' range.
    const double average = resolution.Find("average")->number;
    // The runs 60.4, 60.5 and 61.5 have an average of 60 in the test below, which is under the
    // lowest figure; that is why one is allowed on each side.
    if (average < lowest - 1 || average > highest + 1)
      problems.push_back("the average lies outside the runs");
    // The statistics are of the same runs: a spread and an interval from two runs on, around the
    // mean, which lies inside the runs.
    const double mean = resolution.Find("mean")->number;
    if (mean < lowest || mean > highest)
      problems.push_back("the mean lies outside the runs");
    // The deviation and the interval must both be null exactly when fewer than two runs scored;
    // three runs with one empty still leave two figures and need both.
    if (resolution.Find("standard_deviation")->IsNull() != (figures.size() < 2) ||
        interval.IsNull() != (figures.size() < 2))
      problems.push_back("a spread or an interval where there is none, or none where there is");
    else if (interval.IsObject() &&
             !(interval.Find("low")->number <= mean && mean <= interval.Find("high")->number))
      problems.push_back("the interval is not around the mean");
  }
  // Requires seconds and a numeric offset; a time ending in Z or carrying fractions of a second
  // fails.
  if (!std::regex_match(twin.Find("started")->text,
                        std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")))
    problems.push_back("started is no ISO 8601 time with an offset");
  // The format name and version must equal the constants that results_twin.h declares.
  if (twin.Find("format")->text != kTwinFormat ||
      twin.Find("format_version")->number != kTwinFormatVersion)
    problems.push_back("another format");
  return problems;
}

// Parses the twin the run saved.
Value ReadTwin(const ReportRun& r) {
  std::string error;
  const auto twin = json::Read(r.SavedTwin(), &error);
  // EXPECT rather than ASSERT because gtest's fatal assertions can only be used in functions
  // returning void. On failure the message shows the parser's error with the raw text, and a
  // default Value is returned so the caller's own checks still run.
  EXPECT_TRUE(twin) << error << "\n" << r.SavedTwin();
  return twin.value_or(Value());
}

// Two resolutions of three runs, one of which left nothing: the twin and the page are gold.
TEST(ResultsTwinTest, TwoResolutionsWithAMissingRunAreGold) {
  ReportRun r;
  r.host.totalPhysicalMemory = 4294967296;
  r.probes.displayClass = {true, "NVIDIA GeForce 8800 GTX", "575 MHz", "900 MHz"};
  // The note carries a quote, a multi-byte UTF-8 character and a tab, which the twin and the page
  // each have to encode in their own way.
  r.h.controls.NoteEdit.SetText("Driver \"169.21\" \xE2\x82\xAC\ttabbed");
  r.h.controls.ColorCorrBox.SetChecked(true);
  // Six figures for two rows of three runs each; the empty text is the run that left nothing.
  r.Run({0, 2}, 3, {" 80.25", " 79.50", " 81.00", " 40.50", "", " 42.25"});
  ASSERT_EQ(r.collection.ReportPath(), kReport);
  // Exactly one message, the one naming the run without a result.
  EXPECT_TRUE(r.h.dialogs.messages.size() == 1);  // the run without a result, named
  ExpectGold("two_resolutions.json", r.SavedTwin());
  ExpectGold("two_resolutions.htm", r.Saved());
  // The schema is checked as well as the gold files, so the expected files cannot come to hold a
  // twin of the wrong shape.
  EXPECT_EQ(SchemaProblems(ReadTwin(r)), std::vector<std::string>{});
}

// The page and its twin state the installed memory, the whole gigabytes rounded to the nearest
// as the modules are sold; only where the system cannot tell it, the memory the system manages,
// cut as before.
TEST(ResultsTwinTest, TheMemoryIsTheInstalledFigure) {
  // Installed memory is given in kilobytes, so the figures below multiply by this to compare
  // bytes.
  constexpr std::uint64_t KB = 1024;
  constexpr std::uint64_t GB = 1073741824;
  const struct {
    const char* what;
    std::optional<std::uint64_t> installedKilobytes;
    std::uint64_t managedBytes;
    const char* figure;  // of "System memory:"
    double bytes;        // of the twin's "memory_bytes"
  } cases[] = {
      {"16 GB, of which 15.9 GB managed", 16 * GB / KB, 17045651456, "16GB", 16.0 * GB},
      {"1 MB short of 16 GB", 16 * GB / KB - 1024, 17045651456, "16GB", 16.0 * GB - 1048576},
      {"12.6 GB", 13212058, 12 * GB, "13GB", 13212058.0 * KB},
      {"12.4 GB", 13002342, 12 * GB, "12GB", 13002342.0 * KB},
      {"4 GB: one decimal", 4 * GB / KB, 3435973837, "4.0 GB ", 4.0 * GB},
      {"the system cannot tell", std::nullopt, 17045651456, "15GB", 17045651456.0},
      {"a figure of 0", 0, 17045651456, "15GB", 17045651456.0},
  };
  // Each case: 16 GB installed shows "16GB" though only 15.9 GB is managed; 12.6 GB rounds up to
  // "13GB" and 12.4 GB down to "12GB"; exactly 4 GB is written "4.0 GB ". With no installed
  // figure, or a figure of 0, the managed 17045651456 bytes, about 15.9 GB, are cut to "15GB", and
  // memory_bytes holds those managed bytes.
  for (const auto& c : cases) {
    ReportRun r;
    r.host.installedMemoryKilobytes = c.installedKilobytes;
    r.host.totalPhysicalMemory = c.managedBytes;
    r.Run({2}, 1, {" 61.2"});
    // The line must match exactly, including its CRLF ending.
    const std::string line =
        std::string("   <FONT size=2><b>System memory:</b> ") + c.figure + "</FONT><br>\r\n";
    EXPECT_NE(r.Saved().find(line), std::string::npos) << c.what;
    const Value twin = ReadTwin(r);
    // Guarded so that a twin without a machine fails the assertion below instead of dereferencing
    // null.
    const Value* bytes =
        twin.Find("machine") ? twin.Find("machine")->Find("memory_bytes") : nullptr;
    ASSERT_NE(bytes, nullptr) << c.what;
    EXPECT_EQ(bytes->number, c.bytes) << c.what;
  }
}

TEST(ResultsTwinTest, EveryShapeOfBenchmarkKeepsTheSchema) {
  struct Case {
    const char* what;
    std::vector<int> rows;
    int runCount;
    std::vector<std::string> figures;
    // Empty width and height leave the size to the chosen rows; both are set only for the
    // custom-size case, which passes no rows.
    const char* width = "";
    const char* height = "";
    const char* separator = ".";
  };
  const Case cases[] = {
      {"one run at one resolution", {2}, 1, {" 61.20"}},
      {"the user's own size", {}, 2, {"120.0", "118.5"}, "1440", "900"},
      {"a comma locale", {3}, 2, {" 61.5", " 62.5"}, "", "", ","},
      {"every row",
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       1,
       {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0"}},
  };
  for (const Case& c : cases) {
    ReportRun r;
    r.h.clock.decimalSeparator = c.separator;
    // The same card probe in every case, so that only the shape of the benchmark differs.
    r.probes.ati = {true, "Radeon X1950 Pro", "PCI Express x16", "GDDR3", "575 MHz", "690 MHz"};
    r.Run(c.rows, c.runCount, c.figures, c.width, c.height);
    EXPECT_EQ(SchemaProblems(ReadTwin(r)), std::vector<std::string>{}) << c.what;
  }
}

TEST(ResultsTwinTest, FiguresAreTheEnginesAndTheAverageIsTheReports) {
  struct Case {
    const char* what;
    int runCount;
    std::vector<std::string> figures;
    const char* separator;
    std::vector<std::string> texts;  // "" for a run without a result
    std::vector<double> numbers;
    double average;
    double lowest;
    double highest;
  };
  // The first case keeps the engine's text but drops its leading space. In the second, three
  // figures between 60.4 and 61.5 give an average of 60, below all of them. In the third, the
  // empty run becomes null, and its 0 in `numbers` is never compared. In the fourth, the comma
  // separator does not change the texts, which keep the engine's point.
  const Case cases[] = {
      {"one run: the engine's figure is the result",
       1,
       {" 61.20"},
       ".",
       {"61.20"},
       {61.2},
       61.2,
       61.2,
       61.2},
      {"the report's average is of whole numbers, cut",
       3,
       {" 60.4", " 60.5", " 61.5"},
       ".",
       {"60.4", "60.5", "61.5"},
       {60.4, 60.5, 61.5},
       60,
       60.4,
       61.5},
      {"a missing run is null and counts nowhere",
       3,
       {" 70.0", "", " 75.5"},
       ".",
       {"70.0", "", "75.5"},
       {70, 0, 75.5},
       73,
       70,
       75.5},
      {"the engine's point on a comma locale",
       2,
       {" 61.5", " 62.5"},
       ",",
       {"61.5", "62.5"},
       {61.5, 62.5},
       62,
       61.5,
       62.5},
  };
  for (const Case& c : cases) {
    ReportRun r;
    // The simulated clock's decimal separator, which the engine's figures must not depend on.
    r.h.clock.decimalSeparator = c.separator;
    r.Run({2}, c.runCount, c.figures);
    const Value twin = ReadTwin(r);
    ASSERT_TRUE(twin.IsObject()) << c.what;
    const Value& resolutions = *twin.Find("resolutions");
    ASSERT_EQ(resolutions.items.size(), 1u) << c.what;
    const Value& resolution = resolutions.items[0];
    EXPECT_EQ(resolution.Find("name")->text, "1024 \xC3\x97 768");
    EXPECT_EQ(resolution.Find("width")->number, 1024);
    EXPECT_EQ(resolution.Find("height")->number, 768);
    EXPECT_EQ(resolution.Find("demo")->text, "Korvalin demo 1");
    const Value& runs = *resolution.Find("runs");
    ASSERT_EQ(runs.items.size(), c.texts.size()) << c.what;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      // A run without a result must be a JSON null, not an object with an empty text.
      if (c.texts[i].empty()) {
        EXPECT_TRUE(runs.items[i].IsNull()) << c.what;
        continue;
      }
      EXPECT_EQ(runs.items[i].Find("fps_text")->text, c.texts[i]) << c.what;
      EXPECT_EQ(runs.items[i].Find("fps")->number, c.numbers[i]) << c.what;
    }
    EXPECT_EQ(resolution.Find("average")->number, c.average) << c.what;
    EXPECT_EQ(resolution.Find("min")->number, c.lowest) << c.what;
    EXPECT_EQ(resolution.Find("max")->number, c.highest) << c.what;
    // The report name, the start time and the program version come from the ReportRun's fixed
    // setup, the same in every case.
    EXPECT_EQ(twin.Find("report")->text, "result_2007_11_23__21_05_07.htm");
    EXPECT_EQ(twin.Find("started")->text, "2007-11-23T21:05:07+01:00");
    EXPECT_EQ(twin.Find("program_version")->text, "1.2.0.0");
  }
}

// The twin's settings say what the page's settings lines say: the same texts (the page's in
// Latin-1), and the switches the page shows as "Enabled" or "Disabled" as true or false.
TEST(ResultsTwinTest, EverySettingIsThePagesLine) {
  struct Setting {
    const char* pageLabel;
    const char* twinMember;
  };
  const Setting settings[] = {
      {"Detail", "detail"},
      {"High Dynamic Range", "high_dynamic_range"},
      {"Heapsize", "heapsize"},
      {"Motion Blur", "motion_blur"},
      {"DirectX Level", "directx_level"},
      {"Antialising mode", "antialiasing"},
      {"Filtering mode", "filtering"},
      {"Fast Z", "fast_z"},
      {"Color Correction", "color_correction"},
  };
  // The first item of every list with both switches off, then other items with both on.
  for (const bool others : {false, true}) {
    ReportRun r;
    app::MainWindowModels& c = r.h.controls;
    // With `others` false every list is at its first item and both switches are off; with it true
    // each list is at a later item and both switches are on.
    c.HDRBox.SetItemIndex(others ? 2 : 0);
    c.HeapsizeBox.SetItemIndex(others ? 4 : 0);
    c.MBlurBox.SetItemIndex(others ? 1 : 0);
    c.DXLevelBox.SetItemIndex(others ? 1 : 0);
    c.AABox.SetItemIndex(others ? 7 : 0);
    c.AFBox.SetItemIndex(others ? 5 : 0);
    c.FastZBox.SetChecked(others);
    c.ColorCorrBox.SetChecked(others);
    c.RefreshBox.SetItemIndex(others ? 3 : 0);
    r.Run({2}, 1, {" 61.2"});
    const std::string page = r.Saved();
    const Value twin = ReadTwin(r);
    const Value* twinSettings = twin.Find("settings");
    ASSERT_NE(twinSettings, nullptr);
    for (const Setting& setting : settings) {
      const std::string where = std::string(setting.pageLabel) + (others ? ", other items" : "");
      // The page writes each setting as a bold label with a colon, followed by its value up to the
      // next "<br>".
      const std::string start = std::string("<b>") + setting.pageLabel + ":</b> ";
      const std::size_t from = page.find(start);
      ASSERT_NE(from, std::string::npos) << where;
      const std::size_t to = page.find("<br>", from);
      // The value is the text between the label's end and that "<br>".
      const std::string pageText = page.substr(from + start.size(), to - from - start.size());
      const Value* member = twinSettings->Find(setting.twinMember);
      ASSERT_NE(member, nullptr) << where;
      // Switches are compared as the page words them, and texts after HtmlLatin1, because the page
      // is Latin-1 while the twin holds UTF-8.
      const std::string twinText =
          member->IsBool() ? (member->boolean ? "Enabled" : "Disabled") : HtmlLatin1(member->text);
      EXPECT_FALSE(pageText.empty()) << where;
      EXPECT_EQ(pageText, twinText) << where;
    }
    // The refresh rate, which the page has never shown, as its list shows it, so that another
    // machine can run the same benchmark.
    const Value* refresh = twinSettings->Find("refresh_rate");
    ASSERT_NE(refresh, nullptr);
    // Index 0 of the refresh list is "60 Hz" and index 3 is "85 Hz".
    EXPECT_EQ(refresh->text, others ? "85 Hz" : "60 Hz");
    // No other setting of the twin's is left out of the comparison.
    EXPECT_EQ(twinSettings->keys.size(), std::size(settings) + 1);
  }
}

TEST(ResultsTwinTest, OneResolutionHasNoSummary) {
  ReportRun r;
  // One resolution of two runs: the page shows its range in whole numbers and no summary section.
  r.Run({2}, 2, {" 50.0", " 52.0"});
  EXPECT_EQ(r.Saved().find("Summary"), std::string::npos);
  EXPECT_NE(r.Saved().find("<b>Range: 50 - 52 FPS</b><br>"), std::string::npos);
}

TEST(ResultsTwinTest, NoTwinWithoutASavedReport) {
  ReportRun r;
  // Both runs leave nothing, so the benchmark is aborted, and neither a page nor a twin appears
  // under the results folder.
  r.Run({2}, 2, {"", ""});
  EXPECT_EQ(r.h.controls.StatusInfo.Caption(), "Benchmark aborted!");
  EXPECT_FALSE(r.h.files.FileExists(kTwin));
  EXPECT_TRUE(r.h.FilesBelow(testing::kResults).empty());
}

// A twin that cannot be written costs the user nothing of the report, and is told once.
TEST(ResultsTwinTest, ATwinThatCannotBeSavedKeepsTheReport) {
  ReportRun r;
  // The page is saved, opened and kept, although the twin cannot be written.
  r.h.files.SetReadOnly(kTwin);  // the name is free, but nothing may be written under it
  r.Run({2}, 2, {" 50.0", " 52.0"});
  EXPECT_EQ(r.h.controls.StatusInfo.Caption(), "The benchmarking is successful.");
  EXPECT_EQ(r.collection.ReportPath(), kReport);
  EXPECT_NE(r.Saved().find("Average score = 51 FPS"), std::string::npos);
  EXPECT_EQ(r.opener.opened, std::vector<std::string>{kReport});
  EXPECT_FALSE(r.h.files.FileExists(kTwin));
  // The single message names the twin's path, the system's reason and where the report itself is.
  ASSERT_EQ(r.h.dialogs.messages.size(), 1u);
  EXPECT_EQ(r.h.dialogs.messages[0],
            std::string("The results file for other programs could not be saved as ") + kTwin +
                "\n\nAccess is denied.\n\nThe report itself is saved as " + kReport + ".");
  // The state recorded when the first message was shown must equal the state recorded before the
  // run.
  EXPECT_EQ(r.gameWhenFirstTold, r.gameBefore);
}

// The page arrives after its twin. When it cannot (a name refused after its temporary file was
// written), no twin of ours stays to name a page that is not there, and an earlier twin at a place
// the user chose is back as it was.
TEST(ResultsTwinTest, APageThatCannotArriveLeavesNoTwinOfItsOwn) {
  static constexpr char kChosen[] = "C:\\Users\\joe\\Documents\\mine.htm";
  static constexpr char kChosenTwin[] = "C:\\Users\\joe\\Documents\\mine.json";
  struct Case {
    const char* what;
    std::function<void(ReportRun&)> prepare;
    // The save dialog's answers in order: a path is taken as chosen, and nullopt is a cancel.
    std::vector<std::optional<std::string>> choices;  // the save dialog's, after the failure
    // Every file below the two folders afterwards, by canonical path.
    std::map<std::string, std::string> after;
  };
  const Case cases[] = {
      {"the results folder",
       [](ReportRun& r) { r.h.files.SetReadOnly(kReport); },
       {std::nullopt},
       {}},
      {"a place chosen, over an earlier report",
       [](ReportRun& r) {
         // The results folder is made read-only so that the save dialog is asked for a place, and
         // the chosen page is read-only so that its name is refused after the temporary file has
         // been written.
         r.h.files.SetReadOnly(testing::kResults);
         r.h.files.AddFile(kChosen, "my page");
         r.h.files.SetReadOnly(kChosen);
         r.h.files.AddFile(kChosenTwin, "my twin");
       },
       {kChosen, std::nullopt},
       {{"c:\\users\\joe\\documents\\mine.htm", "my page"},
        {"c:\\users\\joe\\documents\\mine.json", "my twin"}}},
  };
  for (const Case& c : cases) {
    ReportRun r;
    // Added in every case, so that listing this folder afterwards also works in the first case.
    r.h.files.AddDirectory("C:\\Users\\joe\\Documents");
    c.prepare(r);
    r.fileDialogs.choices.assign(c.choices.begin(), c.choices.end());
    r.Run({2}, 1, {" 61.2"});
    // No report path is kept and the caption tells that nothing was saved.
    EXPECT_EQ(r.collection.ReportPath(), "") << c.what;
    EXPECT_EQ(r.h.controls.StatusInfo.Caption(), "Report not saved.") << c.what;
    // FilesBelow keys are lower-case canonical paths, which is why the expected maps spell them
    // so. An empty map means no page, twin or temporary file was left behind, and in the second
    // case the earlier page and twin keep their contents.
    auto after = r.h.FilesBelow(testing::kResults);
    after.merge(r.h.FilesBelow("C:\\Users\\joe\\Documents"));
    EXPECT_EQ(after, c.after) << c.what;
  }
}

// The report saved where the user chose has its twin beside it, also under a name of its own.
TEST(ResultsTwinTest, AReportSavedElsewhereHasItsTwinBesideIt) {
  struct Case {
    const char* chosen;
    const char* twin;
  };
  // An ".htm" name has its extension replaced; a name without an extension gets ".json" added; a
  // name already ending in ".JSON" gets another ".json", so the twin never takes the report's own
  // name.
  const Case cases[] = {
      {"C:\\Users\\joe\\Documents\\mine.htm", "C:\\Users\\joe\\Documents\\mine.json"},
      {"C:\\Users\\joe\\Documents\\mine", "C:\\Users\\joe\\Documents\\mine.json"},
      {"C:\\Users\\joe\\Documents\\mine.JSON", "C:\\Users\\joe\\Documents\\mine.JSON.json"},
  };
  for (const Case& c : cases) {
    ReportRun r;
    r.h.files.SetReadOnly(testing::kResults);
    r.h.files.AddDirectory("C:\\Users\\joe\\Documents");
    r.fileDialogs.choices = {c.chosen};
    r.Run({2}, 1, {" 61.2"});
    EXPECT_EQ(r.collection.ReportPath(), c.chosen);
    EXPECT_NE(r.h.files.ReadBytes(c.chosen).value_or("").find("Score =  61.2 FPS"),
              std::string::npos)
        << c.chosen;
    const auto twin = json::Read(r.h.files.ReadBytes(c.twin).value_or(""));
    ASSERT_TRUE(twin) << c.twin;
    const std::string chosen(c.chosen);
    // The report member holds only the file name, the text after the last backslash, not the full
    // path.
    EXPECT_EQ(twin->Find("report")->text, chosen.substr(chosen.rfind('\\') + 1));
  }
}

TEST(ResultsTwinTest, TwinPathReplacesOnlyTheFileNamesExtension) {
  // Only the last path component's extension is replaced: a dot in a folder name is ignored,
  // forward slashes also separate components, a name that is only ".htm" counts as having no
  // extension, "a.b.html" loses just ".html", and a name already ending in ".json" gets a second
  // ".json".
  const std::pair<const char*, const char*> cases[] = {
      {"D:\\Benchmarks\\result_1.htm", "D:\\Benchmarks\\result_1.json"},
      {"D:\\Bench.marks\\result", "D:\\Bench.marks\\result.json"},
      {"D:/Bench.marks/result", "D:/Bench.marks/result.json"},
      {"D:\\Benchmarks\\.htm", "D:\\Benchmarks\\.htm.json"},
      {"D:\\Benchmarks\\a.b.html", "D:\\Benchmarks\\a.b.json"},
      {"D:\\Benchmarks\\a.json", "D:\\Benchmarks\\a.json.json"},
      {"result.htm", "result.json"},
  };
  for (const auto& [report, twin] : cases)
    EXPECT_EQ(TwinPathOf(report), twin) << report;
}

}  // namespace
}  // namespace tamsendor::report
