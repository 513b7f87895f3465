#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/process_runner.h"
#include "platform/directx_provider.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/system_folders.h"
#include "platform/ui_thread.h"
#include "ui/busy_indicator.h"

namespace tamsendor::sysinfo {

// The diagnosis names what it learns as the provider does.
using platform::DirectXFacts;

struct DiagnosisServices {
  platform::Registry& registry;
  platform::FileSystem& files;
  const platform::SystemFolders& folders;
  platform::DirectXProvider& provider;
  platform::Timers& timers;
};

// The DirectX facts for this program run's benchmarks: from the cache in the product key, else
// from the DirectX diagnostic tool's text report, which is written to a folder of ours among the
// user's temporary files, read and deleted; what the report lacks comes from the diagnostic
// provider, and what neither knows reads "indeterminable". Three facts are cached for the rest
// of the program run; the card name is known only after a diagnosis in this program run.
class DirectXInformation {
 public:
  static constexpr std::uint32_t kAfterToolMs = 1000;
  // The tool takes seconds, a minute on a slow machine; one that has run this long has hung
  // (seen with broken drivers), and is ended: the provider answers instead.
  static constexpr std::uint32_t kToolLimitMs = 120000;

  DirectXInformation(const DiagnosisServices& services, ui::BusyIndicator& AdvCircularProgress1,
                     core::ProcessRunner& dxrun, std::function<void()> StartBenchmark)
      : s_(services),
        AdvCircularProgress1_(AdvCircularProgress1),
        dxrun_(dxrun),
        StartBenchmark_(std::move(StartBenchmark)) {}
  ~DirectXInformation();
  DirectXInformation(const DirectXInformation&) = delete;
  DirectXInformation& operator=(const DirectXInformation&) = delete;

  // Takes the cached texts; false when the cache holds no display memory, so a diagnosis is
  // needed. A cached driver version or sound left empty reads "No information".
  bool TakeCachedFacts();
  // Starts the diagnostic tool without waiting; `dxrunTerminate` follows its end. Without the
  // tool, the facts come from the provider at once. Either way StartBenchmark is called exactly
  // once when the facts are known.
  void RunDxDiag();
  // `dxrun`'s end notice: the report is read a second later, when the tool has let go of it.
  void dxrunTerminate();
  // From RunDxDiag until the facts are known.
  bool Diagnosing() const { return diagnosing_; }
  // The user stopped the benchmark before it started: the tool is ended, the provider's question
  // dropped, and StartBenchmark is not called.
  void Cancel();

  const DirectXFacts& Facts() const { return facts_; }
  // Where the tool writes its report.
  std::string ReportPath() const;

 private:
  void ReadReport();
  // The tool's end, noticed or forced: the report is read a second later.
  void ReadReportSoon();
  void StopWaiting();
  // Fills what `facts` lacks ("indeterminable") from the provider, whose answer takes seconds,
  // and hands them to `then`; at once when nothing is lacking.
  void CompleteFromProvider(DirectXFacts facts, std::function<void(DirectXFacts)> then);
  // The diagnosis is over: the busy indicator goes.
  void StopDiagnosing();
  void Finish();

  DiagnosisServices s_;
  ui::BusyIndicator& AdvCircularProgress1_;
  core::ProcessRunner& dxrun_;
  std::function<void()> StartBenchmark_;
  DirectXFacts facts_;
  bool diagnosing_ = false;
  std::optional<platform::TimerId> pending_;
  std::optional<platform::TimerId> toolLimit_;
  bool asking_ = false;
};

}  // namespace tamsendor::sysinfo
