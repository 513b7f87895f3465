// tamsendor_update.exe under Wine, with a recorder playing both the setup program and the
// program: the setup program runs only while its SHA-256 is the one handed over, locked against
// renaming, and the program always comes back with /afterupgrade and, when nothing was
// installed, the reason.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "tests/win32/programs_folder.h"
#include "tests/win32/temp_folder.h"
#include "update/sha256.h"

namespace tamsendor::win32 {
namespace {

using testing::ProgramsFolder;

std::string Read(const std::string& path) {
  std::ifstream file(std::filesystem::path(Widen(path)), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The lines the recorder wrote, without the second word of the program's line: whether a
// running program's file can be renamed is Windows' business, not the helper's.
std::vector<std::string> Records(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream text(Read(path));
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with("program.exe ")) {
      const std::size_t second = line.find(' ', 12);
      line = "program.exe" + (second == std::string::npos ? "" : line.substr(second));
    }
    lines.push_back(line);
  }
  return lines;
}

TEST(UpdateHelperTest, RunsTheSetupProgramOnlyAsHandedOverAndAlwaysBringsTheProgramBack) {
  const struct {
    const char* what;
    bool sameHash;
    bool setupThere;
    const char* setupExitCode;
    DWORD helperExitCode;
    std::vector<std::string> records;
  } cases[] = {
      {"the setup program as downloaded",
       true,
       true,
       "0",
       0,
       {"setup.exe locked /S", "program.exe /afterupgrade"}},
      {"a setup program that is not the one downloaded",
       false,
       true,
       "0",
       1,
       {"program.exe /afterupgrade failed:changed"}},
      {"a setup program that is gone",
       true,
       false,
       "0",
       1,
       {"program.exe /afterupgrade failed:changed"}},
      {"a setup program that failed",
       true,
       true,
       "7",
       1,
       {"setup.exe locked /S", "program.exe /afterupgrade failed:exit-7"}},
  };
  for (const auto& c : cases) {
    testing::TempFolder temp;
    const std::string setup = temp / "setup.exe";
    const std::string program = temp / "program.exe";
    const std::string record = temp / "record.txt";
    const std::wstring recorder = Widen(ProgramsFolder() + "start_recorder.exe");
    ASSERT_TRUE(CopyFileW(recorder.c_str(), Widen(setup).c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(recorder.c_str(), Widen(program).c_str(), FALSE));
    const std::string hash =
        update::Sha256Hex(c.sameHash ? Read(setup) : Read(setup) + "one byte more");
    if (!c.setupThere)
      DeleteFileW(Widen(setup).c_str());
    SetEnvironmentVariableW(L"TAMSENDOR_TEST_RECORD", Widen(record).c_str());
    SetEnvironmentVariableW(L"TAMSENDOR_TEST_EXIT_CODE", Widen(c.setupExitCode).c_str());

    // Process 0 is none: the program has ended already.
    const std::wstring helper = Widen(ProgramsFolder() + "tamsendor_update.exe");
    std::wstring commandLine = L"\"" + helper + L"\" 0 \"" + Widen(setup) + L"\" " + Widen(hash) +
                               L" \"" + Widen(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                               CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process))
        << c.what;
    const StartedProcess helperProcess(process);
    ASSERT_EQ(WaitForSingleObject(helperProcess.process.get(), 60000), WAIT_OBJECT_0) << c.what;
    DWORD exitCode = 99;
    GetExitCodeProcess(helperProcess.process.get(), &exitCode);
    EXPECT_EQ(exitCode, c.helperExitCode) << c.what;

    // The program is started, not waited for.
    for (int i = 0; i < 100 && Records(record).size() < c.records.size(); ++i)
      Sleep(100);
    Sleep(200);
    EXPECT_EQ(Records(record), c.records) << c.what;
  }
  SetEnvironmentVariableW(L"TAMSENDOR_TEST_RECORD", nullptr);
  SetEnvironmentVariableW(L"TAMSENDOR_TEST_EXIT_CODE", nullptr);
}

}  // namespace
}  // namespace tamsendor::win32
