#pragma once

#include <functional>

#include "app/app_services.h"
#include "app/benchmark_stop.h"
#include "app/close_clean_up.h"
#include "app/game_folders.h"
#include "app/heap_size_advice.h"
#include "app/help_and_links.h"
#include "app/main_controls.h"
#include "app/main_window_models.h"
#include "app/main_pages.h"
#include "app/results_folder.h"
#include "app/settings_controls.h"
#include "app/settings_store.h"
#include "app/settings_writers.h"
#include "app/splash.h"
#include "app/window_lifecycle.h"
#include "bench/benchmark_end.h"
#include "bench/benchmark_start.h"
#include "core/folders.h"
#include "core/process_runner.h"
#include "bench/resolution_launcher.h"
#include "bench/run_sequencer.h"
#include "gameconfig/autoexec_files.h"
#include "gameconfig/demo_installer.h"
#include "gameconfig/game_preparation.h"
#include "gameconfig/game_recovery.h"
#include "gameconfig/game_settings.h"
#include "gameconfig/set_aside_files.h"
#include "report/result_collection.h"
#include "sysinfo/directx_facts.h"
#include "ui/application.h"

namespace tamsendor::app {

// The program's parts and the steps between them, without a window: given the operating
// system's services and the main window's controls (as models), it owns every subsystem for the
// whole program run and wires each control's event to the handler of the same name. A benchmark
// goes from Run (StartBenchmark) through the report's header (WriteReportHeader) to its end
// here. The main window builds one and adds only its windows; the tests build the same one.
class ProgramAssembly {
 public:
  ProgramAssembly(ui::Application& application, MainWindowModels& window,
                  const AppServices& services);
  ProgramAssembly(const ProgramAssembly&) = delete;
  ProgramAssembly& operator=(const ProgramAssembly&) = delete;

  // The start-up: the splash for splashMs, then the rest of the start-up and the window.
  void StartUp(std::uint32_t splashMs);
  // After the DirectX facts are known: the game is prepared and the first resolution launched.
  void StartBenchmark();
  // The report starts with what the benchmark's start, the game's preparation and the DirectX
  // diagnostic know of it.
  void WriteReportHeader();
  // Every way a benchmark ends comes here: what that way does (the report saved and shown, the
  // game ended, the game's files put back), then the one place that shows the end.
  void EndBenchmark(bench::BenchmarkEnd how);
  // A benchmark under way ends as `how` (stopped, or the session's end) without asking anyone.
  void StopBenchmark(bench::BenchmarkEnd how) { stop_.StopUnasked(how); }
  // From the next benchmark on, each resolution runs at least three times and then until the
  // mean's 95 % interval is within `percent` % of the mean, `maxRuns` times at most.
  void RepeatUntilStable(double percent, int maxRuns) {
    collection_.RepeatUntilStable(percent);
    sequencer_.RunAtMost(maxRuns);
  }
  // This program run's report goes to `folder`; the stored choice stays.
  void UseResultsFolder(const std::string& folder) { results_.UseFolder(folder); }
  // The command lines the game would be launched with for the choices made now, in the order
  // they would run; nothing is changed or started.
  std::vector<std::string> LaunchLinesOfChoices();

  // Who follows a benchmark beyond the window (the tests; a front-end without the window): each
  // run once it is collected, and the benchmark's end once it shows.
  std::function<void(const core::RunState&)> RunCollected;
  std::function<void(bench::BenchmarkEnd)> BenchmarkEnded;

  CloseCleanUp& CleanUp() { return cleanUp_; }
  // After a crash, on the crash layer's thread: the game's files as before the benchmark.
  bool PutGameBackAfterCrash() { return recovery_.PutGameBackAfterCrash(); }
  const core::RunState& Progress() const { return sequencer_.Progress(); }
  const bench::BenchmarkStart& BenchStart() const { return start_; }
  const bench::RunSequencer& Sequencer() const { return sequencer_; }
  const bench::ResolutionLauncher& Launcher() const { return launcher_; }
  // The programs this one starts and watches; their end notices come through them.
  core::ProcessRunners& Runners() { return runners_; }
  const platform::DirectXFacts& DirectXFacts() const { return directx_.Facts(); }
  const core::Folders& Folders() const { return folders_; }
  const report::ResultCollection& Collection() const { return collection_; }
  const Splash& StartUpSplash() const { return splash_; }
  // The start-up has run to its end (or to a broken installation's stop) and the window shows.
  bool StartedUp() const { return startedUp_; }

 private:
  // A broken installation stops the steps early; the window still opens.
  void RunStartUpSteps();
  void Connect();
  void ConnectSettings();

  AppServices services_;
  bool startedUp_ = false;
  MainControls& c_;
  ui::ControlSet& controls_;
  CloseCleanUp cleanUp_;
  WindowLifecycle lifecycle_;
  MainPages pages_;

  core::Folders folders_;
  core::ProcessRunners runners_;
  sysinfo::DirectXInformation directx_;
  gameconfig::GameRegistrySettings gameSettings_;
  gameconfig::SetAsideFiles aside_;
  gameconfig::AutoexecFiles autoexec_;
  gameconfig::DemoInstaller demos_;
  gameconfig::GameRecovery recovery_;
  gameconfig::GamePreparation preparation_;
  bench::ResolutionLauncher launcher_;
  report::ResultCollection collection_;
  bench::RunSequencer sequencer_;
  bench::BenchmarkStart start_;
  SettingsStore store_;
  SettingsWriters writers_;
  HeapSizeAdvice heapAdvice_;
  GameFolders games_;
  ResultsFolderChoice results_;
  HelpAndLinks links_;
  BenchmarkStop stop_;
  // Last, so it goes first: a program that ends during the splash never runs the rest of its
  // start-up.
  Splash splash_;
};

}  // namespace tamsendor::app
