/*
 * Exercises DemoInstaller on a fake game folder, where choice index 0 and 1 are the two shipped
 * demos and 2 is the user's own file named in DemoEdit. CheckDemoChoice refuses a choice with
 * exactly one message and touches no file. InstallDemo then copies the chosen demo into the mod
 * folder, and RemoveShippedDemos clears shipped copies afterwards. A file under a shipped or
 * chosen name counts as the program's only when its bytes match what would be placed; otherwise it
 * is the user's and is replaced only after a yes from the dialogs fake. The choice is stored under
 * the user's key as a one-based number, and the custom path as Demoname.
 */
#include "gameconfig/demo_installer.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/product_key.h"
#include "platform/path_text.h"
#include "tests/native/gameconfig/game_folder.h"

namespace tamsendor::gameconfig {
namespace {

using testing::GameFolder;

// The && stops before InstallDemo when the check refuses, as a benchmark start would.
bool Install(GameFolder& g) {
  return g.demos.CheckDemoChoice() && g.demos.InstallDemo();
}

std::string StoredDemo(const GameFolder& g) {
  return g.registry.ReadString(core::kUserChoicesRoot, std::string(core::kUserChoicesKey), "Demo")
      .value_or("<none>");
}

// Choosing demo 2 removes a leftover demo 1 with the shipped bytes, but choosing demo 1 later
// keeps demo 2 until RemoveShippedDemos.
TEST(DemoInstallerTest, ShippedDemosArePlacedAndOursRemoved) {
  GameFolder g;
  // Copies of ours, left by an earlier benchmark.
  g.files.AddFile(g.Mod("qordemo1.dem"), "shipped demo 1");
  g.files.AddFile(g.Mod("qordemo2.dem"), "shipped demo 2");
  g.demo.SetItemIndex(1);
  ASSERT_TRUE(Install(g));
  EXPECT_FALSE(g.files.FileExists(g.Mod("qordemo1.dem")));
  EXPECT_EQ(g.Read(g.Mod("qordemo2.dem")), "shipped demo 2");
  EXPECT_EQ(g.demos.DemoName(), "qordemo2");
  EXPECT_EQ(g.demos.DemoCaption(), "Korvalin demo 2");

  // Demo 1 leaves a demo 2 where it is until the clean-up.
  g.demo.SetItemIndex(0);
  ASSERT_TRUE(Install(g));
  EXPECT_EQ(g.Read(g.Mod("qordemo1.dem")), "shipped demo 1");
  EXPECT_EQ(g.Read(g.Mod("qordemo2.dem")), "shipped demo 2");
  EXPECT_EQ(g.demos.DemoName(), "qordemo1");
  EXPECT_EQ(g.demos.DemoCaption(), "Korvalin demo 1");

  g.demos.RemoveShippedDemos();
  EXPECT_FALSE(g.files.FileExists(g.Mod("qordemo1.dem")));
  EXPECT_FALSE(g.files.FileExists(g.Mod("qordemo2.dem")));
}

// The name drops only the final ".dem", in any case. The user's file is copied, its original
// stays, and a leftover shipped copy is removed even with a custom demo chosen.
TEST(DemoInstallerTest, TheUsersDemo) {
  struct Case {
    const char* what;
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"an ordinary name", "D:\\Demos\\run.dem", "run"},
      {"an upper-case extension", "D:\\Demos\\Run2.DEM", "Run2"},
      {"a point before the extension", "D:\\Demos\\ep2.final.dem", "ep2.final"},
  };
  for (const Case& c : cases) {
    GameFolder g;
    g.files.AddFile(c.path, "my demo");
    g.files.AddFile(g.Mod("qordemo1.dem"), "shipped demo 1");  // left from earlier
    g.demo.SetItemIndex(2);
    g.DemoEdit.SetText(c.path);
    ASSERT_TRUE(Install(g)) << c.what;
    const std::string fileName(platform::FileNamePart(c.path));
    EXPECT_EQ(g.Read(g.Mod(fileName)), "my demo") << c.what;
    EXPECT_EQ(g.Read(c.path), "my demo") << c.what;
    EXPECT_EQ(g.demos.DemoName(), c.name) << c.what;
    EXPECT_EQ(g.demos.DemoCaption(), std::string("Custom demo - ") + c.name) << c.what;
    EXPECT_FALSE(g.files.FileExists(g.Mod("qordemo1.dem"))) << c.what;
  }
}

// The name the console is given: one word it takes as the demo, or none (found by fuzzing: a
// file named like an option).
TEST(DemoInstallerTest, TheDemoNameIsOneWordTheConsoleTakesAsTheDemo) {
  // A name is refused when it starts with '-' or '+', holds a blank or ';', is empty, or the
  // extension is not ".dem". Inner '-', '_' and points are kept, as in "my-run_2.v1".
  const std::pair<const char*, const char*> cases[] = {
      {"mine.dem", "mine"}, {"my-run_2.v1.DEM", "my-run_2.v1"},
      {"-novid.dem", ""},   {"+quit.dem", ""},
      {"my demo.dem", ""},  {"run;quit.dem", ""},
      {".dem", ""},         {"mine.txt", ""},
  };
  for (const auto& [file, name] : cases)
    EXPECT_EQ(DemoInstaller::DemoNameOf(file), name) << file;
}

// A file under a shipped name that is not our file is the user's: no placing, clean-up or other
// choice removes it, and it is replaced by ours only when the user says so.
TEST(DemoInstallerTest, TheUsersFileUnderAShippedNameIsTheirs) {
  // The number of questions equals the number of answers, so only choosing demo 1 itself over the
  // user's file asks anything.
  struct Case {
    const char* what;
    int choice;
    std::deque<bool> answers;
    bool installs;
    const char* left;  // qordemo1.dem afterwards
  };
  const Case cases[] = {
      {"the other shipped demo chosen", 1, {}, true, "mine"},
      {"chosen as the user's demo", 2, {}, true, "mine"},
      {"our demo 1 chosen, replacing refused", 0, {false}, false, "mine"},
      {"our demo 1 chosen, replacing allowed", 0, {true}, true, "shipped demo 1"},
  };
  for (const Case& c : cases) {
    GameFolder g;
    g.files.AddFile(g.Mod("qordemo1.dem"), "mine");
    g.demo.SetItemIndex(c.choice);
    g.DemoEdit.SetText(g.Mod("qordemo1.dem"));
    g.dialogs.answers = c.answers;
    EXPECT_EQ(Install(g), c.installs) << c.what;
    EXPECT_EQ(g.dialogs.questions.size(), c.answers.size()) << c.what;
    EXPECT_EQ(g.Read(g.Mod("qordemo1.dem")), c.left) << c.what;
    g.demos.RemoveShippedDemos();
    // After the clean-up the user's file is still there.
    if (std::string(c.left) == "mine") {
      EXPECT_EQ(g.Read(g.Mod("qordemo1.dem")), "mine") << c.what;
    }
  }
}

// beforeChange fails the test on any file change. The typed path finds the existing file in any
// case, while the name keeps the typed "MINE".
TEST(DemoInstallerTest, TheUsersDemoInTheGamesFolderIsUsedWhereItIs) {
  GameFolder g;
  g.files.AddFile(g.Mod("mine.dem"), "my demo");
  g.demo.SetItemIndex(2);
  g.DemoEdit.SetText(g.Mod("MINE.dem"));  // the same file, however it was typed
  g.files.beforeChange = [] { FAIL() << "nothing needs changing"; };
  ASSERT_TRUE(Install(g));
  g.files.beforeChange = nullptr;
  EXPECT_EQ(g.Read(g.Mod("mine.dem")), "my demo");
  EXPECT_EQ(g.demos.DemoName(), "MINE");
}

// Different bytes under the same name raise one question marked destructive, and No stops the
// install with the user's file intact.
TEST(DemoInstallerTest, AnotherDemoOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo) {
  for (bool replace : {false, true}) {
    GameFolder g;
    g.files.AddFile("D:\\Demos\\run.dem", "new take");
    g.files.AddFile(g.Mod("run.dem"), "the user's other run.dem");
    g.demo.SetItemIndex(2);
    g.DemoEdit.SetText("D:\\Demos\\run.dem");
    g.dialogs.answers = {replace};
    EXPECT_EQ(Install(g), replace);
    EXPECT_EQ(g.dialogs.questions.size(), 1u);
    EXPECT_EQ(g.dialogs.destructive, g.dialogs.questions);  // Yes replaces the user's file
    EXPECT_EQ(g.Read(g.Mod("run.dem")), replace ? "new take" : "the user's other run.dem");
  }
  // The same bytes are simply used.
  GameFolder g;
  g.files.AddFile("D:\\Demos\\run.dem", "same");
  g.files.AddFile(g.Mod("run.dem"), "same");
  g.demo.SetItemIndex(2);
  g.DemoEdit.SetText("D:\\Demos\\run.dem");
  EXPECT_TRUE(Install(g));
  EXPECT_TRUE(g.dialogs.questions.empty());
}

// FileCount staying the same shows a refusal copies nothing. Share, device-path and stream paths
// are refused even when the file exists.
TEST(DemoInstallerTest, ChoicesThatCannotBePlacedStopTheStartWithAMessage) {
  struct Case {
    const char* what;
    int choice;
    const char* path;
    bool fileExists;
  };
  const Case cases[] = {
      {"no entry chosen", -1, "", false},
      {"custom without a file", 2, "", false},
      {"custom file gone", 2, "D:\\Demos\\gone.dem", false},
      {"not a demo", 2, "D:\\Demos\\notes.txt", true},
      {"a blank in the name", 2, "D:\\Demos\\my run.dem", true},
      {"a semicolon in the name", 2, "D:\\Demos\\run;quit.dem", true},
      {"no name at all", 2, "D:\\Demos\\.dem", true},
      // Even present, a file on a share or behind a device path is never opened or copied.
      {"on a share", 2, "\\\\server\\demos\\run.dem", true},
      {"a device path", 2, "\\\\?\\D:\\Demos\\run.dem", true},
      {"a stream of a file", 2, "D:\\Demos\\notes.txt:run.dem", true},
  };
  for (const Case& c : cases) {
    GameFolder g;
    if (c.fileExists)
      g.files.AddFile(c.path, "bytes");
    g.demo.SetItemIndex(c.choice);
    g.DemoEdit.SetText(c.path);
    const std::size_t filesBefore = g.files.FileCount();
    EXPECT_FALSE(g.demos.CheckDemoChoice()) << c.what;
    EXPECT_EQ(g.dialogs.messages.size(), 1u) << c.what;
    EXPECT_EQ(g.files.FileCount(), filesBefore) << c.what;
  }

  // A shipped demo missing from the program's folder is reported by us.
  GameFolder g;
  // A shipped demo missing from ProgramFolder is caught by the check, and the message names the
  // missing file.
  ASSERT_TRUE(g.files.RemoveFile(g.folders.ProgramFolder + "qordemo2.dem"));
  g.demo.SetItemIndex(1);
  EXPECT_FALSE(g.demos.CheckDemoChoice());
  ASSERT_EQ(g.dialogs.messages.size(), 1u);
  EXPECT_NE(g.dialogs.messages[0].find("qordemo2.dem"), std::string::npos);
}

// The check passes, and the copy into the read-only mod folder fails with a message naming its
// destination.
TEST(DemoInstallerTest, ACopyThatFailsIsReported) {
  GameFolder g;
  g.files.SetReadOnly(g.folders.GameModFolder);
  g.demo.SetItemIndex(0);
  EXPECT_TRUE(g.demos.CheckDemoChoice());
  EXPECT_FALSE(g.demos.InstallDemo());
  ASSERT_EQ(g.dialogs.messages.size(), 1u);
  EXPECT_NE(g.dialogs.messages[0].find(g.Mod("qordemo1.dem")), std::string::npos);
}

// demoChanging stores index plus one, so 2 becomes "3". It enables DemoEdit and its button only
// for index 2.
TEST(DemoInstallerTest, TheChoiceIsStoredAndEnablesTheCustomField) {
  GameFolder g;
  g.demo.OnChanging = [&] { g.demos.demoChanging(); };
  g.demo.SetItemIndex(2);
  EXPECT_EQ(StoredDemo(g), "3");
  EXPECT_TRUE(g.DemoEdit.Enabled());
  EXPECT_TRUE(g.DemoEditButton.Enabled());
  g.demo.SetItemIndex(0);
  EXPECT_EQ(StoredDemo(g), "1");
  EXPECT_FALSE(g.DemoEdit.Enabled());
  EXPECT_FALSE(g.DemoEditButton.Enabled());

  // Without the product key no write happens, so the two earlier writes stay the only ones, and
  // demoMouseLeave adds none.
  g.registry.DeleteKey(core::kProductRoot, std::string(core::kProductKey));
  g.demo.SetItemIndex(2);  // no key: nothing stored, the field still follows
  EXPECT_TRUE(g.DemoEdit.Enabled());
  g.demos.demoMouseLeave();
  EXPECT_TRUE(g.registry.writes.size() == 2u);
}

// demoMouseLeave stores the current choice again, and with no entry chosen it stores nothing.
TEST(DemoInstallerTest, PointerLeavingStoresTheChoiceAgain) {
  GameFolder g;
  g.demo.SetItemIndex(1);
  g.demos.demoMouseLeave();
  EXPECT_EQ(StoredDemo(g), "2");
  g.demo.SetItemIndex(-1);
  g.registry.writes.clear();
  g.demos.demoMouseLeave();
  EXPECT_TRUE(g.registry.writes.empty());
}

// Dialog choices are used in order, and nullopt is a cancel that leaves the text and the registry
// untouched. A chosen path goes into DemoEdit and is stored as Demoname.
TEST(DemoInstallerTest, TheUsersDemoFileIsChosenInTheSystemsDialog) {
  GameFolder g;
  g.fileDialogs.choices = {std::nullopt, std::string("D:\\Demos\\run.dem")};
  g.DemoEdit.SetText("D:\\Demos\\old.dem");
  g.demos.DemoEditButtonClick();  // cancelled
  EXPECT_EQ(g.DemoEdit.Text(), "D:\\Demos\\old.dem");
  EXPECT_EQ(StoredDemo(g), "<none>");
  EXPECT_TRUE(g.registry.writes.empty());

  g.demos.DemoEditButtonClick();
  EXPECT_EQ(g.DemoEdit.Text(), "D:\\Demos\\run.dem");
  EXPECT_EQ(
      g.registry.ReadString(core::kUserChoicesRoot, std::string(core::kUserChoicesKey), "Demoname"),
      "D:\\Demos\\run.dem");
  ASSERT_EQ(g.fileDialogs.shown.size(), 2u);
  EXPECT_EQ(g.fileDialogs.shown[1].filter, "Half-Life 2 demo file (*.dem)|*.dem");
  // Each opens where the demo shown lies.
  EXPECT_EQ(g.fileDialogs.shown[0].startFolder, "D:\\Demos");

  // A file on a share is refused at once, not first when the benchmark starts.
  g.fileDialogs.choices = {std::string("\\\\server\\demos\\run.dem")};
  // A refused pick keeps the earlier text and stored path and shows one message.
  g.demos.DemoEditButtonClick();
  EXPECT_EQ(g.DemoEdit.Text(), "D:\\Demos\\run.dem");
  EXPECT_EQ(
      g.registry.ReadString(core::kUserChoicesRoot, std::string(core::kUserChoicesKey), "Demoname"),
      "D:\\Demos\\run.dem");
  EXPECT_EQ(g.dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace tamsendor::gameconfig
