/*
 * Turns folder texts read from the registry into folder texts that end in a separator. A text
 * holding a control character or one of the reserved characters comes back empty, and the local
 * variant also empties any text platform::IsLocalPath refuses.
 */
#include "core/folders.h"

#include "platform/path_text.h"

namespace tamsendor::core {

namespace {

bool CanBeInAPath(char c) {
  constexpr std::string_view kReserved = "\"<>|*?";
  // The cast to unsigned keeps bytes of 0x80 and above, such as UTF-8 letters, allowed, so only
  // 0x00-0x1F fail the first test.
  return static_cast<unsigned char>(c) >= 0x20 && kReserved.find(c) == std::string_view::npos;
}

}  // namespace

std::string EndWithSeparator(std::string folder, char separator) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
    folder += separator;
  return folder;
}

std::string StoredFolderText(std::string_view stored, char separator) {
  for (const char c : stored) {
    if (!CanBeInAPath(c))
      return {};
  }
  return EndWithSeparator(std::string(stored), separator);
}

std::string StoredLocalFolderText(std::string_view stored, char separator) {
  return platform::IsLocalPath(stored) ? StoredFolderText(stored, separator) : std::string();
}

}  // namespace tamsendor::core
