// The DirectX facts a program run cached, after that run was killed or crashed: the next run's
// report shows what its own diagnosis finds, never an empty card beside the old run's values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/native/app/installed_machine.h"
#include "ui/picture_button.h"

namespace tamsendor::app {
namespace {

using testing::InstalledMachine;

constexpr char kTool[] = "C:\\Windows\\system32\\dxdiag.exe";
constexpr char kToolReport[] =
    "C:\\Users\\Jane Doe\\AppData\\Local\\Temp\\Korvalin Tamsendor\\dxinfo.txt";

// What the diagnostic tool writes about the machine's card and sound.
struct Card {
  std::string name;
  std::string memory;
  std::string driver;
  std::string sound;
};

// The installed machine with the DirectX diagnostic tool: started, it writes its report of
// `card` and ends 3 s later; every other start is the game's.
struct DiagnosedMachine : InstalledMachine {
  DiagnosedMachine() {
    services.files.AddFile(kTool, "dxdiag");
    const auto game = services.launcher.onStart;
    services.launcher.onStart = [this, game](std::size_t index,
                                             const platform::ProcessStart& start) {
      if (start.commandLine.find("dxdiag.exe") == std::string::npos) {
        game(index, start);
        return;
      }
      services.files.AddFile(kToolReport,
                             "------------------\r\n"
                             "           Card name: " +
                                 card.name + "\r\n      Display Memory: " + card.memory +
                                 "\r\n      Driver Version: " + card.driver +
                                 "\r\n         Description: " + card.sound + "\r\n");
      services.ui.After(3000, [this, index] { services.launcher.EndProcess(index, 0); });
    };
  }
  Card card{"Radeon X1950 Pro", "256.0 MB", "6.14.10.6614", "SB Live!"};
};

void PressRunAndPlayAWhile(DiagnosedMachine& m) {
  m.Control<ui::PictureButton>("BenchButton").HandleClick();
  m.services.ui.AdvanceBy(40000);  // the diagnosis done, the game of the first run playing
}

TEST(DirectXFactsAfterKillTest, TheNextReportShowsTheDiagnosisOfItsOwnRun) {
  const struct {
    const char* what;
    std::function<void(DiagnosedMachine&)> end;
    // What the cache holds once the program is gone, before the next start.
    const char* cachedWhenGone;
  } cases[] = {
      {"killed while the game plays",
       [](DiagnosedMachine& m) {
         PressRunAndPlayAWhile(m);
         m.form.reset();
       },
       " 256.0 MB"},
      {"killed after a whole benchmark",
       [](DiagnosedMachine& m) {
         m.RunBenchmark();
         m.form.reset();
       },
       " 256.0 MB"},
      // The crash layer puts the game back, then the process ends after the crash dialog.
      {"crashed while the game plays",
       [](DiagnosedMachine& m) {
         PressRunAndPlayAWhile(m);
         m.form->PutGameBackAfterCrash();
         m.form.reset();
       },
       ""},
  };
  for (const auto& c : cases) {
    DiagnosedMachine m;
    m.Start();
    c.end(m);
    m.services.ui.RunUntilIdle();  // the game it launched plays on and ends
    EXPECT_EQ(m.Stored("Display Memory").value_or(""), c.cachedWhenGone) << c.what;

    // Another card, or a new driver, before the next start.
    m.card = {"GeForce 8800 GTX", "768.0 MB", "7.15.11.6369", "Realtek HD Audio"};
    m.services.clock.now = "2007.11.24. 10:00:00";
    m.services.dialogs.answers = {true};  // our autoexec.cfg, if left, may go
    m.Start();
    m.RunBenchmark();
    const std::string report = m.form->Collection().ReportPath();
    ASSERT_NE(report.find("result_2007_11_24"), std::string::npos) << c.what << ": " << report;
    const std::string page = m.services.files.ReadBytes(report).value_or("");
    for (const char* fact :
         {"Graphics card:</b>  GeForce 8800 GTX<", "Memory:</b>  768.0 MB<",
          "Driver version:</b>  7.15.11.6369<", "Sound system:</b> Realtek HD Audio<"})
      EXPECT_NE(page.find(fact), std::string::npos) << c.what << ": " << fact;
  }
}

}  // namespace
}  // namespace tamsendor::app
