#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/native/app/installed_machine.h"
#include "unattended/unattended_run.h"

namespace tamsendor::testing {

// The installed machine (1024 x 768 and two runs stored; the display offers 640 x 480,
// 1024 x 768, 1280 x 1024 and 1366 x 768), with the benchmark started from a command line instead
// of the window, and a game that plays 5 s.
struct UnattendedMachine : InstalledMachine {
  UnattendedMachine() {
    services.display.modes.push_back({1366, 768});
    game.gameMs = 5000;
  }

  // Runs the command line to its end; the exit code, or -1 when it never ended.
  int Run(const std::vector<std::string>& arguments, const std::string& sameAsText = {}) {
    Begin(arguments, sameAsText);
    services.ui.RunUntilIdle();
    return exitCode.value_or(-1);
  }

  // Starts the command line's benchmark; time stands still until the test moves it.
  void Begin(const std::vector<std::string>& arguments, const std::string& sameAsText = {}) {
    const unattended::ParsedCommandLine parsed = unattended::ParseCommandLine(arguments);
    EXPECT_TRUE(parsed.Options) << parsed.Error;
    std::optional<unattended::SameAsBenchmark> sameAs;
    if (!sameAsText.empty()) {
      std::string reason;
      sameAs = unattended::BenchmarkOfResultsFile(sameAsText, reason);
      EXPECT_TRUE(sameAs) << reason;
    }
    auto& s = services;
    run = std::make_unique<unattended::UnattendedRun>(
        application,
        unattended::ConsoleServices{s.ui, s.registry, s.files, s.launcher, s.processes, s.clock,
                                    s.display, s.host, s.probes, s.program, s.search, s.wait,
                                    s.identity, s.folders, s.directx},
        parsed.Options.value_or(unattended::UnattendedOptions{}), sameAs,
        [this](const std::string& line) { out.push_back(line); },
        [this](const std::string& line) { err.push_back(line); });
    run->Ended = [this](int code) { exitCode = code; };
    run->Start();
  }

  std::vector<std::string> LaunchLines() const {
    std::vector<std::string> lines;
    for (const platform::ProcessStart& start : services.launcher.starts())
      lines.push_back(start.commandLine);
    return lines;
  }

  std::unique_ptr<unattended::UnattendedRun> run;
  std::vector<std::string> out;
  std::vector<std::string> err;
  std::optional<int> exitCode;
};

}  // namespace tamsendor::testing
