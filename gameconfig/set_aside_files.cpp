/*
 * Keeps a per-user registry record of the user's files moved aside, as lines of "original|aside"
 * ended by "\n", and does the moves it records. SetAside writes the entry before moving and
 * forgets it again when the move fails; PutBack clears the original's place, moves the aside file
 * back, and forgets the entry last. Every lookup reads the whole record afresh through Read, which
 * drops entries that are not full paths, do not name a benchmark's file, or whose aside path
 * differs from AsidePathOf; changes rewrite the whole record through Write.
 */
#include "gameconfig/set_aside_files.h"

#include <algorithm>

#include "core/stored_values.h"
#include "platform/path_text.h"

namespace tamsendor::gameconfig {

namespace {

constexpr char kBetween = '|';
constexpr char kAfterEntry = '\n';

// Paths that PathKey maps to one key count as the same entry.
bool SamePath(const std::string& a, const std::string& b) {
  return platform::PathKey(a) == platform::PathKey(b);
}

// The names a benchmark writes a file of its own under. A record entry naming anything else was
// not written by this program, and what it names is neither removed nor moved.
bool IsNameABenchmarkUses(std::string_view fileName) {
  for (const std::string_view name :
       {"autoexec.cfg", "sourcebench.csv", "qordemo1.dem", "qordemo2.dem"}) {
    if (platform::EqualsIgnoringCase(fileName, name))
      return true;
  }
  return false;
}

}  // namespace

std::vector<SetAsideFiles::Entry> SetAsideFiles::Read() const {
  std::vector<Entry> entries;
  const std::string text = core::ReadStoredValue(registry_, kRecordName);
  std::size_t start = 0;
  // A last line without "\n" still counts: end falls back to the text's size, and start = end + 1
  // then passes the size and ends the loop.
  while (start < text.size()) {
    std::size_t end = text.find(kAfterEntry, start);
    if (end == std::string::npos)
      end = text.size();
    const std::string line = text.substr(start, end - start);
    // Only full paths: a line that is not one of ours names nothing to move.
    if (const std::size_t between = line.find(kBetween); between != std::string::npos) {
      Entry entry{line.substr(0, between), line.substr(between + 1)};
      // A record naming any aside file other than AsidePathOf(original) is dropped, so PutBack
      // never moves that other file onto the original.
      if (platform::IsFullPath(entry.original) &&
          IsNameABenchmarkUses(platform::FileNamePart(entry.original)) &&
          (entry.aside.empty() || SamePath(entry.aside, AsidePathOf(entry.original))))
        entries.push_back(std::move(entry));
    }
    start = end + 1;
  }
  return entries;
}

bool SetAsideFiles::Write(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& entry : entries)
    text += entry.original + kBetween + entry.aside + kAfterEntry;
  return core::WriteStoredValue(registry_, kRecordName, text);
}

std::optional<std::string> SetAsideFiles::AsideOf(const std::string& original) const {
  for (const Entry& entry : Read()) {
    if (SamePath(entry.original, original))
      return entry.aside;
  }
  return std::nullopt;
}

std::vector<std::string> SetAsideFiles::Originals() const {
  std::vector<std::string> originals;
  for (Entry& entry : Read())
    originals.push_back(std::move(entry.original));
  return originals;
}

bool SetAsideFiles::Forget(const std::string& original) {
  std::vector<Entry> entries = Read();
  const auto forgotten = std::erase_if(
      entries, [&](const Entry& entry) { return SamePath(entry.original, original); });
  // Nothing to remove counts as success without a rewrite; otherwise the result is Write's.
  return forgotten == 0 || Write(entries);
}

std::string SetAsideFiles::AsidePathOf(const std::string& original) {
  // nameStart keeps a dot in a folder name from being taken for the extension: C:\a.b\autoexec
  // gives C:\a.b\autoexec_old.
  const std::size_t nameStart = original.size() - platform::FileNamePart(original).size();
  std::size_t dot = original.rfind('.');
  if (dot == std::string::npos || dot < nameStart)
    dot = original.size();
  return original.substr(0, dot) + "_old" + original.substr(dot);
}

std::string SetAsideFiles::CannotSetAsideMessage(const std::string& original,
                                                 const std::string& reason) {
  std::string message = "The benchmark cannot start: your " +
                        std::string(platform::FileNamePart(original)) +
                        " cannot be set aside.\n\n" + original;
  if (!reason.empty())
    message += "\n" + reason;
  return message;
}

platform::FileResult SetAsideFiles::SetAside(const std::string& original) {
  if (!platform::IsFullPath(original) || !IsNameABenchmarkUses(platform::FileNamePart(original)))
    return platform::FileResult::Failure(original + " is not a file a benchmark sets aside.");
  const std::string aside = AsidePathOf(original);
  const bool usersFile = files_.FileExists(original);
  // Refused rather than overwriting a file that already waits at the aside name.
  if (usersFile && files_.FileExists(aside))
    return platform::FileResult::Failure(aside + " is in the way.");
  std::vector<Entry> entries = Read();
  // An earlier entry for the same original is replaced, so the record holds at most one entry per
  // original.
  std::erase_if(entries, [&](const Entry& entry) { return SamePath(entry.original, original); });
  // An empty aside records that the user had no file here: PutBack then removes whatever lies at
  // the original.
  entries.push_back({original, usersFile ? aside : std::string()});
  if (!Write(entries))
    return platform::FileResult::Failure("The program's record of your files cannot be written.");
  if (!usersFile)
    return platform::FileResult::Success();
  platform::FileResult moved = files_.MoveReplacing(original, aside);
  // A failed move forgets the entry, so the record does not say a file went aside that stayed.
  if (!moved)
    Forget(original);
  return moved;
}

platform::FileResult SetAsideFiles::PutBack(const std::string& original) {
  const std::optional<std::string> aside = AsideOf(original);
  // No entry: nothing was set aside here, so there is nothing to undo.
  if (!aside)
    return platform::FileResult::Success();
  // With the aside file gone the user's file is where it was: never moved (the record is written
  // first) or already back (the record is forgotten last).
  const bool usersFileAside = !aside->empty() && files_.FileExists(*aside);
  // With an empty aside, what lies at the original is ours and goes; with the aside file present,
  // ours goes so the user's can move back.
  if (aside->empty() || usersFileAside) {
    if (files_.FileExists(original)) {
      if (platform::FileResult removed = files_.RemoveFile(original); !removed)
        return removed;
    }
  }
  if (usersFileAside) {
    if (platform::FileResult moved = files_.MoveReplacing(*aside, original); !moved)
      return moved;
  }
  // Forgotten only after the move, so a failure above returns early and keeps the entry for the
  // next try.
  Forget(original);
  return platform::FileResult::Success();
}

}  // namespace tamsendor::gameconfig
