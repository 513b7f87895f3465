#pragma once

#include <functional>

#include "bench/benchmark_end.h"
#include "bench/run_sequencer.h"
#include "platform/dialogs.h"
#include "ui/form.h"

namespace tamsendor::app {

// The user's way to end a benchmark before its end: asked first, then the benchmark ends as
// stopped (the game ends, the game's files go back as at the end of a benchmark, and nothing is
// saved).
class BenchmarkStop {
 public:
  BenchmarkStop(ui::Form& mainWindow, platform::Dialogs& dialogs,
                const bench::RunSequencer& sequencer,
                std::function<void(bench::BenchmarkEnd)> endBenchmark)
      : mainWindow_(mainWindow),
        dialogs_(dialogs),
        sequencer_(sequencer),
        endBenchmark_(std::move(endBenchmark)) {}

  // Asks first; No leaves the benchmark running.
  void StopButtonClick();
  // A close of the program: with a benchmark running, the same question; Yes stops it as Stop
  // does and lets the close go on, No keeps both the program and the benchmark running. At the
  // end of the session nobody is asked: the benchmark stops.
  bool MayClose();

 private:
  // Asks, and stops on Yes; false on No.
  bool AskAndStop();

  ui::Form& mainWindow_;
  platform::Dialogs& dialogs_;
  const bench::RunSequencer& sequencer_;
  std::function<void(bench::BenchmarkEnd)> endBenchmark_;
};

}  // namespace tamsendor::app
