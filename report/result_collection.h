#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/folders.h"
#include "core/run_state.h"
#include "platform/dialogs.h"
#include "platform/document_opener.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/host_facts.h"
#include "platform/locale_clock.h"
#include "report/report_lines.h"
#include "report/results_twin.h"
#include "report/run_outcomes.h"
#include "report/score_state.h"
#include "platform/adapter_probes.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace tamsendor::report {

struct CollectionControls {
  ui::Label& StatusInfo;
  ui::Edit& NoteEdit;
  ui::ComboBox& HDRBox;
  ui::ComboBox& HeapsizeBox;
  ui::ComboBox& MBlurBox;
  ui::ComboBox& DXLevelBox;
  ui::ComboBox& AABox;
  ui::ComboBox& AFBox;
  ui::CheckBox& FastZBox;
  ui::CheckBox& ColorCorrBox;
  ui::ComboBox& RefreshBox;
};

struct CollectionServices {
  platform::FileSystem& files;
  platform::Dialogs& dialogs;
  platform::FileDialogs& fileDialogs;
  platform::DocumentOpener& opener;
  const platform::LocaleClock& locale;
  const platform::HostFacts& host;
  platform::AdapterProbes& probes;
};

// What the rest of the program knows of a benchmark when its report starts; it holds to the end.
// Texts are UTF-8.
struct BenchmarkFacts {
  std::string FileStamp;     // start time made safe for a file name
  std::string DisplayStamp;  // start time as the report shows it
  std::string DemoCaption;   // the demo as the report names it
  std::string DetailLevelName;
  platform::DirectXFacts DirectX;
  std::string IsoStamp;        // start time for programs: ISO 8601 with the offset from UTC
  std::string ProgramVersion;  // "1.2.0.0"
};

// The report of one benchmark: its header when the benchmark starts, each run's score as the run
// ends, and when the benchmark has finished the saved page and its twin, opened in the user's
// browser. The page is kept in memory until then; nothing is written to disk before the end.
class ResultCollection {
 public:
  ResultCollection(const CollectionControls& controls, const CollectionServices& services,
                   const core::Folders& folders)
      : c_(controls), s_(services), folders_(folders) {}

  // Starts a new report with the machine's description and the note.
  void WriteReportHeader(const BenchmarkFacts& facts);
  // Called after every game exit, once the run counters are up to date.
  void CollectResults(const core::RunState& progress);
  // From the next benchmark on, a resolution's runs are enough once its scored figures are
  // stable (IsStable at `percent`), before the run count is reached; nullopt: the run count.
  void RepeatUntilStable(std::optional<double> percent) { untilStablePercent_ = percent; }
  // The run just collected made its resolution's figures stable: no more runs are needed.
  bool ResolutionEnough() const { return resolutionEnough_; }
  // The benchmark has finished, in three steps with the game's clean-up between them: the page
  // and its twin are saved (the status line says how it went), then shown in the user's
  // browser, and last the user is told what failed, and asked for another place when the page
  // could not be saved.
  void SaveReport();
  void ShowReport();
  void TellOutcome();
  // The launch of the run after those `progress` counts could not start, and the benchmark ended
  // there: the user is told which runs gave no result, with the scores of those that did.
  void LaunchFailed(const core::RunState& progress);

  const ReportLines& Lines() const { return lines_; }
  const ScoreState& Scores() const { return scores_; }
  const RunOutcomes& Outcomes() const { return outcomes_; }
  // The benchmark as its machine-readable twin will hold it.
  const ResultsTwin& Twin() const { return twin_; }
  // The saved report's path; empty until a benchmark's report is saved.
  const std::string& ReportPath() const { return ReportPath_; }

 private:
  // Reads the result the run left and appends its lines; the reason when it left none that can
  // be read.
  std::optional<NoResult> TakeRunResult(const core::RunState& progress,
                                        const std::string& resultFile,
                                        const std::string& workingCopy);
  BlockSettings CurrentSettings() const;
  // Whether the scored figures of `resolution` are stable enough to repeat it no more.
  bool StableSoFar(const TwinResolution& resolution) const;
  // The run `run` of the resolution now running, with its score or the reason it has none.
  RunOutcome Outcome(const core::RunState& progress, int run,
                     std::optional<NoResult> failure) const;
  // Offers the user a place of their choice for a report its folder would not take.
  void SaveReportElsewhere(const std::string& fileName);
  struct SavedPair {
    platform::FileResult report;
    std::string twinFailure;  // the message for the user when the twin could not be saved
  };
  // Saves the page at `reportPath` and its twin beside it, the page's arrival last.
  SavedPair SaveReportAndTwin(const std::string& reportPath);
  // Writes the twin of the report saved at `reportPath` beside it; the message for the user when
  // it cannot.
  std::string SaveTwin(const std::string& reportPath);
  // Shows the saved report in the user's browser; the message for the user when it cannot.
  std::string OpenReport(const std::string& path);

  CollectionControls c_;
  CollectionServices s_;
  const core::Folders& folders_;
  BenchmarkFacts facts_;
  ReportLines lines_;
  ScoreState scores_;
  RunOutcomes outcomes_;
  ResultsTwin twin_;
  // The run just read: its figure as the engine wrote it, without blanks, its value, and the
  // engine's framerate variability when the file gives one.
  std::string RunFigure_;
  double RunFps_ = 0;
  std::optional<double> RunVariability_;
  bool HeadingWritten_ = false;  // the current resolution's heading is in the report
  std::optional<double> untilStablePercent_;
  bool resolutionEnough_ = false;
  std::string ReportPath_;
  // What the end's steps hand on to the last one.
  struct Ending {
    bool scored = false;
    std::string fileName;
    std::string failure;      // the page could not be saved or opened
    std::string twinFailure;  // the twin could not be saved
  } ending_;
};

}  // namespace tamsendor::report
