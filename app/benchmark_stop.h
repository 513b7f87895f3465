#pragma once

#include <functional>

#include "bench/benchmark_end.h"
#include "bench/run_sequencer.h"
#include "platform/dialogs.h"
#include "sysinfo/directx_facts.h"
#include "ui/form.h"

namespace tamsendor::app {

// The user's way to end a benchmark before its end: asked first, then the benchmark ends as
// stopped (the game ends, the game's files go back as at the end of a benchmark, and nothing is
// saved). The DirectX diagnosis before the first launch is part of the benchmark: it can be
// stopped too, and a close during it asks the same question.
class BenchmarkStop {
 public:
  BenchmarkStop(ui::Form& mainWindow, platform::Dialogs& dialogs,
                const bench::RunSequencer& sequencer, sysinfo::DirectXInformation& directx,
                std::function<void(bench::BenchmarkEnd)> endBenchmark)
      : mainWindow_(mainWindow),
        dialogs_(dialogs),
        sequencer_(sequencer),
        directx_(directx),
        endBenchmark_(std::move(endBenchmark)) {}

  // Asks first; No leaves the benchmark running.
  void StopButtonClick();
  // A close of the program: with a benchmark running, the same question; Yes stops it as Stop
  // does and lets the close go on, No keeps both the program and the benchmark running. At the
  // end of the session nobody is asked: the benchmark stops.
  bool MayClose();
  // Whoever runs the benchmark without the window has decided: it ends as `how` without a
  // question, when one is under way.
  void StopUnasked(bench::BenchmarkEnd how);

 private:
  // Asks, and stops on Yes; false on No.
  bool AskAndStop();
  bool Underway() const { return sequencer_.Running() || directx_.Diagnosing(); }
  // Ends the benchmark as `how`, the diagnosis first if it is still going.
  void End(bench::BenchmarkEnd how);

  ui::Form& mainWindow_;
  platform::Dialogs& dialogs_;
  const bench::RunSequencer& sequencer_;
  sysinfo::DirectXInformation& directx_;
  std::function<void(bench::BenchmarkEnd)> endBenchmark_;
};

}  // namespace tamsendor::app
