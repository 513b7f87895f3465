/*
 * Keeps three things in step: the results folder shown in ResEdit, the ResultsFolder of the shared
 * Folders, and the stored ResultPath value. Show updates the first two together, and each path
 * that changes the folder then stores it, except UseFolder. SetUpProgramFolder records the
 * executable's parent folder with a trailing backslash.
 */
#include "app/results_folder.h"

#include "core/product_key.h"
#include "core/stored_values.h"
#include "platform/path_text.h"

namespace tamsendor::app {

namespace {

constexpr char kDefaultFolderName[] = "Korvalin Tamsendor\\";

}  // namespace

void ResultsFolderChoice::SetUpProgramFolder(const platform::ProgramImage& program) {
  folders_.ProgramFolder =
      core::EndWithSeparator(platform::ParentFolder(program.ExecutablePath()), '\\');
}

void ResultsFolderChoice::ReadResultPath() {
  const std::string stored = core::ReadStoredValue(s_.registry, "ResultPath");
  std::string folder = core::StoredFolderText(stored, '\\');
  if (folder.empty() || !s_.files.DirectoryExists(folder)) {
    const std::string documents = s_.system.DocumentsFolder();
    // When Documents cannot be found the folder is empty: it is shown empty and nothing is stored.
    folder = documents.empty() ? std::string() : documents + kDefaultFolderName;
  }
  Show(folder);
  // Also a folder stored without its separator is stored again as it is now used.
  if (!folder.empty() && folder != stored)
    core::WriteStoredValue(s_.registry, "ResultPath", folder);
}

void ResultsFolderChoice::RzToolButton5Click() {
  const auto chosen = s_.fileDialogs.PickFolder("Results folder", ResEdit_.Text());
  if (!chosen)
    return;
  // A drive root ("D:\") already ends with its separator.
  Show(chosen->size() <= 3 ? *chosen : *chosen + "\\");
  core::WriteStoredValue(s_.registry, "ResultPath", ResEdit_.Text());
}

void ResultsFolderChoice::ResEditExit() {
  // An emptied field is not stored, so the last folder stays in ResultPath.
  if (!ResEdit_.Text().empty())
    core::WriteStoredValue(s_.registry, "ResultPath", ResEdit_.Text());
}

void ResultsFolderChoice::UseFolder(const std::string& folder) {
  Show(core::EndWithSeparator(folder, '\\'));
}

void ResultsFolderChoice::OpenResFolderClick() {
  const std::string folder = ResEdit_.Text();
  // An empty field opens nothing and shows no error.
  if (folder.empty())
    return;
  if (s_.files.DirectoryExists(folder))
    s_.opener.Open(folder);  // the file browser shows it
  else
    s_.dialogs.ShowError("The results directory not exist.");
}

void ResultsFolderChoice::Show(const std::string& folder) {
  ResEdit_.SetText(folder);
  folders_.ResultsFolder = folder;
}

}  // namespace tamsendor::app
