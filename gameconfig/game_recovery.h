#pragma once

#include <functional>

#include "core/folders.h"
#include "gameconfig/autoexec_files.h"
#include "gameconfig/demo_installer.h"
#include "gameconfig/set_aside_files.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "ui/edit.h"

namespace tamsendor::gameconfig {

// Puts the game's folder back when a benchmark ends and whenever the program is left, and
// offers at start-up to remove an autoexec.cfg that a benchmark cut short may have left.
// The DirectX facts cached in a program run are forgotten whenever it ends, a crash or a kill
// included: the next run may find another card, or another driver.
class GameRecovery {
 public:
  GameRecovery(ui::Edit& NoteEdit, platform::FileSystem& files, platform::Registry& registry,
               platform::Dialogs& dialogs, const core::Folders& folders, AutoexecFiles& autoexec,
               DemoInstaller& demos, SetAsideFiles& aside)
      : NoteEdit_(NoteEdit),
        files_(files),
        registry_(registry),
        dialogs_(dialogs),
        folders_(folders),
        autoexec_(autoexec),
        demos_(demos),
        aside_(aside) {}

  // At start-up, once NoteEdit shows the stored note. Until then the field holds its design
  // default, and leaving the program must not store that over the user's note.
  void NoteLoaded() { noteLoaded_ = true; }
  // At start-up, once the folders and the stored choices are known. Every way out forgets the
  // cached DirectX facts, so any found now were left by a program run that was killed.
  // `gameRunning` says whether a game, perhaps one the killed program run launched, is still
  // running; it is asked only when there is something to put back (a look at the process list).
  void CheckLeftoverAutoexec(const std::function<bool()>& gameRunning);
  // After the last run, once the user's autoexec.cfg is back.
  void CleanUpAfterBenchmark();
  // A benchmark that ended early: the game as before it, at once.
  void PutGameBack();
  // After a crash of the program: the user's autoexec.cfg back, our demos gone and the cached
  // DirectX facts forgotten, as a close during a benchmark does; the note is not saved (its field
  // belongs to the crashed thread). True when the user's file is back (or was never away); what
  // fails is left to the next start's leftover check.
  bool PutGameBackAfterCrash();

  // The user's files that a benchmark set aside (their sourcebench.csv, a demo of theirs under a
  // shipped demo's name) back in their places, ours gone, wherever the record says they went.
  // autoexec.cfg has its own restore. true when all are back; a file that cannot be is safe
  // aside, and the next way out tries again.
  bool PutUsersFilesBack();

  // The ways of leaving the program.
  void FormCloseQuery();
  void FormClose();
  void ExitNow();

 private:
  // What writes cut short left beside their destinations in the game's and the results' folders.
  void RemoveLeftoverTemporaries();
  // The note is kept for the next start; the DirectX facts are collected anew then.
  void SaveNoteAndForgetDirectXFacts();
  void ForgetDirectXFacts();
  void WriteNoErrorWarning(const char* value);

  ui::Edit& NoteEdit_;
  platform::FileSystem& files_;
  platform::Registry& registry_;
  platform::Dialogs& dialogs_;
  const core::Folders& folders_;
  AutoexecFiles& autoexec_;
  DemoInstaller& demos_;
  SetAsideFiles& aside_;
  bool noteLoaded_ = false;
};

}  // namespace tamsendor::gameconfig
