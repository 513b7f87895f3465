// Measures what a benchmark spends per run beyond its mandated waits: from the poll that finds
// the game gone, plus the 1 s wait, to the start of the next launch. Runs the program's own
// assembly (start, game preparation, launcher, sequencer, collection) on the real files,
// processes and timers, with a Steam client that exits at once and no game, the user's choices in
// an in-memory registry, and the waits shortened tenfold (the overhead does not scale with them).
// Usage: sequencer_overhead.exe STEAM_FOLDER (holding a steam.exe that exits at once; a game
// folder is set up below it)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/main_window_models.h"
#include "app/program_assembly.h"
#include "core/stored_values.h"
#include "platform/scaled_timers.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_ui_thread.h"
#include "tests/common/fake_app_services.h"
#include "tools/bench/stopwatch.h"

namespace {

using namespace tamsendor;

using bench::NowMs;

// Notes when a poll last looked for the game. The Steam client counts as running: the one here
// exits at once.
class TimedProcessTable : public platform::ProcessTable {
 public:
  std::optional<std::vector<platform::ProcessEntry>> List() const override {
    auto list = inner.List();
    if (list)
      list->push_back({1, "Steam.exe"});
    lastPollEnd = NowMs();
    return list;
  }
  bool IsStillRunning(std::uint32_t id) const override { return inner.IsStillRunning(id); }
  bool Terminate(std::uint32_t id) override { return inner.Terminate(id); }
  win32::Win32ProcessTable inner;
  mutable double lastPollEnd = 0;
};

// Notes when each launch starts.
class TimedLauncher : public platform::ProcessLauncher {
 public:
  explicit TimedLauncher(platform::Dispatcher& d) : inner(d) {}
  std::unique_ptr<platform::StartedProcess> Start(const platform::ProcessStart& s) override {
    starts.push_back(NowMs());
    return inner.Start(s);
  }
  win32::Win32ProcessLauncher inner;
  std::vector<double> starts;
};

// A game below the Steam folder, and the program's folder with its demo.
void InstallGame(platform::FileSystem& files, const std::string& steamFolder) {
  const std::string game = steamFolder + "\\steamapps\\common\\half-life 2 episode two\\";
  const std::string program = steamFolder + "\\Korvalin Tamsendor\\";
  files.MakeDirectories(game + "ep2\\cfg");
  files.MakeDirectories(program);
  files.WriteBytes(game + "hl2.exe", "no game");
  files.WriteBytes(program + "qordemo1.dem", "HL2DEMO");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sequencer_overhead STEAM_FOLDER\n");
    return 2;
  }
  constexpr std::uint32_t kScale = 10;
  const std::string steamFolder = win32::Narrow(argv[1]);
  win32::Win32FileSystem files;
  InstallGame(files, steamFolder);

  // The user's choices: two rows, three runs, the first demo; the DirectX facts known already.
  fakes::FakeAppServices fake;
  fake.program.path = steamFolder + "\\Korvalin Tamsendor\\tamsendor.exe";
  fake.display.modes = {{640, 480}, {1024, 768}};
  fake.StoreInstallation(steamFolder, {
                                          {"Path", steamFolder + "\\steamapps\\common\\"},
                                          {"640", "1"},
                                          {"1024", "1"},
                                          {"RunNumber", "3"},
                                          {"Demo", "1"},
                                          {"Refresh", "60"},
                                          {"Heapsize", "64000"},
                                          {"DXLevel", "0"},
                                      });

  win32::Win32UiThread ui;
  platform::ScaledTimers timers(ui, kScale);
  TimedLauncher launcher(ui);
  TimedProcessTable processes;
  ui::Application application("Korvalin Tamsendor");
  app::MainWindowModels controls(timers);
  app::ProgramAssembly program(
      application, controls,
      fake.Get(
          {.timers = &timers, .files = &files, .launcher = &launcher, .processes = &processes}));
  bool finished = false;
  program.BenchmarkEnded = [&](bench::BenchmarkEnd) { finished = true; };
  program.StartUp(0);
  MSG message;
  while (!program.StartedUp() && GetMessageW(&message, nullptr, 0, 0) > 0)
    DispatchMessageW(&message);
  // The DirectX facts as an earlier benchmark of this program run leaves them, so no diagnostic
  // runs; the start-up forgets any found.
  core::WriteStoredValue(fake.registry, "Display Memory", "256.0 MB");
  core::WriteStoredValue(fake.registry, "Driver Version", "6.14.10.0");
  controls.BenchButton.HandleClick();

  std::vector<double> pollEnds;
  double lastSeenPoll = 0;
  while (!finished && GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
    if (processes.lastPollEnd != lastSeenPoll) {
      lastSeenPoll = processes.lastPollEnd;
      pollEnds.push_back(lastSeenPoll);
    }
  }
  // A message would mean the benchmark did not run as set up.
  for (const std::string& text : fake.dialogs.messages)
    std::fprintf(stderr, "message: %s\n", text.c_str());
  // Each launch after the first follows the last poll before it.
  std::vector<double> overheads;
  for (std::size_t i = 1; i < launcher.starts.size(); ++i) {
    double poll = 0;
    for (double p : pollEnds)
      if (p < launcher.starts[i])
        poll = p;
    overheads.push_back(launcher.starts[i] - poll - 1000.0 / kScale);
  }
  if (overheads.empty()) {
    std::printf("no launches measured (status: %s)\n", controls.StatusInfo.Caption().c_str());
    return 1;
  }
  std::sort(overheads.begin(), overheads.end());
  double sum = 0;
  for (double o : overheads)
    sum += o;
  std::printf("runs measured: %zu\n", overheads.size());
  std::printf(
      "overhead per run beyond the waits (ms): min %.1f  median %.1f  mean %.1f  max %.1f\n",
      overheads.front(), overheads[overheads.size() / 2], sum / overheads.size(), overheads.back());
  return 0;
}
