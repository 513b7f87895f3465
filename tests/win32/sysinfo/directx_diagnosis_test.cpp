/*
 * Runs three checks against the real Windows or Wine system: the system folder holds dxdiag.exe
 * and the temporary folder exists, the in-process DirectX provider reports a card, memory and
 * driver, and a full diagnosis runs the real tool. In the last one a fake registry stands in as
 * the cache, the shipped helper is the provider, and a callback counts benchmark starts so the
 * test can check there is exactly one once the facts are filled, stored and the report file
 * deleted.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/process_runner.h"
#include "core/product_key.h"
#include "core/stored_values.h"
#include "platform/win32/child_directx_provider.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_directx_provider.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_system_folders.h"
#include "platform/win32/win32_ui_thread.h"
#include "sysinfo/directx_facts.h"
#include "tests/fakes/fake_registry.h"
#include "tests/win32/message_pump.h"
#include "tests/win32/programs_folder.h"
#include "ui/busy_indicator.h"

namespace tamsendor::sysinfo {
namespace {

TEST(Win32SystemFoldersTest, TheSystemFolderHoldsTheToolAndTheTemporaryFolderExists) {
  const win32::Win32SystemFolders folders;
  const win32::Win32FileSystem files;
  const std::string system = folders.SystemFolder();
  ASSERT_FALSE(system.empty());
  // The system folder comes back without a trailing backslash, so callers add one as below; the
  // temporary folder is checked for the opposite form.
  EXPECT_NE(system.back(), '\\');
  EXPECT_TRUE(files.FileExists(system + "\\dxdiag.exe")) << system;
  const std::string temporary = folders.TemporaryFolder();
  ASSERT_FALSE(temporary.empty());
  EXPECT_EQ(temporary.back(), '\\');
  EXPECT_TRUE(files.DirectoryExists(temporary)) << temporary;
}

// The provider the tool itself asks; Wine's describes its display and sound devices.
TEST(Win32DirectXProviderTest, TheFirstDisplayAndSoundDevices) {
  win32::Win32DirectXProvider provider;
  const platform::DirectXFacts devices = provider.Query();
  EXPECT_FALSE(devices.CardName.empty());
  EXPECT_FALSE(devices.DisplayMemory.empty());
  EXPECT_FALSE(devices.DriverVersion.empty());
  // Printed so a run's log shows what the platform reported; Sound is shown but never asserted.
  std::printf("card \"%s\", memory \"%s\", driver \"%s\", sound \"%s\"\n", devices.CardName.c_str(),
              devices.DisplayMemory.c_str(), devices.DriverVersion.c_str(), devices.Sound.c_str());
}

// The real tool under Wine writes a report without a display section: the provider, in the
// shipped helper's process as the program asks it, fills the card, its memory and driver; the
// benchmark starts once, and the report is gone.
TEST(DirectXDiagnosisUnderWineTest, TheRealToolAndTheProvider) {
  win32::Win32UiThread ui;
  fakes::FakeRegistry registry;  // the cache, away from the real machine's
  registry.CreateKey(core::kProductRoot, std::string(core::kProductKey));
  win32::Win32FileSystem files;
  const win32::Win32SystemFolders folders;
  win32::ChildDirectXProvider provider(
      ui, win32::Widen(tamsendor::testing::ProgramsFolder()) + L"tamsendor_update.exe",
      L"--directx-facts");
  win32::Win32ProcessLauncher launcher(ui);
  core::ProcessRunners runners(launcher);
  ui::BusyIndicator busy("AdvCircularProgress1", ui);
  int benchmarkStarts = 0;
  // The lambda is the benchmark-start hook, so counting its calls tells how many times the
  // diagnosis moved on to the benchmark.
  DirectXInformation information({registry, files, folders, provider, ui}, busy, runners.dxrun,
                                 [&] { ++benchmarkStarts; });
  // The runner's end is handed to the information explicitly here, so its dxrunTerminate step runs
  // when the tool's process ends.
  runners.dxrun.OnTerminate = [&](core::ProcessRunner&, std::uint32_t) {
    information.dxrunTerminate();
  };

  information.RunDxDiag();
  ASSERT_TRUE(tamsendor::testing::PumpUntil([&] { return benchmarkStarts > 0; }, 120000));
  // The predicate never holds, so this just pumps 1.5 s more, letting any second start land before
  // the count is checked.
  tamsendor::testing::PumpUntil([] { return false; }, 1500);  // no second start follows
  EXPECT_EQ(benchmarkStarts, 1);
  const DirectXFacts& facts = information.Facts();
  EXPECT_NE(facts.CardName, "indeterminable");
  EXPECT_NE(facts.DisplayMemory, "indeterminable");
  EXPECT_NE(facts.DriverVersion, "indeterminable");
  // The display memory found must also be the value written to the fake registry cache.
  EXPECT_EQ(core::ReadStoredValue(registry, "Display Memory"), facts.DisplayMemory);
  EXPECT_FALSE(files.FileExists(information.ReportPath()));
  std::printf("card \"%s\", memory \"%s\", driver \"%s\", sound \"%s\"\n", facts.CardName.c_str(),
              facts.DisplayMemory.c_str(), facts.DriverVersion.c_str(), facts.Sound.c_str());
}

}  // namespace
}  // namespace tamsendor::sysinfo
