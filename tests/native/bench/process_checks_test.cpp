/*
 * Checks the two process-table queries against a fake table whose entries hold an id, a name and,
 * for game processes, optional later values that mark a process as ended or as another session's.
 * IsSteamRunning writes its answer into a bool passed by reference and must leave that bool alone
 * when listing fails. IsGameRunning returns its answer, skips other sessions' processes and lets
 * the first of this session's game processes decide.
 */
#include "bench/process_checks.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_processes.h"

namespace tamsendor::bench {
namespace {

using Entry = fakes::FakeProcessTable::Entry;

// The match ignores case ("Steam.exe") and finds the name inside a longer one ("mysteam.exe"). It
// still rejects "steamwebhelper.exe", so the text searched for must run past the bare leading
// word.
TEST(IsSteamRunningTest, SubstringOfTheLowerCasedList) {
  struct Case {
    std::vector<Entry> entries;
    bool expected;
  };
  const Case cases[] = {
      {{{0, "System Idle Process"}, {4, "explorer.exe"}, {8, "Steam.exe"}}, true},
      {{{4, "explorer.exe"}, {9, "mysteam.exe"}}, true},
      {{{4, "explorer.exe"}, {9, "steamwebhelper.exe"}}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    fakes::FakeProcessTable table;
    table.entries = c.entries;
    // Starting from the opposite of the expected value makes a call that never writes fail every
    // case.
    bool SteamRunning = !c.expected;
    IsSteamRunning(table, SteamRunning);
    EXPECT_EQ(SteamRunning, c.expected) << c.entries.size() << " entries";
  }
}

// Both a true and a false survive a failing list, so a failure writes nothing rather than
// resetting to a default.
TEST(IsSteamRunningTest, KeepsThePreviousAnswerWhenTheListFails) {
  fakes::FakeProcessTable table;
  table.listFails = true;
  bool SteamRunning = true;
  IsSteamRunning(table, SteamRunning);
  EXPECT_TRUE(SteamRunning);
  SteamRunning = false;
  IsSteamRunning(table, SteamRunning);
  EXPECT_FALSE(SteamRunning);
}

// Names match whole and in any case: a trailing ".bak" is another name.
TEST(IsGameRunningTest, TheFirstGameProcessDecides) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    bool expected;
  };
  const Case cases[] = {
      {"upper case name", {{4, "explorer.exe"}, {10, "HL2.EXE"}}, true},
      {"listed but ended", {{10, "hl2.exe", false}}, false},
      {"no game", {{4, "explorer.exe"}, {5, "hl2.exe.bak"}}, false},
      // The first one listed is waited on; a second copy behind it does not count then.
      {"first of two ended", {{10, "hl2.exe", false}, {11, "hl2.exe", true}}, false},
      {"first of two running", {{10, "hl2.exe", true}, {11, "hl2.exe", false}}, true},
      // Another user's game on the same machine is not this benchmark's.
      {"another session's only", {{10, "hl2.exe", true, false}}, false},
      {"another session's first", {{10, "hl2.exe", true, false}, {11, "hl2.exe", false}}, false},
      {"ours behind another's", {{10, "hl2.exe", false, false}, {11, "hl2.exe", true}}, true},
  };
  for (const Case& c : cases) {
    fakes::FakeProcessTable table;
    table.entries = c.entries;
    EXPECT_EQ(IsGameRunning(table), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace tamsendor::bench
