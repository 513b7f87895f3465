#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/registry.h"

namespace tamsendor::gameconfig {

// The user's files that a benchmark moves out of the way of its own, and where to. Each move is
// recorded for this user before it happens and forgotten once the file is back, so whichever
// program run comes next (after a Stop, a close, a crash or a kill) puts back exactly what this
// program moved, and never takes a file of the user's for one of ours.
//
// An entry with no aside file says that the user had no file of that name: whatever lies there
// came from the benchmark (the engine's results of our runs, a demo of ours) and goes.
class SetAsideFiles {
 public:
  // The per-user value that holds the record: one line per entry, the original's path, "|" (no
  // path holds it) and the aside file's path.
  static constexpr char kRecordName[] = "Set Aside";

  SetAsideFiles(platform::FileSystem& files, platform::Registry& registry)
      : files_(files), registry_(registry) {}

  // Where a file of the user's waits: beside it, with "_old" before its extension (autoexec.cfg
  // as autoexec_old.cfg, qordemo1.dem as qordemo1_old.dem).
  static std::string AsidePathOf(const std::string& original);

  // Moves the user's file at `original` to AsidePathOf(original) once the record says so; with
  // no file at `original`, records that what appears there is ours. Nothing is moved unless the
  // record was written, and a file already at the aside name is never replaced. Only the files a
  // benchmark puts its own in place of (autoexec.cfg, sourcebench.csv, the shipped demos' names)
  // are ever recorded.
  platform::FileResult SetAside(const std::string& original);
  // What the user is told when a SetAside(original) failed with `reason`: the benchmark does not
  // start.
  static std::string CannotSetAsideMessage(const std::string& original, const std::string& reason);
  // Removes what lies at `original` (ours), moves the user's file back from where the record
  // says it went, and forgets the entry. A failure keeps the entry for the next way out.
  platform::FileResult PutBack(const std::string& original);
  // Where the record says the user's file at `original` went: nullopt when nothing is recorded,
  // empty when the user had none.
  std::optional<std::string> AsideOf(const std::string& original) const;
  // The record's entry goes once the file is back by other means.
  bool Forget(const std::string& original);
  // Every original in the record.
  std::vector<std::string> Originals() const;

 private:
  struct Entry {
    std::string original;
    std::string aside;
  };
  std::vector<Entry> Read() const;
  bool Write(const std::vector<Entry>& entries);

  platform::FileSystem& files_;
  platform::Registry& registry_;
};

}  // namespace tamsendor::gameconfig
