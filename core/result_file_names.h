#pragma once

namespace tamsendor::core {

// The engine's timedemo results, in the game's mod folder: it appends a row for every timedemo.
inline constexpr char kResultFileName[] = "sourcebench.csv";
// The copy of it a run's collection reads from and removes at once; only this program makes it,
// so one found at a start (after a kill) or by the crash layer is a leftover of ours.
inline constexpr char kResultWorkingCopyName[] = "sourcebench.txt";

}  // namespace tamsendor::core
