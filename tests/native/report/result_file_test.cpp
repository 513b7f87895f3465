#include "report/result_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/standins/standin_result_file.h"

namespace tamsendor::report {
namespace {

standin::ResultRecord Record(std::int64_t fpsTenths) {
  standin::ResultRecord record;
  record.demoFile = "qordemo1.dem";
  record.fpsTenths = fpsTenths;
  record.variabilityTenths = fpsTenths / 25;
  record.totalTimeTenths = 247;
  record.width = 1024;
  record.height = 768;
  record.dxlevel = 90;
  return record;
}

TEST(ResultFileTest, The2007FileGivesTheFirstRunsFigureAsWritten) {
  // As the game writes it into a new file, padded to five characters.
  EXPECT_EQ(ReadScoreField(standin::ResultFileHeader() + standin::ResultRow(Record(1214))),
            "121.4");
  EXPECT_EQ(ReadScoreField(standin::ResultFileHeader() + standin::ResultRow(Record(95))), "  9.5");
  // The file is deleted before each run, so a second row can only be a stale run: the first
  // row stays the one read, as it always was.
  EXPECT_EQ(ReadScoreField(standin::ResultFileHeader() + standin::ResultRow(Record(614)) +
                           standin::ResultRow(Record(999))),
            " 61.4");
}

TEST(ResultFileTest, FourthLineThirdFieldWhateverTheLineEnds) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"title\r\n\r\nheader\r\na,b,61.234,d,\r\n", "61.234"},
      {"title\n\nheader\na,b,c,d\n", "c"},
      {"title\r\rheader\ra,b,c,d,", "c"},
      {"title\r\n\nheader\ra,b,c,", "c"},  // mixed ends
      {"title\r\n\r\nheader\r\na,b,,d,\r\n", ""},
      {"title\r\n\r\nheader\r\n,,7,", "7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadScoreField(c.text), c.field) << c.text;
}

TEST(ResultFileTest, AFileTooShortOrARowTooNarrowGivesNothing) {
  const char* cases[] = {
      "",
      "title\r\n\r\nheader\r\n",
      "title\r\n\r\nheader",
      "title\r\n\r\nheader\r\nqordemo1.dem,UNKNOWN\r\n",
      "title\r\n\r\nheader\r\na,b,61.2\r\n",  // no comma after the figure: the row was cut
      "title\r\n\r\nheader\r\n\r\n",
  };
  for (const char* text : cases)
    EXPECT_EQ(ReadScoreField(text), std::nullopt) << text;

  const auto record = Record(614);
  EXPECT_EQ(ReadScoreField(MalformedResultFile(standin::MalformedKind::kShort, record)),
            std::nullopt);
  EXPECT_EQ(ReadScoreField(MalformedResultFile(standin::MalformedKind::kFewFields, record)),
            std::nullopt);
}

TEST(ResultFileTest, ANewerEngineFileGivesTheFpsColumnOfItsLastRun) {
  const char* header = "demofile,fps,framerate variability,totaltime,numframes,width,height,\r\n";
  EXPECT_EQ(ReadScoreField(std::string(header) + "a.dem, 99.1,  3.0, 17.9,2639,1920,1080,\r\n"),
            " 99.1");
  EXPECT_EQ(ReadScoreField(std::string(header) + "a.dem,147.5, 12.0,\r\n" +
                           "b.dem,111.9,  5.2,\r\n" + "\r\n"),
            "111.9");
  // The column is found by its name, wherever it is.
  EXPECT_EQ(ReadScoreField("demofile,width, fps ,\r\nx.dem,800,55.5,\r\n"), "55.5");
  EXPECT_EQ(ReadScoreField(std::string(header)), std::nullopt);
  EXPECT_EQ(ReadScoreField(std::string(header) + "a.dem\r\n"), std::nullopt);
}

// A file a newer engine wrote on another machine, read from the team's samples.
TEST(ResultFileTest, RealNewerEngineSample) {
  const std::filesystem::path folder = std::filesystem::path(TAMSENDOR_SAMPLES_DIR) / "sourcebench";
  if (!std::filesystem::exists(folder))
    GTEST_SKIP() << "no samples at " << folder;
  const std::filesystem::path sample = folder / "01-tf2-modern-engine-gtx770-4runs.csv";
  std::ifstream in(sample, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << sample;
  std::stringstream text;
  text << in.rdbuf();
  // Four runs appended; the last one is the run just made (the fourth line would be a
  // variability figure of the second run).
  EXPECT_EQ(ReadScoreField(text.str()), "112.0");
}

// The size a run was made at comes from the columns the header names, in both layouts: the row
// of the run just made, as its figure.
TEST(ResultFileTest, TheRunsSizeIsReadFromTheNamedColumns) {
  const std::string modern =
      "demofile,fps,framerate variability,totaltime,numframes,width,height,windowed,\r\n";
  const struct {
    std::string text;
    std::optional<RunSize> size;
  } cases[] = {
      {standin::ResultFileHeader() + standin::ResultRow(Record(614)), RunSize{1024, 768}},
      {modern + "a.dem,147.5, 12.0, 17.9,2639,1920,1080,fullscreen,\r\n" +
           "b.dem,111.9,  5.2, 34.5,3861,1280,720,fullscreen,\r\n\r\n",
       RunSize{1280, 720}},
      // Blanks around a number are the engine's padding.
      {modern + "a.dem,147.5, 12.0, 17.9,2639, 800, 600,fullscreen,\r\n", RunSize{800, 600}},
      // No such columns, a field that is no number, a row cut short: no size to judge by.
      {"demofile,fps,\r\na.dem,55.5,\r\n", std::nullopt},
      {modern + "a.dem,147.5, 12.0, 17.9,2639,1920x,1080,fullscreen,\r\n", std::nullopt},
      {modern + "a.dem,147.5, 12.0, 17.9,2639,1920,1080\r\n", std::nullopt},
      {"Half-Life 2 Benchmark Results\r\n\r\nheader\r\nqordemo1.dem,UNKNOWN, 61.5,  2.0,\r\n",
       std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadRunSize(c.text), c.size) << c.text;
}

// The run's framerate variability comes from the column the header names so, in both layouts.
TEST(ResultFileTest, TheRunsVariabilityIsReadFromItsNamedColumn) {
  const std::string modern = "demofile,fps,framerate variability,totaltime,\r\n";
  const struct {
    std::string text;
    std::optional<std::string> field;
  } cases[] = {
      {standin::ResultFileHeader() + standin::ResultRow(Record(614)), "  2.4"},
      {modern + "a.dem,147.5, 12.0, 17.9,\r\n" + "b.dem,111.9,  5.2, 34.5,\r\n", "  5.2"},
      // No such column, or a row cut short before it.
      {"demofile,fps,\r\na.dem,55.5,\r\n", std::nullopt},
      {modern + "a.dem,147.5\r\n", std::nullopt},
      {"Half-Life 2 Benchmark Results\r\n\r\nheader\r\nqordemo1.dem,UNKNOWN, 61.5,  2.0,\r\n",
       std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadVariabilityField(c.text), c.field) << c.text;
}

}  // namespace
}  // namespace tamsendor::report
