/*
 * Checks that Win32Dialogs shows each kind of message with the system's matching icon. Each call
 * blocks the test thread in a modal box, so a BoxReader made just before it runs a thread that
 * waits for the visible box with the test's title, reads its icon and presses a button to close
 * it. The test thread then joins that thread through Icon() and compares the handle with the stock
 * icon.
 */
#include "platform/win32/win32_shell.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace tamsendor::win32 {
namespace {

// The title the dialogs are made with; the reader finds the box by it.
constexpr wchar_t kMessageKindsTitle[] = L"Message kinds under test";

// The icon a visible message box of our title shows, read from another thread, which then
// answers it with `button`; nullptr when the box shows none or none came up.
class BoxReader {
 public:
  // worker_ is declared last, so button_ and icon_ are set before Run starts on the new thread.
  explicit BoxReader(int button) : button_(button), worker_([this] { Run(); }) {}
  ~BoxReader() {
    if (worker_.joinable())
      worker_.join();
  }
  // Joining first means icon_ is read only after the worker is done writing it.
  HICON Icon() {
    worker_.join();
    return icon_;
  }

 private:
  // Stops at the first visible Static child with the icon style and writes its icon through
  // `found`; returning TRUE goes on to the next child.
  static BOOL CALLBACK FindIcon(HWND child, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (lstrcmpiW(className, L"Static") != 0 || (style & SS_TYPEMASK) != SS_ICON ||
        !IsWindowVisible(child))
      return TRUE;
    *reinterpret_cast<HICON*>(found) =
        reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    return FALSE;
  }

  void Run() {
    HWND box = nullptr;
    // Up to 200 tries 50 ms apart, about ten seconds; a box found but not yet visible counts as
    // not found.
    for (int i = 0; i < 200 && box == nullptr; ++i) {
      Sleep(50);
      box = FindWindowW(L"#32770", kMessageKindsTitle);
      if (box != nullptr && !IsWindowVisible(box))
        box = nullptr;
    }
    if (box == nullptr)
      return;
    EnumChildWindows(box, &FindIcon, reinterpret_cast<LPARAM>(&icon_));
    // Posted, so the worker does not wait on the box's thread; a click of `button` closes the box
    // as that button would.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
  }

  int button_;
  HICON icon_ = nullptr;
  std::thread worker_;
};

TEST(Win32DialogsTest, EachKindOfMessageShowsItsIcon) {
  Win32Dialogs dialogs(kMessageKindsTitle);
  struct Case {
    const char* what;
    std::function<void()> show;
    int button;
    LPCWSTR icon;
  };
  // The two questions are answered No; the destructive one is expected to show the warning icon,
  // not the question mark.
  const Case cases[] = {
      {"information", [&] { dialogs.ShowMessage("Done."); }, IDOK, IDI_INFORMATION},
      {"warning", [&] { dialogs.ShowWarning("Choose a resolution."); }, IDOK, IDI_WARNING},
      {"error", [&] { dialogs.ShowError("It failed."); }, IDOK, IDI_ERROR},
      {"question", [&] { dialogs.ConfirmYesNo("Start it?"); }, IDNO, IDI_QUESTION},
      {"question whose Yes loses something", [&] { dialogs.ConfirmDestructive("Delete it?"); },
       IDNO, IDI_WARNING},
  };
  for (const Case& c : cases) {
    BoxReader reader(c.button);
    c.show();
    // Stock icons loaded without a module are shared handles, so the box's handle can be compared
    // with LoadIconW directly.
    EXPECT_EQ(reader.Icon(), LoadIconW(nullptr, c.icon)) << c.what;
  }
}

}  // namespace
}  // namespace tamsendor::win32
