#include "bench/run_sequencer.h"

#include <string>

#include "bench/process_checks.h"
#include "core/event_trail.h"

namespace tamsendor::bench {

RunSequencer::~RunSequencer() {
  if (pending_)
    timers_.Cancel(*pending_);
  StopWatching();
}

void RunSequencer::Wait(std::uint32_t milliseconds, void (RunSequencer::*next)()) {
  pending_ = timers_.After(milliseconds, [this, next] {
    pending_.reset();
    (this->*next)();
  });
}

void RunSequencer::WatchForGame() {
  watch_ = timers_.After(kWatchMs, [this] {
    watch_.reset();
    if (IsGameRunning(processes_))
      state_.GameSeen = true;  // seen once is enough
    else
      WatchForGame();
  });
}

void RunSequencer::StopWatching() {
  if (watch_)
    timers_.Cancel(*watch_);
  watch_.reset();
}

void RunSequencer::BeginBenchmark(int chosenCount) {
  state_.ChosenCount = chosenCount;
  state_.FinishedCount = 0;
  state_.RunsDone = 0;
  if (atMostRuns_ > 0)
    state_.RunCount = atMostRuns_;
  if (state_.RunCount < 1)
    state_.RunCount = 1;
  resolutionEnough_ = false;
  progressView_.BenchmarkBegun();
  core::ProgramTrail().SetActivity("starting a benchmark");
  core::ProgramTrail().Add("benchmark: " + std::to_string(chosenCount) + " resolution(s), " +
                           std::to_string(state_.RunCount) + " run(s) each");
}

void RunSequencer::LaunchFirstResolution() {
  running_ = true;
  Launch(0);
}

void RunSequencer::Launch(int member) {
  core::ProgramTrail().SetActivity("resolution " + std::to_string(state_.FinishedCount + 1) +
                                   " of " + std::to_string(state_.ChosenCount) + ", run " +
                                   std::to_string(state_.RunsDone + 1) + " of " +
                                   std::to_string(state_.RunCount));
  state_.GameSeen = false;
  // Shown first: a launch that cannot start ends the benchmark before the call returns.
  progressView_.RunLaunched(state_);
  const core::Resolution* launched = launcher_.LaunchResolution(member);
  if (!running_)
    return;  // the launch failed, and the benchmark ended with it
  WatchForGame();
  state_.Current = launched != nullptr ? *launched : core::Resolution{};
  core::ProgramTrail().Add("launched: " + launcher_.LaunchLine());
}

void RunSequencer::Collect() {
  core::ProgramTrail().SetActivity("collecting results");
  progressView_.RunEnded();
  placement_.SetBounds(savedBounds_);
  CollectResults_(state_);
}

void RunSequencer::Ended() {
  if (pending_)
    timers_.Cancel(*pending_);
  pending_.reset();
  StopWatching();
  running_ = false;
}

void RunSequencer::cpTerminate(core::ProcessRunner&, std::uint32_t) {
  // A Steam that ends after a stop starts no wait of a benchmark that is over.
  if (!running_)
    return;
  // Steam's own process may end long before the game has even started; the watch since the
  // launch goes on meanwhile.
  Wait(kSettleMs, &RunSequencer::Poll);
}

void RunSequencer::Stop() {
  Ended();
  const int ended = EndGame(processes_);
  core::ProgramTrail().Add("benchmark stopped; games ended: " + std::to_string(ended));
}

void RunSequencer::LaunchFailed(const core::Resolution& resolution) {
  state_.Current = resolution;
  state_.GameSeen = false;
  Ended();
  core::ProgramTrail().Add("the launch could not start: " + launcher_.LaunchLine());
}

void RunSequencer::WaitForGameExit() {
  GameRunning_ = IsGameRunning(processes_);
}

void RunSequencer::Poll() {
  WaitForGameExit();
  progressView_.Refresh(state_);
  if (GameRunning_) {
    state_.GameSeen = true;
    Wait(kPollMs, &RunSequencer::Poll);
  } else {
    StopWatching();
    core::ProgramTrail().Add("the game ended");
    Wait(kAfterExitMs, &RunSequencer::AfterGameExit);
  }
}

void RunSequencer::AfterGameExit() {
  const int member = ResolutionLauncher::MemberOfTag(state_.Current.Tag);
  if (member < 0) {
    // Not a resolution of ours: nothing further runs.
    Ended();
    EndBenchmark_(BenchmarkEnd::Finished);
    return;
  }

  ++state_.FinishedCount;
  ++state_.RunsDone;

  // "Runs remain" is asked as "fewer than", not "not equal": a run count lowered below the runs
  // already done must end the resolution, not make it run forever.
  if (state_.RunsDone < state_.RunCount) {
    // More runs at this resolution, unless its collection found them enough.
    --state_.FinishedCount;
    Collect();
    if (!resolutionEnough_) {
      Launch(member);
      return;
    }
    ++state_.FinishedCount;
    NextResolutionOrEnd(member, true);
    return;
  }
  NextResolutionOrEnd(member, false);
}

void RunSequencer::NextResolutionOrEnd(int member, bool collected) {
  resolutionEnough_ = false;
  if (member != ResolutionLauncher::kCustomMember && state_.FinishedCount != state_.ChosenCount) {
    // On to the next chosen resolution; the members hand over to the first ticked one.
    if (!collected)
      Collect();
    state_.RunsDone = 0;
    Launch(member + 1);
  } else {
    // The last run of the last resolution: a close during the end's messages has no benchmark
    // left to stop.
    Ended();
    if (!collected)
      Collect();
    EndBenchmark_(BenchmarkEnd::Finished);
  }
}

}  // namespace tamsendor::bench
