/*
 * Tests DirectXInformation, which gathers display and sound facts before a benchmark, on a virtual
 * user-interface thread. RunDxDiag starts the diagnostic tool with a report path among the user's
 * temporary files. The runner's end notice, forwarded to dxrunTerminate, lets it read the report,
 * cache the facts when a report was read, delete the file, and ask the provider for what the
 * report lacked. The benchmark callback runs once, after kAfterToolMs when the tool ran, and the
 * busy indicator ends hidden and disabled. A hung tool is ended after kToolLimitMs, and Cancel
 * ends the tool or drops the provider's question without starting anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/process_runner.h"
#include "core/product_key.h"
#include "core/stored_values.h"
#include "sysinfo/directx_facts.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_processes.h"
#include "tests/fakes/fake_registry.h"
#include "tests/fakes/fake_directx_provider.h"
#include "tests/fakes/fake_system_folders.h"
#include "tests/fakes/virtual_ui_thread.h"
#include "ui/busy_indicator.h"

namespace tamsendor::sysinfo {
namespace {

constexpr char kTool[] = "C:\\Windows\\system32\\dxdiag.exe";
constexpr char kReport[] =
    "C:\\Users\\Jane Doe\\AppData\\Local\\Temp\\Korvalin Tamsendor\\dxinfo.txt";

// Each value follows its colon with the blank kept. The last line's single code-page byte must
// come out in the facts as a two-byte UTF-8 sequence.
const std::string kFullReport =
    "------------------\r\n"
    "           Card name: Radeon X1950 Pro\r\n"
    "      Display Memory: 256.0 MB\r\n"
    "      Driver Version: 6.14.10.6614\r\n"
    "         Description: H\xE6ndig lyd\r\n";
// Wine's tool: no display section.
const std::string kSoundOnly =
    "------------------\r\n      Operating System: Wine\r\n         Description: Wine Audio\r\n";

// The provider's helper process, as long as it takes under Wine.
constexpr std::uint32_t kProviderMs = 3300;

// A Windows machine as the diagnosis sees it, on fakes: the tool, when it is started, writes
// `written` (nothing when empty) and ends 3 s later; the provider answers kProviderMs after it is
// asked.
struct Machine {
  Machine() {
    registry.CreateKey(core::kProductRoot, std::string(core::kProductKey));
    files.AddFile(kTool, "dxdiag");
    files.AddDirectory("C:\\Users\\Jane Doe\\AppData\\Local\\Temp\\");
    // The runner's end notice is forwarded to dxrunTerminate, which is how the tool's end reaches
    // the diagnosis.
    runners.dxrun.OnTerminate = [this](core::ProcessRunner&, std::uint32_t) {
      information.dxrunTerminate();
    };
    // Acts as the tool: the report appears at start, and the tool ends 3000 ms later on the
    // virtual clock. The diagnosis therefore finds the report after the end notice.
    launcher.onStart = [this](std::size_t index, const platform::ProcessStart&) {
      if (!written.empty())
        files.AddFile(kReport, written);
      ui.After(3000, [this, index] { launcher.EndProcess(index, 0); });
    };
    // Shown and enabled beforehand, so the tests can see that the diagnosis hides and disables it.
    busy.SetVisible(true);
    busy.SetEnabled(true);
  }
  void Diagnose() {
    information.RunDxDiag();
    // Runs every timer the diagnosis sets, so by the time this returns, the diagnosis has ended
    // and any benchmark has started.
    ui.RunUntilIdle();
  }
  std::string Cached(const char* name) const { return core::ReadStoredValue(registry, name); }

  // Members are built in declaration order. ui comes first because the provider, launcher and busy
  // indicator take it; information comes last, after everything it binds to.
  fakes::VirtualUiThread ui;
  fakes::FakeRegistry registry;
  fakes::FakeFileSystem files;
  fakes::FakeSystemFolders folders;
  fakes::FakeDirectXProvider provider{ui, kProviderMs};
  fakes::FakeProcessLauncher launcher{ui};
  core::ProcessRunners runners{launcher};
  ui::BusyIndicator busy{"AdvCircularProgress1", ui};
  std::string written = kFullReport;
  int benchmarkStarts = 0;
  std::uint64_t startedAtMs = 0;
  // The callback stands for the benchmark start: it counts starts and records the virtual time,
  // which the tests compare with the tool's and the provider's delays.
  DirectXInformation information{
      {registry, files, folders, provider, ui}, busy, runners.dxrun, [this] {
        ++benchmarkStarts;
        startedAtMs = ui.NowMs();
      }};
};

void ExpectFacts(const DirectXFacts& facts, const DirectXFacts& expected, const char* what) {
  EXPECT_EQ(facts.CardName, expected.CardName) << what;
  EXPECT_EQ(facts.DisplayMemory, expected.DisplayMemory) << what;
  EXPECT_EQ(facts.DriverVersion, expected.DriverVersion) << what;
  EXPECT_EQ(facts.Sound, expected.Sound) << what;
}

TEST(DirectXInformationTest, TheToolsReportIsReadInTheCodePageCachedAndDeleted) {
  Machine m;
  m.Diagnose();
  ASSERT_EQ(m.launcher.starts().size(), 1u);
  // Quoted, and among the user's temporary files: the program's folder is not writable for a
  // standard user, and the folders hold blanks.
  EXPECT_EQ(m.launcher.starts()[0].commandLine,
            std::string("\"") + kTool + "\" /whql:on /t \"" + kReport + "\"");
  EXPECT_EQ(m.launcher.starts()[0].currentDirectory, "C:\\Windows\\system32");
  // Card name, memory and version keep the blank after the colon. The sound has none, and its
  // code-page byte now appears as UTF-8.
  ExpectFacts(m.information.Facts(),
              {" Radeon X1950 Pro", " 256.0 MB", " 6.14.10.6614", "H\xC3\xA6ndig lyd"}, "full");
  EXPECT_EQ(m.Cached("Display Memory"), " 256.0 MB");
  EXPECT_EQ(m.Cached("Driver Version"), " 6.14.10.6614");
  EXPECT_EQ(m.Cached("Sound"), "H\xC3\xA6ndig lyd");
  EXPECT_FALSE(m.files.FileExists(kReport));
  EXPECT_EQ(m.provider.queries, 0) << "the report had every fact";
  EXPECT_EQ(m.benchmarkStarts, 1);
  // The tool ends at 3000 ms and the benchmark waits kAfterToolMs more. No provider time is added,
  // because the report held every fact.
  EXPECT_EQ(m.startedAtMs, 3000u + DirectXInformation::kAfterToolMs);
  EXPECT_FALSE(m.busy.Visible());
  EXPECT_FALSE(m.busy.Enabled());

  // The next benchmark of this program run takes the cache; the card name stays known.
  DirectXInformation& information = m.information;
  ASSERT_TRUE(information.TakeCachedFacts());
  ExpectFacts(information.Facts(),
              {" Radeon X1950 Pro", " 256.0 MB", " 6.14.10.6614", "H\xC3\xA6ndig lyd"}, "cache");
}

TEST(DirectXInformationTest, WhatTheReportLacksComesFromTheProviderElseIsIndeterminable) {
  // The provider gives bare values. The facts add a leading blank to card, memory and version, as
  // the report's colon lines have, but not to the sound.
  const platform::DirectXFacts wineDevices{"Wine GPU", "128 MB", "1.0.0.0", "Wine Sound"};
  const struct {
    const char* what;
    bool tool;
    std::string written;
    platform::DirectXFacts provided;
    DirectXFacts facts;
    // Display memory is cached only when a report was read. The provider's 128 MB is cached after
    // a sound-only report, but not when there is no report.
    const char* cachedMemory;
  } cases[] = {
      {"no display section, as Wine's tool writes",
       true,
       kSoundOnly,
       wineDevices,
       {" Wine GPU", " 128 MB", " 1.0.0.0", "Wine Audio"},
       " 128 MB"},
      {"no display section and a provider that knows nothing",
       true,
       kSoundOnly,
       {},
       {"indeterminable", "indeterminable", "indeterminable", "Wine Audio"},
       ""},
      {"the tool wrote no report: nothing is cached",
       true,
       "",
       wineDevices,
       {" Wine GPU", " 128 MB", " 1.0.0.0", "Wine Sound"},
       ""},
      {"no tool at all",
       false,
       "",
       wineDevices,
       {" Wine GPU", " 128 MB", " 1.0.0.0", "Wine Sound"},
       ""},
      {"no tool and no provider: the card keeps what it had",
       false,
       "",
       {},
       {"", "indeterminable", "indeterminable", "indeterminable"},
       ""},
  };
  for (const auto& c : cases) {
    Machine m;
    // Without the tool's file no process starts, and the provider answers for all four facts.
    if (!c.tool)
      m.files.RemoveFile(kTool);
    m.written = c.written;
    m.provider.devices = c.provided;
    m.Diagnose();
    EXPECT_EQ(m.launcher.starts().size(), c.tool ? 1u : 0u) << c.what;
    ExpectFacts(m.information.Facts(), c.facts, c.what);
    EXPECT_EQ(m.Cached("Display Memory"), c.cachedMemory) << c.what;
    EXPECT_EQ(m.benchmarkStarts, 1) << c.what;
    EXPECT_FALSE(m.busy.Visible()) << c.what;
  }
}

TEST(DirectXInformationTest, AToolThatCannotStartIsAsIfItWereMissing) {
  Machine m;
  // Every start fails with an access-denied error, so the provider supplies all four facts, just
  // as when the tool is missing.
  m.launcher.FailStartsWith(platform::OsError(5, "Access is denied."));
  m.provider.devices = {"GPU", "1 GB", "2.0", "Sound"};
  m.Diagnose();
  ExpectFacts(m.information.Facts(), {" GPU", " 1 GB", " 2.0", "Sound"}, "refused");
  EXPECT_EQ(m.benchmarkStarts, 1);
}

TEST(DirectXInformationTest, AReportLeftFromBeforeIsNotTakenForThisDiagnosis) {
  Machine m;
  m.files.AddDirectory("C:\\Users\\Jane Doe\\AppData\\Local\\Temp\\Korvalin Tamsendor\\");
  // An old report sits where this diagnosis writes, and the tool writes nothing. Display memory
  // comes out indeterminable, so the old file's facts are not used.
  m.files.AddFile(kReport, kFullReport);
  m.written = "";
  m.Diagnose();
  EXPECT_EQ(m.information.Facts().DisplayMemory, "indeterminable");
  EXPECT_EQ(m.Cached("Display Memory"), "");
}

TEST(DirectXInformationTest, ASecondEndNoticeStartsNoSecondBenchmark) {
  Machine m;
  m.information.RunDxDiag();
  // Two end notices arrive before any timer runs, and the second must not schedule a second
  // benchmark.
  m.information.dxrunTerminate();
  m.information.dxrunTerminate();
  m.ui.RunUntilIdle();
  EXPECT_EQ(m.benchmarkStarts, 1);
}

// A tool that never ends is ended after its time limit; what it wrote is read, the provider
// answers for the rest, and the benchmark starts once. A cancel ends the tool, and nothing starts.
TEST(DirectXInformationTest, AToolThatHangsIsEndedAfterItsLimitAndACancelStartsNothing) {
  for (const bool cancelled : {false, true}) {
    Machine m;
    m.provider.devices = {"Provider Card", "512 MB", "7.1", "Provider Sound"};
    m.written = kSoundOnly;
    // Replaces the launcher hook so the report is written but no end is scheduled. Only the time
    // limit or Cancel ends the tool.
    m.launcher.onStart = [&m](std::size_t, const platform::ProcessStart&) {
      m.files.AddFile(kReport, m.written);  // and it never ends
    };
    m.information.RunDxDiag();
    m.ui.AdvanceBy(60000);
    EXPECT_TRUE(m.information.Diagnosing());
    if (cancelled)
      m.information.Cancel();
    m.ui.RunUntilIdle();
    EXPECT_TRUE(m.launcher.EndedByCaller(0)) << cancelled;
    EXPECT_FALSE(m.information.Diagnosing()) << cancelled;
    EXPECT_FALSE(m.busy.Visible()) << cancelled;
    EXPECT_EQ(m.benchmarkStarts, cancelled ? 0 : 1) << cancelled;
    if (!cancelled) {
      // The three delays add up: the time limit, the wait after the tool, and the provider's
      // answer for the display facts the sound-only report lacks.
      EXPECT_EQ(m.startedAtMs,
                DirectXInformation::kToolLimitMs + DirectXInformation::kAfterToolMs + kProviderMs);
      ExpectFacts(m.information.Facts(), {" Provider Card", " 512 MB", " 7.1", "Wine Audio"},
                  "hung tool");
    }
  }
}

// The provider's seconds pass on the user-interface thread's timers, not in a call that blocks it:
// the benchmark starts when the answer comes, and a Stop meanwhile drops the question.
TEST(DirectXInformationTest, TheProviderAnswersLaterAndAStopMeanwhileDropsTheQuestion) {
  for (const bool cancelled : {false, true}) {
    Machine m;
    // With no tool, the provider is asked at once inside RunDxDiag, and its answer arrives on a
    // timer kProviderMs later.
    m.files.RemoveFile(kTool);
    m.provider.devices = {"GPU", "1 GB", "2.0", "Sound"};
    m.information.RunDxDiag();
    EXPECT_TRUE(m.provider.Asked()) << cancelled;
    EXPECT_TRUE(m.information.Diagnosing()) << cancelled;
    m.ui.AdvanceBy(kProviderMs / 2);
    EXPECT_EQ(m.benchmarkStarts, 0) << cancelled;
    if (cancelled)
      m.information.Cancel();
    m.ui.RunUntilIdle();
    EXPECT_EQ(m.provider.cancels, cancelled ? 1 : 0) << cancelled;
    EXPECT_FALSE(m.information.Diagnosing()) << cancelled;
    EXPECT_FALSE(m.busy.Visible()) << cancelled;
    EXPECT_EQ(m.benchmarkStarts, cancelled ? 0 : 1) << cancelled;
    if (!cancelled) {
      // No tool ran, so no kAfterToolMs wait is added and the benchmark starts as soon as the
      // answer comes.
      EXPECT_EQ(m.startedAtMs, kProviderMs);
      ExpectFacts(m.information.Facts(), {" GPU", " 1 GB", " 2.0", "Sound"}, "answered");
    }
  }
}

}  // namespace
}  // namespace tamsendor::sysinfo
