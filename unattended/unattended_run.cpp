/*
 * Drives one benchmark without a window. The constructor routes the assembly's RunCollected and
 * BenchmarkEnded callbacks back to this object. Start starts the program up, puts the command
 * line's or a results file's choices on the window models and clicks Run. Each collected run
 * becomes a line on `out`, followed by a stability line once a resolution repeated until stable is
 * done. Every way out goes through Finish, whose `finishing_` flag makes sure Ended is told only
 * once.
 */
#include "unattended/unattended_run.h"

#include <algorithm>

#include "app/display_mode_list.h"
#include "core/resolution_table.h"
#include "platform/path_text.h"
#include "report/results_twin.h"
#include "report/run_statistics.h"
#include "report/score_number.h"

namespace tamsendor::unattended {

namespace {

// Gives "1280 x 1024" for 1280 and 1024, the text a custom size is checked against in the offered
// modes and the text a run line prints.
std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// How far a resolution repeated until stable came: "1280 x 1024: stable after 4 runs, 86.1 FPS
// ± 0.9 (95 %)", or "not stable after 10 runs".
std::string StabilityLine(const std::string& size, const report::TwinResolution& resolution,
                          double percent) {
  // With no statistics of the scored figures, the line says "not stable" and carries no FPS part.
  const std::optional<report::RunStatistics> statistics =
      report::StatisticsOf(report::ScoredFigures(resolution));
  // Counts each run entry of the resolution, including runs without a result, since the entries
  // are optional runs.
  const std::size_t runs = resolution.Runs.size();
  std::string line =
      size + ": " +
      (statistics && report::IsStable(*statistics, percent) ? "stable" : "not stable") + " after " +
      std::to_string(runs) + (runs == 1 ? " run" : " runs");
  // The mean and its interval are added only when the statistics have a confidence half-width;
  // otherwise the line ends after the run count.
  if (statistics && statistics->ConfidenceHalfWidth)
    line += ", " + report::FixedDecimals(statistics->Mean, 1) + " FPS \xC2\xB1 " +
            report::FixedDecimals(*statistics->ConfidenceHalfWidth, 1) + " (95 %)";
  return line;
}

}  // namespace

UnattendedRun::UnattendedRun(ui::Application& application, const ConsoleServices& services,
                             UnattendedOptions options, std::optional<SameAsBenchmark> sameAs,
                             LineSink out, LineSink err)
    : out_(std::move(out)),
      err_(std::move(err)),
      registry_(services.registry),
      dialogs_(err_),
      services_(WithoutWindow(services)),
      options_(std::move(options)),
      sameAs_(std::move(sameAs)),
      window_(services.timers),
      assembly_(application, window_, services_) {
  // The lambdas keep `this`, which stays valid because the class cannot be copied.
  assembly_.RunCollected = [this](const core::RunState& progress) { RunCollected(progress); };
  assembly_.BenchmarkEnded = [this](bench::BenchmarkEnd how) { BenchmarkEnded(how); };
}

// The result refers to this object's own members, so it is valid only while this run lives.
app::AppServices UnattendedRun::WithoutWindow(const ConsoleServices& s) {
  return {s.timers,     registry_, s.files,    s.launcher, s.processes, dialogs_,  placement_,
          s.clock,      s.display, opener_,    s.host,     s.probes,    s.program, s.search,
          fileDialogs_, s.wait,    s.identity, s.folders,  s.directx,   taskbar_};
}

void UnattendedRun::Start() {
  // No splash: nobody sees it. The start-up itself is the program's, with its check for what a
  // killed benchmark left.
  assembly_.StartUp(0);
  // A broken installation has been told on `err` and leaves Run disabled.
  if (!assembly_.StartedUp() || !window_.BenchButton.Enabled()) {
    // The set-up is refused before anything of the game's was changed.
    Finish(kRefused);
    return;
  }
  if (!GiveChoices()) {
    Finish(kRefused);
    return;
  }
  if (options_.DryRun) {
    // A dry run prints the launch lines and ends with exit code 0. With no resolution chosen, the
    // list is empty and it ends refused instead.
    const std::vector<std::string> lines = assembly_.LaunchLinesOfChoices();
    for (const std::string& line : lines)
      out_(line);
    if (lines.empty())
      err_("No resolution is chosen.");
    Finish(lines.empty() ? kRefused : kEveryResolutionScored);
    return;
  }
  // Without --max-runs, a resolution repeated until stable stops after at most 10 runs.
  if (options_.UntilStablePercent)
    assembly_.RepeatUntilStable(*options_.UntilStablePercent, options_.MaxRuns.value_or(10));
  window_.BenchButton.HandleClick();
  // Refused before anything was changed (the game is running, say): told on `err`, and Run is
  // back without a benchmark's end.
  if (!finishing_ && window_.BenchButton.Enabled())
    Finish(kRefused);
}

void UnattendedRun::Stop(bench::BenchmarkEnd how) {
  if (finishing_)
    return;
  // StopBenchmark may end the benchmark at once; BenchmarkEnded then calls Finish and sets
  // `finishing_`.
  assembly_.StopBenchmark(how);
  // Nothing was under way (still starting up): nothing of the game's was touched.
  if (!finishing_)
    Finish(kRunFailed);
}

bool UnattendedRun::GiveChoices() {
  // The benchmark's own settings come from the results file when one was given; otherwise they
  // come from the command line.
  const BenchmarkChoices& choices = sameAs_ ? sameAs_->Choices : options_.Choices;
  if (!GiveResolutions(choices) || !GiveDemo(choices))
    return false;
  // Only this machine's: where its results go, and its note.
  const BenchmarkChoices& own = options_.Choices;
  // A missing folder is refused here rather than found missing when the report is saved.
  if (own.ResultsFolder) {
    if (!services_.files.DirectoryExists(*own.ResultsFolder)) {
      err_("The results folder does not exist: " + *own.ResultsFolder);
      return false;
    }
    assembly_.UseResultsFolder(*own.ResultsFolder);
  }
  if (own.Note)
    window_.NoteEdit.SetText(*own.Note);
  // Runs are 1-based and the list is 0-based: 3 runs selects item 2.
  if (choices.Runs)
    window_.RunNumberBox.SetItemIndex(*choices.Runs - 1);
  // Each present index is put on its list as given; an absent one leaves the user's stored choice
  // on that list.
  const std::pair<const std::optional<int>&, ui::ComboBox&> lists[] = {
      {choices.Filtering, window_.AFBox},         {choices.Antialiasing, window_.AABox},
      {choices.HighDynamicRange, window_.HDRBox}, {choices.MotionBlur, window_.MBlurBox},
      {choices.DirectXLevel, window_.DXLevelBox}, {choices.HeapSize, window_.HeapsizeBox},
      {choices.RefreshRate, window_.RefreshBox},
  };
  for (const auto& [item, box] : lists) {
    if (item)
      box.SetItemIndex(*item);
  }
  if (choices.FastZ)
    window_.FastZBox.SetChecked(*choices.FastZ);
  if (choices.ColorCorrection)
    window_.ColorCorrBox.SetChecked(*choices.ColorCorrection);
  return true;
}

bool UnattendedRun::GiveResolutions(const BenchmarkChoices& choices) {
  // When neither rows nor a custom size are given, the stored ticks stay as they are.
  if (!choices.Resolutions && !choices.Custom)
    return true;  // the stored ticks, of sizes this display offers
  const app::OfferedModes offered(app::BuildDisplayModeList(services_.display));
  // When only a custom size is given, the list is empty.
  const std::vector<PixelSize> rows = choices.Resolutions.value_or(std::vector<PixelSize>{});
  // Every table row is set, so the given rows replace the stored ticks. A custom size alone
  // unticks every table row.
  for (const core::ResolutionEntry& row : core::kResolutionTable) {
    const bool chosen =
        std::find(rows.begin(), rows.end(), PixelSize{row.Width, row.Height}) != rows.end();
    if (chosen && !offered.Offers(std::string(row.ModeText))) {
      err_("This display does not offer " + std::string(row.ModeText) + ".");
      return false;
    }
    window_.res.SetItemChecked(static_cast<std::size_t>(row.Row), chosen);
  }
  window_.cusresbox.SetChecked(choices.Custom.has_value());
  if (choices.Custom) {
    const std::string size = SizeText(choices.Custom->Width, choices.Custom->Height);
    if (!offered.Offers(size)) {
      err_("This display does not offer " + size + ".");
      return false;
    }
    window_.CusWidth.SetText(std::to_string(choices.Custom->Width));
    window_.CusHeight.SetText(std::to_string(choices.Custom->Height));
  }
  return true;
}

// A custom demo from the results file comes first. Otherwise "1" and "2" pick a built-in demo, and
// any other text is taken as a demo file's path. With no demo given, the demo list is left
// untouched.
bool UnattendedRun::GiveDemo(const BenchmarkChoices& choices) {
  constexpr int kCustomDemo = 2;
  std::optional<std::string> file;
  if (sameAs_ && sameAs_->CustomDemoName) {
    // Where the benchmark that wrote the results file put it.
    const std::string placed =
        assembly_.Folders().GameModFolder + *sameAs_->CustomDemoName + ".dem";
    // An empty game folder is refused first, because the joined path would then be just the name
    // plus ".dem".
    if (assembly_.Folders().GameModFolder.empty() || !services_.files.FileExists(placed)) {
      err_("The results file's demo is the file " + *sameAs_->CustomDemoName +
           ".dem, which is not in the game's folder: put it there to run this benchmark "
           "again.\n\n" +
           placed);
      return false;
    }
    file = placed;
  } else if (choices.Demo == "1" || choices.Demo == "2") {
    // Maps '1' to item 0 and '2' to item 1.
    window_.demo.SetItemIndex((*choices.Demo)[0] - '1');
  } else if (choices.Demo) {
    file = choices.Demo;
  }
  if (file) {
    // The program checks the file when Run is pressed, as it checks one the user chose.
    window_.demo.SetItemIndex(kCustomDemo);
    window_.DemoEdit.SetText(*file);
  }
  return true;
}

void UnattendedRun::RunCollected(const core::RunState& progress) {
  const core::Resolution& resolution = progress.Current;
  const std::string size = SizeText(resolution.Width, resolution.Height) + resolution.Remark;
  const bool untilStable = options_.UntilStablePercent.has_value();
  // Repeating until stable may stop before RunCount, so RunCount is shown as a maximum.
  std::string line = "Run " + std::to_string(progress.RunsDone) +
                     (untilStable ? " of at most " : " of ") + std::to_string(progress.RunCount) +
                     ", " + size + ": ";
  // The run just collected is the last outcome and the last run of the last resolution.
  const report::RunOutcome& outcome = assembly_.Collection().Outcomes().Runs().back();
  const std::optional<report::TwinRun>& run =
      assembly_.Collection().Twin().Resolutions.back().Runs.back();
  // A run with neither a figure nor a failure reason leaves the line ending after the colon.
  if (run)
    line += report::FixedDecimals(run->Fps, 1) + " FPS";
  else if (outcome.Failure)
    line += "no result (" + std::string(report::ReasonText(*outcome.Failure)) + ")";
  out_(line);
  // A resolution is done when the collection says it has enough runs or when its run count is
  // reached. Only then is its stability line written.
  const bool resolutionDone =
      assembly_.Collection().ResolutionEnough() || progress.RunsDone >= progress.RunCount;
  if (untilStable && resolutionDone)
    out_(StabilityLine(size, assembly_.Collection().Twin().Resolutions.back(),
                       *options_.UntilStablePercent));
}

void UnattendedRun::BenchmarkEnded(bench::BenchmarkEnd how) {
  using bench::BenchmarkEnd;
  switch (how) {
    case BenchmarkEnd::NotStarted:
      Finish(kRefused);
      return;
    case BenchmarkEnd::Finished: {
      const report::ResultCollection& collection = assembly_.Collection();
      const std::string& report = collection.ReportPath();
      if (!report.empty()) {
        out_("Report: " + report);
        // The results file is named only when it exists next to the report.
        if (const std::string twin = report::TwinPathOf(report); services_.files.FileExists(twin))
          out_("Results file: " + twin);
      }
      const report::RunOutcomes& outcomes = collection.Outcomes();
      // Success needs a saved report, every resolution scored and no run failed. For example, one
      // failed run among scored resolutions still gives kRunFailed.
      const bool scored =
          !report.empty() && outcomes.EveryResolutionScored() && !outcomes.AnyFailed();
      Finish(scored ? kEveryResolutionScored : kRunFailed);
      return;
    }
    case BenchmarkEnd::Stopped:
    case BenchmarkEnd::SessionEnded:
      out_("Benchmark stopped.");
      Finish(kRunFailed);
      return;
    case BenchmarkEnd::LaunchFailed:
      Finish(kRunFailed);
      return;
  }
}

// Later calls are ignored, so the first exit code chosen is the one Ended receives.
void UnattendedRun::Finish(int exitCode) {
  if (finishing_)
    return;
  finishing_ = true;
  // After the benchmark's end has run to its own end: the close is the program's, which puts
  // back what the start-up or the benchmark left of the game's.
  services_.timers.After(0, [this, exitCode] {
    window_.MainWindow.Close();
    if (Ended)
      Ended(exitCode);
  });
}

}  // namespace tamsendor::unattended
