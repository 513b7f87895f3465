#include "gameconfig/autoexec_files.h"

#include <gtest/gtest.h>

#include "gameconfig/autoexec_text.h"
#include "tests/native/gameconfig/game_folder.h"

namespace tamsendor::gameconfig {
namespace {

using testing::GameFolder;
using testing::kUsersFile;

// Backup, composition and the end-of-benchmark restore, as a benchmark runs them.
bool Prepare(GameFolder& g) {
  return g.autoexec.BackupAutoexec() && g.autoexec.ComposeAutoexec({});
}
void Finish(GameFolder& g) {
  g.autoexec.RestoreAutoexec();
}

TEST(AutoexecFilesTest, TheUsersFileIsSetAsideAndComesBackByteForByte) {
  GameFolder g;
  g.files.AddFile(g.Cfg(), kUsersFile);
  ASSERT_TRUE(Prepare(g));
  EXPECT_EQ(g.Read(g.Old()), kUsersFile);
  EXPECT_TRUE(LooksComposed(g.Read(g.Cfg())));
  EXPECT_EQ(g.autoexec.DetailLevelName(), "Maximum quality");
  EXPECT_TRUE(g.autoexec.ComposedNotRestored());

  Finish(g);
  EXPECT_EQ(g.Read(g.Cfg()), kUsersFile);
  EXPECT_FALSE(g.files.FileExists(g.Old()));
  EXPECT_EQ(g.wait.waitedMs, 250u);
  EXPECT_FALSE(g.autoexec.ComposedNotRestored());
  EXPECT_TRUE(g.dialogs.messages.empty());
}

TEST(AutoexecFilesTest, WithoutAUsersFileNoneIsLeft) {
  GameFolder g;
  ASSERT_TRUE(Prepare(g));
  EXPECT_FALSE(g.files.FileExists(g.Old()));
  EXPECT_TRUE(g.files.FileExists(g.Cfg()));
  Finish(g);
  EXPECT_FALSE(g.files.FileExists(g.Cfg()));
  EXPECT_FALSE(g.files.FileExists(g.Old()));
}

// A generated file kept from an earlier benchmark (the start-up question after a kill answered
// No) is the program's own, also alone: the next benchmark replaces it instead of setting it
// aside as the user's, and leaves none, as for a user who never had one.
TEST(AutoexecFilesTest, AGeneratedFileLeftAloneIsReplacedNotSetAside) {
  AutoexecChoices otherChoices;
  otherChoices.hdrIndex = 2;
  otherChoices.colorCorrection = true;
  for (const std::string& leftover :
       {ComposeAutoexecText(AutoexecChoices{}), ComposeAutoexecText(otherChoices),
        ComposeAutoexecText(AutoexecChoices{}) + "bind \"F6\" \"quit\"\r\n"}) {
    GameFolder g;
    g.files.AddFile(g.Cfg(), leftover);
    ASSERT_TRUE(Prepare(g));
    EXPECT_FALSE(g.files.FileExists(g.Old()));
    EXPECT_TRUE(LooksComposed(g.Read(g.Cfg())));
    Finish(g);
    EXPECT_FALSE(g.files.FileExists(g.Cfg()));
    EXPECT_FALSE(g.files.FileExists(g.Old()));
    EXPECT_TRUE(g.dialogs.messages.empty());
  }
}

TEST(AutoexecFilesTest, ASecondBenchmarkComposesFromScratchAndPutsTheUsersFileBackAgain) {
  GameFolder g;
  g.files.AddFile(g.Cfg(), kUsersFile);
  g.controls.HDRBox.SetItemIndex(2);
  g.controls.MBlurBox.SetItemIndex(0);
  ASSERT_TRUE(Prepare(g));
  Finish(g);

  g.controls.HDRBox.SetItemIndex(-1);
  g.controls.MBlurBox.SetItemIndex(1);
  g.controls.ColorCorrBox.SetChecked(true);
  ASSERT_TRUE(Prepare(g));
  AutoexecChoices second;
  second.colorCorrection = true;
  second.motionBlurIndex = 1;
  EXPECT_EQ(g.Read(g.Cfg()), ComposeAutoexecText(second));
  Finish(g);
  EXPECT_EQ(g.Read(g.Cfg()), kUsersFile);
  EXPECT_FALSE(g.files.FileExists(g.Old()));
}

// An autoexec_old.cfg is the user's autoexec.cfg waiting to come back only when the program's
// record says it moved it there (a benchmark cut short); otherwise it is a file of the user's
// that happens to have that name, and it stays what it is.
TEST(AutoexecFilesTest, ABackupComesBackOnlyWhenTheRecordSaysTheProgramMadeIt) {
  const std::string generated = ComposeAutoexecText({});
  constexpr char kOlder[] = "the user's older file\r\n";
  struct Case {
    const char* what;
    bool recorded;
    const char* cfg;  // nullptr: none
    bool starts;
    const char* cfgAfterBenchmark;  // "<missing>": none
    const char* oldAfterBenchmark;
  };
  const Case cases[] = {
      // A benchmark cut short left both; the user kept the generated file at the question.
      {"ours, generated file beside it", true, generated.c_str(), true, kOlder, "<missing>"},
      // The user answered Yes at the question.
      {"ours, alone", true, nullptr, true, kOlder, "<missing>"},
      {"the user's, generated file beside it", false, generated.c_str(), true, "<missing>", kOlder},
      {"the user's, alone", false, nullptr, true, "<missing>", kOlder},
      // Both are the user's: neither may be touched.
      {"a user's file beside it", false, kUsersFile, false, kUsersFile, kOlder},
  };
  for (const Case& c : cases) {
    GameFolder g;
    if (c.recorded) {
      g.files.AddFile(g.Cfg(), kOlder);
      ASSERT_TRUE(g.aside.SetAside(g.Cfg())) << c.what;
    } else {
      g.files.AddFile(g.Old(), kOlder);
    }
    if (c.cfg != nullptr)
      g.files.AddFile(g.Cfg(), c.cfg);
    EXPECT_EQ(Prepare(g), c.starts) << c.what;
    EXPECT_EQ(g.dialogs.messages.size(), c.starts ? 0u : 1u) << c.what;
    EXPECT_EQ(g.Read(g.Old()), kOlder) << c.what;
    Finish(g);
    EXPECT_EQ(g.Read(g.Cfg()), c.cfgAfterBenchmark) << c.what;
    EXPECT_EQ(g.Read(g.Old()), c.oldAfterBenchmark) << c.what;
    EXPECT_EQ(g.aside.AsideOf(g.Cfg()), std::nullopt) << c.what;
  }
}

// Without a benchmark, no way out of the program turns the user's lone autoexec_old.cfg into
// their autoexec.cfg.
TEST(AutoexecFilesTest, AUsersLoneBackupStaysAtEveryWayOut) {
  using Leave = void (*)(GameFolder&);
  const Leave ways[] = {
      [](GameFolder& g) { g.autoexec.RestoreAutoexec(); },
      [](GameFolder& g) { g.recovery.FormCloseQuery(); },
      [](GameFolder& g) { g.recovery.ExitNow(); },
      [](GameFolder& g) { EXPECT_TRUE(g.recovery.PutGameBackAfterCrash()); },
      [](GameFolder& g) {
        g.recovery.CheckLeftoverAutoexec([] { return false; });
        g.recovery.FormCloseQuery();
        g.recovery.FormClose();
      },
  };
  for (const Leave leave : ways) {
    GameFolder g;
    g.files.AddFile(g.Old(), kUsersFile);
    leave(g);
    EXPECT_FALSE(g.files.FileExists(g.Cfg()));
    EXPECT_EQ(g.Read(g.Old()), kUsersFile);
  }
}

TEST(AutoexecFilesTest, FailuresKeepTheUsersFileAndStopTheStart) {
  {
    // The user's file cannot be moved aside: nothing is composed over it.
    GameFolder g;
    g.files.AddFile(g.Cfg(), kUsersFile);
    g.files.SetReadOnly(g.Cfg());
    EXPECT_FALSE(g.autoexec.BackupAutoexec());
    ASSERT_EQ(g.dialogs.messages.size(), 1u);
    EXPECT_NE(g.dialogs.messages[0].find(g.Cfg()), std::string::npos);
    EXPECT_NE(g.dialogs.messages[0].find("Access is denied."), std::string::npos);
    EXPECT_EQ(g.Read(g.Cfg()), kUsersFile);
  }
  {
    // The folder takes no new file, and so cannot take the user's file back either: the user is
    // told where it is safe.
    GameFolder g;
    g.files.AddFile(g.Cfg(), kUsersFile);
    ASSERT_TRUE(g.autoexec.BackupAutoexec());
    g.files.SetReadOnly(g.folders.GameCfgFolder);
    EXPECT_FALSE(g.autoexec.ComposeAutoexec({}));
    ASSERT_EQ(g.dialogs.messages.size(), 2u);
    EXPECT_NE(g.dialogs.messages[0].find(g.Cfg()), std::string::npos);
    EXPECT_NE(g.dialogs.messages[1].find(g.Old()), std::string::npos);
    EXPECT_EQ(g.Read(g.Old()), kUsersFile);
    EXPECT_FALSE(g.files.FileExists(g.Cfg()));
    EXPECT_FALSE(g.autoexec.ComposedNotRestored());
  }
}

TEST(AutoexecFilesTest, RestoreIsGuardedAndNeverRemovesTheUsersLoneFile) {
  GameFolder g;
  // The user's own file, never composed by us in this program run.
  g.files.AddFile(g.Cfg(), kUsersFile);
  g.autoexec.RestoreAutoexec();
  EXPECT_EQ(g.Read(g.Cfg()), kUsersFile);

  // Once the benchmark's restore is done nothing more happens.
  ASSERT_TRUE(Prepare(g));
  Finish(g);
  g.files.AddFile(g.Old(), "appeared later");
  g.autoexec.RestoreAutoexec();
  EXPECT_EQ(g.Read(g.Old()), "appeared later");
}

TEST(AutoexecFilesTest, ARestoreWithOnlyTheBackupStillMovesIt) {
  GameFolder g;
  g.files.AddFile(g.Cfg(), kUsersFile);
  ASSERT_TRUE(g.aside.SetAside(g.Cfg()));
  g.autoexec.RestoreAutoexec();
  EXPECT_EQ(g.Read(g.Cfg()), kUsersFile);
  EXPECT_FALSE(g.files.FileExists(g.Old()));
}

}  // namespace
}  // namespace tamsendor::gameconfig
