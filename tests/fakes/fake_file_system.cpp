/*
 * Keeps an in-memory Windows-like file system for tests: files and folders live under PathKey's
 * keys, relative names resolve against `currentFolder`, and read-only marks turn writes and
 * removals into "Access is denied." failures. Setup calls change state unchecked, while the
 * `...At` operations call the `beforeChange` hook first and report failures as FileResult texts.
 * Writes go through a temporary file.
 */
#include "tests/fakes/fake_file_system.h"

#include "platform/path_text.h"

namespace tamsendor::fakes {

using platform::FileResult;
using platform::ParentFolder;
using platform::PathKey;

namespace {
const char kAccessDenied[] = "Access is denied.";
const char kFileNotFound[] = "The system cannot find the file specified.";
}  // namespace

void FakeFileSystem::AddDirectory(const std::string& path) {
  std::string key = PathKey(path);
  // Inserts the folder, then its parents, and stops at a folder already present, whose parents are
  // taken to be there, or at the root, where ParentFolder gives the key back.
  while (!key.empty() && directories_.insert(key).second) {
    const std::string parent = ParentFolder(key);
    if (parent == key)
      break;
    key = parent;
  }
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& bytes) {
  // Setup only: no read-only check and no hook call.
  const std::string parent = ParentFolder(PathKey(path));
  if (!parent.empty())
    AddDirectory(parent);
  files_[PathKey(path)] = bytes;
}

void FakeFileSystem::SetReadOnly(const std::string& path) {
  readOnly_.insert(PathKey(path));
}

bool FakeFileSystem::IsReadOnly(const std::string& key) const {
  return readOnly_.count(key) > 0;
}

std::string FakeFileSystem::Key(const std::string& path) const {
  // As on Windows, a name without its folder is taken from the current one.
  if (!platform::IsFullPath(path) && !currentFolder.empty())
    return PathKey(currentFolder + "\\" + path);
  return PathKey(path);
}

void FakeFileSystem::RemoveTree(const std::string& path) {
  const std::string key = PathKey(path);
  // Below means the key equals the path's or starts with it plus a backslash, so removing "C:\a"
  // keeps "C:\ab"; the path is not resolved against `currentFolder`.
  const auto below = [&](const std::string& other) {
    return other == key || other.rfind(key + "\\", 0) == 0;
  };
  std::erase_if(files_, [&](const auto& file) { return below(file.first); });
  std::erase_if(directories_, below);
}

void FakeFileSystem::SetWritable(const std::string& path) {
  readOnly_.erase(PathKey(path));
}

void FakeFileSystem::BeforeChange() const {
  if (beforeChange)
    beforeChange();
}

bool FakeFileSystem::FileExistsAt(const std::string& path) const {
  return files_.count(Key(path)) > 0;
}

bool FakeFileSystem::DirectoryExistsAt(const std::string& path) const {
  return directories_.count(Key(path)) > 0;
}

FileResult FakeFileSystem::MakeDirectoriesAt(const std::string& path) {
  BeforeChange();
  return MakeDirectoriesNow(path);
}

FileResult FakeFileSystem::MakeDirectoriesNow(const std::string& path) {
  const std::string key = Key(path);
  if (directories_.count(key))
    return FileResult::Success();
  if (files_.count(key))
    return FileResult::Failure("Cannot create a file when that file already exists.");
  const std::string parent = ParentFolder(key);
  // Parents are made first, from the root down; a read-only parent fails the child only after the
  // parent exists, so a failure can leave new folders behind.
  if (!parent.empty() && parent != key) {
    if (FileResult made = MakeDirectoriesNow(parent); !made)
      return made;
    if (IsReadOnly(parent))
      return FileResult::Failure(kAccessDenied);
  }
  directories_.insert(key);
  return FileResult::Success();
}

FileResult FakeFileSystem::CanPlace(const std::string& path) {
  // A read-only file or a folder at the target refuses it; otherwise missing parents are made, so
  // even a refused write can leave them.
  const std::string key = Key(path);
  if (IsReadOnly(key))
    return FileResult::Failure(kAccessDenied);
  if (directories_.count(key))
    return FileResult::Failure(kAccessDenied);
  const std::string parent = ParentFolder(key);
  if (parent.empty())
    return FileResult::Success();
  if (FileResult made = MakeDirectoriesNow(parent); !made)
    return made;
  if (IsReadOnly(parent))
    return FileResult::Failure(kAccessDenied);
  return FileResult::Success();
}

FileResult FakeFileSystem::RemoveFileAt(const std::string& path) {
  BeforeChange();
  const std::string key = Key(path);
  // A missing file reports not found before any read-only check.
  if (!files_.count(key))
    return FileResult::Failure(kFileNotFound);
  if (IsReadOnly(key) || IsReadOnly(ParentFolder(key)))
    return FileResult::Failure(kAccessDenied);
  files_.erase(key);
  return FileResult::Success();
}

FakeFileSystem::LimitedRead FakeFileSystem::ReadBytesAt(const std::string& path,
                                                        std::size_t limit) const {
  const auto it = files_.find(Key(path));
  if (it == files_.end())
    return {};
  // Larger than `limit` gives no bytes and the flag set: 10 bytes are read with a limit of 10 but
  // not of 9.
  if (it->second.size() > limit)
    return {std::nullopt, true};
  return {it->second, false};
}

std::optional<bool> FakeFileSystem::SameBytesAt(const std::string& a, const std::string& b) const {
  const auto first = files_.find(Key(a));
  const auto second = files_.find(Key(b));
  if (first == files_.end() || second == files_.end())
    return std::nullopt;
  return first->second == second->second;
}

FileResult FakeFileSystem::WriteBytesAt(const std::string& path, const std::string& bytes) {
  BeforeChange();
  return ReplaceThroughTemporary(path, bytes);
}

FileResult FakeFileSystem::ReplaceThroughTemporary(const std::string& path,
                                                   const std::string& bytes) {
  if (FileResult placeable = CanPlace(path); !placeable)
    return placeable;
  const std::string temporary = TemporaryPathFor(path);
  if (FileResult written = WriteBytesNow(temporary, bytes); !written)
    return written;
  // The hook runs again between writing the temporary and replacing the target, so one write calls
  // it twice and a test can act while the temporary exists.
  BeforeChange();
  files_[Key(path)] = std::move(files_[Key(temporary)]);
  files_.erase(Key(temporary));
  return FileResult::Success();
}

FileResult FakeFileSystem::WriteBytesNow(const std::string& path, const std::string& bytes) {
  if (FileResult placeable = CanPlace(path); !placeable)
    return placeable;
  files_[Key(path)] = bytes;
  return FileResult::Success();
}

FileResult FakeFileSystem::CopyReplacingAt(const std::string& from, const std::string& to) {
  const auto source = files_.find(Key(from));
  if (source == files_.end())
    return FileResult::Failure(kFileNotFound);
  // Copied before the hook runs, so a hook that changes the source does not change what is copied.
  const std::string bytes = source->second;
  BeforeChange();
  return ReplaceThroughTemporary(to, bytes);
}

FileResult FakeFileSystem::MoveReplacingAt(const std::string& from, const std::string& to) {
  BeforeChange();
  const std::string fromKey = Key(from);
  const auto source = files_.find(fromKey);
  if (source == files_.end())
    return FileResult::Failure(kFileNotFound);
  if (IsReadOnly(fromKey) || IsReadOnly(ParentFolder(fromKey)))
    return FileResult::Failure(kAccessDenied);
  // A move onto itself succeeds unchanged, after the source checks.
  if (fromKey == Key(to))
    return FileResult::Success();
  if (FileResult placeable = CanPlace(to); !placeable)
    return placeable;
  std::string bytes = std::move(source->second);
  files_.erase(source);
  files_[Key(to)] = std::move(bytes);
  return FileResult::Success();
}

std::vector<std::string> FakeFileSystem::FileNamesIn(const std::string& folder) const {
  const std::string key = Key(folder);
  std::vector<std::string> names;
  for (const auto& [path, bytes] : files_) {
    // Only files directly in the folder; folders and deeper files are left out.
    if (ParentFolder(path) == key)
      names.emplace_back(platform::FileNamePart(path));
  }
  return names;
}

}  // namespace tamsendor::fakes
