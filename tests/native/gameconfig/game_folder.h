/*
 * A test fixture that stands for an installed game beside this program's own folder, built on fake
 * files, registry, dialogs, waits and UI thread. Members are built in declaration order, so every
 * fake and the folders exist before aside, autoexec, demos and recovery are handed them. The
 * constructor body runs only after all members are built, so it fills in the folder paths and the
 * starting files after those objects already hold folders.
 */
#pragma once

#include <string>

#include "core/folders.h"
#include "gameconfig/autoexec_files.h"
#include "gameconfig/demo_installer.h"
#include "gameconfig/game_recovery.h"
#include "tests/common/bench_controls.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_registry.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/virtual_ui_thread.h"

namespace tamsendor::gameconfig::testing {

// An autoexec.cfg the user wrote, unlike ComposeAutoexecText output; the recovery tests expect the
// program never to delete or overwrite a file with this text.
inline constexpr char kUsersFile[] = "exec userconfig.cfg\r\nbind \"F5\" \"jpeg\"\r\n";

// An installed game and this program's folder, with the game-configuration objects as the main
// window wires them.
struct GameFolder {
  GameFolder() {
    folders.ProgramFolder = "C:\\Program Files\\Korvalin Tamsendor\\";
    folders.GamesFolder = "C:\\Program Files (x86)\\Steam\\steamapps\\common\\";
    // Every game path derives from GamesFolder, so Cfg() resolves to GamesFolder + the mod's
    // "ep2\\cfg\\autoexec.cfg".
    folders.GameModFolder = folders.GamesFolder + "half-life 2 episode two\\ep2\\";
    folders.GameCfgFolder = folders.GameModFolder + "cfg\\";
    // The shipped demos sit in the program folder; tests place same-named copies in the mod
    // folder.
    files.AddFile(folders.ProgramFolder + "qordemo1.dem", "shipped demo 1");
    files.AddFile(folders.ProgramFolder + "qordemo2.dem", "shipped demo 2");
    files.AddDirectory(folders.GameCfgFolder);
    registry.CreateKey(platform::RegistryRoot::LocalMachine, "SOFTWARE\\Korvalin\\Quillax");
    // Two shipped demos plus a custom entry, whose path goes in DemoEdit.
    demo.SetItems({"QOR demo 1", "QOR demo 2", "Custom demo:"});
  }

  std::string Cfg() const { return folders.GameCfgFolder + "autoexec.cfg"; }
  std::string Old() const { return folders.GameCfgFolder + "autoexec_old.cfg"; }
  std::string Mod(const std::string& name) const { return folders.GameModFolder + name; }
  // A missing file reads as "<missing>", so a failed comparison prints text rather than an empty
  // optional.
  std::string Read(const std::string& path) const {
    return files.ReadBytes(path).value_or("<missing>");
  }

  fakes::VirtualUiThread ui;
  // ui must be declared above controls, which is built from it.
  tamsendor::testing::BenchControls controls{ui};
  fakes::FakeFileSystem files;
  fakes::FakeRegistry registry;
  fakes::FakeDialogs dialogs;
  fakes::FakeShortWait wait;
  fakes::FakeFileDialogs fileDialogs;
  core::Folders folders;
  SetAsideFiles aside{files, registry};
  AutoexecFiles autoexec{controls.ForAutoexec(), files, dialogs, wait, folders, aside};
  ui::RadioGroup demo{"demo"};
  ui::Edit DemoEdit{"DemoEdit"};
  ui::Control DemoEditButton{"DemoEditButton"};
  DemoInstaller demos{
      {demo, DemoEdit, DemoEditButton}, files, registry, dialogs, fileDialogs, folders, aside};
  // Declared last because it takes autoexec, demos and aside, which must already be built.
  GameRecovery recovery{controls.NoteEdit, files,    registry, dialogs,
                        folders,           autoexec, demos,    aside};
};

}  // namespace tamsendor::gameconfig::testing
