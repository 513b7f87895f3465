/*
 * Implements the platform file operations on the wide Win32 API, widening every narrow path and
 * turning failures into a FileResult that carries the system's text for the last error. Writes and
 * copies follow one path: the destination's parent folders are made, then a per-destination
 * temporary file beside it is cleared, filled, and renamed over the destination by
 * CommitTemporary, which removes the temporary if the rename fails. Moves try a plain rename
 * first, and only when the volumes differ do they take that copy path and then delete the source.
 * Reads and comparisons open files with full sharing and pull 64 KiB blocks through ReadChunk.
 */
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/path_text.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

using platform::FileResult;

namespace {

// Must run straight after the failing call, because any later system call may overwrite the
// thread's last error.
FileResult LastError() {
  return FileResult::Failure(SystemErrorText(GetLastError()));
}

DWORD Attributes(const std::string& path) {
  return GetFileAttributesW(Widen(path).c_str());
}

// The temporary file beside the destination, so the final rename stays on one volume and is
// atomic. One name per destination: a stale one from a write that was cut short is removed
// first instead of being left for good.
std::wstring TemporaryBeside(const std::string& destination) {
  std::wstring temporary = Widen(platform::FileSystem::TemporaryPathFor(destination));
  const DWORD attributes = GetFileAttributesW(temporary.c_str());
  // DeleteFileW fails on a read-only file, so a read-only stale temporary has its flag cleared
  // first.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW(temporary.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  // The result is not checked; a temporary that survives makes the caller's CREATE_NEW or
  // COPY_FILE_FAIL_IF_EXISTS step fail instead.
  DeleteFileW(temporary.c_str());
  return temporary;
}

FileResult MakeParentOf(platform::FileSystem& files, const std::string& path) {
  const std::string parent = platform::ParentFolder(path);
  if (parent.empty())
    return FileResult::Success();
  return files.MakeDirectories(parent);
}

// Moves the finished temporary file over the destination; removes it if that fails.
FileResult CommitTemporary(const std::wstring& temporary, const std::string& destination) {
  if (MoveFileExW(temporary.c_str(), Widen(destination).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return FileResult::Success();
  // Taken before DeleteFileW, which would replace the last error.
  FileResult failed = LastError();
  DeleteFileW(temporary.c_str());
  return failed;
}

}  // namespace

bool Win32FileSystem::FileExistsAt(const std::string& path) const {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::DirectoryExistsAt(const std::string& path) const {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileResult Win32FileSystem::MakeDirectoriesAt(const std::string& path) {
  // "C:\a\b\" is the folder "C:\a\b": cut there, its parent would be itself and the missing
  // parents would never be made.
  const bool driveRoot = path.size() == 3 && path[1] == ':';
  // Example: "C:\a\b\" recurses as "C:\a\b", while "C:\" is kept whole.
  if (path.size() > 1 && (path.back() == '\\' || path.back() == '/') && !driveRoot)
    return MakeDirectoriesAt(path.substr(0, path.size() - 1));
  if (DirectoryExistsAt(path))
    return FileResult::Success();
  const std::string parent = platform::ParentFolder(path);
  // The recursion makes the outer folders first and stops where a root's parent has the same key
  // as the root.
  if (!parent.empty() && platform::PathKey(parent) != platform::PathKey(path)) {
    if (FileResult made = MakeDirectoriesAt(parent); !made)
      return made;
  }
  // A failed create still succeeds when the folder now exists, for instance because another
  // process made it in between.
  if (CreateDirectoryW(Widen(path).c_str(), nullptr) || DirectoryExistsAt(path))
    return FileResult::Success();
  return LastError();
}

FileResult Win32FileSystem::RemoveFileAt(const std::string& path) {
  if (DeleteFileW(Widen(path).c_str()))
    return FileResult::Success();
  return LastError();
}

namespace {

// Share everything: the game or an editor may hold the file open.
Handle OpenForReading(const std::string& path) {
  return Handle(CreateFileW(Widen(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Fills `chunk` as far as the file goes; false when reading fails.
bool ReadChunk(const Handle& file, char* chunk, DWORD size, DWORD& read) {
  read = 0;
  // ReadFile may return fewer bytes than asked, so it is repeated. Success with zero bytes means
  // the end of the file, which is the only case that leaves read below size.
  while (read < size) {
    DWORD got = 0;
    if (!ReadFile(file.get(), chunk + read, size - read, &got, nullptr))
      return false;
    if (got == 0)
      break;
    read += got;
  }
  return true;
}

constexpr DWORD kChunk = 64 * 1024;

}  // namespace

platform::FileSystem::LimitedRead Win32FileSystem::ReadBytesAt(const std::string& path,
                                                               std::size_t limit) const {
  // A failure to open or read yields the empty result. That differs from an empty file, which
  // returns an empty string.
  const Handle file = OpenForReading(path);
  if (!file.valid())
    return {};
  std::string bytes;
  std::vector<char> chunk(kChunk);
  for (;;) {
    DWORD read = 0;
    if (!ReadChunk(file, chunk.data(), kChunk, read))
      return {};
    // Zero bytes mean the end of the file. Otherwise the block must fit what the limit still
    // allows: with limit 100 and 80 bytes kept, 20 remain, so a 30-byte block reports the limit
    // passed. std::min keeps the subtraction from wrapping.
    if (read == 0)
      return {std::move(bytes), false};
    // Stopped as soon as the limit is passed, whatever the file's size says (it may grow).
    if (read > limit - std::min(limit, bytes.size()))
      return {std::nullopt, true};
    bytes.append(chunk.data(), read);
  }
}

// Returns nullopt when either file cannot be opened, sized or read. Different sizes give false
// before any byte is read.
std::optional<bool> Win32FileSystem::SameBytesAt(const std::string& a, const std::string& b) const {
  const Handle first = OpenForReading(a);
  const Handle second = OpenForReading(b);
  LARGE_INTEGER firstSize{};
  LARGE_INTEGER secondSize{};
  if (!first.valid() || !second.valid() || !GetFileSizeEx(first.get(), &firstSize) ||
      !GetFileSizeEx(second.get(), &secondSize))
    return std::nullopt;
  if (firstSize.QuadPart != secondSize.QuadPart)
    return false;
  std::vector<char> one(kChunk);
  std::vector<char> other(kChunk);
  for (;;) {
    DWORD readOne = 0;
    DWORD readOther = 0;
    if (!ReadChunk(first, one.data(), kChunk, readOne) ||
        !ReadChunk(second, other.data(), kChunk, readOther))
      return std::nullopt;
    // Only the bytes both blocks hold are compared. Equal counts of zero mean both files ended on
    // the same block, so they match.
    if (readOne != readOther || std::memcmp(one.data(), other.data(), readOne) != 0)
      return false;
    if (readOne == 0)
      return true;
  }
}

FileResult Win32FileSystem::WriteBytesAt(const std::string& path, const std::string& bytes) {
  // The parents come first because the temporary goes into the destination's folder.
  if (FileResult made = MakeParentOf(*this, path); !made)
    return made;
  const std::wstring temporary = TemporaryBeside(path);
  // CREATE_NEW with no sharing: the name was just cleared, and no one else can open the
  // half-written file.
  Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid())
    return LastError();
  std::size_t written = 0;
  while (written < bytes.size()) {
    // At most 1 MiB per call, since WriteFile takes a DWORD count; a 5 GiB string takes 5120
    // calls.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 20));
    DWORD done = 0;
    // A write that reports zero bytes also counts as a failure, so the loop cannot spin forever.
    if (!WriteFile(file.get(), bytes.data() + written, chunk, &done, nullptr) || done == 0) {
      FileResult failed = LastError();
      file.reset();
      DeleteFileW(temporary.c_str());
      return failed;
    }
    written += done;
  }
  // The handle is closed before the rename, since a file held open without sharing could not be
  // moved.
  FlushFileBuffers(file.get());
  file.reset();
  return CommitTemporary(temporary, path);
}

FileResult Win32FileSystem::CopyReplacingAt(const std::string& from, const std::string& to) {
  // A missing source, or a directory, is reported as ERROR_FILE_NOT_FOUND through the same text
  // path as any system failure.
  if (!FileExistsAt(from)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return LastError();
  }
  if (FileResult made = MakeParentOf(*this, to); !made)
    return made;
  const std::wstring temporary = TemporaryBeside(to);
  // The temporary was just cleared, so a leftover that could not be removed makes the copy fail
  // here.
  if (!CopyFileExW(Widen(from).c_str(), temporary.c_str(), nullptr, nullptr, nullptr,
                   COPY_FILE_FAIL_IF_EXISTS)) {
    FileResult failed = LastError();
    DeleteFileW(temporary.c_str());
    return failed;
  }
  // A copied read-only source would make the copy impossible to replace later.
  const DWORD attributes = GetFileAttributesW(temporary.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW(temporary.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  return CommitTemporary(temporary, to);
}

FileResult Win32FileSystem::MoveReplacingAt(const std::string& from, const std::string& to) {
  if (!FileExistsAt(from)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return LastError();
  }
  if (FileResult made = MakeParentOf(*this, to); !made)
    return made;
  if (MoveFileExW(Widen(from).c_str(), Widen(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return FileResult::Success();
  // Only a volume change falls back to copying; any other failure is returned as it is.
  if (GetLastError() != ERROR_NOT_SAME_DEVICE)
    return LastError();
  // Another volume: copy (atomically replacing the destination), then remove the source. If the
  // source cannot be removed both copies remain, and the caller is told.
  if (FileResult copied = CopyReplacingAt(from, to); !copied)
    return copied;
  return RemoveFileAt(from);
}

std::vector<std::string> Win32FileSystem::FileNamesIn(const std::string& folder) const {
  // Example: "C:\saves" becomes "C:\saves\*", and an empty folder gives "*", the current folder.
  std::wstring pattern = Widen(folder);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/')
    pattern += L'\\';
  pattern += L'*';
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const FindHandle search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0));
  if (!search.valid())
    return names;
  do {
    // Directories, including "." and "..", are skipped, and names come back without their folder.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      names.push_back(Narrow(found.cFileName));
  } while (FindNextFileW(search.get(), &found));
  return names;
}

}  // namespace tamsendor::win32
