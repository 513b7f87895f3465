#include "app/benchmark_stop.h"

namespace tamsendor::app {

void BenchmarkStop::StopButtonClick() {
  if (sequencer_.Running())
    AskAndStop();
}

bool BenchmarkStop::MayClose() {
  if (!sequencer_.Running())
    return true;
  if (mainWindow_.SessionEnding()) {
    endBenchmark_(bench::BenchmarkEnd::SessionEnded);
    return true;
  }
  return AskAndStop();
}

bool BenchmarkStop::AskAndStop() {
  if (!dialogs_.ConfirmDestructive("Stop the benchmark? The runs done so far are discarded."))
    return false;
  // The benchmark may have ended while the question was up: then there is nothing to stop.
  if (sequencer_.Running())
    endBenchmark_(bench::BenchmarkEnd::Stopped);
  return true;
}

}  // namespace tamsendor::app
