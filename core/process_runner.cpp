/*
 * Builds the command line a ProcessRunner hands the launcher, quoting its program part so that a
 * path with blanks names one program, and runs one process at a time. Run either returns once the
 * program is ready, or keeps the process in waiting_ until its exit callback; End ends that
 * process and releases it.
 */
#include "core/process_runner.h"

#include "platform/path_text.h"

namespace tamsendor::core {

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string CommandLineToStart(const std::string& commandLine, const std::string& program) {
  // rfind(program, 0) is a prefix test: Program "C:/A B/x.exe" with the line "C:/A B/x.exe -y"
  // goes to QuoteProgram, while an empty Program or a line not starting with it falls back to the
  // ".exe" search.
  return program.empty() || commandLine.rfind(program, 0) != 0 ? QuoteProgramPart(commandLine)
                                                               : QuoteProgram(commandLine, program);
}

void ProcessRunner::Run() {
  if (waiting_)
    throw RunnerBusyError();

  platform::ProcessStart start;
  start.commandLine = CommandLineToStart(CommandLine, Program);
  start.currentDirectory = Trim(CurrentDirectory);
  start.priority = Priority;
  start.hidden = true;
  std::unique_ptr<platform::StartedProcess> process = launcher_.Start(start);

  // Nothing is kept here, so the next Run is not refused.
  if (!WaitForTerminate) {
    process->WaitUntilReady();
    return;
  }
  waiting_ = std::move(process);
  // Moving waiting_ into the local keeps the finished process object alive until the handler
  // returns.
  waiting_->NotifyOnExit([this](std::uint32_t exitCode) {
    // Ready again before the handler runs, so the handler may start the next process.
    const auto ended = std::move(waiting_);
    if (OnTerminate)
      OnTerminate(*this, exitCode);
  });
}

void ProcessRunner::End() {
  if (!waiting_)
    return;
  waiting_->End();
  waiting_.reset();
}

std::string QuoteProgram(const std::string& commandLine, const std::string& program) {
  if (program.find_first_of(" \t") == std::string::npos)
    return commandLine;
  return "\"" + program + "\"" + commandLine.substr(program.size());
}

std::string QuoteProgramPart(const std::string& commandLine) {
  if (commandLine.empty() || commandLine.front() == '"')
    return commandLine;
  const std::string folded = platform::FoldCase(commandLine);
  // A ".exe" followed by anything but a blank, tab or the end, as in "C:/a.exe.d/b.exe -x", is
  // skipped and the search goes on. For "C:/A B/s.exe -x" the part up to s.exe holds a blank and
  // is quoted.
  for (auto at = folded.find(".exe"); at != std::string::npos; at = folded.find(".exe", at + 1)) {
    const std::size_t end = at + 4;
    if (end != folded.size() && folded[end] != ' ' && folded[end] != '\t')
      continue;
    const std::string program = commandLine.substr(0, end);
    if (program.find_first_of(" \t") == std::string::npos)
      return commandLine;
    return "\"" + program + "\"" + commandLine.substr(end);
  }
  return commandLine;
}

}  // namespace tamsendor::core
