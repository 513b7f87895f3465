#include "report/result_collection.h"

#include <algorithm>

#include "core/result_file_names.h"
#include "json/json_writer.h"
#include "report/report_file_name.h"
#include "report/result_file.h"
#include "report/run_statistics.h"
#include "report/score_number.h"
#include "report/system_memory.h"
#include "text/blanks.h"

namespace tamsendor::report {

namespace {
constexpr char kSucceeded[] = "The benchmarking is successful.";
constexpr char kAborted[] = "Benchmark aborted!";
constexpr char kNotSaved[] = "Report not saved.";
constexpr char kChooseElsewhere[] =
    "\n\nPlease choose another place for the report; Cancel discards it.";
constexpr char kSaveAsTitle[] = "Save the report as";
constexpr char kHtmlFiles[] = "HTML files (*.htm)|*.htm";

std::string NotSavedMessage(const std::string& path, const std::string& reason) {
  return "The report could not be saved as " + path + "\n\n" + reason + kChooseElsewhere;
}
}  // namespace

void ResultCollection::WriteReportHeader(const BenchmarkFacts& benchmark) {
  facts_ = benchmark;
  lines_.clear();
  outcomes_.Clear();
  ReportPath_.clear();
  scores_.ScoreTotal = 0;
  scores_.BenchmarkScoredRuns = 0;
  HeaderFacts facts;
  facts.DisplayStamp = benchmark.DisplayStamp;
  facts.OsProductName = s_.host.OsProductName();
  facts.Memory =
      ReportedSystemMemory(s_.host.InstalledMemoryKilobytes(), s_.host.TotalPhysicalMemory());
  facts.CpuName = s_.host.CpuName();
  facts.CpuSpeedMhz = s_.host.CpuSpeedMhz();
  facts.Ati = s_.probes.ProbeAtiAdapter();
  facts.DisplayClass = s_.probes.ProbeDisplayClassKey();
  facts.DirectX = benchmark.DirectX;
  facts.Note = c_.NoteEdit.Text();
  AppendHeader(lines_, facts, s_.locale.DecimalSeparator());
  twin_ = {benchmark.ProgramVersion, benchmark.IsoStamp, "", facts, CurrentSettings(), {}};
}

void ResultCollection::CollectResults(const core::RunState& progress) {
  // Each resolution's total starts afresh, also after a resolution whose last run left nothing,
  // and its first scored run writes its heading.
  if (progress.RunsDone <= 1) {
    scores_.ScoreTotal = 0;
    scores_.ScoredRuns = 0;
    HeadingWritten_ = false;
    TwinResolution resolution = TwinResolutionOf(progress.Current);
    resolution.Demo = facts_.DemoCaption;
    twin_.Resolutions.push_back(std::move(resolution));
  }
  TwinResolution& twinResolution = twin_.Resolutions.back();

  // Without a game folder the names alone would point into whatever folder is current.
  const std::string& gameMod = folders_.GameModFolder;
  // A game that never showed was not started; one that did and left nothing ended without
  // writing its result.
  std::optional<NoResult> failure =
      progress.GameSeen ? NoResult::NoResultFile : NoResult::SteamDidNotStart;
  if (!gameMod.empty()) {
    const std::string resultFile = gameMod + core::kResultFileName;
    const std::string workingCopy = gameMod + core::kResultWorkingCopyName;
    if (s_.files.FileExists(resultFile)) {
      failure = TakeRunResult(progress, resultFile, workingCopy);
      if (!failure) {
        ++scores_.ScoredRuns;
        ++scores_.BenchmarkScoredRuns;
      }
    }
    // The next run must not find this run's result.
    if (s_.files.FileExists(resultFile))
      s_.files.RemoveFile(resultFile);
    if (s_.files.FileExists(workingCopy))
      s_.files.RemoveFile(workingCopy);
  }

  outcomes_.Add(Outcome(progress, progress.RunsDone, failure));
  const RunOutcome& outcome = outcomes_.Runs().back();
  if (failure)
    twinResolution.Runs.emplace_back();
  else
    twinResolution.Runs.push_back(TwinRun{RunFigure_, RunFps_, RunVariability_});

  resolutionEnough_ = progress.RunsDone < progress.RunCount && StableSoFar(twinResolution);
  // The resolution's last run, whether or not it left a result: the average of the runs that
  // did, and their spread inside the block, before its closing rule.
  if (progress.RunCount > 1 && (progress.RunsDone >= progress.RunCount || resolutionEnough_)) {
    if (scores_.ScoredRuns > 0) {
      const int average = static_cast<int>(scores_.ScoreTotal / scores_.ScoredRuns);
      AppendAverage(lines_, average);
      if (scores_.ScoredRuns > 1)
        lines_.insert(lines_.end() - 1, RangeLine(scores_.ScoreMin, scores_.ScoreMax));
      twinResolution.ResultText = std::to_string(average);
      twinResolution.Result = average;
    }
    scores_.ScoreTotal = 0;
    scores_.ScoredRuns = 0;
  } else if (progress.RunCount == 1 && !failure) {
    twinResolution.ResultText = outcome.Score;
    twinResolution.Result = RunFps_;
  }
}

bool ResultCollection::StableSoFar(const TwinResolution& resolution) const {
  if (!untilStablePercent_)
    return false;
  const std::optional<RunStatistics> statistics = StatisticsOf(ScoredFigures(resolution));
  return statistics && IsStable(*statistics, *untilStablePercent_);
}

std::optional<NoResult> ResultCollection::TakeRunResult(const core::RunState& progress,
                                                        const std::string& resultFile,
                                                        const std::string& workingCopy) {
  // Read from a copy: the engine may still be letting go of its file.
  s_.files.CopyReplacing(resultFile, workingCopy);
  const platform::FileSystem::LimitedRead read = s_.files.ReadBytesUpTo(workingCopy);
  if (read.tooLarge)
    return NoResult::ResultTooLarge;
  if (!read.bytes)
    return NoResult::NoScore;
  const std::string& text = *read.bytes;
  // A game that was already running, or one that could not take the size, leaves a run of
  // another size: its figure is not this run's.
  if (const auto size = ReadRunSize(text);
      size && *size != RunSize{progress.Current.Width, progress.Current.Height})
    return NoResult::OtherSize;
  const auto figure = ReadScoreField(text);
  if (!figure)
    return NoResult::NoScore;
  // A figure that is no number is no score, with one run per resolution too, where the engine's
  // own text is shown.
  const auto fps = FigureValue(*figure, s_.locale.DecimalSeparator());
  const auto score = fps ? RoundHalfEven(*fps) : std::nullopt;
  if (!score)
    return NoResult::NoScore;
  RunFps_ = *fps;
  RunFigure_ = text::TrimBlanks(*figure);
  const std::optional<std::string> variability = ReadVariabilityField(text);
  RunVariability_ =
      variability ? FigureValue(*variability, s_.locale.DecimalSeparator()) : std::nullopt;

  if (scores_.ScoredRuns == 0) {
    scores_.ScoreMin = *score;
    scores_.ScoreMax = *score;
  } else {
    scores_.ScoreMin = std::min(scores_.ScoreMin, *score);
    scores_.ScoreMax = std::max(scores_.ScoreMax, *score);
  }
  if (!HeadingWritten_) {
    HeadingWritten_ = true;
    AppendResolutionBlock(lines_, progress.Current, CurrentSettings());
  }
  scores_.ScoreValue = 0;
  if (progress.RunCount == 1) {
    scores_.ScoreText = *figure;
    AppendSingleRunScore(lines_, scores_.ScoreText);
  } else {
    scores_.ScoreValue = *score;
    scores_.ScoreText = std::to_string(*score);
    AppendRunScore(lines_, scores_.ScoreText);
    scores_.ScoreTotal += *score;
  }
  return std::nullopt;
}

void ResultCollection::LaunchFailed(const core::RunState& progress) {
  outcomes_.Add(Outcome(progress, progress.RunsDone + 1, NoResult::NotStarted));
  s_.dialogs.ShowError(outcomes_.Message("the benchmark could not run to its end"));
}

RunOutcome ResultCollection::Outcome(const core::RunState& progress, int run,
                                     std::optional<NoResult> failure) const {
  // The engine's own figure comes with its blanks.
  const std::string_view score = failure ? std::string_view() : text::TrimBlanks(scores_.ScoreText);
  return {progress.Current.Name, run, progress.RunCount, std::string(score), failure};
}

BlockSettings ResultCollection::CurrentSettings() const {
  return {facts_.DemoCaption,        facts_.DetailLevelName, c_.HDRBox.Text(),
          c_.HeapsizeBox.Text(),     c_.MBlurBox.Text(),     c_.DXLevelBox.Text(),
          c_.AABox.Text(),           c_.AFBox.Text(),        c_.FastZBox.Checked(),
          c_.ColorCorrBox.Checked(), c_.RefreshBox.Text()};
}

void ResultCollection::SaveReport() {
  if (const std::vector<SummaryRow> summary = SummaryRows(twin_); summary.size() > 1)
    AppendSummary(lines_, summary);
  AppendFooter(lines_);

  // Only this benchmark's own runs count: a score left from an earlier benchmark must not make
  // an empty report pass for a result. A report missing a resolution would read as complete.
  ending_ = {};
  ending_.scored = scores_.BenchmarkScoredRuns > 0 && outcomes_.EveryResolutionScored();
  ending_.fileName = ReportFileName(facts_.FileStamp);
  std::string reportPath;
  if (ending_.scored) {
    const std::string path = FreeReportPath(s_.files, folders_.ResultsFolder, facts_.FileStamp);
    if (const SavedPair saved = SaveReportAndTwin(path); saved.report) {
      reportPath = path;
      ending_.twinFailure = saved.twinFailure;
    } else {
      ending_.failure = NotSavedMessage(path, saved.report.reason);
    }
  }
  ReportPath_ = reportPath;
  // Every run completed when the save failed: the benchmark was not aborted.
  c_.StatusInfo.SetCaption(!ending_.scored      ? kAborted
                           : reportPath.empty() ? kNotSaved
                                                : kSucceeded);
}

void ResultCollection::ShowReport() {
  if (!ReportPath_.empty())
    ending_.failure = OpenReport(ReportPath_);
}

void ResultCollection::TellOutcome() {
  if (outcomes_.AnyFailed())
    s_.dialogs.ShowError(
        outcomes_.Message(ending_.scored ? "" : "not every resolution has a run with a result"));
  if (!ending_.failure.empty())
    s_.dialogs.ShowError(ending_.failure);
  if (!ending_.twinFailure.empty())
    s_.dialogs.ShowWarning(ending_.twinFailure);
  if (ending_.scored && ReportPath_.empty())
    SaveReportElsewhere(ending_.fileName);
}

void ResultCollection::SaveReportElsewhere(const std::string& fileName) {
  // The scores exist nowhere else: ask again until the report is saved or the user gives it up.
  while (const std::optional<std::string> path =
             s_.fileDialogs.SaveFile(kSaveAsTitle, kHtmlFiles, fileName)) {
    const SavedPair saved = SaveReportAndTwin(*path);
    if (!saved.report) {
      s_.dialogs.ShowError(NotSavedMessage(*path, saved.report.reason));
      continue;
    }
    ReportPath_ = *path;
    c_.StatusInfo.SetCaption(kSucceeded);
    if (const std::string failure = OpenReport(*path); !failure.empty())
      s_.dialogs.ShowError(failure);
    if (!saved.twinFailure.empty())
      s_.dialogs.ShowWarning(saved.twinFailure);
    return;
  }
}

ResultCollection::SavedPair ResultCollection::SaveReportAndTwin(const std::string& reportPath) {
  // The page waits under a temporary name while the twin is written, and arrives last: a program
  // stopped anywhere in between leaves the twin alone, which names the page but shows nothing,
  // and never a page without its twin. Writing the page first also finds a place that takes no
  // file before anything beside it is replaced.
  const std::string staged = platform::FileSystem::TemporaryPathFor(reportPath);
  if (platform::FileResult written = s_.files.WriteBytes(staged, ReportBytes(lines_)); !written)
    return {std::move(written), ""};
  // A place the user chose may hold an earlier twin, which goes back should the page not arrive.
  const std::string twinPath = TwinPathOf(reportPath);
  const std::optional<std::string> earlierTwin = s_.files.ReadBytes(twinPath);
  // The page is what the user must not lose: it is saved without its twin when the twin fails.
  std::string twinFailure = SaveTwin(reportPath);
  if (platform::FileResult placed = s_.files.MoveReplacing(staged, reportPath); !placed) {
    s_.files.RemoveFile(staged);
    // Our twin would name a page that is not there.
    if (twinFailure.empty()) {
      if (earlierTwin)
        s_.files.WriteBytes(twinPath, *earlierTwin);
      else
        s_.files.RemoveFile(twinPath);
    }
    return {std::move(placed), ""};
  }
  return {platform::FileResult::Success(), std::move(twinFailure)};
}

std::string ResultCollection::SaveTwin(const std::string& reportPath) {
  const std::size_t name = reportPath.find_last_of("\\/");
  twin_.ReportFile = name == std::string::npos ? reportPath : reportPath.substr(name + 1);
  const std::string path = TwinPathOf(reportPath);
  if (const platform::FileResult saved =
          s_.files.WriteBytes(path, json::Write(TwinDocument(twin_)));
      !saved)
    return "The results file for other programs could not be saved as " + path + "\n\n" +
           saved.reason + "\n\nThe report itself is saved as " + reportPath + ".";
  return "";
}

std::string ResultCollection::OpenReport(const std::string& path) {
  if (const platform::FileResult opened = s_.opener.Open(path); !opened)
    return "The report is saved as " + path + ", but it could not be opened.\n\n" + opened.reason;
  return "";
}

}  // namespace tamsendor::report
