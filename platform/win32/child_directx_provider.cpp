/*
 * Runs a helper program as a child process on a worker thread, reads the facts it prints to its
 * standard output, and posts them to the dispatcher's thread. Ask cancels any earlier question,
 * resets the stop event and makes a fresh shared flag. The worker and the posted task both check
 * that flag, so an answer to a cancelled question is dropped. Cancel clears the flag, signals the
 * stop event so HelperOutput ends the child, and joins the thread. FactsText writes the line
 * format and FromFactsText reads it.
 */
#include "platform/win32/child_directx_provider.h"

#include <utility>

namespace tamsendor::win32 {

namespace {

// More than four facts ever take; a helper that prints more is cut off here.
constexpr DWORD kMaxOutput = 64 * 1024;

// A line break inside a value would end its line early and turn the rest into a separate line;
// each CR and LF becomes a blank, so "A\nB" is written as "A B".
std::string OneLine(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n')
      c = ' ';
  }
  return value;
}

}  // namespace

// The stop event is manual-reset and starts unsignalled: once Cancel sets it, it stays set until
// the next Ask resets it.
ChildDirectXProvider::ChildDirectXProvider(platform::Dispatcher& dispatcher, std::wstring helper,
                                           std::wstring arguments, DWORD timeLimitMs)
    : dispatcher_(dispatcher),
      helper_(std::move(helper)),
      arguments_(std::move(arguments)),
      timeLimitMs_(timeLimitMs),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

ChildDirectXProvider::~ChildDirectXProvider() {
  // Cancel joins the worker, so the std::thread is never destroyed while joinable, which would
  // terminate the program.
  Cancel();
}

void ChildDirectXProvider::Ask(Answer answer) {
  // The earlier thread must be joined before asking_ is assigned again, since assigning to a
  // joinable std::thread terminates.
  Cancel();
  // Cancel may have left the event set; without this reset the new helper would be ended as soon
  // as it is waited for.
  ResetEvent(stop_.get());
  // Each question gets its own flag, so tasks from an earlier question keep theirs, already false.
  wanted_ = std::make_shared<std::atomic<bool>>(true);
  // The lambda holds its own reference to the flag, so the flag outlives the reset of wanted_ in
  // Cancel.
  asking_ = std::thread([this, wanted = wanted_, answer = std::move(answer)]() mutable {
    const platform::DirectXFacts devices = FromFactsText(HelperOutput());
    // Both this thread and Cancel may be late: the flag is read again where the answer runs.
    if (!wanted->load())
      return;
    dispatcher_.Post([wanted = std::move(wanted), answer = std::move(answer), devices] {
      // exchange(false) runs the answer at most once, and not at all if Cancel stored false before
      // this task ran.
      if (wanted->exchange(false))
        answer(devices);
    });
  });
}

void ChildDirectXProvider::Cancel() {
  if (wanted_)
    wanted_->store(false);
  wanted_.reset();
  // The signalled event wakes the wait in HelperOutput, which ends the child so the join does not
  // wait for the time limit.
  if (asking_.joinable()) {
    SetEvent(stop_.get());
    asking_.join();
  }
}

std::string ChildDirectXProvider::FactsText(const platform::DirectXFacts& devices) {
  // These names must match those FromFactsText looks for; Sound is written under the name
  // SoundDescription.
  return "CardName=" + OneLine(devices.CardName) + "\n" +
         "DisplayMemory=" + OneLine(devices.DisplayMemory) + "\n" +
         "DriverVersion=" + OneLine(devices.DriverVersion) + "\n" +
         "SoundDescription=" + OneLine(devices.Sound) + "\n";
}

// Only the first '=' splits a line, a line without one is skipped, and a repeated name keeps its
// last value: "CardName=A=B\r\nfoo\n" gives CardName "A=B" and nothing else.
platform::DirectXFacts ChildDirectXProvider::FromFactsText(std::string_view text) {
  platform::DirectXFacts devices;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line need not end with LF: with no break found, the rest becomes the line and the
    // text empty, ending the loop.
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

std::string ChildDirectXProvider::HelperOutput() const {
  // The helper writes into a pipe whose reading end stays here; only the writing end is handed
  // down.
  SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  // kMaxOutput is passed as the pipe's buffer size because reading starts only after the child has
  // ended.
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, kMaxOutput))
    return {};
  const Handle reading(readEnd);
  Handle writing(writeEnd);
  // Only the writing end may be inherited, so the child gets just the end it writes to.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  // The path is quoted so that a folder name with blanks stays one argument.
  std::wstring commandLine = L"\"" + helper_ + L"\" " + arguments_;
  PROCESS_INFORMATION started{};
  // By its full path: nothing is searched for.
  if (!CreateProcessW(helper_.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &started))
    return {};
  const StartedProcess child(started);
  // Ours closed, the pipe ends when the helper does.
  writing.reset();

  const HANDLE ends[] = {child.process.get(), stop_.get()};
  // Anything but the child's own ending counts as a stop: the event set, the time limit passed or
  // the wait failing; each ends the child and yields nothing.
  if (WaitForMultipleObjects(2, ends, FALSE, timeLimitMs_) != WAIT_OBJECT_0) {
    TerminateProcess(child.process.get(), 1);
    // TerminateProcess returns before the child is gone; this wait, at most five seconds, lets it
    // finish ending.
    WaitForSingleObject(child.process.get(), 5000);
    return {};
  }
  std::string output;
  char buffer[4096];
  DWORD read = 0;
  // ReadFile fails once the drained pipe has no writer left, ending the loop; the size is checked
  // before each append, so the output may pass kMaxOutput by less than one 4096-byte buffer.
  while (output.size() < kMaxOutput &&
         ReadFile(reading.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0)
    output.append(buffer, read);
  return output;
}

}  // namespace tamsendor::win32
