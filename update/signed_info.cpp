/*
 * Splits an information file into the bytes that were signed and the raw signature from its final
 * "#signature=" line, so that the signature can be checked over exactly the bytes the server sent.
 */
#include "update/signed_info.h"

#include "platform/signature_check.h"

namespace tamsendor::update {

namespace {

// Lower-case digits only, so an upper-case hex digit makes the whole signature line unreadable.
int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<SignedInfo> SplitSignature(std::string_view file) {
  std::string_view line = file;
  // Only one line ending is dropped. With two, the key no longer sits at the end of the text and
  // the file is refused.
  if (line.ends_with("\r\n"))
    line.remove_suffix(2);
  else if (line.ends_with('\n'))
    line.remove_suffix(1);
  constexpr std::size_t kHexDigits = 2 * platform::kSignatureBytes;
  if (line.size() < kSignatureKey.size() + kHexDigits)
    return std::nullopt;
  // The key and exactly twice kSignatureBytes digits are taken from the end. One extra digit
  // shifts start, so the key no longer matches.
  const std::size_t start = line.size() - kSignatureKey.size() - kHexDigits;
  // The key starts its own line; a value that merely ends in a signature is no signature line.
  if (line.substr(start, kSignatureKey.size()) != kSignatureKey ||
      (start > 0 && file[start - 1] != '\n'))
    return std::nullopt;
  // The signed bytes keep the LF that ends the line before the signature. They are a view of
  // `file` and live only as long as it does.
  SignedInfo split{file.substr(0, start), {}};
  split.signature.reserve(platform::kSignatureBytes);
  const std::string_view hex = line.substr(start + kSignatureKey.size());
  // hex always has an even length, so hex[i + 1] stays in range.
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0)
      return std::nullopt;
    split.signature += static_cast<char>(high * 16 + low);
  }
  return split;
}

}  // namespace tamsendor::update
