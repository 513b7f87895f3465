// Each message of a benchmark's way shows the icon of its kind: a choice the user must make is a
// warning, something that could not be done an error.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/native/app/installed_machine.h"

namespace tamsendor::app {
namespace {

using platform::MessageKind;
using testing::InstalledMachine;

// Each case alters a fully installed machine in one way before start, runs the benchmark and
// checks the first message and its icon kind.
TEST(MessageKindsTest, AChoiceToMakeIsAWarningAndAFailureAnError) {
  struct Case {
    const char* what;
    std::function<void(InstalledMachine&)> change;
    std::string message;
    MessageKind kind;
  };
  // Two cases need the user's choice (warning); two are failures (error).
  const Case cases[] = {
      {"no resolution chosen", [](InstalledMachine& m) { m.Store("1024", "0"); },
       "Please, choose a resolution of Half-Life 2 Episode Two.", MessageKind::Warning},
      {"the game running",
       [](InstalledMachine& m) {
         // A process list entry named like the game makes the game look already running.
         m.services.processes.entries.push_back({77, "hl2.exe"});
       },
       "Half-Life 2 Episode Two is running. Close it, then press Run again.", MessageKind::Warning},
      {"the shipped demo missing",
       [](InstalledMachine& m) {
         // Removes the shipped demo the stored "Demo" choice selects.
         m.services.files.RemoveFile(std::string(InstalledMachine::kProgram) + "qordemo1.dem");
       },
       "The demo file is missing from the program's folder.", MessageKind::Error},
      {"a run without a result", [](InstalledMachine& m) { m.game.onGameExit = nullptr; },
       "These runs gave no result:", MessageKind::Error},
  };
  for (const Case& c : cases) {
    InstalledMachine m;
    // Applied before Start so the form starts on the altered machine.
    c.change(m);
    m.Start();
    m.RunBenchmark();
    const auto& dialogs = m.services.dialogs;
    ASSERT_FALSE(dialogs.messages.empty()) << c.what;
    // Only the opening of the first message is compared, since a failure message goes on to list
    // its runs.
    EXPECT_EQ(dialogs.messages.front().rfind(c.message, 0), 0u)
        << c.what << ": " << dialogs.messages.front();
    EXPECT_EQ(dialogs.kinds.front(), c.kind) << c.what;
  }
}

}  // namespace
}  // namespace tamsendor::app
