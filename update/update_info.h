#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsendor::update {

// The longest information file that is read; the rest of a larger one is never fetched.
inline constexpr std::size_t kInfoFileLimit = 64 * 1024;

// One file of a release: where it is, and the SHA-256 of its bytes (64 hex digits, lower case)
// that the download must match.
struct ReleaseFile {
  std::string address;
  std::string sha256;
};

// Why a file the information lists is not taken.
enum class Refusal {
  PlainHttp,         // an address that would do over https, given over plain http
  BadAddress,        // any other address that may not be fetched, or one without a file name
  SetupNotAProgram,  // the first file, which runs as the setup program, is not an .exe
  NoChecksum,        // no SHA-256 for it, or not 64 hex digits
};

// The update server's information file, as read: key=value lines, keys without regard to case.
struct UpdateInfo {
  std::string version;  // "#version"
  // "#url", then "#url0", "#url1"... in that order, each with its "#sha256", "#sha2560"... Only
  // entries with an acceptable address and hash are listed; `refused` says why each other one
  // was not, in the same order.
  std::vector<ReleaseFile> files;
  std::vector<Refusal> refused;
  std::string message;  // "#message", the text between { and } (which may span lines)
  std::string method;   // "#method"
};

// Whether plain http to this machine (127.0.0.1, localhost, [::1]) is taken: only by the test
// build, whose tests serve their own releases there. The shipped program fetches over https
// alone.
enum class PlainHttp { Refused, ToThisMachine };

// Reads an information file; whatever it holds, the answer is a (possibly empty) UpdateInfo. The
// first file is the setup program and must be an .exe; a first file of any other name is
// refused.
UpdateInfo ReadUpdateInfo(std::string_view text, PlainHttp plainHttp);

// Why a file at `address` with the hash text `sha256` (empty when none is given) is not taken, or
// nothing when it is; `setup`: it is the release's first file, run as the setup program.
std::optional<Refusal> RefusalOf(std::string_view address, std::string_view sha256, bool setup,
                                 PlainHttp plainHttp);

// Whether a release file may be fetched from `address`: https with a host, or, when `plainHttp`
// allows it, plain http to this machine alone; no blanks or control characters anywhere.
bool IsUpdateAddress(std::string_view address, PlainHttp plainHttp);

// The file name at the end of an address's path ("setup.exe"), made safe for a file name: only
// letters, digits, '.', '-' and '_' are kept. Empty when nothing is left.
std::string FileNameOf(std::string_view address);

}  // namespace tamsendor::update
