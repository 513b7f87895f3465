/*
 * Starts the main window on fakes after storing chosen values, display modes and files, then
 * checks what its controls show and what stays stored. Each test or case builds a fresh
 * StartedForm and fills its fake registry, display or file services before Start, because the
 * window reads them during start-up. Controls are then looked up by name through Control. The
 * cases pin how strict the reading is: a list item, a check or a custom size is taken only from an
 * exact stored text, and anything else leaves the control empty, unchecked or at its default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/native/app/started_form.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/radio_group.h"

namespace tamsendor::app {
namespace {

using testing::StartedForm;

// A display that offers every fixed resolution but 2048 x 1536, some more than once.
const std::vector<platform::DisplayMode> kUsualModes = {
    {640, 480},   {640, 480},   {800, 600},   {1024, 768},  {1280, 720},  {1280, 768},
    {1280, 1024}, {1280, 1024}, {1600, 1200}, {1920, 1080}, {1920, 1200},
};

// Every combo box whose selection comes from a stored value; with nothing stored, each must show
// no selection (-1).
const char* const kLists[] = {"AFBox",      "AABox",  "RunNumberBox", "HeapsizeBox",
                              "RefreshBox", "HDRBox", "MBlurBox",     "DXLevelBox"};

TEST(SettingsStartUpTest, AnEmptyProductKeyShowsTheDesign) {
  StartedForm s;
  s.services.display.modes = kUsualModes;
  const TForm1& form = s.Start();

  const auto& res = s.Control<ui::CheckGroup>("res");
  for (std::size_t item = 0; item < res.ItemCount(); ++item) {
    EXPECT_FALSE(res.ItemChecked(item)) << item;
    // Item 5 is the one row that no listed mode matches. The repeated modes in kUsualModes neither
    // disable nor duplicate a row.
    EXPECT_EQ(res.ItemEnabled(item), item != 5) << item;  // 2048 x 1536 is not offered
  }
  for (const char* list : kLists)
    EXPECT_EQ(s.Control<ui::ComboBox>(list).ItemIndex(), -1) << list;
  // With no stored value both option boxes start checked, since only a stored "0" unchecks them.
  EXPECT_TRUE(s.Control<ui::CheckBox>("FastZBox").Checked());
  EXPECT_TRUE(s.Control<ui::CheckBox>("ColorCorrBox").Checked());
  EXPECT_FALSE(s.Control<ui::CheckBox>("cusresbox").Checked());
  EXPECT_EQ(s.Control<ui::Edit>("CusWidth").Text(), "");
  EXPECT_EQ(s.Control<ui::RadioGroup>("demo").ItemIndex(), -1);
  EXPECT_EQ(s.Control<ui::Edit>("DemoEdit").Text(), "");
  EXPECT_EQ(s.Control<ui::Edit>("NoteEdit").Text(), "");
  // RunCount follows the RunNumberBox index plus one, so no selection (-1) gives 0.
  EXPECT_EQ(form.Progress().RunCount, 0);
  EXPECT_TRUE(s.services.dialogs.messages.empty());
}

TEST(SettingsStartUpTest, AResolutionTheDisplayDoesNotOfferIsDisabledAndUnchecked) {
  StartedForm s;
  s.services.display.modes = kUsualModes;
  for (const char* name : {"640", "800", "1024", "1280", "1600", "2048", "hdw1", "hdw2", "hdw3"})
    s.Store(name, "1");
  // These overwrite the "1" just stored. Only "1" checks a row, so "0" and "yes" both leave their
  // rows unchecked.
  s.Store("800", "0");
  s.Store("1024", "yes");
  s.Start();
  const auto& res = s.Control<ui::CheckGroup>("res");
  // Items follow the order of the names stored above: 640, 800, 1024, 1280, 1600, 2048, hdw1,
  // hdw2, hdw3. Item 5 stays unchecked despite its "1" because the display lacks that mode.
  const bool checked[] = {true, false, false, true, true, false, true, true, true};
  for (std::size_t item = 0; item < 9; ++item)
    EXPECT_EQ(res.ItemChecked(item), checked[item]) << item;
  EXPECT_FALSE(res.ItemEnabled(5));
  // The disabled row's stored "1" is not rewritten by start-up.
  EXPECT_EQ(s.Stored("2048"), "1") << "reading changes nothing stored";
}

TEST(SettingsStartUpTest, OnlyAWholeOfferedModeOffersARow) {
  StartedForm s;
  // Each holds the text of a row ("640 x 480", "800 x 600", "1280 x 768") inside a larger size.
  s.services.display.modes = {{1640, 480}, {1800, 600}, {1280, 7680}, {1024, 768}};
  // Only 1024 x 768 is an exact mode, so item 2 alone is enabled and checked. 640 and 800, though
  // stored "1", stay disabled and unchecked, and so does hdw1.
  for (const char* name : {"640", "800", "1024", "hdw1"})
    s.Store(name, "1");
  s.Start();
  const auto& res = s.Control<ui::CheckGroup>("res");
  for (std::size_t item = 0; item < res.ItemCount(); ++item) {
    EXPECT_EQ(res.ItemEnabled(item), item == 2) << item;
    EXPECT_EQ(res.ItemChecked(item), item == 2) << item;
  }
}

TEST(SettingsStartUpTest, EachStoredChoiceSelectsOnlyItsOwnTexts) {
  struct Case {
    const char* value;
    const char* stored;
    const char* list;
    int index;
  };
  // Each case stores one value and expects one index. For example, RunNumber "5" selects index 4
  // because that list starts at 1. A value past the list's end, below its start, or with a leading
  // blank gives -1.
  const Case cases[] = {
      {"AFLevel", "0", "AFBox", 0},
      {"AFLevel", "6", "AFBox", 6},
      {"AFLevel", "7", "AFBox", -1},
      {"AFLevel", " 3", "AFBox", -1},
      {"AALevel", "7", "AABox", 7},
      {"AALevel", "8", "AABox", -1},
      {"RunNumber", "1", "RunNumberBox", 0},
      {"RunNumber", "5", "RunNumberBox", 4},
      {"RunNumber", "0", "RunNumberBox", -1},
      {"RunNumber", "6", "RunNumberBox", -1},
      {"HDR", "2", "HDRBox", 2},
      {"HDR", "3", "HDRBox", -1},
      {"Heapsize", "64000", "HeapsizeBox", 0},
      {"Heapsize", "1024000", "HeapsizeBox", 4},
      {"Heapsize", "1024", "HeapsizeBox", -1},
      {"Refresh", "60", "RefreshBox", 0},
      {"Refresh", "85", "RefreshBox", 3},
      {"Refresh", "100", "RefreshBox", -1},
      {"MBlur", "0", "MBlurBox", 0},
      {"MBlur", "1", "MBlurBox", 1},
      {"MBlur", "2", "MBlurBox", -1},
      {"DXLevel", "1", "DXLevelBox", 1},
      {"DXLevel", "", "DXLevelBox", -1},
  };
  // A fresh form per case, so no value stored by an earlier case is seen.
  for (const Case& c : cases) {
    StartedForm s;
    s.Store(c.value, c.stored);
    const TForm1& form = s.Start();
    EXPECT_EQ(s.Control<ui::ComboBox>(c.list).ItemIndex(), c.index)
        << c.value << " = \"" << c.stored << "\"";
    if (std::string(c.value) == "RunNumber") {
      // "5" gives 4 + 1 = 5; unmatched texts such as "0" or "6" give -1 + 1 = 0.
      EXPECT_EQ(form.Progress().RunCount, c.index + 1) << c.stored;
    }
  }
}

TEST(SettingsStartUpTest, OnlyZeroUnchecksAnOptionBox) {
  struct Case {
    const char* stored;
    bool checked;
  };
  // Only the exact text "0" unchecks; an empty text or a word such as "off" leaves the box
  // checked.
  const Case cases[] = {{"0", false}, {"1", true}, {"", true}, {"off", true}};
  for (const Case& c : cases) {
    // Both option boxes are held to the same rule under each stored text.
    for (const auto& [value, box] :
         {std::pair{"FastZ", "FastZBox"}, std::pair{"ColorCorrection", "ColorCorrBox"}}) {
      StartedForm s;
      s.Store(value, c.stored);
      s.Start();
      EXPECT_EQ(s.Control<ui::CheckBox>(box).Checked(), c.checked)
          << value << " = \"" << c.stored << "\"";
    }
  }
}

TEST(SettingsStartUpTest, TheNoteAndTheDemoAreShown) {
  struct Case {
    const char* demo;
    const char* demoFile;
    bool fileExists;
    int index;
    const char* shownFile;
  };
  // Demo "1" selects index 0 and "3" selects index 2; "4" and an empty text select nothing. The
  // demo file shows only when it exists: gone.dem leaves the edit empty even with index 2. With
  // "4", an existing file still shows while no item is selected.
  const Case cases[] = {
      {"1", "", false, 0, ""},
      {"3", "D:\\Demos\\mine.dem", true, 2, "D:\\Demos\\mine.dem"},
      {"3", "D:\\Demos\\gone.dem", false, 2, ""},
      {"4", "D:\\Demos\\mine.dem", true, -1, "D:\\Demos\\mine.dem"},
      {"", "", false, -1, ""},
  };
  for (const Case& c : cases) {
    StartedForm s;
    s.Store("Demo", c.demo);
    s.Store("Demoname", c.demoFile);
    s.Store("Note", "new driver, 4x AA");
    if (c.fileExists)
      s.services.files.AddFile(c.demoFile, "demo");
    s.Start();
    EXPECT_EQ(s.Control<ui::RadioGroup>("demo").ItemIndex(), c.index) << c.demo;
    EXPECT_EQ(s.Control<ui::Edit>("DemoEdit").Text(), c.shownFile) << c.demoFile;
    EXPECT_EQ(s.Control<ui::Edit>("NoteEdit").Text(), "new driver, 4x AA");
    // The note is shown as stored and start-up leaves it unchanged.
    EXPECT_EQ(s.Stored("Note"), "new driver, 4x AA");
  }
}

TEST(SettingsStartUpTest, TheStoredCustomSizeIsKeptOnlyWhileTheDisplayOffersIt) {
  struct Case {
    const char* what;
    const char* width;
    const char* height;
    const char* chosen;
    std::vector<platform::DisplayMode> modes;
    const char* shownWidth;
    const char* shownHeight;
    bool checked;
    const char* storedWidth;
    const char* storedHeight;
  };
  // A size is shown only when width and height are plain digits naming an offered mode. A stored
  // size that fails this, or is no longer offered, is overwritten with "0" and "0". With one side
  // already "0", both stored texts stay as they were, even when the other side is no longer
  // offered. When nothing is stored, nothing is written. The box is checked only when the size is
  // shown and CusRes is "1".
  const Case cases[] = {
      {"offered and chosen", "1280", "720", "1", kUsualModes, "1280", "720", true, "1280", "720"},
      {"offered, not chosen", "1280", "720", "0", kUsualModes, "1280", "720", false, "1280", "720"},
      {"no longer offered", "1280", "720", "1", {{640, 480}, {1024, 768}}, "", "", false, "0", "0"},
      {"no width", "0", "720", "1", kUsualModes, "", "", false, "0", "720"},
      {"no height", "1280", "0", "1", {{640, 480}}, "", "", false, "1280", "0"},
      {"nothing stored", "", "", "1", kUsualModes, "", "", false, "", ""},
      // Only a whole offered size counts, and only as digits: anything else is forgotten.
      {"a width inside an offered size", "80", "1024", "1", kUsualModes, "", "", false, "0", "0"},
      {"a height inside an offered size", "1280", "10", "1", kUsualModes, "", "", false, "0", "0"},
      {"a line break and more words", "1024", "768\r\n1280 x 1024", "1", kUsualModes, "", "", false,
       "0", "0"},
      {"blanks", "1280 ", "720", "1", kUsualModes, "", "", false, "0", "0"},
      {"a leading zero", "1280", "0720", "1", kUsualModes, "", "", false, "0", "0"},
  };
  for (const Case& c : cases) {
    StartedForm s;
    // Display modes are set before Start, since the size is checked against them during start-up.
    s.services.display.modes = c.modes;
    s.Store("CusW", c.width);
    s.Store("CusH", c.height);
    s.Store("CusRes", c.chosen);
    s.Start();
    EXPECT_EQ(s.Control<ui::Edit>("CusWidth").Text(), c.shownWidth) << c.what;
    EXPECT_EQ(s.Control<ui::Edit>("CusHeight").Text(), c.shownHeight) << c.what;
    EXPECT_EQ(s.Control<ui::CheckBox>("cusresbox").Checked(), c.checked) << c.what;
    EXPECT_EQ(s.Stored("CusW"), c.storedWidth) << c.what;
    EXPECT_EQ(s.Stored("CusH"), c.storedHeight) << c.what;
  }
}

TEST(SettingsStartUpTest, WithoutTheProductKeyNothingIsReadOrWritten) {
  StartedForm s;
  // The product key is removed before Start, so start-up runs without it from the first step.
  s.services.registry.DeleteKey(core::kProductRoot, std::string(core::kProductKey));
  s.services.display.modes = {{640, 480}};
  s.SetSteamPath("c:/steam");
  // Steam's path and a game file are made available. The checks below require that no search is
  // made and no path is shown.
  s.services.search.AddFile("c:/steam/steamapps\\common\\half-life 2 episode two\\hl2.exe");
  s.Start();
  // Start-up must not create the key again.
  EXPECT_FALSE(s.services.registry.KeyExists(core::kProductRoot, std::string(core::kProductKey)));
  EXPECT_TRUE(s.services.search.Searches().empty());
  EXPECT_EQ(s.Control<ui::Edit>("HL2PathEdit").Text(), "");
  EXPECT_EQ(s.Control<ui::Edit>("ResEdit").Text(), "");
  // The program's own folders are set up before the key is looked at.
  EXPECT_EQ(s.form->Folders().ProgramFolder, "C:\\Program Files\\Korvalin Tamsendor\\");
  // Users share the program's folder: nothing of theirs is made there.
  EXPECT_FALSE(
      s.services.files.DirectoryExists("C:\\Program Files\\Korvalin Tamsendor\\Benchmark"));
}

}  // namespace
}  // namespace tamsendor::app
