// The check for a newer release against a fake server: nothing is taken from an information file
// the maker did not sign, each end shows one message, and nothing downloaded stays unless it is
// installed.
#include <gtest/gtest.h>

#include <string>

#include "platform/path_text.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_network.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/fake_signature_check.h"
#include "tests/fakes/virtual_ui_thread.h"
#include "update/sha256.h"
#include "update/updater.h"

namespace tamsendor::update {
namespace {

// This is the address of the information file; every check must fetch exactly this and nothing
// else.
constexpr char kInfoAddress[] = "https://updates.example/tamsendor.inf";
// Downloads go into this folder, and FilesInFolder counts what is under it to prove an update that
// ends early leaves no file.
constexpr char kFolder[] = "C:\\Users\\me\\AppData\\Local\\Temp\\Korvalin Tamsendor update\\";
// This is what the fake download of the setup program delivers; its SHA-256 in the listing decides
// whether the download is accepted.
const std::string kSetup = "the new setup program";
const std::string kReadme = "what is new";
// The fake signature check is built with this key, so only text signed with it is believed.
constexpr char kMakerKey[] = "the maker's key";
// Every information file whose signature does not check gets this one message.
constexpr char kNotSigned[] =
    "The update information is not signed by Korvalin. Nothing was downloaded.";

// The hex is lower case, two digits per byte, high nibble first: the byte 0x3f gives "3f". The
// cast keeps a byte above 0x7f from shifting as a negative value, and the mask alone bounds the
// low digit.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes)
    hex += {kDigits[static_cast<unsigned char>(c) >> 4], kDigits[c & 0xF]};
  return hex;
}

// The information file as the maker publishes it: its text, ended by a line end as the signing
// script ends it, then the signature line.
std::string SignedBy(std::string_view key, std::string text) {
  // The line end is added before signing, so the signature covers it. An empty text stays empty
  // and is signed as it is.
  if (!text.empty() && !text.ends_with('\n'))
    text += "\r\n";
  // The signature line directly follows the text. The character after "#signature=" is the first
  // hex digit, which the changed-signature case relies on.
  return text + "#signature=" + Hex(fakes::FakeSignatureCheck::Sign(key, text)) + "\r\n";
}
std::string Signed(const std::string& text) {
  return SignedBy(kMakerKey, text);
}

// The fixture holds the updater and every fake it works through. The updater is declared last, so
// each member it is given is constructed before it.
struct Fixture {
  // plainHttp decides whether plain-http addresses to this machine are allowed; by default they
  // are refused.
  explicit Fixture(PlainHttp plainHttp = PlainHttp::Refused)
      : updater{{fetcher, signature, downloads, dialogs, files, ui},
                {wizard, fileLabel, filesLabel, rateLabel, timeLabel, cancel},
                kInfoAddress,
                plainHttp,
                kFolder,
                [this](const std::string& setup, const std::string& sha256) {
                  // The install step records the setup path and hash it is handed. It returns
                  // installGoesAhead, so a case can make the install refuse after both downloads
                  // succeed.
                  installed.push_back(setup);
                  installedHashes.push_back(sha256);
                  return installGoesAhead;
                }} {
    updater.SetVersionNumber("1.2.0.0");
    // Only the parent of kFolder exists beforehand.
    files.AddDirectory("C:\\Users\\me\\AppData\\Local\\Temp");
  }

  // The listing names two files: the setup program under #url and #sha256, then the readme under
  // the 0-suffixed keys. Its #message becomes the question put to the user.
  std::string Info(const std::string& version, const std::string& setupHash) const {
    return "#version=" + version +
           "\r\n#url=https://updates.example/setup.exe\r\n#sha256=" + setupHash +
           "\r\n#url0=https://updates.example/readme.txt\r\n#sha2560=" + Sha256Hex(kReadme) +
           "\r\n#message={Version " + version + " is out.}\r\n";
  }
  void Check(const std::string& info) { Serve(Signed(info)); }
  // The page is delivered only after CheckNow has started the fetch.
  void Serve(const std::string& file) {
    updater.CheckNow();
    fetcher.Finish(platform::FetchedPage{"text/plain", file});
  }
  // A file counts when its path begins with the folder's PathKey.
  std::size_t FilesInFolder() const {
    std::size_t count = 0;
    for (const auto& [path, bytes] : files.Files())
      if (path.rfind(platform::PathKey(kFolder), 0) == 0)
        ++count;
    return count;
  }

  fakes::VirtualUiThread ui;
  fakes::FakeFileSystem files;
  fakes::FakePageFetcher fetcher;
  fakes::FakeSignatureCheck signature{kMakerKey};
  fakes::FakeFileDownloader downloads{files};
  fakes::FakeDialogs dialogs;
  ui::Form wizard{"TUpdateWizard"};
  ui::Label fileLabel{"FileLabel"}, filesLabel{"FilesLabel"}, rateLabel{"RateLabel"},
      timeLabel{"TimeLeftLabel"};
  ui::Button cancel{"CancelButton"};
  std::vector<std::string> installed;
  std::vector<std::string> installedHashes;
  bool installGoesAhead = true;
  Updater updater;
};

// Each end before a download says what happened: "No internet connection." only when there was
// none, "No update available." only when no newer release is offered, and otherwise what the
// server answered, how the fetch ended, or which slip of the listing kept a newer release out.
TEST(UpdaterTest, EachOutcomeBeforeAnyDownloadSaysWhatHappened) {
  using platform::FetchFailure;
  // kServed ends the fetch with a signed file and kFailed with a fetch failure. kSilent sends
  // nothing, leaving the time limit to end the fetch.
  enum Ending { kServed, kFailed, kSilent };
  const std::string setupHash = Sha256Hex(kSetup);
  const struct {
    const char* what;
    Ending ending;
    std::string info;  // served, signed, with kServed
    const char* message;
    // The failure kind and status matter only for kFailed cases.
    FetchFailure failure = FetchFailure::Failed;  // with kFailed
    std::uint32_t status = 0;
    // yes answers the question; the three Later cases answer no.
    bool yes = true;
    PlainHttp plainHttp = PlainHttp::Refused;
  } cases[] = {
      {"the same version", kServed,
       "#version=1.2.0.0\r\n#url=https://u.example/s.exe\r\n#sha256=" + setupHash,
       "No update available."},
      {"an older version", kServed, "#version=1.1.9.9\r\n", "No update available."},
      {"garbage", kServed, "\x01\x02\xff garbage", "No update available."},
      {"a newer version without #url", kServed, "#version=1.10.0.0\r\n#message={New!}\r\n",
       "No update available."},
      // Not newer: the listing's slip is no reason to speak of it.
      {"the same version over plain http", kServed,
       "#version=1.2.0.0\r\n#url=http://u.example/s.exe\r\n#sha256=" + setupHash,
       "No update available."},

      {"no network or no server", kFailed, "", "No internet connection.",
       FetchFailure::NoConnection},
      {"404", kFailed, "", "The update server answered 404.", FetchFailure::Status, 404},
      {"403", kFailed, "", "The update server answered 403.", FetchFailure::Status, 403},
      {"500", kFailed, "", "The update server answered 500.", FetchFailure::Status, 500},
      {"503", kFailed, "", "The update server answered 503.", FetchFailure::Status, 503},
      {"a connection broken off", kFailed, "",
       "The connection to the update server was lost while fetching the update information.",
       FetchFailure::Lost},
      {"a fetch that cannot be made", kFailed, "", "The update information could not be fetched.",
       FetchFailure::Failed},
      {"a server too slow as a whole", kSilent, "",
       "The update server did not send the update information within 30 seconds."},

      {"a newer version without a hash", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/s.exe\r\n",
       "The update information lists a file without a checksum; nothing was downloaded."},
      {"a newer version with a short hash", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/s.exe\r\n#sha256=abc\r\n",
       "The update information lists a file without a checksum; nothing was downloaded."},
      {"the second of two files without a hash", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/s.exe\r\n#sha256=" + setupHash +
           "\r\n#url0=https://u.example/r.txt\r\n",
       "The update information lists a file without a checksum; nothing was downloaded."},
      {"a newer version over plain http", kServed,
       "#version=1.10.0.0\r\n#url=http://u.example/s.exe\r\n#sha256=" + setupHash,
       "The update information lists a file over plain http; nothing was downloaded."},
      {"a newer version over plain http to this machine, in the shipped program", kServed,
       "#version=1.10.0.0\r\n#url=http://127.0.0.1:8080/s.exe\r\n#sha256=" + setupHash,
       "The update information lists a file over plain http; nothing was downloaded."},
      {"one of two files over plain http", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/s.exe\r\n#sha256=" + setupHash +
           "\r\n#url0=http://u.example/r.txt\r\n#sha2560=" + Sha256Hex(kReadme),
       "The update information lists a file over plain http; nothing was downloaded."},
      {"a newer version at an address with a user name", kServed,
       "#version=1.10.0.0\r\n#url=https://me@u.example/s.exe\r\n#sha256=" + setupHash,
       "The update information lists a file at an address that cannot be used; nothing was "
       "downloaded."},
      {"a newer version whose setup program is no .exe", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/setup.msi\r\n#sha256=" + setupHash,
       "The update information does not list a setup program first; nothing was downloaded."},
      {"a newer version whose .exe is not the first file", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/readme.txt\r\n#sha256=" + Sha256Hex(kReadme) +
           "\r\n#url0=https://u.example/setup.exe\r\n#sha2560=" + setupHash,
       "The update information does not list a setup program first; nothing was downloaded."},

      {"Later", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/s.exe\r\n#sha256=" + setupHash +
           "\r\n#message={New!}",
       "Update aborted.", FetchFailure::Failed, 0, false},
      {"Later to a release without a message", kServed,
       "#version=1.10.0.0\r\n#url=https://u.example/s.exe\r\n#sha256=" + setupHash,
       "Update aborted.", FetchFailure::Failed, 0, false},
      {"Later to a release over plain http to this machine, in the test build", kServed,
       "#version=1.10.0.0\r\n#url=http://127.0.0.1:8080/s.exe\r\n#sha256=" + setupHash,
       "Update aborted.", FetchFailure::Failed, 0, false, PlainHttp::ToThisMachine},
  };
  for (const auto& c : cases) {
    Fixture f(c.plainHttp);
    // The single answer goes to the question, if one is asked.
    f.dialogs.answers = {c.yes};
    f.updater.CheckNow();
    ASSERT_EQ(f.fetcher.fetched, std::vector<std::string>{kInfoAddress}) << c.what;
    // The information file is read up to its limit only.
    EXPECT_EQ(f.fetcher.maxBytes, kInfoFileLimit);
    // Up to the last moment of the time limit, the fetch is waited for.
    f.ui.AdvanceBy(kInfoTimeLimitMs - 1);
    EXPECT_TRUE(f.fetcher.Running()) << c.what;
    if (c.ending == kServed)
      f.fetcher.Finish(platform::FetchedPage{"text/plain", Signed(c.info)});
    else if (c.ending == kFailed)
      f.fetcher.Fail(c.failure, c.status);
    f.ui.AdvanceBy(1);
    EXPECT_FALSE(f.fetcher.Running()) << c.what;
    // An answer after the time limit, or a second one, changes nothing.
    f.fetcher.Finish(std::nullopt);
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{c.message}) << c.what;
    // Nothing newer, or the user's Later, is news; anything else is a failure, with its icon.
    const bool failed = std::string_view(c.message) != "No update available." &&
                        std::string_view(c.message) != "Update aborted.";
    EXPECT_EQ(f.dialogs.kinds,
              std::vector<platform::MessageKind>{failed ? platform::MessageKind::Error
                                                        : platform::MessageKind::Information})
        << c.what;
    // The question is the release's #message or, without one, a default that names the version.
    for (const std::string& question : f.dialogs.questions)
      EXPECT_TRUE(question == "New!" || question == "Version 1.10.0.0 is available.") << question;
    EXPECT_TRUE(f.downloads.addresses.empty()) << c.what;
    EXPECT_FALSE(f.updater.Busy()) << c.what;
    EXPECT_FALSE(f.wizard.Visible()) << c.what;
    // No timer is left running after any ending.
    EXPECT_EQ(f.ui.PendingTimers(), 0u) << c.what;
  }
}

TEST(UpdaterTest, ANewerReleaseIsAskedForDownloadedCheckedAndInstalled) {
  Fixture f;
  f.dialogs.answers = {true};
  f.Check(f.Info("1.10.0.0", Sha256Hex(kSetup)));
  EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"Version 1.10.0.0 is out."});
  EXPECT_EQ(f.dialogs.choices, std::vector<std::string>{"Yes!/Later"});
  EXPECT_TRUE(f.wizard.Visible());
  ASSERT_EQ(f.downloads.addresses.size(), 1u);
  EXPECT_EQ(f.fileLabel.Caption(), "File: setup.exe");
  // There are two files, with the setup program first.
  EXPECT_EQ(f.filesLabel.Caption(), "All files: 1 of 2");

  f.ui.AdvanceBy(2000);
  // Worked: 200 KB in the 2000 ms since the download began gives 100 KB/s, and the remaining 800
  // KB at that rate take 8 s.
  f.downloads.Report(200 * 1024, 1000 * 1024);
  EXPECT_EQ(f.rateLabel.Caption(), "Transfer rate: 100 KB/s");
  EXPECT_EQ(f.timeLabel.Caption(), "Time left: 8 s");
  f.downloads.Finish(platform::DownloadEnd::Complete, kSetup);
  // Once setup.exe arrives with the listed hash, the readme download starts.
  ASSERT_EQ(f.downloads.addresses.size(), 2u);
  EXPECT_EQ(f.filesLabel.Caption(), "All files: 2 of 2");
  // A second click while the check runs starts nothing.
  f.updater.CheckNow();
  // Only the one fetch of the information file has happened.
  EXPECT_EQ(f.fetcher.fetched.size(), 1u);
  f.downloads.Finish(platform::DownloadEnd::Complete, kReadme);

  // The setup program is saved as "1-setup.exe" in kFolder and handed to the install step only
  // after both files have arrived.
  EXPECT_EQ(f.installed, std::vector<std::string>{std::string(kFolder) + "1-setup.exe"});
  // The helper is told the hash to check the setup program against once more.
  EXPECT_EQ(f.installedHashes, std::vector<std::string>{Sha256Hex(kSetup)});
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_FALSE(f.wizard.Visible());
  EXPECT_FALSE(f.updater.Busy());
}

TEST(UpdaterTest, AnInformationFileTheMakerDidNotSignOffersNothingAndDownloadsNothing) {
  Fixture offer;
  const std::string text = offer.Info("1.10.0.0", Sha256Hex(kSetup));
  const std::string good = Signed(text);
  std::string changedByte = good;
  // The version's first digit is changed after signing, so the signed text no longer matches.
  changedByte[text.find("1.10.0.0")] = '2';
  std::string changedSignature = good;
  // text already ends with a line end, so its size plus the 11 characters of "#signature=" points
  // at the signature's first hex digit. That digit is flipped between 0 and 1.
  changedSignature[text.size() + 11] = changedSignature[text.size() + 11] == '0' ? '1' : '0';
  const std::string sameVersion = "#version=1.2.0.0\r\n";
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"no signature line", text},
      {"one byte changed after signing", changedByte},
      {"one digit of the signature changed", changedSignature},
      {"signed by another key", SignedBy("another key", text)},
      {"a short signature", text + "#signature=" + std::string(126, '0') + "\r\n"},
      {"upper-case digits", text + "#signature=" + std::string(128, 'A') + "\r\n"},
      {"a line after the signature", good + "#version=9.0.0.0\r\n"},
      {"the signature line moved to the top",
       good.substr(text.size()) + good.substr(0, text.size())},
      {"the signature in a value of another line",
       text.substr(0, text.size() - 2) + good.substr(text.size())},
      {"an empty file", ""},
      // Not newer, but unsigned: a file we cannot believe says nothing, not even "no update".
      {"the same version, unsigned", sameVersion},
      {"the same version, signed by another key", SignedBy("another key", sameVersion)},
  };
  // Whatever version it names, each such file gives only kNotSigned: no question, no download, and
  // an idle updater.
  for (const auto& c : cases) {
    Fixture f;
    f.dialogs.answers = {true};
    f.Serve(c.file);
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{kNotSigned}) << c.what;
    EXPECT_TRUE(f.dialogs.questions.empty()) << c.what;
    EXPECT_TRUE(f.downloads.addresses.empty()) << c.what;
    EXPECT_FALSE(f.updater.Busy()) << c.what;
  }
  // The good file itself, with either line end or none after its signature, is taken.
  for (const std::string& file :
       {good, good.substr(0, good.size() - 2) + "\n", good.substr(0, good.size() - 2)}) {
    Fixture f;
    f.dialogs.answers = {true};
    f.Serve(file);
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{});
    // Exactly one download has started, the setup program's.
    EXPECT_EQ(f.downloads.addresses.size(), 1u);
  }
}

TEST(UpdaterTest, EveryDownloadThatEndsWithoutAnInstallLeavesNothing) {
  const struct {
    const char* what;
    void (*end)(Fixture&);
    const char* message;
  } cases[] = {
      {"a hash mismatch",
       [](Fixture& f) { f.downloads.Finish(platform::DownloadEnd::Complete, "a tampered file"); },
       "The downloaded file setup.exe is not the one the update server lists. It was discarded "
       "and nothing was installed."},
      {"the second file's hash",
       [](Fixture& f) {
         // The setup program matches its hash, so the readme's mismatch is the one named.
         f.downloads.Finish(platform::DownloadEnd::Complete, kSetup);
         f.downloads.Finish(platform::DownloadEnd::Complete, "not the readme");
       },
       "The downloaded file readme.txt is not the one the update server lists. It was discarded "
       "and nothing was installed."},
      {"Cancel", [](Fixture& f) { f.cancel.HandleClick(); }, "Update aborted."},
      {"the window closed", [](Fixture& f) { f.wizard.Close(); }, "Update aborted."},
      {"a lost connection", [](Fixture& f) { f.downloads.Finish(platform::DownloadEnd::Lost); },
       "The connection to the update server was lost while downloading setup.exe. Nothing was "
       "installed."},
      {"a missing file", [](Fixture& f) { f.downloads.Finish(platform::DownloadEnd::Missing); },
       "The file setup.exe of the update is missing on the server. Nothing was installed."},
      {"an install that cannot go ahead",
       [](Fixture& f) {
         // The install step refuses only after both files match, so the setup path was handed
         // over. The check that installed is empty skips this case.
         f.installGoesAhead = false;
         f.downloads.Finish(platform::DownloadEnd::Complete, kSetup);
         f.downloads.Finish(platform::DownloadEnd::Complete, kReadme);
       },
       "Update aborted."},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.dialogs.answers = {true};
    f.Check(f.Info("1.10.0.0", Sha256Hex(kSetup)));
    c.end(f);
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{c.message}) << c.what;
    // No file stays in the download folder, whatever the ending.
    EXPECT_EQ(f.FilesInFolder(), 0u) << c.what;
    EXPECT_FALSE(f.wizard.Visible()) << c.what;
    EXPECT_FALSE(f.updater.Busy()) << c.what;
    // No download is left running either.
    EXPECT_FALSE(f.downloads.Running()) << c.what;
    if (std::string(c.what) != "an install that cannot go ahead") {
      EXPECT_TRUE(f.installed.empty()) << c.what;
    }
    // The check can be repeated at once.
    f.updater.CheckNow();
    // After any ending a new check fetches the information file again at once.
    EXPECT_EQ(f.fetcher.fetched.size(), 2u) << c.what;
  }
}

}  // namespace
}  // namespace tamsendor::update
