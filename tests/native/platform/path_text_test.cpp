/*
 * Tests the path text helpers: PathKey folds case, separators and repeated or trailing separators
 * so equal Windows paths compare equal; FileNamePart and ParentFolder split at either separator;
 * IsFullPath accepts drive-rooted and share paths; IsLocalPath accepts only plain drive paths; and
 * case folding changes ASCII letters alone.
 */
#include "platform/path_text.h"

#include <gtest/gtest.h>

namespace tamsendor::platform {
namespace {

TEST(PathKeyTest, WindowsPathsCompareAsWindowsDoes) {
  struct Case {
    const char* a;
    const char* b;
  };
  const Case same[] = {
      {"C:/Program Files (x86)/Steam/", "c:\\program files (x86)\\steam"},
      {"C:\\Games\\\\ep2\\cfg\\", "c:/games/ep2/cfg"},
      {"D:\\", "d:/"},
      {"\\\\server\\share\\x", "//SERVER/share/X"},
  };
  for (const Case& c : same)
    EXPECT_EQ(PathKey(c.a), PathKey(c.b)) << c.a << " vs " << c.b;
  // A bare drive root keeps its separator, unlike the trailing ones in the cases above.
  EXPECT_EQ(PathKey("D:\\"), "d:\\");
  // A path that is a prefix of another must still give a different key.
  EXPECT_NE(PathKey("C:\\games\\ep2"), PathKey("C:\\games\\ep"));
}

TEST(PathTextTest, NamePartsAndFolders) {
  EXPECT_EQ(FileNamePart("C:/games/ep2/HL2.exe"), "HL2.exe");
  EXPECT_EQ(FileNamePart("C:\\x\\y.txt"), "y.txt");
  EXPECT_EQ(FileNamePart("steam.exe"), "steam.exe");
  EXPECT_EQ(ParentFolder("C:\\games\\a.txt"), "C:\\games");
  // At the drive root the parent keeps its backslash, naming the root itself; a bare name has no
  // parent and gives an empty string.
  EXPECT_EQ(ParentFolder("C:\\a.txt"), "C:\\");
  EXPECT_EQ(ParentFolder("a.txt"), "");
}

// A name formed from a folder that is not known must never pass for a place on the disk.
TEST(PathTextTest, FullPathsNameTheirDriveOrShare) {
  for (const char* full : {"C:\\x\\qordemo1.dem", "d:/games/", "Z:\\", "\\\\server\\share\\a.htm",
                           "//server/share", "\\\\?\\C:\\long"}) {
    EXPECT_TRUE(IsFullPath(full)) << full;
  }
  // "C:" and "C:a.dem" depend on the drive's current folder, a leading single separator on the
  // current drive; three separators name no server, and "1" is no drive letter.
  for (const char* relative : {"", "qordemo1.dem", "cfg\\autoexec.cfg", "\\ep2\\qordemo1.dem",
                               "/ep2/a", "C:", "C:a.dem", "\\\\\\x", "1:\\x"}) {
    EXPECT_FALSE(IsFullPath(relative)) << relative;
  }
}

// What the program takes from stored values and other programs' files: a drive of this computer.
TEST(PathTextTest, LocalPathsAreOnADriveOfThisComputer) {
  for (const char* local : {"C:\\x\\qordemo1.dem", "d:/games/", "Z:\\"})
    EXPECT_TRUE(IsLocalPath(local)) << local;
  // Shares, device and long-path prefixes, and names with a stream after a colon all fail, as does
  // anything relative.
  for (const char* other :
       {"\\\\server\\share\\", "//server/share/", "\\\\?\\C:\\long", "\\\\.\\pipe\\x", "//?/C:/x",
        "\\\\?\\UNC\\server\\share", "C:\\games\\x.dem:hidden", "C:\\x:$DATA", "relative\\folder",
        "\\ep2", "C:ep2", ""})
    EXPECT_FALSE(IsLocalPath(other)) << other;
}

TEST(PathTextTest, CaseFoldingTouchesOnlyAsciiLetters) {
  EXPECT_TRUE(EqualsIgnoringCase("HL2.EXE", "hl2.exe"));
  EXPECT_FALSE(EqualsIgnoringCase("hl2.exe", "hl2.ex"));
  EXPECT_TRUE(ContainsIgnoringCase("C:\\x\\MySteam.EXE", "steam.exe"));
  // The non-ASCII letter stays as it is; only the ASCII "A" is lowered.
  EXPECT_EQ(FoldCase("Ä-Ab"), "Ä-ab");
}

}  // namespace
}  // namespace tamsendor::platform
