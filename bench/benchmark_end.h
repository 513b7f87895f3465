#pragma once

namespace tamsendor::bench {

// How a benchmark that Run began comes to its end. Each way ends in one place, which enables Run
// again, hides the progress panel, clears the taskbar's progress and notes the end in the trail.
enum class BenchmarkEnd {
  NotStarted,    // refused before any launch: no Steam, no resolution, or the game not prepared
  Finished,      // the last run of the last resolution has been collected
  Stopped,       // the user stopped it
  SessionEnded,  // Windows' session ends under it
  LaunchFailed,  // a launch could not start
};

}  // namespace tamsendor::bench
