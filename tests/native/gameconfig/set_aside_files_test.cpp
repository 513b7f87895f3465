#include "gameconfig/set_aside_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/product_key.h"
#include "core/stored_values.h"
#include "tests/native/gameconfig/game_folder.h"

namespace tamsendor::gameconfig {
namespace {

using testing::GameFolder;

constexpr char kUsers[] = "the user's results\r\n";
constexpr char kOurs[] = "our runs' results\r\n";

// Wherever a program run stopped between the record and the moves, the put-back that follows
// leaves the user's file under its own name and nothing of ours.
TEST(SetAsideFilesTest, PutBackFromEveryStateASetAsideCanLeave) {
  struct Case {
    const char* what;
    bool usersFileExisted;   // what the record says: the user's file was moved, or there was none
    const char* atOriginal;  // nullptr: no file
    const char* atAside;
    const char* originalAfter;
  };
  const Case cases[] = {
      {"recorded, not yet moved", true, kUsers, nullptr, kUsers},
      {"moved aside, ours in its place", true, kOurs, kUsers, kUsers},
      {"moved aside, ours not written yet", true, nullptr, kUsers, kUsers},
      {"ours removed, not yet moved back", true, nullptr, kUsers, kUsers},
      {"moved back, record not yet forgotten", true, kUsers, nullptr, kUsers},
      {"the user had none, ours in its place", false, kOurs, nullptr, nullptr},
      {"the user had none, ours not written", false, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    GameFolder g;
    const std::string original = g.Mod("sourcebench.csv");
    const std::string aside = g.Mod("sourcebench_old.csv");
    if (c.usersFileExisted)
      g.files.AddFile(original, kUsers);
    ASSERT_TRUE(g.aside.SetAside(original)) << c.what;
    // The state the program was stopped in.
    g.files.RemoveFile(original);
    g.files.RemoveFile(aside);
    if (c.atOriginal != nullptr)
      g.files.AddFile(original, c.atOriginal);
    if (c.atAside != nullptr)
      g.files.AddFile(aside, c.atAside);

    ASSERT_TRUE(g.aside.PutBack(original)) << c.what;
    EXPECT_EQ(g.files.ReadBytes(original),
              c.originalAfter ? std::optional<std::string>(c.originalAfter) : std::nullopt)
        << c.what;
    EXPECT_FALSE(g.files.FileExists(aside)) << c.what;
    EXPECT_EQ(g.aside.AsideOf(original), std::nullopt) << c.what;
    // Once forgotten, a file at the name is the user's again: a later put-back leaves it.
    g.files.AddFile(original, "written by the user later");
    ASSERT_TRUE(g.aside.PutBack(original)) << c.what;
    EXPECT_EQ(g.Read(original), "written by the user later") << c.what;
  }
}

// Nothing of the user's moves unless the record of it was written, and nothing is moved over a
// file already at the aside name.
TEST(SetAsideFilesTest, NoMoveWithoutTheRecordOrOverAnotherFile) {
  {
    GameFolder g;
    const std::string original = g.Mod("qordemo1.dem");
    g.files.AddFile(original, "my recording");
    g.files.AddFile(g.Mod("qordemo1_old.dem"), "another recording of mine");
    EXPECT_FALSE(g.aside.SetAside(original));
    EXPECT_EQ(g.Read(original), "my recording");
    EXPECT_EQ(g.Read(g.Mod("qordemo1_old.dem")), "another recording of mine");
    EXPECT_EQ(g.aside.AsideOf(original), std::nullopt);
  }
  {
    // A broken installation keeps no record, and so moves nothing.
    GameFolder g;
    g.registry.DeleteKey(core::kProductRoot, std::string(core::kProductKey));
    const std::string original = g.Mod("sourcebench.csv");
    g.files.AddFile(original, kUsers);
    EXPECT_FALSE(g.aside.SetAside(original));
    EXPECT_EQ(g.Read(original), kUsers);
    EXPECT_FALSE(g.files.FileExists(g.Mod("sourcebench_old.csv")));
  }
  {
    // The record is this user's own (HKEY_CURRENT_USER), one entry per file, paths whole.
    GameFolder g;
    g.files.AddFile(g.Mod("sourcebench.csv"), kUsers);
    ASSERT_TRUE(g.aside.SetAside(g.Mod("sourcebench.csv")));
    ASSERT_TRUE(g.aside.SetAside(g.Mod("qordemo2.dem")));
    EXPECT_EQ(g.registry.ReadString(core::kUserChoicesRoot, std::string(core::kUserChoicesKey),
                                    SetAsideFiles::kRecordName),
              g.Mod("sourcebench.csv") + "|" + g.Mod("sourcebench_old.csv") + "\n" +
                  g.Mod("qordemo2.dem") + "|\n");
    EXPECT_EQ(g.aside.AsideOf(g.Mod("SOURCEBENCH.CSV")), g.Mod("sourcebench_old.csv"));
  }
}

// The record is a value anything running as the user can write: an entry this program would not
// have written (another file's name, an aside elsewhere) neither removes nor moves anything.
TEST(SetAsideFilesTest, ARecordEntryTheProgramWouldNotWriteIsIgnored) {
  struct Case {
    const char* what;
    std::string original;
    std::string aside;
  };
  GameFolder g;
  const std::string thesis = g.Mod("thesis.docx");
  const std::string demo = g.Mod("qordemo1.dem");
  const Case cases[] = {
      {"a file no benchmark writes, as ours", thesis, ""},
      {"a file no benchmark writes, with an aside", thesis, g.Mod("thesis_old.docx")},
      {"a demo's name with an aside elsewhere", demo, g.Mod("cfg\\elsewhere.dem")},
      {"a name that no full path holds", "qordemo1.dem", ""},
  };
  for (const Case& c : cases) {
    g.files.AddFile(thesis, "my thesis");
    g.files.AddFile(g.Mod("thesis_old.docx"), "my old thesis");
    g.files.AddFile(demo, "my recording");
    g.files.AddFile(g.Mod("cfg\\elsewhere.dem"), "another recording");
    core::WriteStoredValue(g.registry, SetAsideFiles::kRecordName,
                           c.original + "|" + c.aside + "\n");

    EXPECT_EQ(g.aside.AsideOf(c.original), std::nullopt) << c.what;
    EXPECT_TRUE(g.aside.PutBack(c.original)) << c.what;
    EXPECT_EQ(g.Read(thesis), "my thesis") << c.what;
    EXPECT_EQ(g.Read(g.Mod("thesis_old.docx")), "my old thesis") << c.what;
    EXPECT_EQ(g.Read(demo), "my recording") << c.what;
    EXPECT_EQ(g.Read(g.Mod("cfg\\elsewhere.dem")), "another recording") << c.what;
  }
  EXPECT_FALSE(g.aside.SetAside(thesis));
  EXPECT_EQ(g.Read(thesis), "my thesis");
}

}  // namespace
}  // namespace tamsendor::gameconfig
