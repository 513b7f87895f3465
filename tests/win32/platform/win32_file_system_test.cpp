/*
 * Exercises Win32FileSystem against a real temporary folder: writing and reading, copying and
 * moving, making folders, failures with their reasons, removal of leftover temporaries,
 * size-limited reads and comparison of files in pieces. Each test makes its own TempFolder and a
 * fresh Win32FileSystem, and builds its paths with the folder's / operator. Results are checked
 * both through the file system's own queries and through NamesIn's listing of a folder, so any
 * stray file becomes visible. Paths mix forward and back slashes and letter case to show that all
 * these forms reach the same file.
 */
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/text.h"
#include "tests/win32/folder_listing.h"
#include "tests/win32/temp_folder.h"

namespace tamsendor::win32 {
namespace {

using testing::NamesIn;
using testing::TempFolder;

// Writing twice to one path must replace the content and create the three missing folders on the
// first write. Afterwards only the target may sit in its folder, so no temporary from either write
// may be left behind.
TEST(Win32FileSystemTest, WriteCreatesFoldersReplacesAndLeavesNoTemporaryFile) {
  TempFolder temp;
  Win32FileSystem files;
  const std::string cfg = temp / "game/ep2/cfg/autoexec.cfg";  // mixed separators
  ASSERT_TRUE(files.WriteBytes(cfg, "first\r\n"));
  // The explicit length of 10 keeps the embedded zero byte and the byte after it, which the
  // C-string constructor would cut off at the zero. The read-back must match all ten bytes, so the
  // write stores bytes exactly, with no text translation.
  ASSERT_TRUE(files.WriteBytes(cfg, std::string("second\r\n\0\xD7", 10)));
  EXPECT_EQ(files.ReadBytes(cfg), std::string("second\r\n\0\xD7", 10));
  // Upper case and backslashes name the same file, because Windows paths ignore case.
  EXPECT_TRUE(files.FileExists(temp / "GAME\\EP2\\CFG\\AUTOEXEC.CFG"));
  // A trailing separator is accepted when asking about a folder, and a folder is never reported as
  // a file.
  EXPECT_TRUE(files.DirectoryExists(temp / "game/ep2/cfg/"));
  EXPECT_FALSE(files.FileExists(temp / "game/ep2/cfg"));
  // Exactly one entry is listed, so no temporary from either write remains beside the target.
  EXPECT_EQ(NamesIn(temp / "game\\ep2\\cfg"), std::vector<std::string>{"autoexec.cfg"});
}

TEST(Win32FileSystemTest, CopyAndMoveReplaceAndCreateMissingFolders) {
  TempFolder temp;
  Win32FileSystem files;
  const std::string demo = temp / "Program Files\\Tamsendor\\qordemo1.dem";
  ASSERT_TRUE(files.WriteBytes(demo, "demo"));
  // The source is made read-only so that the attributes of its copy can be checked below.
  SetFileAttributesW(Widen(demo).c_str(), FILE_ATTRIBUTE_READONLY);

  const std::string placed = temp / "steamapps\\common\\half-life 2 episode two\\ep2\\qordemo1.dem";
  ASSERT_TRUE(files.CopyReplacing(demo, placed));
  // A second copy onto an existing target must succeed instead of failing on the existing file.
  ASSERT_TRUE(files.CopyReplacing(demo, placed)) << "an existing copy is replaced";
  EXPECT_EQ(files.ReadBytes(placed), "demo");
  EXPECT_TRUE(files.FileExists(demo));
  // The copy must not inherit the read-only attribute, or later removal of the placed file would
  // fail.
  EXPECT_FALSE(GetFileAttributesW(Widen(placed).c_str()) & FILE_ATTRIBUTE_READONLY)
      << "a copy of a read-only file must stay removable";

  const std::string cfg = temp / "cfg\\autoexec.cfg";
  const std::string old = temp / "cfg\\autoexec_old.cfg";
  ASSERT_TRUE(files.WriteBytes(cfg, "users own"));
  ASSERT_TRUE(files.WriteBytes(old, "stale"));
  // Moving onto an existing file replaces it: the source name disappears and the target holds the
  // source's content.
  ASSERT_TRUE(files.MoveReplacing(cfg, old));
  EXPECT_FALSE(files.FileExists(cfg));
  EXPECT_EQ(files.ReadBytes(old), "users own");

  // The case where the shell's operation lost the file under Wine: a move into a missing folder.
  const std::string moved = temp / "new\\deeper\\autoexec.cfg";
  // Both missing folders must be created, and the file must leave its old place.
  ASSERT_TRUE(files.MoveReplacing(old, moved));
  EXPECT_EQ(files.ReadBytes(moved), "users own");
  EXPECT_FALSE(files.FileExists(old));
}

// Each form must create every missing level and report success: a trailing backslash, a trailing
// forward slash, and no trailing separator.
TEST(Win32FileSystemTest, MakesMissingParentsAlsoForAFolderEndingInASeparator) {
  TempFolder temp;
  Win32FileSystem files;
  for (const char* folder : {"a\\b\\Benchmark\\", "c/d/", "e\\f"}) {
    EXPECT_TRUE(files.MakeDirectories(temp / folder)) << folder;
    EXPECT_TRUE(files.DirectoryExists(temp / folder)) << folder;
  }
}

// A failed operation returns false with a non-empty reason and changes nothing. The moved-to name
// is not created, removing a missing file fails, and reading one yields no value rather than empty
// bytes.
TEST(Win32FileSystemTest, FailuresKeepTheFilesAndSayWhy) {
  TempFolder temp;
  Win32FileSystem files;
  const auto missing = files.MoveReplacing(temp / "missing.cfg", temp / "x.cfg");
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.reason.empty());
  EXPECT_FALSE(files.FileExists(temp / "x.cfg"));
  EXPECT_FALSE(files.RemoveFile(temp / "missing.cfg"));
  EXPECT_FALSE(files.ReadBytes(temp / "missing.cfg").has_value());

  // A folder where a file should go: nothing is written and the folder stays.
  ASSERT_TRUE(files.MakeDirectories(temp / "cfg\\autoexec.cfg"));
  // Writing onto a path held by a folder must fail with a reason and keep the folder. The single
  // listed entry shows that no temporary was left beside it.
  const auto blocked = files.WriteBytes(temp / "cfg\\autoexec.cfg", "x");
  EXPECT_FALSE(blocked);
  EXPECT_FALSE(blocked.reason.empty());
  EXPECT_TRUE(files.DirectoryExists(temp / "cfg\\autoexec.cfg"));
  EXPECT_EQ(NamesIn(temp / "cfg"), std::vector<std::string>{"autoexec.cfg"});
}

// Started from its own folder with the game not found, a demo name alone named the program's own
// shipped demo: the clean-up deleted it.
TEST(Win32FileSystemTest, NamesWithoutTheirFolderTouchNothingInTheCurrentFolder) {
  TempFolder temp;
  Win32FileSystem files;
  ASSERT_TRUE(files.WriteBytes(temp / "qordemo1.dem", "shipped"));
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryW(Widen(temp.path()).c_str()));

  // Each call gets a bare relative name while the current directory holds a file of that name.
  // Every call must refuse, so relative names are never resolved against the current directory.
  EXPECT_FALSE(files.FileExists("qordemo1.dem"));
  EXPECT_FALSE(files.RemoveFile("qordemo1.dem"));
  EXPECT_FALSE(files.CopyReplacing(temp / "qordemo1.dem", "copy.dem"));
  EXPECT_FALSE(files.MoveReplacing("qordemo1.dem", temp / "moved.dem"));
  EXPECT_FALSE(files.WriteBytes("ep2\\cfg\\autoexec.cfg", "x"));
  // The current directory is restored right after the calls, because it is process-wide state that
  // later tests also run under.
  SetCurrentDirectoryW(before);

  EXPECT_EQ(files.ReadBytes(temp / "qordemo1.dem"), "shipped");
  // Only the shipped file remains: no copy, move or write created anything in the current folder.
  EXPECT_EQ(NamesIn(temp.path()), std::vector<std::string>{"qordemo1.dem"});
}

// A program killed during a write leaves its temporary; the next write of the same file and the
// start-up's clean-up remove it, and nothing else.
TEST(Win32FileSystemTest, TemporariesLeftByAKillAreRemoved) {
  TempFolder temp;
  Win32FileSystem files;
  const std::string cfg = temp / "autoexec.cfg";
  // The stale file is placed at exactly the temporary name that WriteBytes itself uses. It is made
  // read-only so that a plain delete of it fails.
  const std::string stale = Win32FileSystem::TemporaryPathFor(cfg);
  ASSERT_TRUE(files.WriteBytes(stale, "half"));
  SetFileAttributesW(Widen(stale).c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(files.WriteBytes(cfg, "whole"));
  EXPECT_EQ(files.ReadBytes(cfg), "whole");
  // The write also disposed of the read-only stale temporary: only the target is listed.
  EXPECT_EQ(NamesIn(temp.path()), std::vector<std::string>{"autoexec.cfg"});

  // Clean-up removes files ending in the temporary suffix in any letter case. It keeps a file with
  // a different ending and a folder that carries the suffix.
  ASSERT_TRUE(files.WriteBytes(temp / "result_2026.htm.tamsendor-tmp", "half a report"));
  ASSERT_TRUE(files.WriteBytes(temp / "qordemo1.dem.TAMSENDOR-TMP", "half a demo"));
  ASSERT_TRUE(files.WriteBytes(temp / "notes.tmp", "the user's"));
  ASSERT_TRUE(files.MakeDirectories(temp / "folder.tamsendor-tmp"));
  files.RemoveLeftoverTemporaries(temp.path());
  std::vector<std::string> left = NamesIn(temp.path());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"autoexec.cfg", "folder.tamsendor-tmp", "notes.tmp"}));
}

// Files others may write are read only up to a limit, and demos are compared a piece at a time:
// the pieces' borders are where a comparison or a count goes wrong.
TEST(Win32FileSystemTest, LimitedReadsAndComparisonsInPieces) {
  TempFolder temp;
  Win32FileSystem files;
  // This is three full 64 KiB pieces plus 17 bytes, so the last piece is partial and a limit one
  // byte below the size falls inside it.
  const std::string big(3 * 64 * 1024 + 17, 'x');
  ASSERT_TRUE(files.WriteBytes(temp / "big.dem", big));
  const struct {
    std::size_t limit;
    bool read;
  } limits[] = {{big.size(), true}, {big.size() - 1, false}, {64 * 1024, false}, {0, false}};
  for (const auto& c : limits) {
    const auto read = files.ReadBytesUpTo(temp / "big.dem", c.limit);
    EXPECT_EQ(read.bytes.has_value(), c.read) << c.limit;
    EXPECT_EQ(read.tooLarge, !c.read) << c.limit;
  }
  // A missing file, read with the default limit, is a failed read, not a too-large one.
  EXPECT_FALSE(files.ReadBytesUpTo(temp / "missing.csv").tooLarge);

  std::string lastByte = big;
  lastByte.back() = 'y';
  std::string secondPiece = big;
  // Index 65536 is the first byte of the second piece, so a comparison that stopped after the
  // first piece would miss this difference.
  secondPiece[64 * 1024] = 'y';
  const struct {
    const char* name;
    std::string bytes;
    // Holds true or false for the expected comparison result; the type also allows no value, which
    // the comparison returns when a file cannot be read.
    std::optional<bool> same;
  } others[] = {{"copy.dem", big, true},
                {"last.dem", lastByte, false},
                {"second.dem", secondPiece, false},
                {"short.dem", big.substr(1), false},
                {"empty.dem", "", false}};
  for (const auto& c : others) {
    ASSERT_TRUE(files.WriteBytes(temp / c.name, c.bytes));
    // Equal bytes give true. A differing last byte, a difference at the start of a piece, a
    // shorter file or an empty file all give false.
    EXPECT_EQ(files.SameBytes(temp / "big.dem", temp / c.name), c.same) << c.name;
  }
  // A missing file gives no answer instead of false.
  EXPECT_EQ(files.SameBytes(temp / "big.dem", temp / "missing.dem"), std::nullopt);
}

}  // namespace
}  // namespace tamsendor::win32
