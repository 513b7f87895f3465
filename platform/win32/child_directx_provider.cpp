#include "platform/win32/child_directx_provider.h"

#include <utility>

#include "platform/win32/handles.h"

namespace tamsendor::win32 {

namespace {

// More than four facts ever take; a helper that prints more is cut off here.
constexpr DWORD kMaxOutput = 64 * 1024;

std::string OneLine(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n')
      c = ' ';
  }
  return value;
}

}  // namespace

ChildDirectXProvider::ChildDirectXProvider(std::wstring helper, std::wstring arguments,
                                           DWORD timeLimitMs)
    : helper_(std::move(helper)), arguments_(std::move(arguments)), timeLimitMs_(timeLimitMs) {}

std::string ChildDirectXProvider::FactsText(const platform::DirectXFacts& devices) {
  return "CardName=" + OneLine(devices.CardName) + "\n" +
         "DisplayMemory=" + OneLine(devices.DisplayMemory) + "\n" +
         "DriverVersion=" + OneLine(devices.DriverVersion) + "\n" +
         "SoundDescription=" + OneLine(devices.Sound) + "\n";
}

platform::DirectXFacts ChildDirectXProvider::FromFactsText(std::string_view text) {
  platform::DirectXFacts devices;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      continue;
    const std::string_view name = line.substr(0, equals);
    const std::string value(line.substr(equals + 1));
    if (name == "CardName")
      devices.CardName = value;
    else if (name == "DisplayMemory")
      devices.DisplayMemory = value;
    else if (name == "DriverVersion")
      devices.DriverVersion = value;
    else if (name == "SoundDescription")
      devices.Sound = value;
  }
  return devices;
}

platform::DirectXFacts ChildDirectXProvider::Query() {
  // The helper writes into a pipe whose reading end stays here; only the writing end is handed
  // down.
  SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, kMaxOutput))
    return {};
  const Handle reading(readEnd);
  Handle writing(writeEnd);
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  std::wstring commandLine = L"\"" + helper_ + L"\" " + arguments_;
  PROCESS_INFORMATION started{};
  // By its full path: nothing is searched for.
  if (!CreateProcessW(helper_.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &started))
    return {};
  const StartedProcess child(started);
  // Ours closed, the pipe ends when the helper does.
  writing.reset();

  if (WaitForSingleObject(child.process.get(), timeLimitMs_) != WAIT_OBJECT_0) {
    TerminateProcess(child.process.get(), 1);
    WaitForSingleObject(child.process.get(), 5000);
    return {};
  }
  std::string output;
  char buffer[4096];
  DWORD read = 0;
  while (output.size() < kMaxOutput &&
         ReadFile(reading.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0)
    output.append(buffer, read);
  return FromFactsText(output);
}

}  // namespace tamsendor::win32
