// tamsendor_update.exe: installs a downloaded release once the program has ended, then starts
// the program again. The program copies this helper into its download folder and starts it from
// there, so that the setup program can replace everything in the program's own folder.
// A console program: the program starts it without a window.
// Usage: tamsendor_update.exe PROCESS_ID SETUP_PATH SHA256 PROGRAM_PATH
// The program comes back with "/afterupgrade", followed by the reason when nothing was installed
// (see update/update_outcome.h). Exit code 0 when the setup program succeeded and the program was
// started again, 1 when not, 2 for a wrong command line.
// The program also starts it (from its own folder) as
//   tamsendor_update.exe --directx-facts
// to ask the DirectX diagnostic provider in a process that ends right after: the facts go to
// standard output (see ChildDirectXProvider), and the provider's libraries go with the process.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <optional>
#include <string>

#include "platform/win32/child_directx_provider.h"
#include "platform/win32/cng_sha256.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_directx_provider.h"
#include "update/update_outcome.h"

namespace {

using tamsendor::update::UpdateFailure;
using tamsendor::update::UpdateOutcome;
using tamsendor::win32::Handle;
using tamsendor::win32::StartedProcess;

// How long the program may take to end after it started this helper.
constexpr DWORD kProgramEndMs = 60000;
// How long the setup program may run; a silent install takes seconds.
constexpr DWORD kSetupMinutes = 15;

// The setup program, opened so that nobody can write, replace, rename or delete it while this
// handle is open; nothing when it cannot be (gone, written to right now, or a link that could
// lead anywhere).
Handle OpenLocked(const wchar_t* path) {
  Handle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file.valid() || !GetFileInformationByHandle(file.get(), &information) ||
      (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
    return {};
  return file;
}

// The SHA-256 of everything `file` holds, from its handle, as lower-case hex; nothing when it
// cannot be read.
std::optional<std::string> Sha256Of(HANDLE file) {
  tamsendor::win32::CngSha256 sha256;
  std::string buffer(64 * 1024, '\0');
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
      return std::nullopt;
    if (read == 0)
      break;
    if (!sha256.Add(std::string_view(buffer.data(), read)))
      return std::nullopt;
  }
  const std::optional<std::string> digest = sha256.Finish();
  if (!digest)
    return std::nullopt;
  return tamsendor::win32::HexOf(*digest);
}

// Runs the setup program silently and waits for it. The setup program asks Windows for the
// administrator's rights itself.
std::optional<UpdateOutcome> RunSetup(const wchar_t* setup) {
  SHELLEXECUTEINFOW run{};
  run.cbSize = sizeof(run);
  run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  run.lpVerb = L"open";
  run.lpFile = setup;
  run.lpParameters = L"/S";
  run.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&run) || run.hProcess == nullptr) {
    if (GetLastError() == ERROR_CANCELLED)
      return UpdateOutcome{UpdateFailure::Declined};
    return UpdateOutcome{UpdateFailure::NotStarted};
  }
  const Handle process(run.hProcess);
  if (WaitForSingleObject(process.get(), kSetupMinutes * 60 * 1000) != WAIT_OBJECT_0)
    return UpdateOutcome{UpdateFailure::TimedOut, kSetupMinutes};
  DWORD code = 1;
  GetExitCodeProcess(process.get(), &code);
  if (code != 0)
    return UpdateOutcome{UpdateFailure::SetupFailed, code};
  return std::nullopt;
}

// Waits for the program, checks the setup program and runs it; what went wrong, if anything.
std::optional<UpdateOutcome> Install(DWORD programId, const wchar_t* setup, const wchar_t* sha256) {
  if (const Handle program(OpenProcess(SYNCHRONIZE, FALSE, programId)); program.valid()) {
    // Nothing is installed over a program that still runs.
    if (WaitForSingleObject(program.get(), kProgramEndMs) != WAIT_OBJECT_0)
      return UpdateOutcome{UpdateFailure::ProgramStillRunning};
  }
  // The download folder is the user's, and so open to every program the user runs: the file is
  // checked again from the handle that keeps it unchanged until the setup program has run.
  const Handle locked = OpenLocked(setup);
  if (!locked.valid())
    return UpdateOutcome{UpdateFailure::FileChanged};
  const std::optional<std::string> hash = Sha256Of(locked.get());
  if (!hash || tamsendor::win32::Widen(*hash) != sha256)
    return UpdateOutcome{UpdateFailure::FileChanged};
  return RunSetup(setup);
}

bool StartProgram(const wchar_t* program, const std::optional<UpdateOutcome>& failure) {
  std::wstring commandLine = L"\"" + std::wstring(program) + L"\" /afterupgrade";
  if (failure)
    commandLine += L" " + tamsendor::win32::Widen(tamsendor::update::OutcomeArgument(*failure));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  // The program runs on its own; this helper ends now.
  const StartedProcess started(process);
  return true;
}

int PrintDirectXFacts() {
  tamsendor::win32::Win32DirectXProvider provider;
  const std::string text = tamsendor::win32::ChildDirectXProvider::FactsText(provider.Query());
  DWORD written = 0;
  return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
                   &written, nullptr) &&
                 written == text.size()
             ? 0
             : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wstring(argv[1]) == L"--directx-facts")
    return PrintDirectXFacts();
  if (argc != 5)
    return 2;
  const DWORD id = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
  const std::optional<UpdateOutcome> failure = Install(id, argv[2], argv[3]);
  // The program comes back either way: updated, or as it was and told why.
  const bool started = StartProgram(argv[4], failure);
  return !failure && started ? 0 : 1;
}
