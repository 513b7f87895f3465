/*
 * Tests how the main form finds, shows and stores its folders. At start-up it takes the game
 * folder from the stored "Path", from the client's library records, or from a walk of the client's
 * tree. It takes the results folder from the stored "ResultPath" or a default in the user's
 * Documents. Later, the two browse buttons, leaving the results field and the open button change
 * or use them. Each test seeds a fresh StartedForm's stored values, fake files and search tree,
 * calls Start, then checks the derived Folders, the edit fields and what is stored back. Seeding
 * has to come before Start, and a browse's dialog choice has to be queued before the click that
 * uses it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game_folders.h"
#include "tests/native/app/started_form.h"
#include "ui/edit.h"
#include "ui/picture_button.h"

namespace tamsendor::app {
namespace {

using testing::StartedForm;

// The program folder every started form reports, whatever is stored for the results folder.
constexpr char kProgramFolder[] = "C:\\Program Files\\Korvalin Tamsendor\\";
// The results folder shown when no usable one is stored; the results browse dialog also opens here
// on a fresh start.
constexpr char kDefaultResults[] = "C:\\Users\\Jane Doe\\Documents\\Korvalin Tamsendor\\";

// The parent keeps the separator in front of the last name, whichever kind it is: "c:/steam/hl2\\"
// drops "hl2\\" and keeps "c:/steam/". A drive root has no parent, and empty text gives empty
// text.
TEST(FoldersTest, TheParentOfAFolderEndsInItsSeparator) {
  struct Case {
    const char* folder;
    const char* parent;
  };
  const Case cases[] = {
      {"X:\\Games\\half-life 2 episode two\\", "X:\\Games\\"},
      {"c:/program files/steam/steamapps\\joe\\half-life 2 episode two\\",
       "c:/program files/steam/steamapps\\joe\\"},
      {"c:/steam/hl2\\", "c:/steam/"},
      {"X:\\Games\\", "X:\\"},
      {"X:\\", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParentFolderText(c.folder), c.parent) << c.folder;
}

// Each case seeds the client path, a stored "Path", the files that exist and the tree the search
// walks, then checks the folders, the edit field, the stored value and whether a search ran.
TEST(FoldersTest, StartUpFindsTheSteamClientAndTheGame) {
  struct Case {
    const char* what;
    std::optional<std::string> steamPath;
    std::string storedPath;
    std::vector<std::string> files;        // existing files (their folders exist too)
    std::vector<std::string> searchFiles;  // the Steam tree, in walk order
    std::string steamFolder;
    std::string gamesFolder;
    // True when exactly one search, rooted at steamFolder, is expected.
    bool searched;
  };
  // Looked for below each candidate games folder, both among the files and among the walked
  // entries.
  const std::string hl2 = "half-life 2 episode two\\hl2.exe";
  // In every case with a non-empty stored "Path", no search runs, even when that path is dropped.
  // An absent, empty, network or line-broken client path gives no client folder and no search. A
  // found folder is reported with backslashes only, and when the walk meets several matches, the
  // last one walked is taken.
  const Case cases[] = {
      {"first start: the game is searched below Steam",
       "c:/program files/steam",
       "",
       {},
       {"c:/program files/steam/steamapps\\joe\\" + hl2},
       "c:/program files/steam/",
       "c:\\program files\\steam\\steamapps\\joe\\",  // shown with one kind of separator
       true},
      {"the last match wins",
       "c:/steam",
       "",
       {},
       {"c:/steam/steamapps\\common\\" + hl2, "c:/steam/steamapps\\joe\\" + hl2,
        "c:/steam/steamapps\\joe\\readme.txt"},
       "c:/steam/",
       "c:\\steam\\steamapps\\joe\\",
       true},
      {"nothing found", "c:/steam", "", {}, {"c:/steam/steam.exe"}, "c:/steam/", "", true},
      {"no SteamPath: no search", std::nullopt, "", {}, {"c:/steam/" + hl2}, "", "", false},
      {"an empty SteamPath is none", "", "", {}, {"c:/" + hl2}, "", "", false},
      {"a SteamPath ending in its separator gets no second one",
       "c:/steam/",
       "",
       {},
       {"c:/steam/steamapps\\common\\" + hl2},
       "c:/steam/",
       "c:\\steam\\steamapps\\common\\",
       true},
      {"a SteamPath with a line break is none",
       "c:/steam\r\n-console",
       "",
       {},
       {"c:/steam\r\n-console/" + hl2},
       "",
       "",
       false},
      {"a stored folder that holds the game",
       "c:/steam",
       "D:\\Games\\",
       {"D:\\Games\\" + hl2},
       {"c:/steam/steamapps\\common\\" + hl2},
       "c:/steam/",
       "D:\\Games\\",
       false},
      {"a stored folder without its separator gets it",
       "c:/steam",
       "D:\\Games",
       {"D:\\Games\\" + hl2},
       {},
       "c:/steam/",
       "D:\\Games\\",
       false},
      {"a stored folder with forward separators",
       "c:/steam",
       "D:/Games/",
       {"D:\\Games\\" + hl2},
       {},
       "c:/steam/",
       "D:\\Games\\",
       false},
      {"a stale stored folder is dropped",
       "c:/steam",
       "D:\\Gone\\",
       {},
       {"c:/steam/steamapps\\common\\" + hl2},
       "c:/steam/",
       "",
       false},
      {"a stored folder the game has left is stale too",
       "c:/steam",
       "D:\\Games\\",
       {"D:\\Games\\half-life 2 episode two\\ep2\\cfg\\config.cfg"},
       {"c:/steam/steamapps\\common\\" + hl2},
       "c:/steam/",
       "",
       false},
      // Another program may have written these: a share is never contacted, a device never
      // opened, and the game is looked for again where Steam is.
      {"a stored network folder is never looked into",
       "c:/steam",
       "\\\\server\\games\\",
       {"\\\\server\\games\\" + hl2},
       {},
       "c:/steam/",
       "",
       false},
      {"a stored device path is never opened",
       "c:/steam",
       "\\\\?\\D:\\Games\\",
       {"\\\\?\\D:\\Games\\" + hl2},
       {},
       "c:/steam/",
       "",
       false},
      {"a network SteamPath is none",
       "//server/steam",
       "",
       {},
       {"//server/steam/" + hl2},
       "",
       "",
       false},
      {"a stored folder with characters no folder has is stale",
       "c:/steam",
       "D:\\Games\\\r\n",
       {"D:\\Games\\\r\n\\" + hl2},
       {},
       "c:/steam/",
       "",
       false},
  };
  // A fresh form and fakes per case, so nothing stored or added carries over to the next case.
  for (const Case& c : cases) {
    StartedForm s;
    // An absent value leaves the client path unset, which differs from the case that sets it to
    // empty text.
    if (c.steamPath)
      s.SetSteamPath(*c.steamPath);
    // Stored even when empty, so an empty "Path" has to act as none.
    s.Store("Path", c.storedPath);
    for (const auto& file : c.files)
      s.services.files.AddFile(file, "x");
    for (const auto& file : c.searchFiles)
      s.services.search.AddFile(file);
    // Start reads the stored values and the fakes, so all seeding has to be done by now.
    const TForm1& form = s.Start();

    const core::Folders& f = form.Folders();
    EXPECT_EQ(f.SteamFolder, c.steamFolder) << c.what;
    EXPECT_EQ(f.GamesFolder, c.gamesFolder) << c.what;
    // A game not found has no folders of its own, not names relative to the current folder.
    const std::string mod =
        c.gamesFolder.empty() ? "" : c.gamesFolder + "half-life 2 episode two\\ep2\\";
    // Built from the games folder plus the fixed game folder name and "ep2\\"; for "D:\\Games\\"
    // that gives "D:\\Games\\" + that name + "\\ep2\\".
    EXPECT_EQ(f.GameModFolder, mod) << c.what;
    EXPECT_EQ(f.GameCfgFolder, mod.empty() ? "" : mod + "cfg\\") << c.what;
    EXPECT_EQ(s.Control<ui::Edit>("HL2PathEdit").Text(), c.gamesFolder) << c.what;
    // What is stored back equals what is shown, including empty when a stored folder was dropped.
    EXPECT_EQ(s.Stored("Path"), c.gamesFolder) << c.what;
    // The search root is the client folder with its trailing separator, as reported in
    // SteamFolder.
    EXPECT_EQ(s.services.search.Searches(),
              c.searched ? std::vector<std::string>{c.steamFolder} : std::vector<std::string>{})
        << c.what;
  }
}

// Steam's own record comes before the walk: the game in another library folder, under the name
// its manifest gives, is found without a search, and again at the next start from "Path".
TEST(FoldersTest, StartUpTakesTheGameWhereSteamsLibrariesSayItIs) {
  // Two library paths, the second on another drive; backslashes are doubled inside the record's
  // quoting.
  const std::string libraries =
      "\"libraryfolders\" { \"0\" { \"path\" \"c:\\\\steam\" }"
      " \"1\" { \"path\" \"D:\\\\SteamLibrary\" } }";
  const std::string library = "D:\\SteamLibrary\\steamapps\\";
  // Runs once with the game's executable in the second library and once without it.
  for (const bool gameThere : {true, false}) {
    StartedForm s;
    s.SetSteamPath("c:/steam");
    s.services.files.AddFile("c:\\steam\\steamapps\\libraryfolders.vdf", libraries);
    // The manifest's install folder name differs from the name the walk looks for, so finding the
    // game here shows the manifest was used.
    s.services.files.AddFile(library + "appmanifest_420.acf",
                             "\"AppState\" { \"appid\" \"420\" \"installdir\" \"Half-Life 2\" }");
    if (gameThere)
      s.services.files.AddFile(library + "common\\Half-Life 2\\hl2.exe", "the game");
    // A walk candidate is present in both runs, so the expected searches show whether the walk
    // ran.
    s.services.search.AddFile("c:/steam/steamapps\\common\\half-life 2 episode two\\hl2.exe");
    const TForm1& form = s.Start();
    const core::Folders& f = form.Folders();
    if (!gameThere) {
      // A manifest whose game is gone leaves it to the walk.
      EXPECT_EQ(s.services.search.Searches(), std::vector<std::string>{"c:/steam/"});
      EXPECT_EQ(f.GamesFolder, "c:\\steam\\steamapps\\common\\");
      continue;
    }
    // The record alone finds the game: no walk.
    EXPECT_TRUE(s.services.search.Searches().empty());
    EXPECT_EQ(f.GamesFolder, library + "common\\");
    // The game's own folder follows the manifest's install name, not the fixed name used after a
    // walk.
    EXPECT_EQ(f.GameFolder, library + "common\\Half-Life 2\\");
    EXPECT_EQ(f.GameModFolder, library + "common\\Half-Life 2\\ep2\\");
    EXPECT_EQ(f.GameCfgFolder, library + "common\\Half-Life 2\\ep2\\cfg\\");
    EXPECT_EQ(s.Stored("Path"), library + "common\\");

    // The next start, with "Path" stored: the same game, still without a search.
    s.form.reset();
    // A second start on the same fakes, now with "Path" stored by the first.
    const TForm1& again = s.Start();
    EXPECT_EQ(again.Folders().GameModFolder, library + "common\\Half-Life 2\\ep2\\");
    EXPECT_EQ(s.Stored("Path"), library + "common\\");
    // The same fake keeps its searches across both starts, so an empty list means neither start
    // searched.
    EXPECT_TRUE(s.services.search.Searches().empty());
  }
}

// A stored results folder is kept when it exists and its text is usable; otherwise the default is
// shown and stored.
TEST(FoldersTest, StartUpKeepsAnExistingResultsFolderElseTakesTheDefault) {
  struct Case {
    std::optional<std::string> stored;
    bool exists;
    std::string shown;
  };
  // A missing final separator is added as a backslash, while forward separators are kept as
  // stored. A tab or '|' falls back to the default even when the directory exists.
  const Case cases[] = {
      {"E:\\Results\\", true, "E:\\Results\\"},
      {"D:\\", true, "D:\\"},
      {"E:\\Results", true, "E:\\Results\\"},  // stored without its separator
      {"E:/Results/", true, "E:/Results/"},
      {"E:\\Deleted\\", false, kDefaultResults},
      {"", false, kDefaultResults},
      {std::nullopt, false, kDefaultResults},
      {"E:\\Results\\\t", true, kDefaultResults},  // no folder name holds a tab
      {"E:\\Res|ults\\", true, kDefaultResults},
  };
  for (const Case& c : cases) {
    StartedForm s;
    if (c.stored)
      s.Store("ResultPath", *c.stored);
    // exists is only true in cases that store a value, so the dereference always has one.
    if (c.exists)
      s.services.files.AddDirectory(*c.stored);
    const TForm1& form = s.Start();
    EXPECT_EQ(s.Control<ui::Edit>("ResEdit").Text(), c.shown) << c.stored.value_or("(none)");
    EXPECT_EQ(form.Folders().ResultsFolder, c.shown);
    EXPECT_EQ(s.Stored("ResultPath"), c.shown);
    EXPECT_EQ(form.Folders().ProgramFolder, kProgramFolder);
    // The user's folder in Documents is made by the first report saved, not by a start.
    EXPECT_FALSE(s.services.files.DirectoryExists(kDefaultResults));
  }
}

TEST(FoldersTest, TheGameBrowseStoresTheFolderAboveTheGame) {
  struct Case {
    std::optional<std::string> chosen;
    std::string gamesFolder;
    std::string gameFolder;  // the game's own, where its ep2\cfg is
    bool refused = false;
  };
  const Case cases[] = {
      {"X:\\Games\\half-life 2 episode two\\hl2.exe", "X:\\Games\\",
       "X:\\Games\\half-life 2 episode two\\"},
      // A game folder of another name is the game's folder all the same.
      {"E:\\Steam\\steamapps\\common\\Episode Two\\hl2.exe", "E:\\Steam\\steamapps\\common\\",
       "E:\\Steam\\steamapps\\common\\Episode Two\\"},
      {std::nullopt, "D:\\Old\\", "D:\\Old\\half-life 2 episode two\\"},  // cancelled
      // The game on a share would be run, and its files written, over the network.
      {"\\\\server\\games\\half-life 2 episode two\\hl2.exe", "D:\\Old\\",
       "D:\\Old\\half-life 2 episode two\\", true},
  };
  for (const Case& c : cases) {
    StartedForm s;
    // The stored games folder holds the game, so start keeps it, and the dialog opens there.
    s.Store("Path", "D:\\Old\\");
    s.services.files.AddFile("D:\\Old\\half-life 2 episode two\\hl2.exe", "the game");
    const TForm1& form = s.Start();
    // An empty choice makes the dialog act as cancelled.
    s.services.fileDialogs.choices.push_back(c.chosen);
    // The game browse button.
    s.Control<ui::PictureButton>("RzToolButton2").HandleClick();

    // It opens at the folder the field shows.
    const std::vector<fakes::FakeFileDialogs::Shown> shown = {
        {"Browse for HL2 ETWO executable", "HL2 ETWO executable (hl2.exe)|hl2.exe", "D:\\Old\\"}};
    // Title, filter and start folder of the one dialog shown.
    EXPECT_EQ(s.services.fileDialogs.shown, shown);
    const std::string what = c.chosen.value_or("(cancelled)");
    // The stored value becomes the folder two levels above the chosen executable; a cancel or a
    // refused choice leaves "D:\\Old\\".
    EXPECT_EQ(s.Stored("Path"), c.gamesFolder) << what;
    EXPECT_EQ(s.Control<ui::Edit>("HL2PathEdit").Text(), c.gamesFolder) << what;
    EXPECT_EQ(form.Folders().GamesFolder, c.gamesFolder) << what;
    EXPECT_EQ(form.Folders().GameFolder, c.gameFolder) << what;
    EXPECT_EQ(form.Folders().GameCfgFolder, c.gameFolder + "ep2\\cfg\\") << what;
    // Only the refused network choice shows a message.
    EXPECT_EQ(s.services.dialogs.messages.size(), c.refused ? 1u : 0u) << what;
  }
}

// After the product key is deleted, a chosen game changes neither the field nor the folders, and
// the click does not recreate the key.
TEST(FoldersTest, TheGameBrowseChangesNothingWithoutTheProductKey) {
  StartedForm s;
  s.Store("Path", "D:\\Old\\");
  s.services.files.AddFile("D:\\Old\\half-life 2 episode two\\hl2.exe", "the game");
  const TForm1& form = s.Start();
  // Deleted after Start, so start-up itself runs with the key present.
  s.services.registry.DeleteKey(core::kProductRoot, std::string(core::kProductKey));
  s.services.fileDialogs.choices.push_back("X:\\Games\\half-life 2 episode two\\hl2.exe");
  s.Control<ui::PictureButton>("RzToolButton2").HandleClick();
  EXPECT_EQ(s.Control<ui::Edit>("HL2PathEdit").Text(), "D:\\Old\\");
  EXPECT_EQ(form.Folders().GamesFolder, "D:\\Old\\");
  EXPECT_FALSE(s.services.registry.KeyExists(core::kProductRoot, std::string(core::kProductKey)));
}

// A chosen drive root is kept as chosen, any other folder gets a trailing backslash, and a cancel
// keeps the default already shown.
TEST(FoldersTest, TheResultsBrowseKeepsADriveRootAndEndsOtherFoldersWithASeparator) {
  struct Case {
    std::optional<std::string> chosen;
    std::string shown;
  };
  const Case cases[] = {
      {"D:\\", "D:\\"},
      {"D:\\Results", "D:\\Results\\"},
      {std::nullopt, kDefaultResults},
  };
  for (const Case& c : cases) {
    StartedForm s;
    const TForm1& form = s.Start();
    s.services.fileDialogs.choices.push_back(c.chosen);
    s.Control<ui::PictureButton>("RzToolButton5").HandleClick();
    // The dialog opens at the field's current text, which is the default on a fresh start.
    EXPECT_EQ(
        s.services.fileDialogs.shown,
        (std::vector<fakes::FakeFileDialogs::Shown>{{"Results folder", "", kDefaultResults}}));
    EXPECT_EQ(s.Control<ui::Edit>("ResEdit").Text(), c.shown);
    EXPECT_EQ(form.Folders().ResultsFolder, c.shown);
    EXPECT_EQ(s.Stored("ResultPath"), c.shown);
  }
}

TEST(FoldersTest, LeavingTheResultsFieldStoresWhatItShows) {
  StartedForm s;
  s.Start();
  // Overwritten after start, so the check below can only pass if leaving the field stored again.
  s.Store("ResultPath", "elsewhere");
  s.Control<ui::Edit>("ResEdit").HandleFocusLeft();
  EXPECT_EQ(s.Stored("ResultPath"), kDefaultResults);

  s.Store("ResultPath", "elsewhere");
  // With the field empty, the earlier stored value is left untouched.
  s.Control<ui::Edit>("ResEdit").SetText("");
  s.Control<ui::Edit>("ResEdit").HandleFocusLeft();
  EXPECT_EQ(s.Stored("ResultPath"), "elsewhere") << "an empty field is not stored";
}

TEST(FoldersTest, OpenShowsTheResultsFolderOrSaysItIsGone) {
  StartedForm s;
  s.Store("ResultPath", "E:\\Results\\");
  // Added without the trailing separator that the stored and shown text has; the existence check
  // still finds it.
  s.services.files.AddDirectory("E:\\Results");
  s.Start();
  auto& open = s.Control<ui::PictureButton>("OpenResFolder");
  open.HandleClick();
  // The folder opened is the field's text.
  EXPECT_EQ(s.services.opener.opened, std::vector<std::string>{"E:\\Results\\"});
  EXPECT_TRUE(s.services.dialogs.messages.empty());

  // Only the field changes, so the open goes by what is shown, not by what is stored.
  s.Control<ui::Edit>("ResEdit").SetText("E:\\Deleted\\");
  open.HandleClick();
  EXPECT_EQ(s.services.dialogs.messages,
            std::vector<std::string>{"The results directory not exist."});

  s.Control<ui::Edit>("ResEdit").SetText("");
  open.HandleClick();
  // With an empty field, nothing is opened and no further message appears: both counts stay at 1.
  EXPECT_EQ(s.services.opener.opened.size(), 1u);
  EXPECT_EQ(s.services.dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace tamsendor::app
