/*
 * Guards each file operation of FileSystem: every public call first checks with IsFullPath that
 * its paths name a drive or a network share, and only then passes them to the matching protected
 * ...At operation the platform implements. A path that fails the check is answered with
 * kNotFullPath, false, nullopt or nothing at all, and never reaches the system. The two folder
 * sweeps list the folder's file names and rebuild each full path before removing it.
 */
#include "platform/file_system.h"

#include "platform/path_text.h"

namespace tamsendor::platform {

namespace {

FileResult Refused() {
  return FileResult::Failure(FileSystem::kNotFullPath);
}

// True only for a name longer than the ending itself, so a file named exactly ".tamsendor-tmp"
// stays, while "demo.dem.TAMSENDOR-TMP" matches because case is ignored.
bool EndsWithTemporaryEnding(std::string_view name) {
  const std::string_view ending = FileSystem::kTemporaryEnding;
  return name.size() > ending.size() &&
         EqualsIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

}  // namespace

bool FileSystem::FileExists(const std::string& path) const {
  return IsFullPath(path) && FileExistsAt(path);
}

bool FileSystem::DirectoryExists(const std::string& path) const {
  return IsFullPath(path) && DirectoryExistsAt(path);
}

FileResult FileSystem::MakeDirectories(const std::string& path) {
  return IsFullPath(path) ? MakeDirectoriesAt(path) : Refused();
}

FileResult FileSystem::RemoveFile(const std::string& path) {
  return IsFullPath(path) ? RemoveFileAt(path) : Refused();
}

// The largest size_t can never be exceeded, so tooLarge never comes back here and only a failed
// read gives nullopt.
std::optional<std::string> FileSystem::ReadBytes(const std::string& path) const {
  return ReadBytesUpTo(path, std::numeric_limits<std::size_t>::max()).bytes;
}

FileSystem::LimitedRead FileSystem::ReadBytesUpTo(const std::string& path,
                                                  std::size_t limit) const {
  // A path that is not full gives bytes nullopt and tooLarge false, so the caller sees an
  // unreadable file, not a large one.
  if (!IsFullPath(path))
    return {};
  return ReadBytesAt(path, limit);
}

std::optional<bool> FileSystem::SameBytes(const std::string& a, const std::string& b) const {
  if (!IsFullPath(a) || !IsFullPath(b))
    return std::nullopt;
  return SameBytesAt(a, b);
}

FileResult FileSystem::WriteBytes(const std::string& path, const std::string& bytes) {
  return IsFullPath(path) ? WriteBytesAt(path, bytes) : Refused();
}

FileResult FileSystem::CopyReplacing(const std::string& from, const std::string& to) {
  return IsFullPath(from) && IsFullPath(to) ? CopyReplacingAt(from, to) : Refused();
}

FileResult FileSystem::MoveReplacing(const std::string& from, const std::string& to) {
  return IsFullPath(from) && IsFullPath(to) ? MoveReplacingAt(from, to) : Refused();
}

void FileSystem::RemoveLeftoverTemporaries(const std::string& folder) {
  if (!IsFullPath(folder))
    return;
  // IsFullPath has already required at least three characters, so back() reads a character of the
  // folder; "C:\" keeps its separator and "C:\games" becomes "C:\games\".
  std::string prefix = folder;
  if (prefix.back() != '\\' && prefix.back() != '/')
    prefix += '\\';
  for (const std::string& name : FileNamesIn(folder)) {
    if (EndsWithTemporaryEnding(name))
      RemoveFileAt(prefix + name);
  }
}

void FileSystem::RemoveFilesIn(const std::string& folder) {
  if (!IsFullPath(folder))
    return;
  std::string prefix = folder;
  if (prefix.back() != '\\' && prefix.back() != '/')
    prefix += '\\';
  for (const std::string& name : FileNamesIn(folder))
    RemoveFileAt(prefix + name);
}

}  // namespace tamsendor::platform
