#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "bench/benchmark_end.h"
#include "core/run_state.h"
#include "tests/native/app/installed_machine.h"

namespace tamsendor::bench::testing {

// What the collection had seen when a run was collected.
struct Collected {
  std::string tag;
  std::string name;
  int runsDone;
  int finishedCount;
  platform::WindowBounds window;
  std::uint64_t atMs;  // since Run was last pressed
};

// The program as installed on a machine of fakes (Steam at c:/steam, the engine's options stored
// as 60 Hz, 64 MB, DirectX 9.0, fast Z and colour correction off, no resolution or run number yet),
// started, with a simulated Steam client and game: each launch's steam.exe ends after 2 s, the
// game it starts appears after 1 s, runs for `game.gameMs` and leaves a result file. A benchmark
// goes through the program's own parts and wiring; the harness only watches it.
class BenchHarness : public tamsendor::testing::InstalledMachine {
 public:
  // `beforeStart` changes the machine before the program starts.
  using MachineChange = std::function<void(tamsendor::testing::InstalledMachine&)>;
  explicit BenchHarness(const MachineChange& beforeStart = {});

  // Ticks only these rows and, when a text is given, the custom size with its texts; picks the
  // run number; Steam runs.
  void Choose(const std::vector<int>& rows, int runCount, const std::string& customWidth = "",
              const std::string& customHeight = "");
  // Presses Run, as the user does.
  void PressRun();
  // Presses Run and lets virtual time run until nothing is pending.
  void RunToEnd();

  // The "-width W -height H" part of each launch, in order.
  std::vector<std::string> LaunchedSizes() const;

  fakes::VirtualUiThread& ui = services.ui;
  fakes::FakeProcessLauncher& launcher = services.launcher;
  fakes::FakeProcessTable& processes = services.processes;
  fakes::FakeRegistry& registry = services.registry;
  fakes::FakeFileSystem& files = services.files;
  fakes::FakeDialogs& dialogs = services.dialogs;
  fakes::FakeWindowPlacement& placement = services.placement;
  fakes::FakeLocaleClock& clock = services.clock;
  fakes::FakeTaskbarProgress& taskbar = services.taskbar;

  app::TForm1& program;
  app::MainWindowModels& controls = program;
  ui::PictureButton& BenchButton = controls.BenchButton;
  ui::Panel& Panel2 = controls.Panel2;
  ui::Label& StatusInfo = controls.StatusInfo;
  ui::Label& Label20 = controls.Label20;
  ui::Label& Label21 = controls.Label21;
  ui::Label& RunsLabel = controls.RunsLabel;
  ui::ComboBox& RunNumberBox = controls.RunNumberBox;
  const core::Folders& folders = program.Folders();
  const BenchmarkStart& start = program.BenchStart();
  const RunSequencer& sequencer = program.Sequencer();

  std::vector<Collected> collected;
  std::vector<BenchmarkEnd> ends;
  std::vector<std::string> runsLabelAtLaunch;
  // The estimate and the taskbar button as each game starts.
  std::vector<std::string> timeLeftAtLaunch;
  std::vector<std::string> taskbarAtLaunch;

 private:
  std::uint64_t runPressedAtMs = 0;
  app::TForm1& StartAtSteamFolder(const MachineChange& beforeStart);
};

}  // namespace tamsendor::bench::testing
