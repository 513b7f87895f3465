#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_program_image.h"

namespace tamsendor::win32 {
namespace {

// The program is built beside the tests.
std::string Beside(const std::string& name) {
  return platform::ParentFolder(Win32ProgramImage().ExecutablePath()) + "\\" + name;
}

TEST(ProgramResourcesTest, FileVersionFromTheVersionResource) {
  struct Case {
    std::string path;
    const char* version;
  };
  const Case cases[] = {
      {Beside("tamsendor.exe"), "1.2.0.0"},
      {Beside("sleeper.exe"), ""},  // no version resource
      {Beside("no such program.exe"), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadFileVersion(c.path), c.version) << c.path;
  // This test program has none either.
  EXPECT_EQ(Win32ProgramImage().FileVersion(), "");
}

// The manifest is what gives the program the version 6 common controls, keeps its pixels crisp at
// any DPI and runs it without elevation; a build that lost it would still run, only worse.
TEST(ProgramResourcesTest, TheProgramCarriesItsManifest) {
  HMODULE program = LoadLibraryExW(Widen(Beside("tamsendor.exe")).c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
  const std::string manifest(bytes, SizeofResource(program, found));
  FreeLibrary(program);

  for (const char* part :
       {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/"
        "WindowsSettings\">true/pm</dpiAware>",
        ">PerMonitorV2, PerMonitor</dpiAwareness>", "<requestedExecutionLevel level=\"asInvoker\""})
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

// Both programs carry the program's icon at every size Windows asks for (the title bar, the
// taskbar, Explorer's views, the Start menu and Apps & Features at 100 % to 200 %).
TEST(ProgramResourcesTest, BothProgramsCarryTheIconAtEverySize) {
  for (const char* name : {"tamsendor.exe", "tamsendor-run.exe"}) {
    HMODULE program = LoadLibraryExW(Widen(Beside(name)).c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << name;
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_NE(found, nullptr) << name;
    // The icon directory: three words (reserved, type, count), then 14 bytes per image whose
    // first byte is its width (0 for 256).
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(program, found)));
    const int count = directory[4] | (directory[5] << 8);
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
      const int width = directory[6 + 14 * i];
      sizes.push_back(width == 0 ? 256 : width);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256})) << name;
    FreeLibrary(program);
  }
}

}  // namespace
}  // namespace tamsendor::win32
