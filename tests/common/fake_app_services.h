#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/app_services.h"
#include "core/steam_key.h"
#include "core/stored_values.h"
#include "gameconfig/game_settings.h"
#include "gameconfig/user_sid.h"
#include "tests/fakes/fake_file_search.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_host_facts.h"
#include "tests/fakes/fake_processes.h"
#include "tests/fakes/fake_registry.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/fake_directx_provider.h"
#include "tests/fakes/fake_system_folders.h"
#include "tests/fakes/fake_program_image.h"
#include "tests/fakes/virtual_ui_thread.h"

namespace tamsendor::fakes {

// The operating system's parts a test or a benchmark runs for real, in place of the fakes'.
struct RealParts {
  platform::Timers* timers = nullptr;
  platform::FileSystem* files = nullptr;
  platform::ProcessLauncher* launcher = nullptr;
  platform::ProcessTable* processes = nullptr;
  const platform::HostFacts* host = nullptr;
};

// One of each fake, handed to the main window as its services. The product key and Steam's key
// exist, as on a machine where both were installed.
struct FakeAppServices {
  FakeAppServices() {
    registry.CreateKey(platform::RegistryRoot::LocalMachine, "SOFTWARE\\Korvalin\\Quillax");
    registry.CreateKey(platform::RegistryRoot::CurrentUser, "Software\\Valve\\Steam");
  }

  app::AppServices Get(const RealParts& real = {}) {
    return {real.timers ? *real.timers : ui,
            registry,
            real.files ? *real.files : files,
            real.launcher ? *real.launcher : launcher,
            real.processes ? *real.processes : processes,
            dialogs,
            placement,
            clock,
            display,
            opener,
            real.host ? *real.host : host,
            probes,
            program,
            search,
            fileDialogs,
            wait,
            identity,
            folders,
            directx,
            taskbar};
  }

  // Steam's key naming `steamPath` (as Steam writes it), the user's key of the game's settings,
  // and the program's stored `choices`: Steam, the game and this program installed.
  void StoreInstallation(const std::string& steamPath,
                         std::initializer_list<std::pair<const char*, std::string>> choices) {
    registry.WriteString(core::kSteamRoot, core::kSteamKey, "SteamPath", steamPath);
    registry.CreateKey(platform::RegistryRoot::Users,
                       gameconfig::GameSettingsKey(gameconfig::ReadUserSid(identity)));
    for (const auto& [name, value] : choices)
      core::WriteStoredValue(registry, name, value);
  }

  VirtualUiThread ui;
  FakeRegistry registry;
  FakeFileSystem files;
  FakeProcessLauncher launcher{ui};
  FakeProcessTable processes;
  FakeDialogs dialogs;
  FakeWindowPlacement placement;
  FakeLocaleClock clock;
  FakeDisplayModes display;
  FakeDocumentOpener opener;
  FakeHostFacts host;
  FakeAdapterProbes probes;
  FakeProgramImage program;
  FakeFileSearch search;
  FakeFileDialogs fileDialogs;
  FakeShortWait wait;
  FakeUserIdentity identity;
  FakeSystemFolders folders;
  FakeDirectXProvider directx;
  FakeTaskbarProgress taskbar;
};

}  // namespace tamsendor::fakes
