/*
 * Parses the key=value information file into a version, a message, a method and the release's
 * files, and decides for each listed file whether it may be taken. ReadUpdateInfo walks the text
 * line by line and collects addresses and hashes into maps keyed by their numeric suffix. It then
 * pairs them in index order and passes each pair through RefusalOf, which judges the address with
 * IsUpdateAddress and the name with FileNameOf. All key and scheme matching ignores case through
 * the local lower-casing helpers.
 */
#include "update/update_info.h"

#include <algorithm>
#include <map>

namespace tamsendor::update {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  return lower;
}

// Only the text side is lower-cased, so `start` must be given in lower case.
bool StartsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && LowerText(text.substr(0, start.size())) == start;
}

// Leading blanks and tabs go, and trailing ones go along with the line's own CR and LF, so
// "#version = 1.2\r\n" yields "1.2".
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// The index a numbered key names: "" is the first (-1), "0" the next, and so on; nullopt for a
// suffix that is not a small number.
std::optional<int> IndexOf(std::string_view suffix) {
  if (suffix.empty())
    return -1;
  // At most four digits, so the index stays below 10000 and cannot overflow. "0" and "00" both
  // give 0.
  if (suffix.size() > 4)
    return std::nullopt;
  int index = 0;
  for (const char c : suffix) {
    if (c < '0' || c > '9')
      return std::nullopt;
    index = index * 10 + (c - '0');
  }
  return index;
}

// Lower case only; ReadUpdateInfo lower-cases hashes before they reach this check.
bool IsSha256(std::string_view text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::optional<Refusal> RefusalOf(std::string_view address, std::string_view sha256, bool setup,
                                 PlainHttp plainHttp) {
  // The address is judged first, then the name, then the setup rule, then the hash, so a file with
  // several faults reports the first of them in that order.
  if (!IsUpdateAddress(address, plainHttp)) {
    // Told apart so that the maker sees at once which slip it was: the same address over https
    // would have been taken.
    if (StartsWith(address, "http://") &&
        IsUpdateAddress("https://" + std::string(address.substr(7)), plainHttp))
      return Refusal::PlainHttp;
    return Refusal::BadAddress;
  }
  const std::string name = FileNameOf(address);
  if (name.empty())
    return Refusal::BadAddress;
  if (setup && !LowerText(name).ends_with(".exe"))
    return Refusal::SetupNotAProgram;
  // A missing hash arrives as empty text and fails here.
  if (!IsSha256(sha256))
    return Refusal::NoChecksum;
  return std::nullopt;
}

bool IsUpdateAddress(std::string_view address, PlainHttp plainHttp) {
  // Any byte up to space, or DEL, refuses the address. The cast keeps bytes of 0x80 and above from
  // counting as negative.
  if (std::any_of(address.begin(), address.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; }))
    return false;
  std::string_view rest;
  bool secure = false;
  if (StartsWith(address, "https://")) {
    rest = address.substr(8);
    secure = true;
  } else if (plainHttp == PlainHttp::ToThisMachine && StartsWith(address, "http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // No user name or password in the address: "https://good.example@evil.example/".
  if (authority.empty() || authority.find('@') != std::string_view::npos)
    return false;
  // Over https any host is taken; only an authority that starts with a port, such as ":443", is
  // refused here.
  if (secure)
    return authority.front() != ':';
  const std::string host =
      LowerText(authority.front() == '[' ? authority.substr(0, authority.find(']') + 1)
                                         : authority.substr(0, authority.find(':')));
  // Lower-casing keeps the length, so the host's size also marks where the port starts in the raw
  // authority.
  const std::string_view port = authority.substr(host.size());
  if (!port.empty() && port.front() != ':')
    return false;
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string FileNameOf(std::string_view address) {
  std::string_view path = address.substr(0, address.find_first_of("?#"));
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  std::string name;
  // Other characters are dropped, not replaced: "setup%20v2.exe" becomes "setup20v2.exe".
  for (const char c : path)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
        c == '-' || c == '_')
      name += c;
  // A name of dots alone would be the folder itself or its parent.
  if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
    return "";
  return name;
}

UpdateInfo ReadUpdateInfo(std::string_view text, PlainHttp plainHttp) {
  UpdateInfo info;
  // Ordered maps keyed by IndexOf's result, so "#url" (-1) comes before "#url0", "#url1" and so
  // on. A repeated key keeps its last value.
  std::map<int, std::string> addresses;
  std::map<int, std::string> hashes;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t next = text.find('\n', pos);
    // A final line without an LF is still read.
    next = next == std::string_view::npos ? text.size() : next + 1;
    const std::string_view line = text.substr(pos, next - pos);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      pos = next;
      continue;
    }
    const std::string key = LowerText(Trim(line.substr(0, equals)));
    const std::string_view value = Trim(line.substr(equals + 1));

    // A "#message" whose value does not start with '{' matches no branch and is ignored.
    if (key == "#message" && !value.empty() && value.front() == '{') {
      // Between { and }, over as many lines as it takes; without a closing brace, to the end.
      const std::size_t open = pos + equals + 1 + line.substr(equals + 1).find('{');
      const std::size_t close = text.find('}', open + 1);
      std::string message(text.substr(
          open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
      message.erase(std::remove(message.begin(), message.end(), '\r'), message.end());
      info.message = std::move(message);
      if (close == std::string_view::npos)
        break;
      // Reading resumes after the line that holds '}', so anything after the brace on that line is
      // not read as a key.
      next = text.find('\n', close);
      next = next == std::string_view::npos ? text.size() : next + 1;
    } else if (key == "#version") {
      info.version = value;
    } else if (key == "#method") {
      info.method = value;
    } else if (key.rfind("#sha256", 0) == 0) {
      // "#sha256x", or a suffix of more than four digits, has no index and is dropped.
      if (const auto index = IndexOf(std::string_view(key).substr(7)))
        hashes[*index] = LowerText(value);
    } else if (key.rfind("#url", 0) == 0) {
      if (const auto index = IndexOf(std::string_view(key).substr(4)))
        addresses[*index] = value;
    }
    pos = next;
  }
  for (const auto& [index, address] : addresses) {
    const auto hash = hashes.find(index);
    // The helper runs the first file as the setup program: Windows must take it for a program,
    // whatever else the server says of it.
    const bool setup = index == addresses.begin()->first;
    if (const std::optional<Refusal> refusal =
            RefusalOf(address, hash == hashes.end() ? "" : hash->second, setup, plainHttp)) {
      info.refused.push_back(*refusal);
      continue;
    }
    // The hash is always found here, because RefusalOf refuses the empty text that stands for a
    // missing one.
    info.files.push_back({address, hash->second});
  }
  return info;
}

}  // namespace tamsendor::update
