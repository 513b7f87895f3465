#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/app_services.h"
#include "app/main_window_models.h"
#include "app/program_assembly.h"
#include "bench/benchmark_end.h"
#include "core/run_state.h"
#include "ui/application.h"
#include "unattended/choices_for_this_run.h"
#include "unattended/same_as.h"
#include "unattended/unattended_options.h"
#include "unattended/windowless_services.h"

namespace tamsendor::unattended {

// How a benchmark without the window ended, as its exit code.
enum ExitCode : int {
  kEveryResolutionScored = 0,
  kRunFailed = 1,  // a run or a resolution gave no result, the report was not saved, or a Stop
  kRefused = 2,    // a usage error, or a set-up the program refused before changing anything
  kAlreadyRunning = 3,
};

// The operating system's parts a benchmark without the window works with: the window's services
// without those that need a window or a person there.
struct ConsoleServices {
  platform::Timers& timers;
  platform::Registry& registry;
  platform::FileSystem& files;
  platform::ProcessLauncher& launcher;
  platform::ProcessTable& processes;
  platform::LocaleClock& clock;
  platform::DisplayModes& display;
  const platform::HostFacts& host;
  platform::AdapterProbes& probes;
  platform::ProgramImage& program;
  platform::FileSearch& search;
  platform::ShortWait& wait;
  const platform::UserIdentity& identity;
  const platform::SystemFolders& folders;
  platform::DirectXProvider& directx;
};

// A whole benchmark without the window: the program's own parts, assembled on the main window's
// controls as models, started up as the program starts, given the choices of the command line
// (or of a results file) instead of the user's clicks, and run from the Run button. Each run is
// written as a line to `out` as it is collected; what the program would show in a message box
// goes to `err`, and nobody is there to answer a question, a file dialog or to see a window or a
// page opened (see windowless_services.h). The user's stored choices are never changed: the
// choices of this run are kept in memory (see choices_for_this_run.h).
class UnattendedRun {
 public:
  UnattendedRun(ui::Application& application, const ConsoleServices& services,
                UnattendedOptions options, std::optional<SameAsBenchmark> sameAs, LineSink out,
                LineSink err);
  UnattendedRun(const UnattendedRun&) = delete;
  UnattendedRun& operator=(const UnattendedRun&) = delete;

  // Starts up, gives the choices and presses Run (a dry run writes the launch lines instead).
  // Ended is called once, later, when everything of the game's is back in place.
  void Start();
  // Ctrl+C, the console closed or the session ending: the benchmark under way ends as `how`
  // without a question, the game is put back and no report is saved.
  void Stop(bench::BenchmarkEnd how);

  std::function<void(int exitCode)> Ended;

  // After a crash, on the crash layer's thread: the game's files as before the benchmark.
  bool PutGameBackAfterCrash() { return assembly_.PutGameBackAfterCrash(); }

  const app::ProgramAssembly& Assembly() const { return assembly_; }

 private:
  // The choices, on the controls; false when the set-up is refused (told on `err`).
  bool GiveChoices();
  bool GiveResolutions(const BenchmarkChoices& choices);
  bool GiveDemo(const BenchmarkChoices& choices);
  void RunCollected(const core::RunState& progress);
  void BenchmarkEnded(bench::BenchmarkEnd how);
  // Ends as the program's close does (the game's files put back), then tells Ended.
  void Finish(int exitCode);

  // The window's services: those of `services`, and for the rest the members below.
  app::AppServices WithoutWindow(const ConsoleServices& services);

  LineSink out_;
  LineSink err_;
  ChoicesForThisRun registry_;
  ConsoleDialogs dialogs_;
  NoWindowPlacement placement_;
  ReportNotOpened opener_;
  NoFileDialogs fileDialogs_;
  NoTaskbarProgress taskbar_;
  app::AppServices services_;
  UnattendedOptions options_;
  std::optional<SameAsBenchmark> sameAs_;
  app::MainWindowModels window_;
  app::ProgramAssembly assembly_;
  bool finishing_ = false;
};

}  // namespace tamsendor::unattended
