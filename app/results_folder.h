#pragma once

#include "core/folders.h"
#include "platform/dialogs.h"
#include "platform/document_opener.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/program_image.h"
#include "platform/registry.h"
#include "platform/system_folders.h"
#include "ui/edit.h"

namespace tamsendor::app {

struct ResultsFolderServices {
  platform::Registry& registry;
  platform::FileSystem& files;
  platform::FileDialogs& fileDialogs;
  platform::DocumentOpener& opener;
  platform::Dialogs& dialogs;
  const platform::SystemFolders& system;
};

// Where reports are saved: the folder shown in `ResEdit` and stored as "ResultPath" for this
// user, by default "Korvalin Tamsendor" in the user's Documents (made by the first report saved).
// Each user's reports are their own: none go into the program's folder, which users share.
class ResultsFolderChoice {
 public:
  ResultsFolderChoice(const ResultsFolderServices& services, ui::Edit& ResEdit,
                      core::Folders& folders)
      : s_(services), ResEdit_(ResEdit), folders_(folders) {}

  // Start-up: the program's own folder.
  void SetUpProgramFolder(const platform::ProgramImage& program);
  // Start-up: the stored folder while it exists, ending in its separator, else the default;
  // what is shown is stored.
  void ReadResultPath();

  void RzToolButton5Click();
  void ResEditExit();
  // The report of this program run goes to `folder` (an existing one), which is not stored.
  void UseFolder(const std::string& folder);
  void OpenResFolderClick();

 private:
  void Show(const std::string& folder);

  ResultsFolderServices s_;
  ui::Edit& ResEdit_;
  core::Folders& folders_;
};

}  // namespace tamsendor::app
