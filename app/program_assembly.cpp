/*
 * Builds every subsystem of the program and hands each the operating system's services and the
 * controls it works on; Connect then routes each control event to its handler. Once directx_ has
 * its facts, it starts a benchmark through the callback it is given. start_ then uses sequencer_,
 * which reports each collected run and the end. Every way a benchmark ends goes through
 * EndBenchmark, which puts the game back and resets the window. StartUp shows the splash first;
 * only when the splash ends do the stored settings load and startedUp_ become true, and the close
 * handlers check that flag.
 */
#include "app/program_assembly.h"

#include "app/start_up_colors.h"
#include "bench/process_checks.h"
#include "core/event_trail.h"
#include "core/product_key.h"
#include "core/steam_key.h"
#include "gameconfig/user_sid.h"

namespace tamsendor::app {

// Members are built in their declaration order, not this list's order. Each subsystem here takes
// references to members declared above it (folders_, aside_, autoexec_, demos_, recovery_,
// launcher_, sequencer_), so reordering the header's fields could hand one a member not yet
// constructed.
ProgramAssembly::ProgramAssembly(ui::Application& application, MainWindowModels& window,
                                 const AppServices& services)
    : services_(services),
      c_(window),
      controls_(window.Controls()),
      lifecycle_(application, c_.MainWindow, cleanUp_),
      pages_(c_.PageControl),
      runners_(services.launcher),
      directx_(
          {services.registry, services.files, services.folders, services.directx, services.timers},
          c_.AdvCircularProgress1, runners_.dxrun, [this] { StartBenchmark(); }),
      gameSettings_(c_.ForGameSettings(), services.registry),
      aside_(services.files, services.registry),
      autoexec_(c_.ForAutoexec(), services.files, services.dialogs, services.wait, folders_,
                aside_),
      demos_(c_.ForDemos(), services.files, services.registry, services.dialogs,
             services.fileDialogs, folders_, aside_),
      recovery_(c_.NoteEdit, services.files, services.registry, services.dialogs, folders_,
                autoexec_, demos_, aside_),
      preparation_(folders_, services.files, services.dialogs, autoexec_, demos_, gameSettings_,
                   aside_, recovery_),
      launcher_(c_.ForLaunch(), folders_, runners_.cp),
      collection_(c_.ForCollection(),
                  {services.files, services.dialogs, services.fileDialogs, services.opener,
                   services.clock, services.host, services.probes},
                  folders_),
      sequencer_(
          launcher_, c_.ForProgress(), services.processes, services.placement, services.timers,
          services.taskbar,
          [this](const core::RunState& progress) {
            // The run is collected first so that ResolutionEnough counts it. When the collection
            // says this resolution has enough runs, the sequencer is told to end it after this
            // run.
            collection_.CollectResults(progress);
            if (collection_.ResolutionEnough())
              sequencer_.EndResolutionAfterThisRun();
            // Empty unless a test or another front-end set it.
            if (RunCollected)
              RunCollected(progress);
          },
          [this](bench::BenchmarkEnd how) { EndBenchmark(how); }),
      start_(
          c_.ForStart(),
          {services.files, services.processes, services.registry, services.dialogs, services.clock},
          folders_, runners_.cp2, launcher_, sequencer_,
          {[this] { return preparation_.CheckGame(); },
           [this] { return directx_.TakeCachedFacts(); }, [this] { directx_.RunDxDiag(); },
           [this]() -> std::optional<std::string> {
             // The game's files are prepared here; a failed preparation gives no demo name at all,
             // otherwise the chosen demo's name.
             if (!preparation_.PrepareGame())
               return std::nullopt;
             return demos_.DemoName();
           },
           [this] { WriteReportHeader(); },
           [this](bench::BenchmarkEnd how) { EndBenchmark(how); }}),
      store_(services.registry, services.files, c_.ForSettings()),
      writers_(services.registry, c_.ForSettings()),
      heapAdvice_(services.registry, services.dialogs, services.host,
                  StoredLists(c_.ForSettings()).Heapsize),
      games_({services.registry, services.files, services.search, services.fileDialogs,
              services.dialogs},
             c_.HL2PathEdit, folders_),
      results_({services.registry, services.files, services.fileDialogs, services.opener,
                services.dialogs, services.folders},
               c_.ResEdit, folders_),
      links_(services.files, services.dialogs, services.opener, folders_),
      stop_(c_.MainWindow, services.dialogs, sequencer_, directx_,
            [this](bench::BenchmarkEnd how) { EndBenchmark(how); }),
      splash_(application, services.timers) {
  Connect();
}

void ProgramAssembly::WriteReportHeader() {
  // Its fields come from start_, demos_, autoexec_ and directx_ together, so it is written only
  // through the hook start_ was given, once those parts hold their values.
  collection_.WriteReportHeader({.FileStamp = start_.FileStamp(),
                                 .DisplayStamp = start_.DisplayStamp(),
                                 .DemoCaption = demos_.DemoCaption(),
                                 .DetailLevelName = autoexec_.DetailLevelName(),
                                 .DirectX = directx_.Facts(),
                                 .IsoStamp = start_.IsoStamp(),
                                 .ProgramVersion = services_.program.FileVersion()});
}

void ProgramAssembly::EndBenchmark(bench::BenchmarkEnd how) {
  using bench::BenchmarkEnd;
  switch (how) {
    case BenchmarkEnd::NotStarted:
      break;  // nothing of the game's was touched, or its preparation put everything back
    case BenchmarkEnd::Finished:
      // The report is saved before anything of the game's is put back; the rest of the game's
      // clean-up waits until after the window is reset below.
      collection_.SaveReport();
      autoexec_.RestoreAutoexec();
      collection_.ShowReport();
      break;
    case BenchmarkEnd::Stopped:
    case BenchmarkEnd::SessionEnded:
      // Stopped and the session's end share one path: the running game is ended through the
      // sequencer before its files are put back.
      sequencer_.Stop();
      recovery_.PutGameBack();
      c_.StatusInfo.SetCaption("Benchmark stopped.");
      break;
    case BenchmarkEnd::LaunchFailed:
      // A failed launch has no game running to stop; only the files are put back, and the failure
      // is told after the window is reset.
      recovery_.PutGameBack();
      break;
  }
  // Whichever way it ended, only here: Run again, the progress gone.
  c_.BenchButton.SetEnabled(true);
  c_.Panel2.SetVisible(false);
  sequencer_.ProgressView().BenchmarkEnded();
  core::ProgramTrail().SetActivity("idle");
  // Told last, once the game's folder is as the user left it.
  if (how == BenchmarkEnd::Finished) {
    recovery_.CleanUpAfterBenchmark();
    collection_.TellOutcome();
  } else if (how == BenchmarkEnd::LaunchFailed) {
    // By now Connect's handler has given sequencer_.LaunchFailed the resolution that failed, so
    // the progress passed here follows that call.
    collection_.LaunchFailed(sequencer_.Progress());
  }
  // Called last, so an outside follower sees the window and the game's folder already in their end
  // state.
  if (BenchmarkEnded)
    BenchmarkEnded(how);
}

// The launcher first takes the resolutions and launch options as the controls show them now; each
// chosen resolution then gives one line, in the launcher's order.
std::vector<std::string> ProgramAssembly::LaunchLinesOfChoices() {
  launcher_.ChooseResolutions();
  launcher_.TakeLaunchChoices(start_.CurrentLaunchChoices(), demos_.ChosenDemoName());
  std::vector<std::string> lines;
  for (const core::Resolution& resolution : launcher_.ChosenResolutions())
    lines.push_back(launcher_.LaunchLineOf(resolution));
  return lines;
}

void ProgramAssembly::StartUp(std::uint32_t splashMs) {
  // Nothing else of the start-up shows, or can be touched, while the splash shows.
  splash_.ShowSplash(splashMs, [this] {
    RunStartUpSteps();
    // Set before Show so a close of the shown window gets the full clean-up; it is set even when
    // RunStartUpSteps returned early for a broken installation.
    startedUp_ = true;
    c_.MainWindow.Show();
  });
}

void ProgramAssembly::StartBenchmark() {
  start_.StartBenchmark();
}

void ProgramAssembly::RunStartUpSteps() {
  ApplyStartUpColors(controls_);
  results_.SetUpProgramFolder(services_.program);
  pages_.RzGroup3Items4Click();  // the page area hidden
  heapAdvice_.ComputeMemoryClass();
  c_.Label17.SetCaption(services_.program.FileVersion());

  auto& benchButton = c_.BenchButton;
  // A broken installation shows the message, disables Run and keeps the reason in its hint; the
  // window still opens, but no benchmark can start.
  auto refuse = [&](const char* message) {
    services_.dialogs.ShowError(message);
    benchButton.SetEnabled(false);
    benchButton.SetHint(message);
  };
  const auto& registry = services_.registry;
  // This program's own key is checked before the game's Steam key; either failure returns before
  // any stored setting is read.
  if (!core::ProductKeyExists(registry)) {
    refuse("Please reinstall the Korvalin Tamsendor!");
    return;
  }
  if (!registry.KeyExists(core::kSteamRoot, core::kSteamKey)) {
    refuse("Please install the Half-Life 2 Episode Two!");
    return;
  }
  {
    // The offered display modes are built once and used for both the stored resolutions and the
    // custom one; the scope drops the list afterwards.
    const OfferedModes offered(BuildDisplayModeList(services_.display));
    store_.ReadResolutions(offered);
    store_.ReadCustomResolution(offered);
  }
  store_.ReadFilterLevels();
  // With no stored run number the sequencer keeps the run count it already has.
  if (const std::optional<int> runCount = store_.ReadRunNumber())
    sequencer_.SetRunCount(*runCount);
  games_.FindSteamAndGame();
  store_.ReadDemo();
  results_.ReadResultPath();
  store_.ReadNoteAndEngineOptions();
  recovery_.NoteLoaded();
  // The game's running state is passed as a callback, so the process list is read only if recovery
  // asks for it while checking a leftover autoexec.
  recovery_.CheckLeftoverAutoexec([this] { return bench::IsGameRunning(services_.processes); });
  gameSettings_.UserSid = gameconfig::ReadUserSid(services_.identity);
  pages_.RzGroup3Items4Click();  // the page area hidden
}

// Every handler captures this, which is why copying the assembly is deleted: a copy would leave
// the controls calling into the original.
void ProgramAssembly::Connect() {
  c_.SpeedButton2.OnClick = [this] { lifecycle_.SpeedButton2Click(); };
  c_.SpeedButton1.OnClick = [this] { lifecycle_.SpeedButton1Click(); };
  c_.Image4.OnMouseDown = [this](ui::MouseButton button, int, int) {
    lifecycle_.Image4MouseDown(button);
  };
  c_.BenchButton.OnClick = [this] { start_.BenchButtonClick(); };
  c_.StopButton.OnClick = [this] { stop_.StopButtonClick(); };
  c_.WaitButton.OnClick = [this] { sequencer_.ProgressView().WaitButtonClick(); };
  c_.RunNumberBox.OnChange = [this] { start_.StoreRunCount(); };
  // The game's end notice reaches the sequencer with its runner and exit code; the DirectX
  // diagnostic's handler ignores both.
  runners_.cp.OnTerminate = [this](core::ProcessRunner& sender, std::uint32_t exitCode) {
    sequencer_.cpTerminate(sender, exitCode);
  };
  runners_.dxrun.OnTerminate = [this](core::ProcessRunner&, std::uint32_t) {
    directx_.dxrunTerminate();
  };
  // The sequencer learns the failed resolution first, then the benchmark ends, so EndBenchmark's
  // LaunchFailed path runs after that call.
  launcher_.OnLaunchFailed = [this](const core::Resolution& resolution) {
    sequencer_.LaunchFailed(resolution);
    EndBenchmark(bench::BenchmarkEnd::LaunchFailed);
  };
  // A close before the start-up has loaded the stored choices ends the program without the
  // clean-up, which would store the design defaults over the user's choices.
  c_.MainWindow.OnCloseQuery = [this](bool& canClose) {
    if (startedUp_)
      lifecycle_.FormCloseQuery(canClose);
  };
  c_.MainWindow.OnClose = [this] {
    // Before the start-up has run, a close only cancels the splash, so the start-up callback never
    // runs.
    if (startedUp_)
      lifecycle_.FormClose();
    else
      splash_.Cancel();
  };
  ConnectSettings();

  c_.RzGroup1.ItemAt(0).OnClick = [this] { pages_.RzGroup1Items0Click(); };
  c_.RzGroup1.ItemAt(1).OnClick = [this] { pages_.RzGroup1Items1Click(); };
  c_.RzGroup1.ItemAt(2).OnClick = [this] { pages_.RzGroup1Items2Click(); };
  c_.RzGroup1.ItemAt(3).OnClick = [this] { pages_.RzGroup1Items3Click(); };
  c_.RzGroup3.ItemAt(0).OnClick = [this] { links_.RzGroup3Items0Click(); };
  c_.RzGroup3.ItemAt(1).OnClick = [this] { links_.RzGroup3Items3Click(); };
  c_.RzGroup3.ItemAt(2).OnClick = [this] { pages_.RzGroup3Items4Click(); };
  // Each of the four Benchmark items asks the page area whether its page is the one showing; page
  // is captured by value, so each item keeps its own index, 0 to 3.
  for (int page = 0; page < 4; ++page)
    c_.RzGroup1.ItemAt(static_cast<std::size_t>(page)).ShowsNow = [this, page] {
      return pages_.Showing(page);
    };
  c_.RzShapeButton3.OnClick = [this] { links_.RzShapeButton3Click(); };
  c_.RzShapeButton4.OnClick = [this] { links_.RzShapeButton4Click(); };

  c_.demo.OnChanging = [this] { demos_.demoChanging(); };
  c_.demo.OnMouseLeave = [this] { demos_.demoMouseLeave(); };
  c_.DemoEditButton.OnClick = [this] { demos_.DemoEditButtonClick(); };
  // askFirst lets stop_ decide whether the window may close while a benchmark is under way; the
  // other lists send the exit button, the close query and the close to recovery_.
  cleanUp_.askFirst.push_back([this] { return stop_.MayClose(); });
  cleanUp_.onExitButton.push_back([this] { recovery_.ExitNow(); });
  cleanUp_.onCloseQuery.push_back([this] { recovery_.FormCloseQuery(); });
  cleanUp_.onClose.push_back([this] { recovery_.FormClose(); });
}

void ProgramAssembly::ConnectSettings() {
  // Most settings are written back through writers_ when the mouse leaves their control, some on
  // each change. HeapsizeBox's change goes to heapAdvice_ instead, while its mouse leave still
  // goes to writers_.
  c_.res.OnMouseLeave = [this] { writers_.resMouseLeave(); };
  c_.cusresbox.OnMouseLeave = [this] { writers_.cusresboxMouseLeave(); };
  c_.AFBox.OnChange = [this] { writers_.AFBoxChange(); };
  c_.AABox.OnChange = [this] { writers_.AABoxChange(); };
  c_.NoteEdit.OnChange = [this] { writers_.NoteEditChange(); };
  c_.HeapsizeBox.OnChange = [this] { heapAdvice_.HeapsizeBoxChange(); };
  c_.HeapsizeBox.OnMouseLeave = [this] { writers_.HeapsizeBoxMouseLeave(); };
  c_.RefreshBox.OnChange = [this] { writers_.RefreshBoxChange(); };
  c_.RefreshBox.OnMouseLeave = [this] { writers_.RefreshBoxMouseLeave(); };
  c_.HDRBox.OnChange = [this] { writers_.HDRBoxChange(); };
  c_.HDRBox.OnMouseLeave = [this] { writers_.HDRBoxMouseLeave(); };
  c_.MBlurBox.OnChange = [this] { writers_.MBlurBoxChange(); };
  c_.MBlurBox.OnMouseLeave = [this] { writers_.MBlurBoxMouseLeave(); };
  c_.DXLevelBox.OnChange = [this] { writers_.DXLevelBoxChange(); };
  c_.DXLevelBox.OnMouseLeave = [this] { writers_.DXLevelBoxMouseLeave(); };
  c_.FastZBox.OnMouseLeave = [this] { writers_.FastZBoxMouseLeave(); };
  c_.ColorCorrBox.OnMouseLeave = [this] { writers_.ColorCorrBoxMouseLeave(); };

  // The game folder and results folder buttons, the results edit's exit and the open-folder button
  // go to games_ and results_.
  c_.RzToolButton2.OnClick = [this] { games_.RzToolButton2Click(); };
  c_.RzToolButton5.OnClick = [this] { results_.RzToolButton5Click(); };
  c_.ResEdit.OnExit = [this] { results_.ResEditExit(); };
  c_.OpenResFolder.OnClick = [this] { results_.OpenResFolderClick(); };
}

}  // namespace tamsendor::app
