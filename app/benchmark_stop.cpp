#include "app/benchmark_stop.h"

namespace tamsendor::app {

void BenchmarkStop::StopButtonClick() {
  if (Underway())
    AskAndStop();
}

bool BenchmarkStop::MayClose() {
  if (!Underway())
    return true;
  if (mainWindow_.SessionEnding()) {
    End(bench::BenchmarkEnd::SessionEnded);
    return true;
  }
  return AskAndStop();
}

void BenchmarkStop::StopUnasked(bench::BenchmarkEnd how) {
  if (Underway())
    End(how);
}

void BenchmarkStop::End(bench::BenchmarkEnd how) {
  directx_.Cancel();
  endBenchmark_(how);
}

bool BenchmarkStop::AskAndStop() {
  if (!dialogs_.ConfirmDestructive("Stop the benchmark? The runs done so far are discarded."))
    return false;
  // The benchmark may have ended while the question was up: then there is nothing to stop.
  if (Underway())
    End(bench::BenchmarkEnd::Stopped);
  return true;
}

}  // namespace tamsendor::app
