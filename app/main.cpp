#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/about_box.h"
#include "app/main_form.h"
#include "app/news_form.h"
#include "app/picker_form.h"
#include "platform/win32/artwork/program_artwork.h"
#include "app/splash.h"
#include "app/update_wizard.h"
#include "app/win32/program_entry.h"
#ifdef TAMSENDOR_TEST_BUILD
#include "app/test_build_faults.h"
#endif
#include "core/event_trail.h"
#include "core/maker.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/controls/application_peer.h"
#include "platform/win32/controls/dialog_keys.h"
#include "platform/win32/controls/form_window.h"
#include "platform/win32/system_library.h"
#include "platform/win32/win32_background_work.h"
#include "platform/win32/win32_file_downloader.h"
#include "platform/win32/update_helper_start.h"
#include "platform/win32/win32_file_dialogs.h"
#include "platform/win32/win32_online_check.h"
#include "platform/win32/win32_page_fetcher.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_signature_check.h"
#include "platform/win32/win32_single_instance.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_ui_thread.h"
#include "platform/win32/win32_taskbar_progress.h"
#include "ui/application.h"
#include "update/update_outcome.h"
// The update signing key of this build: the maker's, or in the test build the tests' own.
#include "update_key.h"

#ifdef TAMSENDOR_START_UP_BENCHMARK
// The start-up benchmark's own build (never shipped): the rest of the start-up without the wait.
constexpr std::uint32_t kSplashShownMs = 0;
#else
constexpr std::uint32_t kSplashShownMs = tamsendor::app::kSplashMs;
#endif

#ifdef TAMSENDOR_TEST_BUILD
#include "app/test_build_settings.h"
#include "platform/scaled_timers.h"

using tamsendor::app::TestSetting;
// The news page and the update server's information file a test serves, when the test names
// them.
std::string NewsAddress() {
  const std::string address = TestSetting(L"TAMSENDOR_TEST_NEWS_PAGE");
  return address.empty() ? std::string(tamsendor::core::kNewsPage) : address;
}
std::string UpdateInfoAddress() {
  const std::string address = TestSetting(L"TAMSENDOR_TEST_UPDATE_INFO");
  return address.empty() ? std::string(tamsendor::core::kUpdateInfoAddress) : address;
}
// The tests serve their releases on this machine, without TLS.
constexpr auto kPlainHttp = tamsendor::update::PlainHttp::ToThisMachine;
#else
std::string NewsAddress() {
  return std::string(tamsendor::core::kNewsPage);
}
std::string UpdateInfoAddress() {
  return std::string(tamsendor::core::kUpdateInfoAddress);
}
constexpr auto kPlainHttp = tamsendor::update::PlainHttp::Refused;
#endif

// The program's command-line arguments after its own name, as the C runtime split them for the
// wide entry point (CommandLineToArgvW would load the shell for them). Only the update's outcome
// is read from them.
std::vector<std::string> ProgramArguments() {
  std::vector<std::string> narrow;
  for (int i = 1; __wargv != nullptr && i < __argc; ++i)
    narrow.push_back(tamsendor::win32::Narrow(__wargv[i]));
  return narrow;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace tamsendor;
  // Nothing loaded by name from here on comes from beside the program.
  win32::LoadLibrariesFromSystemOnly();
  // First of all: from here on a crash of the program's own puts the game back and offers the
  // user a report.
  app::ProgramEntry entry;
  win32::Win32Registry& registry = entry.registry;
  win32::Win32FileSystem& files = entry.files;
  win32::Win32ProgramImage& program = entry.program;
  win32::Win32LocaleClock& clock = entry.clock;
  const win32::Win32HostFacts& host = entry.host;

  // A second start only brings the running copy to the front, before anything of its own shows.
  win32::SingleInstance instance(L"Korvalin.Tamsendor");
  switch (instance.BecomeTheRunningCopy(GetCommandLineW())) {
    case win32::SingleInstance::Outcome::ThisRuns:
      break;
    case win32::SingleInstance::Outcome::HandedOver:
      return 0;
    case win32::SingleInstance::Outcome::NoWindowToHandOver:
      // Nothing came to the front: the user is told why nothing opens.
      MessageBoxW(nullptr,
                  L"Korvalin Tamsendor is running already: a benchmark started from the command "
                  L"line (tamsendor-run), or a copy that is starting or closing. Start it again "
                  L"when that has ended.",
                  L"Korvalin Tamsendor", MB_OK | MB_ICONINFORMATION);
      return 0;
  }

  win32::Win32UiThread uiThread;
#ifdef TAMSENDOR_TEST_BUILD
  platform::ScaledTimers timers(uiThread, app::TestTimeScale());
#else
  platform::Timers& timers = uiThread;
#endif
  app::BenchmarkSystem system(uiThread, entry);
  auto& [launcher, processes, display, displayDriver, probes, search, wait, identity, systemFolders,
         directx] = system;
  win32::Win32Dialogs dialogs(L"Korvalin Tamsendor");
  win32::Win32WindowPlacement placement;
  win32::Win32DocumentOpener opener;
  win32::Win32FileDialogs fileDialogs;
  win32::Win32TaskbarProgress taskbar;

  ui::Application application("Korvalin Tamsendor");
  const win32::artwork::ProgramArtwork artwork;
  win32::ApplicationPeer applicationPeer(artwork);
  application.AttachPeer(&applicationPeer);

  // Shows the splash; the rest of the start-up, and then this window, follow when its time is up.
  app::TForm1 form1(application,
                    {timers,      registry, files,    launcher,      processes, dialogs, placement,
                     clock,       display,  opener,   host,          probes,    program, search,
                     fileDialogs, wait,     identity, systemFolders, directx,   taskbar},
                    kSplashShownMs);
  win32::FormWindow window(form1.Form(), form1.Controls(), artwork, win32::FormWindow::Role::Main);
  applicationPeer.SetMainWindow(window.Handle());
  instance.ServeLaterStarts(window.Handle());
  placement.Attach(window.Handle());
  taskbar.Attach(window.Handle());
  dialogs.SetOwner(window.Handle());
  // After a crash the game goes back as a close during a benchmark puts it back, but without a
  // message: the window that would own one is the crashed thread's.
  entry.SetGameCleanUp([&dialogs, &form1] {
    dialogs.Silence();
    return form1.PutGameBackAfterCrash();
  });
  opener.SetOwner(window.Handle());
  fileDialogs.SetOwner(window.Handle());

  app::TForm3 form3(form1, registry, display, uiThread);
  win32::FormWindow window3(form3.Form(), form3.Controls(), artwork,
                            win32::FormWindow::Role::Secondary, window.Handle());
  win32::Win32OnlineCheck onlineCheck;
  win32::Win32PageFetcher pageFetcher(uiThread);
  win32::Win32BackgroundWork pageReading(uiThread);
  app::TForm5 form5(form1.Form(), {onlineCheck, pageFetcher, uiThread, opener, pageReading},
                    NewsAddress());
  win32::FormWindow newsWindow(form5.Form(), form5.Controls(), artwork,
                               win32::FormWindow::Role::Secondary, window.Handle());
  // "Check for newer version": the check, its download window, and the hand-over to the helper
  // that installs the release once this program has ended.
  const std::string downloadFolder =
      systemFolders.TemporaryFolder() + "Korvalin Tamsendor update\\";
  app::TUpdateWizard wizard(uiThread);
  win32::FormWindow wizardWindow(wizard.Form(), wizard.Controls(), artwork,
                                 win32::FormWindow::Role::Secondary, window.Handle());
  win32::Win32PageFetcher updateInfo(uiThread, true);
  win32::Win32FileDownloader downloads(uiThread);
  win32::UpdateHelperStart helper(program.ExecutablePath(), downloadFolder);
  const win32::Win32SignatureCheck updateSignature(kUpdateSigningKey);
  update::Updater updater({updateInfo, updateSignature, downloads, dialogs, files, uiThread},
                          wizard.Parts(), UpdateInfoAddress(), kPlainHttp, downloadFolder,
                          [&form1, &helper](const std::string& setup, const std::string& sha256) {
                            // The program ends for the setup program, as any close ends it (a
                            // benchmark under way is asked about first); the helper starts it
                            // again.
                            return helper.Prepare() && form1.Form().Close() &&
                                   helper.Start(setup, sha256);
                          });
  updater.SetVersionNumber(program.FileVersion());
  form1.Named().RzShapeButton1.OnClick = [&updater] { updater.CheckNow(); };
  // The helper started this program again after an update that installed nothing: the user, who
  // saw the program close for it, hears why as soon as the window shows, before the news.
  if (std::optional<std::string> failed = update::FailedUpdateMessage(ProgramArguments())) {
    form1.Form().OnShow = [&dialogs, newsShow = std::move(form1.Form().OnShow),
                           failed = std::move(failed)]() mutable {
      if (failed) {
        dialogs.ShowError(*failed);
        failed.reset();
      }
      if (newsShow)
        newsShow();
    };
  }
  // What an earlier update left; the helper that started this program may still be ending.
  updater.RemoveDownloads();
  uiThread.After(10000, [&updater] { updater.RemoveDownloads(); });

  // Never shown: the splash is an about box of its own.
  app::TAboutBox aboutBox(uiThread);
  win32::FormWindow aboutWindow(aboutBox.Form(), aboutBox.Controls(), artwork,
                                win32::FormWindow::Role::Secondary, window.Handle());

#ifdef TAMSENDOR_TEST_BUILD
  app::ArmTestFault(app::TestFaultNamed(TestSetting(L"TAMSENDOR_TEST_FAULT")), uiThread,
                    core::ProgramTrail(), files, TestSetting(L"TAMSENDOR_TEST_HEARTBEAT"),
                    TestSetting(L"TAMSENDOR_TEST_FAULT_GO"));
#endif

  // Once the first window is up (behind the splash, or on the screen).
  uiThread.After(0, [] { win32::LoadCommonControls(); });

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0)
    win32::DeliverMessage(message);
  return static_cast<int>(message.wParam);
}
