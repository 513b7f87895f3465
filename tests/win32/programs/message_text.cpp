// Prints the text of the message box with the given title that is showing now, as UTF-8, for the
// smoke tests that check what the program told the user; with --view, the text of the first
// control with text in the window of that title (the news window's view); with --focus, where the
// control that has the keyboard's focus in the program's window of that title lies, as "LEFT TOP
// WIDTH HEIGHT" in the window's client area, for the tests that work the program by its keys.
// Exit code 1 when none shows.
// Usage: message_text.exe TITLE [--view | --focus]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

enum class Asked { MessageBox, View, Focus };

struct Search {
  const wchar_t* title;
  Asked asked = Asked::MessageBox;
  std::wstring text;
  bool found = false;
};

// Asked of the control itself: GetWindowText gives another process's control only the text it
// was made with, not what an edit control holds now.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 2000, &copied);
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

BOOL CALLBACK VisitControl(HWND control, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  if (TextOf(control).empty())
    return TRUE;
  search.text = TextOf(control);
  search.found = true;
  return FALSE;
}

BOOL CALLBACK Visit(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  wchar_t className[16] = {};
  wchar_t title[256] = {};
  GetClassNameW(window, className, 16);
  GetWindowTextW(window, title, 256);
  if (!IsWindowVisible(window) || std::wstring(title) != search.title)
    return TRUE;
  if (search.asked == Asked::View) {
    EnumChildWindows(window, VisitControl, parameter);
    return search.found ? FALSE : TRUE;
  }
  if (search.asked == Asked::Focus) {
    if (std::wstring(className) != L"TamsendorForm")
      return TRUE;
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ||
        thread.hwndFocus == nullptr || GetAncestor(thread.hwndFocus, GA_ROOT) != window)
      return TRUE;
    RECT at;
    GetWindowRect(thread.hwndFocus, &at);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
    search.text = std::to_wstring(at.left) + L" " + std::to_wstring(at.top) + L" " +
                  std::to_wstring(at.right - at.left) + L" " + std::to_wstring(at.bottom - at.top);
    search.found = true;
    return FALSE;
  }
  if (std::wstring(className) != L"#32770")
    return TRUE;
  // A message box's text is its static control with the identifier 0xFFFF.
  const HWND text = GetDlgItem(window, 0xFFFF);
  if (text == nullptr)
    return TRUE;
  search.text = TextOf(text);
  search.found = true;
  return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Asked asked = Asked::MessageBox;
  if (argc == 3 && std::wstring(argv[2]) == L"--view")
    asked = Asked::View;
  else if (argc == 3 && std::wstring(argv[2]) == L"--focus")
    asked = Asked::Focus;
  else if (argc != 2)
    return 2;
  Search search{argv[1], asked, {}, false};
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
  if (!search.found)
    return 1;
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, search.text.data(), static_cast<int>(search.text.size()),
                          nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, search.text.data(), static_cast<int>(search.text.size()),
                      utf8.data(), size, nullptr, nullptr);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  return 0;
}
