// The update server's information file and the version numbers it offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update/sha256.h"
#include "update/update_info.h"
#include "update/version_number.h"

namespace tamsendor::update {
namespace {

TEST(VersionNumberTest, PartsCompareAsNumbersElseTheTextsAsStrings) {
  const struct {
    const char* a;
    const char* b;
    // The exact value is checked, not only its sign, so CompareVersions must give -1, 0 or 1 for
    // these inputs.
    int order;
  } cases[] = {
      {"1.2.0.0", "1.2.0.0", 0},
      {"1.10.0.0", "1.2.0.0", 1},  // 10 > 2 as numbers, though "1" < "2" as text
      {"1.2.0.0", "1.10.0.0", -1},
      {"2", "1.9.9.9", 1},
      {"1.2", "1.2.0.0", 0},                         // a missing part is 0
      {"1.2.0.0.9", "1.2.0.0", 0},                   // a fifth part is not looked at
      {"01.002.0.0", "1.2.0.0", 0},                  // leading zeros
      {"1.2.0.99999999999999999999", "1.2.0.1", 1},  // beyond any integer type
      {"1.2.0.0b", "1.2.0.0", 1},                    // not a number: plain strings
      {"1.10.0.0b", "1.2.0.0", -1},                  // ... where "1.1" < "1.2"
      {"", "1.2.0.0", -1},
      {"1..2", "1.0.2", -1},
      {"-1.2.0.0", "1.2.0.0", -1},
  };
  // Each pair is also compared reversed, expecting the negated order, so both argument orders are
  // covered by one table row.
  for (const auto& c : cases) {
    EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(CompareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

// kHash1 is what Sha256Hex gives for "abc" and kHash2 what it gives for the empty text, as the
// Sha256 test below checks. They serve both as well-formed 64-digit hashes here and as known
// digests there.
constexpr char kHash1[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr char kHash2[] = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// This file uses '#'-prefixed keys in any letter case, spaces around '=', CRLF line ends and a
// leading ';' line. The unnumbered url/sha256 pair becomes files[0] and the "0"-suffixed pair
// files[1], so a suffix N lands at index N + 1. The braced message keeps its inner line break as a
// bare "\n" and loses the braces, and method stays text.
TEST(UpdateInfoTest, KeysWithoutRegardToCaseNumberedFilesAndAMessageOverLines) {
  const std::string text =
      std::string("; the release\r\n#VERSION = 1.3.0.0\r\n") +
      "#Url=https://updates.example/tamsendor/setup.exe\r\n" + "#SHA256=" + kHash1 +
      "\r\n#url0=https://updates.example/readme.txt\r\n" + "#sha2560=" + kHash2 +
      "\r\n#message={A new release:\r\nfaster start-up.}\r\n#method=2\r\n";
  // PlainHttp::Refused is the setting the address cases below give the shipped program; every
  // address here is https, so nothing is refused.
  const UpdateInfo info = ReadUpdateInfo(text, PlainHttp::Refused);
  EXPECT_EQ(info.version, "1.3.0.0");
  ASSERT_EQ(info.files.size(), 2u);
  EXPECT_EQ(info.files[0].address, "https://updates.example/tamsendor/setup.exe");
  EXPECT_EQ(info.files[0].sha256, kHash1);
  EXPECT_EQ(info.files[1].address, "https://updates.example/readme.txt");
  EXPECT_EQ(info.files[1].sha256, kHash2);
  EXPECT_TRUE(info.refused.empty());
  EXPECT_EQ(info.message, "A new release:\nfaster start-up.");
  EXPECT_EQ(info.method, "2");
}

// Each case gives the number of files accepted and the refusal reasons in file order. Refusals are
// per file and do not stop the others. A hash needs 64 hex digits in either case and must carry
// its url's number. An http address with a user name is reported as BadAddress, not PlainHttp. The
// unnumbered file must name an .exe in its path, in any case, and an ".exe" in the query does not
// count. "urlx" is no numbered key and yields neither a file nor a refusal.
TEST(UpdateInfoTest, AFileWithoutAnAcceptableAddressOrHashIsRefusedWithItsReason) {
  using enum Refusal;
  const struct {
    const char* what;
    std::string text;
    // How many files ReadUpdateInfo keeps; the refusals below are for the ones it drops.
    std::size_t files;
    std::vector<Refusal> refused;
  } cases[] = {
      {"no hash", "#url=https://u.example/setup.exe\n", 0, {NoChecksum}},
      {"a short hash", "#url=https://u.example/setup.exe\n#sha256=abc\n", 0, {NoChecksum}},
      {"plain http",
       "#url=http://u.example/setup.exe\n#sha256=" + std::string(kHash1) + "\n",
       0,
       {PlainHttp}},
      {"plain http in capitals",
       "#url=HTTP://u.example/setup.exe\n#sha256=" + std::string(kHash1) + "\n",
       0,
       {PlainHttp}},
      {"plain http with a user name",
       "#url=http://me@u.example/setup.exe\n#sha256=" + std::string(kHash1) + "\n",
       0,
       {BadAddress}},
      {"ftp",
       "#url=ftp://u.example/setup.exe\n#sha256=" + std::string(kHash1) + "\n",
       0,
       {BadAddress}},
      {"upper-case hash",
       "#url=https://u.example/s.exe\n#sha256=BA7816BF8F01CFEA414140DE5DAE2223"
       "B00361A396177A9CB410FF61F20015AD\n",
       1,
       {}},
      {"a hash for another file",
       "#url=https://u.example/s.exe\n#sha2560=" + std::string(kHash1),
       0,
       {NoChecksum}},
      {"no file name", "#url=https://u.example/\n#sha256=" + std::string(kHash1), 0, {BadAddress}},
      {"a setup program that is no .exe",
       "#url=https://u.example/setup.zip\n#sha256=" + std::string(kHash1),
       0,
       {SetupNotAProgram}},
      {"an .exe in upper case",
       "#url=https://u.example/SETUP.EXE\n#sha256=" + std::string(kHash1),
       1,
       {}},
      {"an .exe named only in the query",
       "#url=https://u.example/setup.zip?f=x.exe\n#sha256=" + std::string(kHash1),
       0,
       {SetupNotAProgram}},
      {"the second file without a hash, the third over plain http",
       "#url=https://u.example/s.exe\n#sha256=" + std::string(kHash1) +
           "\n#url0=https://u.example/r.txt\n#url1=http://u.example/n.txt\n#sha2561=" +
           std::string(kHash2),
       1,
       {NoChecksum, PlainHttp}},
      {"a numbered key that is none", "#urlx=https://u.example/s.exe\n", 0, {}},
      {"no files", "#version=9.9.9.9\n", 0, {}},
  };
  for (const auto& c : cases) {
    // With Refusal's enumerators in scope, a bare PlainHttp in the cases is the enumerator. Here
    // the name before :: is looked up only among types and namespaces, so it still names the type.
    const UpdateInfo info = ReadUpdateInfo(c.text, PlainHttp::Refused);
    EXPECT_EQ(info.files.size(), c.files) << c.what;
    EXPECT_EQ(info.refused, c.refused) << c.what;
  }
}

// Garbage, a key with no '=', lines of only '=' and a 200000-character line must all leave no
// version and no files. An unclosed message must swallow the version line after it.
TEST(UpdateInfoTest, GarbageTruncationAndAnUnclosedMessageGiveNoVersion) {
  std::string binary(4096, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i)
    binary[i] = static_cast<char>(i * 131 + 7);
  for (const std::string& text :
       {binary, std::string("#version"), std::string("#message={never closed\n#version=9.9.9.9"),
        std::string("=\n==\n#=1"), std::string(200000, '=')}) {
    const UpdateInfo info = ReadUpdateInfo(text, PlainHttp::Refused);
    // Only the first 40 characters are printed, as a failure message for the 200000-character text
    // would be unreadable.
    EXPECT_TRUE(info.version.empty()) << text.substr(0, 40);
    EXPECT_TRUE(info.files.empty());
  }
  // An unclosed brace runs the message to the end of the text, newline and "#version" line
  // included, which is why that version is never read.
  EXPECT_EQ(ReadUpdateInfo("#message={never closed\n#version=9", PlainHttp::Refused).message,
            "never closed\n#version=9");
}

// The shipped program fetches over https alone; the test build also over plain http to this
// machine, where its tests serve their own releases.
TEST(UpdateInfoTest, OnlyHttpsOrInTheTestBuildPlainHttpToThisMachine) {
  const struct {
    const char* address;
    bool allowed;         // in the shipped program
    bool allowedInTests;  // in the test build
  } cases[] = {
      {"https://updates.example/setup.exe", true, true},
      {"HTTPS://updates.example/setup.exe", true, true},
      {"http://127.0.0.1:8123/setup.exe", false, true},
      {"http://localhost/setup.exe", false, true},
      {"http://[::1]:80/setup.exe", false, true},
      {"http://updates.example/setup.exe", false, false},
      {"http://127.0.0.1.evil.example/setup.exe", false, false},
      {"http://localhost@evil.example/setup.exe", false, false},
      {"https://good.example@evil.example/setup.exe", false, false},
      {"https:///setup.exe", false, false},
      {"https://updates.example/set up.exe", false, false},
      {"https://updates.example/setup.exe\r\n", false, false},
      {"ftp://updates.example/setup.exe", false, false},
      {"file:///C:/setup.exe", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUpdateAddress(c.address, PlainHttp::Refused), c.allowed) << c.address;
    EXPECT_EQ(IsUpdateAddress(c.address, PlainHttp::ToThisMachine), c.allowedInTests) << c.address;
  }
}

// FileNameOf keeps the last path segment without query or fragment. It drops '%' without decoding,
// so "%5C" becomes the letters "5C" and no backslash appears. A segment of ".." or an empty one
// gives "".
TEST(UpdateInfoTest, TheFileNameIsTheLastPartOfThePathMadeSafe) {
  EXPECT_EQ(FileNameOf("https://u.example/a/setup-1.3.exe?x=1#y"), "setup-1.3.exe");
  EXPECT_EQ(FileNameOf("https://u.example/a/..%5C..%5Cevil.exe"), "..5C..5Cevil.exe");
  EXPECT_EQ(FileNameOf("https://u.example/a/.."), "");
  EXPECT_EQ(FileNameOf("https://u.example/"), "");
}

// The lengths sit at the 64-byte block boundaries of SHA-256. Padding needs one byte plus an
// 8-byte length, so 55 bytes fit in one block and 56 spill into a second. 63, 64 and 65 straddle a
// full block, and 119 and 120 repeat the 55/56 boundary one block later. A million bytes exercises
// a long run of blocks.
TEST(Sha256Test, KnownDigestsAcrossTheBlockBoundaries) {
  EXPECT_EQ(Sha256Hex(""), kHash2);
  EXPECT_EQ(Sha256Hex("abc"), kHash1);
  const struct {
    std::size_t length;
    const char* digest;
  } cases[] = {
      {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {63, "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {65, "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {119, "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {120, "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
      {1000000, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Sha256Hex(std::string(c.length, 'a')), c.digest) << c.length;
}

}  // namespace
}  // namespace tamsendor::update
