/*
 * Drives one update check from request to hand-over as a chain of callbacks. CheckNow starts the
 * information fetch and a time limit. InfoArrived checks the signature, version and refusals and
 * asks the user, then DownloadNext and Downloaded fetch and hash-check the files one at a time
 * until install_ gets the setup program. busy_ blocks a second check, and files_ is non-empty only
 * while downloading, so cancel and close act only then. Every path that installs nothing goes
 * through End, which resets that state, hides the window, empties the download folder and shows
 * one message.
 */
#include "update/updater.h"

#include "update/check_messages.h"
#include "update/sha256.h"
#include "update/signed_info.h"
#include "update/version_number.h"

namespace tamsendor::update {

namespace {

constexpr char kNoUpdate[] = "No update available.";
constexpr char kAborted[] = "Update aborted.";
constexpr char kNotSigned[] =
    "The update information is not signed by Korvalin. Nothing was downloaded.";

// Rounds to the nearest kilobyte: 1536 bytes give "2 KB" and 511 give "0 KB".
std::string Kilobytes(std::uint64_t bytes) {
  return std::to_string((bytes + 512) / 1024) + " KB";
}

// 125 gives "2 min 5 s".
std::string Seconds(std::uint64_t seconds) {
  if (seconds < 60)
    return std::to_string(seconds) + " s";
  return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
}

}  // namespace

Updater::Updater(const UpdaterServices& services, const WizardControls& wizard,
                 std::string infoAddress, PlainHttp plainHttp, std::string downloadFolder,
                 Install install)
    : s_(services),
      w_(wizard),
      infoAddress_(std::move(infoAddress)),
      plainHttp_(plainHttp),
      downloadFolder_(std::move(downloadFolder)),
      install_(std::move(install)) {
  w_.CancelButton.OnClick = [this] { CancelDownload(); };
  // Closing the window is cancelling too.
  w_.Window.OnClose = [this] {
    // During the information fetch files_ is empty, so closing the window then does nothing.
    if (busy_ && !files_.empty())
      CancelDownload();
  };
}

// The timer, fetch and download callbacks all capture this, so each is stopped before the object
// goes.
Updater::~Updater() {
  StopTimeLimit();
  s_.info.Cancel();
  s_.downloads.Cancel();
}

void Updater::CheckNow() {
  if (busy_)
    return;
  busy_ = true;
  // Emptied so that cancel and close stay inert until downloading starts.
  files_.clear();
  // The timer starts before the fetch. Whichever of InfoTimedOut and InfoArrived comes first stops
  // the other.
  timeLimit_ = s_.clock.After(kInfoTimeLimitMs, [this] { InfoTimedOut(); });
  s_.info.Fetch(infoAddress_, kInfoFileLimit,
                [this](const platform::FetchResult& result) { InfoArrived(result); });
}

void Updater::InfoTimedOut() {
  // The timer has already fired, so it is forgotten here and StopTimeLimit will not cancel it
  // later.
  timeLimit_.reset();
  s_.info.Cancel();
  End(FetchTimeLimitMessage(kInfoTimeLimitMs));
}

void Updater::StopTimeLimit() {
  if (timeLimit_)
    s_.clock.Cancel(*timeLimit_);
  timeLimit_.reset();
}

void Updater::InfoArrived(const platform::FetchResult& result) {
  StopTimeLimit();
  const std::optional<platform::FetchedPage>& page = result.page;
  if (!page) {
    End(FetchFailureMessage(result));
    return;
  }
  // Checked before anything of the file is read, its version included: an unsigned file says
  // nothing we may believe, not even that there is no newer release, and someone serves it in
  // place of ours.
  const std::optional<SignedInfo> split = SplitSignature(page->body);
  if (!split || !s_.signature.Verify(split->signedBytes, split->signature)) {
    End(kNotSigned);
    return;
  }
  const UpdateInfo info = ReadUpdateInfo(split->signedBytes, plainHttp_);
  // An equal or older version, or a listing with no files at all, is no update. A newer listing
  // whose files were all refused goes on to the refusal message below.
  if (CompareVersions(info.version, VersionNumber_) <= 0 ||
      (info.files.empty() && info.refused.empty())) {
    End(kNoUpdate, platform::MessageKind::Information);
    return;
  }
  // A newer release with a file that may not be fetched (plain http, no hash) offers nothing: a
  // release is installed whole or not at all. The maker's slip is named, so that it is not taken
  // for having no newer release.
  if (!info.refused.empty()) {
    // Only the first refusal is named, though several may be listed.
    End(RefusalMessage(info.refused.front()));
    return;
  }
  // A release that says nothing of itself is still named.
  const std::string question =
      info.message.empty() ? "Version " + info.version + " is available." : info.message;
  if (!s_.dialogs.Choose(question, "Yes!", "Later")) {
    End(kAborted, platform::MessageKind::Information);
    return;
  }
  // The folder is made before the window opens, so a failure ends the check with the system's
  // reason and no download starts.
  if (const platform::FileResult made = s_.files.MakeDirectories(downloadFolder_); !made) {
    End("The update could not be downloaded to " + downloadFolder_ + "\n\n" + made.reason);
    return;
  }
  // Copied, because `info` is a local of this call and the list must outlive it.
  files_ = info.files;
  current_ = 0;
  w_.Window.Show();
  DownloadNext();
}

std::string Updater::PathOf(std::size_t file) const {
  // Numbered, so that two files of the same name cannot overwrite each other.
  return downloadFolder_ + std::to_string(file + 1) + "-" + FileNameOf(files_[file].address);
}

void Updater::DownloadNext() {
  const ReleaseFile& file = files_[current_];
  w_.FileLabel.SetCaption("File: " + FileNameOf(file.address));
  w_.FilesLabel.SetCaption("All files: " + std::to_string(current_ + 1) + " of " +
                           std::to_string(files_.size()));
  w_.RateLabel.SetCaption("Transfer rate: -");
  w_.TimeLeftLabel.SetCaption("Time left: -");
  // Each file's rate is measured from that file's own start.
  startedMs_ = s_.clock.NowMs();
  s_.downloads.Download(
      file.address, PathOf(current_), kReleaseFileLimit,
      [this](const platform::DownloadProgress& progress) { Progress(progress); },
      [this](platform::DownloadEnd end) { Downloaded(end); });
}

void Updater::Progress(const platform::DownloadProgress& progress) {
  const std::uint64_t elapsed = s_.clock.NowMs() - startedMs_;
  // No time has passed yet, and the rate below divides by it.
  if (elapsed == 0)
    return;
  // 2,048,000 bytes in 2000 ms give 1,024,000 per second, shown as "1000 KB/s". With a total of
  // 4,096,000, the time left is 2,048,000 / 1,024,000 = 2 s.
  const std::uint64_t perSecond = progress.received * 1000 / elapsed;
  w_.RateLabel.SetCaption("Transfer rate: " + Kilobytes(perSecond) + "/s");
  // A total of 0, a total below what has arrived, or a rate of 0 gives no estimate.
  if (progress.total >= progress.received && perSecond > 0 && progress.total > 0)
    w_.TimeLeftLabel.SetCaption("Time left: " +
                                Seconds((progress.total - progress.received) / perSecond));
  else
    w_.TimeLeftLabel.SetCaption("Time left: unknown");
}

void Updater::Downloaded(platform::DownloadEnd end) {
  const std::string name = FileNameOf(files_[current_].address);
  if (end == platform::DownloadEnd::Missing) {
    End("The file " + name + " of the update is missing on the server. Nothing was installed.");
    return;
  }
  if (end == platform::DownloadEnd::Lost) {
    End("The connection to the update server was lost while downloading " + name +
        ". Nothing was installed.");
    return;
  }
  // Any other end is taken as complete, and the bytes on disk decide. A file that cannot be read,
  // or has a different hash, ends the check and its files are removed.
  const std::optional<std::string> bytes = s_.files.ReadBytes(PathOf(current_));
  if (!bytes || Sha256Hex(*bytes) != files_[current_].sha256) {
    End("The downloaded file " + name +
        " is not the one the update server lists. It was discarded and nothing was installed.");
    return;
  }
  // current_ moves on only after the hash has matched.
  if (++current_ < files_.size()) {
    DownloadNext();
    return;
  }
  w_.Window.SetVisible(false);
  // Path and hash are taken while files_ still holds the list, since PathOf reads it and it is
  // cleared next.
  const std::string setup = PathOf(0);
  const std::string setupHash = files_[0].sha256;
  // busy_ is cleared before install_ runs, so a new check can start if the install does not go
  // ahead.
  busy_ = false;
  files_.clear();
  // An empty install_ counts as not going ahead. Only a successful hand-over leaves the downloaded
  // files in place.
  if (!install_ || !install_(setup, setupHash)) {
    RemoveDownloads();
    s_.dialogs.ShowMessage(kAborted);
  }
}

void Updater::CancelDownload() {
  // Acts only while downloading; nothing here cancels the information fetch.
  if (!busy_ || files_.empty())
    return;
  s_.downloads.Cancel();
  End(kAborted, platform::MessageKind::Information);
}

void Updater::End(const std::string& message, platform::MessageKind kind) {
  busy_ = false;
  files_.clear();
  w_.Window.SetVisible(false);
  // Every path that installs nothing passes here, so the failed check's downloads are always
  // removed.
  RemoveDownloads();
  s_.dialogs.Show(message, kind);
}

void Updater::RemoveDownloads() {
  // Removes every file in the download folder, whichever check left it.
  s_.files.RemoveFilesIn(downloadFolder_);
}

}  // namespace tamsendor::update
