// The user's own sourcebench.csv and a file of theirs under a shipped demo's name go aside for a
// benchmark and come back at every way out of it, also after a kill or a crash.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tests/native/app/installed_machine.h"
#include "ui/button.h"

namespace tamsendor::app {
namespace {

using testing::InstalledMachine;

constexpr char kMyResults[] = "Half-Life 2 Benchmark Results\r\n\r\nheader\r\nmine.dem,x, 9.0,\r\n";
constexpr char kMyRecording[] = "my own qordemo1 recording";

std::optional<std::string> Bytes(const InstalledMachine& m, const std::string& path) {
  return m.services.files.ReadBytes(path);
}

TEST(UsersFilesAsideTest, TheUsersResultFileAndDemoComeBackAtEveryWayOut) {
  struct Way {
    const char* what;
    std::function<void(InstalledMachine&)> leave;
  };
  const Way ways[] = {
      {"the benchmark's end", [](InstalledMachine& m) { m.services.ui.RunUntilIdle(); }},
      // Between the game's writing its results and their collection.
      {"Stop",
       [](InstalledMachine& m) {
         m.services.dialogs.answers = {true};
         m.Control<ui::Button>("StopButton").HandleClick();
         m.services.ui.RunUntilIdle();
       }},
      {"a close",
       [](InstalledMachine& m) {
         m.services.dialogs.answers = {true};
         m.form->Form().Close();
       }},
      {"Exit",
       [](InstalledMachine& m) {
         m.services.dialogs.answers = {true};
         m.Control<ui::PictureButton>("SpeedButton1").HandleClick();
       }},
      {"the crash layer",
       [](InstalledMachine& m) { EXPECT_TRUE(m.form->PutGameBackAfterCrash()); }},
      {"a kill, then the next start",
       [](InstalledMachine& m) {
         m.form.reset();
         m.services.ui.RunUntilIdle();
         m.Start();
       }},
  };
  for (const bool usersFiles : {true, false}) {
    for (const Way& way : ways) {
      const std::string where = std::string(way.what) + (usersFiles ? ", the user's files" : "");
      InstalledMachine m;
      const std::string results = InstalledMachine::Mod("sourcebench.csv");
      const std::string demo = InstalledMachine::Mod("qordemo1.dem");
      if (usersFiles) {
        m.services.files.AddFile(results, kMyResults);
        m.services.files.AddFile(demo, kMyRecording);
        m.services.dialogs.answers = {true};  // replace it with ours
      }
      m.Start();
      m.Control<ui::PictureButton>("BenchButton").HandleClick();
      m.services.ui.AdvanceBy(61500);  // the first run's game has ended and left its results
      ASSERT_EQ(m.services.launcher.starts().size(), 1u) << where;
      EXPECT_EQ(Bytes(m, demo), "shipped demo 1") << where;
      ASSERT_TRUE(m.services.files.FileExists(results)) << where;
      EXPECT_NE(Bytes(m, results), kMyResults) << where;
      if (usersFiles) {
        EXPECT_NE(m.services.dialogs.questions.at(0).find(
                      "\n\nYours is kept aside and comes back when the benchmark is over."),
                  std::string::npos)
            << where;
      }

      way.leave(m);
      const auto expected = [&](const char* bytes) {
        return usersFiles ? std::optional<std::string>(bytes) : std::nullopt;
      };
      EXPECT_EQ(Bytes(m, results), expected(kMyResults)) << where;
      // A start puts back what hides the user's file; our demo alone waits for the next way out.
      if (usersFiles || std::string_view(way.what) != "a kill, then the next start") {
        EXPECT_EQ(Bytes(m, demo), expected(kMyRecording)) << where;
      }
      EXPECT_FALSE(m.services.files.FileExists(InstalledMachine::Mod("sourcebench_old.csv")))
          << where;
      EXPECT_FALSE(m.services.files.FileExists(InstalledMachine::Mod("qordemo1_old.dem"))) << where;
      // autoexec.cfg's entry may wait for its own restore after a kill; these are done with.
      const std::string record = m.Stored("Set Aside").value_or("");
      EXPECT_EQ(record.find("sourcebench"), std::string::npos) << where;
      EXPECT_EQ(record.find("qordemo"), std::string::npos) << where;
    }
  }
}

// Killed while its game plays, and started again before that game has ended: the game appends
// its run to whatever sourcebench.csv it finds, so the user's file stays aside until the game is
// gone, and comes back whole at the next way out.
TEST(UsersFilesAsideTest, AStartWhileTheKilledRunsGamePlaysLeavesTheUsersFileAside) {
  InstalledMachine m;
  const std::string results = InstalledMachine::Mod("sourcebench.csv");
  m.services.files.AddFile(results, kMyResults);
  m.game.onGameExit = [&m, results](std::size_t) {
    const std::string found = Bytes(m, results).value_or("");
    m.services.files.AddFile(results, found + "qordemo1.dem,UNKNOWN, 61.5,  2.0,\r\n");
  };
  m.Start();
  m.Control<ui::PictureButton>("BenchButton").HandleClick();
  m.services.ui.AdvanceBy(20000);  // the game plays
  m.form.reset();
  m.Start();
  m.services.ui.AdvanceBy(60000);  // the game of the killed program run ends
  m.form->Form().Close();
  EXPECT_EQ(Bytes(m, results), kMyResults);
  EXPECT_FALSE(m.services.files.FileExists(InstalledMachine::Mod("sourcebench_old.csv")));
}

}  // namespace
}  // namespace tamsendor::app
