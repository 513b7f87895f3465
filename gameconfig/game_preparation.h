#pragma once

#include "core/folders.h"
#include "gameconfig/autoexec_files.h"
#include "gameconfig/demo_installer.h"
#include "gameconfig/game_recovery.h"
#include "gameconfig/game_settings.h"
#include "gameconfig/set_aside_files.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

namespace tamsendor::gameconfig {

// Readies the game for a benchmark: the user's autoexec.cfg set aside, the demo placed, the
// game's settings and the generated autoexec.cfg written. Nothing is changed before it is known
// that the demo can be placed, and whatever step fails, the user's files are put back before the
// user is told.
class GamePreparation {
 public:
  GamePreparation(const core::Folders& folders, const platform::FileSystem& files,
                  platform::Dialogs& dialogs, AutoexecFiles& autoexec, DemoInstaller& demos,
                  GameRegistrySettings& settings, SetAsideFiles& aside, GameRecovery& recovery)
      : folders_(folders),
        files_(files),
        dialogs_(dialogs),
        autoexec_(autoexec),
        demos_(demos),
        settings_(settings),
        aside_(aside),
        recovery_(recovery) {}

  // What can be known of the game's files before anything changes (where the game is, whether
  // the user's autoexec files can be kept), so that a benchmark that cannot start says so at once
  // rather than after the DirectX diagnosis. false: the user has been told why.
  bool CheckGame();
  // false: no benchmark starts; the user has been told why.
  bool PrepareGame();

 private:
  bool GameIsWhereItWasFound();
  // The engine appends every timedemo's results to sourcebench.csv: the user's own file goes
  // aside, so that it comes back whole and the benchmark reads its runs from a fresh one.
  bool SetResultFileAside();

  const core::Folders& folders_;
  const platform::FileSystem& files_;
  platform::Dialogs& dialogs_;
  AutoexecFiles& autoexec_;
  DemoInstaller& demos_;
  GameRegistrySettings& settings_;
  SetAsideFiles& aside_;
  GameRecovery& recovery_;
};

}  // namespace tamsendor::gameconfig
