#include "gameconfig/game_recovery.h"

#include "core/product_key.h"
#include "core/result_file_names.h"
#include "core/stored_values.h"
#include "platform/path_text.h"

namespace tamsendor::gameconfig {

namespace {
constexpr char kLeftoverQuestion[] =
    "Maybe the last time an error occured. The program restored the original settings, but found "
    "an autoexec.cfg file in your HL2 user folder. If it's not yours, please delete it. Do you "
    "wish to delete the autoexec.cfg file?";
}

void GameRecovery::WriteNoErrorWarning(const char* value) {
  core::WriteStoredValue(registry_, "NoErrorWarning", value);
}

void GameRecovery::RemoveLeftoverTemporaries() {
  for (const std::string* folder :
       {&folders_.GameCfgFolder, &folders_.GameModFolder, &folders_.ResultsFolder})
    files_.RemoveLeftoverTemporaries(*folder);
  // The working copy of the result file, when the program was stopped while it read a run's.
  if (!folders_.GameModFolder.empty()) {
    const std::string workingCopy = folders_.GameModFolder + core::kResultWorkingCopyName;
    if (files_.FileExists(workingCopy))
      files_.RemoveFile(workingCopy);
  }
}

bool GameRecovery::PutUsersFilesBack() {
  bool allBack = true;
  for (const std::string& original : aside_.Originals()) {
    // The autoexec.cfg's restore knows our generated file by its lines, and leaves one the user
    // wrote meanwhile; at a start it waits for the leftover question.
    if (platform::EqualsIgnoringCase(platform::FileNamePart(original), "autoexec.cfg"))
      continue;
    allBack = aside_.PutBack(original).ok && allBack;
  }
  return allBack;
}

void GameRecovery::CheckLeftoverAutoexec(const std::function<bool()>& gameRunning) {
  // A write cut short by a crash or a kill left its temporary file beside its destination.
  RemoveLeftoverTemporaries();
  // A program run that was killed, or crashed beyond its own clean-up, left the user's files
  // aside and the engine's results of its runs in their place. A game still running from that
  // program run would append its run to the user's sourcebench.csv once it were back, and holds
  // our demo open: the next way out of this program run puts them back instead (Run waits for
  // the game to be closed).
  if (!aside_.Originals().empty() && !gameRunning())
    PutUsersFilesBack();
  // Left cached, they would pass for this program run's diagnosis, which alone names the card.
  ForgetDirectXFacts();

  // Only a file this program composed is a leftover: a user's own autoexec.cfg is no sign of
  // an error, and the question must never offer to delete it.
  const bool leftover = autoexec_.GeneratedFilePresent();
  if (leftover || files_.FileExists(folders_.ProgramFolder + "hl2set.ini"))
    WriteNoErrorWarning("1");

  if (core::ReadStoredValue(registry_, "NoErrorWarning") != "1")
    return;
  // An autoexec_old.cfg beside it is the user's file; the next restore puts it back.
  if (leftover && dialogs_.ConfirmDestructive(kLeftoverQuestion)) {
    // The question may have waited a long time: a file the user has put there meanwhile is
    // theirs, and stays.
    if (autoexec_.GeneratedFilePresent())
      files_.RemoveFile(folders_.GameCfgFolder + "autoexec.cfg");
    WriteNoErrorWarning("0");
  }
}

void GameRecovery::CleanUpAfterBenchmark() {
  WriteNoErrorWarning("0");
  PutUsersFilesBack();
  demos_.RemoveShippedDemos();
}

void GameRecovery::PutGameBack() {
  autoexec_.RestoreAutoexec();
  CleanUpAfterBenchmark();
}

bool GameRecovery::PutGameBackAfterCrash() {
  const bool restored = autoexec_.RestoreAutoexec();
  const bool usersFilesBack = PutUsersFilesBack();
  demos_.RemoveShippedDemos();
  // The crash may have cut a write short.
  RemoveLeftoverTemporaries();
  ForgetDirectXFacts();
  return restored && usersFilesBack;
}

void GameRecovery::SaveNoteAndForgetDirectXFacts() {
  if (noteLoaded_)
    core::WriteStoredValue(registry_, "Note", NoteEdit_.Text());
  ForgetDirectXFacts();
}

void GameRecovery::ForgetDirectXFacts() {
  // Only what is cached: a start-up on a clean machine writes nothing.
  for (const char* name : {"Display Memory", "Driver Version", "Sound"}) {
    if (!core::ReadStoredValue(registry_, name).empty())
      core::WriteStoredValue(registry_, name, "");
  }
}

void GameRecovery::FormCloseQuery() {
  autoexec_.RestoreAutoexec();
  PutUsersFilesBack();
  demos_.RemoveShippedDemos();
  SaveNoteAndForgetDirectXFacts();
}

void GameRecovery::ExitNow() {
  // The Exit button ends the program at once, also during a benchmark: it must leave the game as
  // a close does, or the generated autoexec.cfg stays and the user's file waits aside.
  FormCloseQuery();
}

void GameRecovery::FormClose() {
  SaveNoteAndForgetDirectXFacts();
  PutUsersFilesBack();
  demos_.RemoveShippedDemos();
}

}  // namespace tamsendor::gameconfig
