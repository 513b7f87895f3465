#include "bench/benchmark_start.h"

#include <string>

#include "bench/process_checks.h"
#include "core/choice_tables.h"
#include "core/product_key.h"
#include "core/stored_values.h"
#include "bench/time_stamps.h"

namespace tamsendor::bench {

void BenchmarkStart::BenchButtonClick() {
  // A game already running would be taken for the benchmark's own: the first run would wait for
  // it and read its result, at whatever size it runs. Nothing is touched before it is closed.
  if (IsGameRunning(s_.processes)) {
    s_.dialogs.ShowWarning("Half-Life 2 Episode Two is running. Close it, then press Run again.");
    return;
  }
  sequencer_.KeepWindowBounds();

  c_.StatusInfo.SetCaption("");
  c_.BenchButton.SetEnabled(false);
  c_.Label21.SetVisible(false);
  c_.RunsLabel.SetVisible(false);

  IsSteamRunning(s_.processes, SteamRunning_);
  if (!SteamRunning_) {
    OfferToStartSteam();
    return;
  }

  // Known at once, before the diagnosis keeps the user waiting.
  if (!steps_.CheckGame()) {
    steps_.EndBenchmark(BenchmarkEnd::NotStarted);
    return;
  }

  c_.Label20.SetFontSize(10);
  c_.Label20.SetCaption("Collecting system information, please wait...");
  c_.ProgressPanel.SetVisible(true);
  c_.MainWindow.Repaint();

  StoreRunCount();

  if (steps_.TakeCachedDirectXFacts()) {
    StartBenchmark();
    return;
  }
  c_.AdvCircularProgress1.SetVisible(true);
  c_.AdvCircularProgress1.SetEnabled(true);
  steps_.StartDirectXDiagnostic();
}

void BenchmarkStart::OfferToStartSteam() {
  c_.StatusInfo.SetCaption("Error! The Steam NOT running!");
  c_.MainWindow.Repaint();
  if (s_.dialogs.ConfirmYesNo("Error! The STEAM not running. Run now?")) {
    c_.StatusInfo.SetCaption(
        "Please wait while the Steam successfully loaded. After that click RUN again.");
    cp2_.CurrentDirectory = folders_.SteamFolder;
    cp2_.CommandLine = folders_.SteamFolder + "steam.exe";
    cp2_.Program = cp2_.CommandLine;
    try {
      cp2_.Run();
    } catch (const platform::OsError&) {
      c_.StatusInfo.SetCaption("Program error, benchmark aborted!");
    }
  } else {
    c_.StatusInfo.SetCaption("Please RUN the Steam (online or offline) before bench.");
  }
  steps_.EndBenchmark(BenchmarkEnd::NotStarted);
}

void BenchmarkStart::StoreRunCount() {
  if (!core::ProductKeyExists(s_.registry))
    return;
  const core::RunCountChoice* chosen =
      core::RowAt(core::kRunCountChoices, c_.RunNumberBox.ItemIndex());
  if (chosen == nullptr)
    return;
  core::WriteStoredValue(s_.registry, "RunNumber", std::string(chosen->StoredText));
  sequencer_.SetRunCount(chosen->Runs);
}

LaunchChoices BenchmarkStart::CurrentLaunchChoices() const {
  return {c_.FastZBox.Checked(), c_.RefreshBox.ItemIndex(), c_.HeapsizeBox.ItemIndex(),
          c_.DXLevelBox.ItemIndex()};
}

void BenchmarkStart::StartBenchmark() {
  c_.MainWindow.Repaint();
  launcher_.ChooseResolutions();
  sequencer_.BeginBenchmark(launcher_.ChosenCount());
  const core::RunState& progress = sequencer_.Progress();

  if (progress.ChosenCount < 1) {
    // The custom size ticked alone, without a size: it is the size that is missing.
    s_.dialogs.ShowWarning(launcher_.CustomSizeMissing()
                               ? "Choose a custom size with Possibilities, or untick Custom "
                                 "resolution."
                               : "Please, choose a resolution of Half-Life 2 Episode Two.");
    steps_.EndBenchmark(BenchmarkEnd::NotStarted);
    return;
  }

  c_.MainWindow.Repaint();
  FileStamp_ = MakeFileStamp(s_.clock.NowShortDateLongTime());
  DisplayStamp_ = s_.clock.NowShortDateLongTime();
  IsoStamp_ = s_.clock.NowIso8601();

  std::optional<std::string> demoName = steps_.PrepareGame();
  if (!demoName) {
    steps_.EndBenchmark(BenchmarkEnd::NotStarted);
    return;
  }

  launcher_.TakeLaunchChoices(CurrentLaunchChoices(), std::move(*demoName));
  steps_.WriteReportHeader();

  c_.Label21.SetVisible(true);
  c_.RunsLabel.SetVisible(true);
  c_.Label20.SetFontSize(12);
  c_.Label20.SetLeft(118);
  c_.Label20.SetCaption("Benchmarking in progress...");

  // The members hand over along the table to the first chosen one; the custom size comes last.
  sequencer_.LaunchFirstResolution();
}

}  // namespace tamsendor::bench
