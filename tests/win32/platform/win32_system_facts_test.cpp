/*
 * Compares the system facts the program reads through its Win32 wrappers with the figures Windows
 * gives directly: total and installed memory, the path of the running executable, and the display
 * modes offered. Each test queries the wrapper and the raw API side by side, so any difference
 * shows as a failed equality. The installed-memory test also records both figures as test
 * properties.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "app/display_mode_list.h"
#include "app/heap_size_advice.h"
#include "platform/path_text.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_host_facts.h"
#include "platform/win32/win32_program_image.h"
#include "platform/win32/win32_registry.h"
#include "report/system_memory.h"

namespace tamsendor::win32 {
namespace {

TEST(Win32SystemFactsTest, MemoryIsTheWholeInstalledAmount) {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  const Win32Registry registry;
  // Win32HostFacts is given the registry at construction, and its total must equal ullTotalPhys
  // from GlobalMemoryStatusEx.
  const std::uint64_t total = Win32HostFacts(registry).TotalPhysicalMemory();
  EXPECT_EQ(total, status.ullTotalPhys);
  // A floor of 64 MiB (64 × 1048576 bytes) rules out a zero or tiny figure.
  EXPECT_GT(total, 64ull * 1048576);
  // This machine's class as the heap-size advice sees it.
  const std::uint64_t megabytes = total / 1048576;
  // Only machines with at least 1500 MiB are checked, and every one of them falls in class 1500.
  // For example, 8192 MiB must map to 1500.
  if (megabytes >= 1500) {
    EXPECT_EQ(app::MemoryClassOf(total), 1500);
  }
}

// The report states what the system tells of the installed memory. (Wine tells the memory it
// manages, in kilobytes.)
TEST(Win32SystemFactsTest, TheReportedMemoryIsTheInstalledFigure) {
  ULONGLONG kilobytes = 0;
  ASSERT_TRUE(GetPhysicallyInstalledSystemMemory(&kilobytes));
  const Win32Registry registry;
  const Win32HostFacts host(registry);
  EXPECT_EQ(host.InstalledMemoryKilobytes(), std::optional<std::uint64_t>(kilobytes));
  const report::SystemMemory memory =
      report::ReportedSystemMemory(host.InstalledMemoryKilobytes(), host.TotalPhysicalMemory());
  EXPECT_TRUE(memory.Installed);
  // The reported bytes are the installed kilobytes times 1024, not the managed total.
  EXPECT_EQ(memory.Bytes, kilobytes * 1024);
  // Both figures are kept as test properties so the two sources can be compared in the results.
  RecordProperty("installed_kilobytes", std::to_string(kilobytes));
  RecordProperty("managed_bytes", std::to_string(host.TotalPhysicalMemory()));
}

TEST(Win32SystemFactsTest, TheProgramImageIsThisExecutable) {
  const std::string path = Win32ProgramImage().ExecutablePath();
  EXPECT_TRUE(platform::EqualsIgnoringCase(platform::FileNamePart(path), "win32_tests.exe"))
      << path;
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  // The path names a file, not a folder.
  EXPECT_EQ(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// Under Xvfb the display offers the screen's own size; headless Wine offers a made-up list.
TEST(Win32SystemFactsTest, TheDisplayOffersTheCurrentScreenSizeOnce) {
  const std::vector<std::string> list = app::BuildDisplayModeList(Win32DisplayModes());
  ASSERT_FALSE(list.empty());
  // The current mode is written as width, " x ", height, for example "1920 x 1080". It must appear
  // exactly once in the list and be accepted as offered.
  const std::string current = std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " x " +
                              std::to_string(GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(std::count(list.begin(), list.end(), current), 1) << current;
  EXPECT_TRUE(app::OfferedModes(list).Offers(current));
}

}  // namespace
}  // namespace tamsendor::win32
