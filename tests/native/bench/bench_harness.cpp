/*
 * Builds the harness the benchmark tests share. The program member is initialised from
 * StartAtSteamFolder, so every stored value and the caller's change are in place before the form
 * is created. The constructor body then hooks the program's run-collected and benchmark-ended
 * callbacks and the fake game's launch callback, each appending to a vector the tests read
 * afterwards. Choose sets the form's resolution ticks, custom size and run count, PressRun clicks
 * Run and marks the time, and RunToEnd also drains virtual time. LaunchedSizes reads the size
 * arguments back out of the launcher's recorded command lines.
 */
#include "tests/native/bench/bench_harness.h"

namespace tamsendor::bench::testing {

BenchHarness::BenchHarness(const MachineChange& beforeStart)
    : InstalledMachine(Choices::NoneYet), program(StartAtSteamFolder(beforeStart)) {
  // atMs is the virtual time since the last PressRun, and window is where the fake placement says
  // the window is at the moment of collection.
  program.RunCollected = [this](const core::RunState& progress) {
    collected.push_back({progress.Current.Tag, progress.Current.Name, progress.RunsDone,
                         progress.FinishedCount, placement.bounds, ui.NowMs() - runPressedAtMs});
  };
  program.BenchmarkEnded = [this](BenchmarkEnd how) { ends.push_back(how); };
  // A test that assigns its own game.onLaunch replaces this hook, and the three launch-time
  // vectors then stay empty.
  game.onLaunch = [this](const platform::ProcessStart&) {
    runsLabelAtLaunch.push_back(RunsLabel.Caption());
    timeLeftAtLaunch.push_back(controls.TimeLeftLabel.Caption());
    taskbarAtLaunch.push_back(taskbar.state);
  };
}

app::TForm1& BenchHarness::StartAtSteamFolder(const MachineChange& beforeStart) {
  SetSteamPath("c:/steam");
  // The engine's options as a user who has opened their page once has them stored.
  Store("Refresh", "60");
  Store("Heapsize", "64000");
  Store("DXLevel", "0");
  Store("FastZ", "0");
  Store("ColorCorrection", "0");
  if (beforeStart)
    beforeStart(*this);
  return Start();
}

void BenchHarness::Choose(const std::vector<int>& rows, int runCount,
                          const std::string& customWidth, const std::string& customHeight) {
  for (std::size_t row = 0; row < controls.res.ItemCount(); ++row)
    controls.res.SetItemChecked(row, false);
  for (int row : rows)
    controls.res.SetItemChecked(static_cast<std::size_t>(row), true);
  // The custom box is ticked when either text is non-empty, so a width given without a height
  // still ticks it.
  controls.cusresbox.SetChecked(!customWidth.empty() || !customHeight.empty());
  controls.CusWidth.SetText(customWidth);
  controls.CusHeight.SetText(customHeight);
  // runCount counts from 1, while the combo's index counts from 0: 3 runs selects index 2.
  RunNumberBox.SetItemIndex(runCount - 1);
}

void BenchHarness::PressRun() {
  runPressedAtMs = ui.NowMs();
  BenchButton.HandleClick();
}

void BenchHarness::RunToEnd() {
  PressRun();
  ui.RunUntilIdle();
}

std::vector<std::string> BenchHarness::LaunchedSizes() const {
  std::vector<std::string> sizes;
  for (const auto& launch : launcher.starts()) {
    // Takes the text from "-width " up to, but not including, " +r_fastzreject". Launches lacking
    // either marker, such as a bare steam.exe start, are skipped.
    const auto from = launch.commandLine.find("-width ");
    const auto to = launch.commandLine.find(" +r_fastzreject");
    if (from == std::string::npos || to == std::string::npos)
      continue;
    sizes.push_back(launch.commandLine.substr(from, to - from));
  }
  return sizes;
}

}  // namespace tamsendor::bench::testing
