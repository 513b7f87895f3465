#include "gameconfig/game_preparation.h"

#include "core/result_file_names.h"

namespace tamsendor::gameconfig {

bool GamePreparation::GameIsWhereItWasFound() {
  constexpr char kChooseIt[] =
      "Please choose its hl2.exe with the browse button on the \"Path & information\" page.";
  if (folders_.GameCfgFolder.empty() || folders_.GameModFolder.empty()) {
    dialogs_.ShowWarning(std::string("The folder of Half-Life 2 Episode Two is not known. ") +
                         kChooseIt);
    return false;
  }
  // A game that was moved or uninstalled leaves its folder name behind: launching would play
  // nothing, and placing our files would make the game's folders anew at the old place.
  const std::string& game = folders_.GameFolder;
  if (!files_.FileExists(game + "hl2.exe")) {
    dialogs_.ShowWarning(
        "Half-Life 2 Episode Two is no longer in its folder (hl2.exe is "
        "missing):\n\n" +
        game + "\n\n" + kChooseIt);
    return false;
  }
  if (!files_.DirectoryExists(folders_.GameModFolder) ||
      !files_.DirectoryExists(folders_.GameCfgFolder)) {
    dialogs_.ShowError(
        "The game's folder is incomplete: its ep2\\cfg folder is missing. Please let Steam verify "
        "the game's files (the game's Properties, Local Files).\n\n" +
        folders_.GameCfgFolder);
    return false;
  }
  return true;
}

bool GamePreparation::CheckGame() {
  return GameIsWhereItWasFound() && autoexec_.CanSetAside();
}

bool GamePreparation::SetResultFileAside() {
  const std::string results = folders_.GameModFolder + core::kResultFileName;
  if (const platform::FileResult aside = aside_.SetAside(results); !aside) {
    dialogs_.ShowError(SetAsideFiles::CannotSetAsideMessage(results, aside.reason));
    return false;
  }
  return true;
}

bool GamePreparation::PrepareGame() {
  if (!GameIsWhereItWasFound())
    return false;
  if (!demos_.CheckDemoChoice() || !autoexec_.BackupAutoexec())
    return false;
  if (!SetResultFileAside() || !demos_.InstallDemo()) {
    autoexec_.RestoreAutoexec();
    recovery_.PutUsersFilesBack();
    return false;
  }
  settings_.ApplyFilterSettings();
  settings_.WriteGameSettings();
  // A composition that fails has put the user's autoexec.cfg back itself.
  if (!autoexec_.ComposeAutoexec(settings_.Lines())) {
    recovery_.PutUsersFilesBack();
    return false;
  }
  return true;
}

}  // namespace tamsendor::gameconfig
