/*
 * Drives the real folder, open and save dialogs of Win32FileDialogs. Each dialog call blocks the
 * test thread in a modal loop, so a DialogUser made first in an inner scope starts a thread that
 * finds the dialog by its title, types a path into its first visible Edit field and presses OK, or
 * cancels it when given no text, and answers any question box that follows. The scope's end joins
 * that thread before the result is checked. Chosen paths are compared with the expected ones
 * ordinally and without regard to case.
 */
#include "platform/win32/win32_file_dialogs.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "tests/win32/temp_folder.h"

namespace tamsendor::win32 {
namespace {

using testing::TempFolder;

// CREATE_NEW makes a zero-byte file; the handle is closed when the function returns.
void MakeEmptyFile(const std::string& path) {
  const Handle created(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Plays the user of a dialog from another thread: waits for the dialog with that title, then
// either types a path into its name field and presses OK, or cancels it. A question the dialog
// asks after OK is answered with `answer` (IDYES, IDNO); after a No the dialog is cancelled.
class DialogUser {
 public:
  // An empty `typed` means cancel; `answer` is used only when a question comes up after OK.
  DialogUser(const std::string& title, std::string typed, int answer = IDNO)
      : title_(Widen(title)), typed_(Widen(typed)), answer_(answer), worker_([this] { Run(); }) {}
  // Joining here is what makes the end of a test's inner scope wait for the simulated user.
  ~DialogUser() { Finish(); }
  // Waits until the user has done all they would.
  void Finish() {
    if (worker_.joinable())
      worker_.join();
  }
  bool FoundDialog() const { return found_; }
  bool WasAsked() const { return asked_; }
  // What the name field held when the dialog came up; read after Finish.
  std::string NameShown() const { return Narrow(nameShown_); }

 private:
  // The first visible Edit child is taken as the name field; returning FALSE stops the
  // enumeration.
  static BOOL CALLBACK FindNameField(HWND child, LPARAM found) {
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    if (lstrcmpiW(className, L"Edit") != 0 || !IsWindowVisible(child))
      return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }

  // Another dialog box (a message box) that the dialog's thread shows over it.
  static HWND FindQuestion(HWND dialog) {
    // Dialog and result travel together through the LPARAM, so the lambda needs no captures and
    // converts to an enumeration callback.
    struct Search {
      HWND dialog;
      HWND found;
    } search{dialog, nullptr};
    EnumThreadWindows(
        GetWindowThreadProcessId(dialog, nullptr),
        [](HWND window, LPARAM param) -> BOOL {
          auto* s = reinterpret_cast<Search*>(param);
          wchar_t className[32] = {};
          GetClassNameW(window, className, 32);
          // Any other visible dialog-class window on the dialog's thread counts as its question.
          if (window == s->dialog || !IsWindowVisible(window) ||
              lstrcmpW(className, L"#32770") != 0)
            return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  void Run() {
    HWND dialog = nullptr;
    // Up to 300 tries 50 ms apart, about fifteen seconds.
    for (int i = 0; i < 300 && dialog == nullptr; ++i) {
      Sleep(50);
      // A null class matches windows by title alone.
      dialog = FindWindowW(nullptr, title_.c_str());
      if (dialog != nullptr && !IsWindowVisible(dialog))
        dialog = nullptr;
    }
    if (dialog == nullptr)
      return;
    found_ = true;
    Sleep(200);  // let it finish filling its views
    if (typed_.empty()) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    HWND field = nullptr;
    EnumChildWindows(dialog, &DialogUser::FindNameField, reinterpret_cast<LPARAM>(&field));
    if (field != nullptr) {
      wchar_t shown[MAX_PATH] = {};
      // Read before being overwritten, so NameShown reports what the dialog suggested.
      SendMessageW(field, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(shown));
      nameShown_ = shown;
      SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed_.c_str()));
    }
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    // Waits up to about five seconds for the dialog to close, answering only the first question it
    // sees.
    for (int i = 0; i < 100 && IsWindow(dialog); ++i) {
      Sleep(50);
      HWND question = FindQuestion(dialog);
      if (asked_ || question == nullptr)
        continue;
      asked_ = true;
      Sleep(100);
      PostMessageW(question, WM_COMMAND, answer_, 0);
      if (answer_ != IDYES)
        break;  // the dialog stays up, waiting for another name
    }
    // Should the dialog not accept the text, end it rather than leave the test hanging.
    Sleep(100);
    // A question still up is answered No, then a dialog still open is cancelled, so the call on
    // the test thread always returns.
    if (HWND question = FindQuestion(dialog))
      PostMessageW(question, WM_COMMAND, IDNO, 0);
    if (IsWindow(dialog))
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  }

  std::wstring title_;
  std::wstring typed_;
  int answer_;
  // Written by the worker and read only after Finish has joined it.
  std::wstring nameShown_;
  // Atomic because the test thread may read these while the worker runs.
  std::atomic<bool> found_{false};
  std::atomic<bool> asked_{false};
  // Declared last so every other member is initialized before Run starts.
  std::thread worker_;
};

TEST(Win32FileDialogsTest, TheChosenFolderComesBackAsItsPath) {
  TempFolder temp;
  CreateDirectoryW(Widen(temp / "Results").c_str(), nullptr);
  Win32FileDialogs dialogs;
  std::optional<std::string> chosen;
  {
    // Made before the blocking call; the closing brace waits for it.
    DialogUser user("Results folder", temp / "Results");
    chosen = dialogs.PickFolder("Results folder", "");
  }
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(
      CompareStringOrdinal(Widen(*chosen).c_str(), -1, Widen(temp / "Results").c_str(), -1, TRUE),
      CSTR_EQUAL)
      << *chosen;
}

TEST(Win32FileDialogsTest, TheChosenFileComesBackAsItsPath) {
  TempFolder temp;
  const std::string game = temp / "half-life 2 episode two";
  CreateDirectoryW(Widen(game).c_str(), nullptr);
  const std::string exe = game + "\\hl2.exe";
  MakeEmptyFile(exe);
  Win32FileDialogs dialogs;
  std::optional<std::string> chosen;
  {
    DialogUser user("Browse for HL2 ETWO executable", exe);
    // The filter takes the form "label|pattern".
    chosen = dialogs.OpenFile("Browse for HL2 ETWO executable",
                              "HL2 ETWO executable (hl2.exe)|hl2.exe", "");
  }
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(CompareStringOrdinal(Widen(*chosen).c_str(), -1, Widen(exe).c_str(), -1, TRUE),
            CSTR_EQUAL)
      << *chosen;
}

// A bare name typed into the dialog lies in the folder the dialog shows.
TEST(Win32FileDialogsTest, TheDialogsOpenAtTheFolderTheyAreGiven) {
  TempFolder temp;
  const std::string game = temp / "half-life 2 episode two";
  CreateDirectoryW(Widen(game).c_str(), nullptr);
  CreateDirectoryW(Widen(game + "\\ep2").c_str(), nullptr);
  const std::string exe = game + "\\hl2.exe";
  MakeEmptyFile(exe);
  Win32FileDialogs dialogs;
  std::optional<std::string> file, folder;
  {
    // A bare name, resolved against the folder the dialog is given.
    DialogUser user("Browse for HL2 ETWO executable", "hl2.exe");
    file = dialogs.OpenFile("Browse for HL2 ETWO executable",
                            "HL2 ETWO executable (hl2.exe)|hl2.exe", game + "\\");
  }
  {
    // The relative folder name must resolve against `game`.
    DialogUser user("Results folder", "ep2");
    folder = dialogs.PickFolder("Results folder", game);
  }
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(CompareStringOrdinal(Widen(*file).c_str(), -1, Widen(exe).c_str(), -1, TRUE),
            CSTR_EQUAL)
      << *file;
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(
      CompareStringOrdinal(Widen(*folder).c_str(), -1, Widen(game + "\\ep2").c_str(), -1, TRUE),
      CSTR_EQUAL)
      << *folder;
}

constexpr char kSaveTitle[] = "Save the report as";
constexpr char kHtmlFiles[] = "HTML files (*.htm)|*.htm";
constexpr char kSuggested[] = "result_2007_11_23__21_05_07.htm";

// Empty when the lookup fails; the path is freed whether or not it succeeded.
std::string DocumentsFolder() {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
    folder = Narrow(path);
  CoTaskMemFree(path);
  return folder;
}

// A length of -1 tells CompareStringOrdinal the strings end at their null character.
bool SamePath(const std::string& a, const std::string& b) {
  return CompareStringOrdinal(Widen(a).c_str(), -1, Widen(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST(Win32FileDialogsTest, TheSaveDialogOpensInDocumentsWithTheSuggestedName) {
  const std::string documents = DocumentsFolder();
  ASSERT_FALSE(documents.empty());
  TempFolder temp;
  struct Case {
    std::string typed;
    std::string expected;
  };
  // Nothing is written: the dialog only names the file.
  const Case cases[] = {
      {"Tamsendor dialog test.htm", documents + "\\Tamsendor dialog test.htm"},
      // A name without an extension gets the suggested name's.
      {"Tamsendor dialog test", documents + "\\Tamsendor dialog test.htm"},
      {temp / "elsewhere.htm", temp / "elsewhere.htm"},
  };
  for (const Case& c : cases) {
    // A fresh object each case, so nothing carries over from the previous dialog.
    Win32FileDialogs dialogs;
    std::optional<std::string> chosen;
    std::string shown;
    {
      DialogUser user(kSaveTitle, c.typed);
      chosen = dialogs.SaveFile(kSaveTitle, kHtmlFiles, kSuggested);
      // Joined first, so the name field's first text has been read.
      user.Finish();
      shown = user.NameShown();
      // None of these names exists yet, so no replace question may come up.
      EXPECT_FALSE(user.WasAsked()) << c.typed;
    }
    // The name field shows the suggested name when the dialog opens.
    EXPECT_EQ(shown, kSuggested);
    ASSERT_TRUE(chosen.has_value()) << c.typed;
    EXPECT_TRUE(SamePath(*chosen, c.expected)) << *chosen << " for " << c.typed;
  }
}

TEST(Win32FileDialogsTest, TheSaveDialogReplacesAFileOnlyWhenTheUserSaysSo) {
  TempFolder temp;
  const std::string existing = temp / "result.htm";
  MakeEmptyFile(existing);
  Win32FileDialogs dialogs;
  {
    // Yes to the replace question lets the dialog return the existing file's path.
    DialogUser user(kSaveTitle, existing, IDYES);
    const std::optional<std::string> chosen = dialogs.SaveFile(kSaveTitle, kHtmlFiles, kSuggested);
    EXPECT_TRUE(user.WasAsked());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(SamePath(*chosen, existing)) << *chosen;
  }
  {
    DialogUser user(kSaveTitle, existing, IDNO);
    // After No the worker leaves the question loop and cancels the dialog, so nothing is chosen.
    EXPECT_FALSE(dialogs.SaveFile(kSaveTitle, kHtmlFiles, kSuggested).has_value());
    EXPECT_TRUE(user.WasAsked());
  }
}

// Each dialog is cancelled as soon as it is found.
TEST(Win32FileDialogsTest, CancelledDialogsChooseNothing) {
  Win32FileDialogs dialogs;
  {
    DialogUser user("Results folder", "");
    EXPECT_FALSE(dialogs.PickFolder("Results folder", "").has_value());
    // Not a dialog that failed to come up: it was there, titled as asked, and was cancelled.
    EXPECT_TRUE(user.FoundDialog());
  }
  {
    DialogUser user("Browse for HL2 ETWO executable", "");
    EXPECT_FALSE(
        dialogs
            .OpenFile("Browse for HL2 ETWO executable", "HL2 ETWO executable (hl2.exe)|hl2.exe", "")
            .has_value());
    EXPECT_TRUE(user.FoundDialog());
  }
  {
    DialogUser user(kSaveTitle, "");
    EXPECT_FALSE(dialogs.SaveFile(kSaveTitle, kHtmlFiles, kSuggested).has_value());
    EXPECT_TRUE(user.FoundDialog());
  }
}

}  // namespace
}  // namespace tamsendor::win32
