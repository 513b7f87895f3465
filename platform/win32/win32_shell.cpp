/*
 * Provides the shell services behind the platform interfaces: message boxes and a two-button
 * choice, a window's restored placement, local date and time text, and opening a document with its
 * associated program. The dialogs share the owner window and title held by Win32Dialogs. Each
 * returns at once when silent_ is set, and the questions then count as refused.
 */
#include "platform/win32/win32_shell.h"

#include <commctrl.h>
#include <shellapi.h>

#include "platform/local_time.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/shell_functions.h"
#include "platform/win32/text.h"

namespace tamsendor::win32 {

void Win32Dialogs::Show(const std::string& text, platform::MessageKind kind) {
  if (silent_)
    return;
  // Errors and warnings get their own icons; any other kind shows the information icon.
  const UINT icon = kind == platform::MessageKind::Error     ? MB_ICONERROR
                    : kind == platform::MessageKind::Warning ? MB_ICONWARNING
                                                             : MB_ICONINFORMATION;
  // Task-modal, so the thread's other windows stay disabled until the box closes, even without an
  // owner.
  MessageBoxW(owner_, Widen(text).c_str(), title_.c_str(), MB_OK | icon | MB_TASKMODAL);
}

bool Win32Dialogs::ConfirmYesNo(const std::string& question) {
  if (silent_)
    return false;
  return MessageBoxW(owner_, Widen(question).c_str(), title_.c_str(),
                     MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

bool Win32Dialogs::ConfirmDestructive(const std::string& question) {
  if (silent_)
    return false;
  // The second button, No, is the default, so pressing Enter alone does not confirm.
  return MessageBoxW(owner_, Widen(question).c_str(), title_.c_str(),
                     MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TASKMODAL) == IDYES;
}

bool Win32Dialogs::Choose(const std::string& question, const std::string& first,
                          const std::string& second) {
  // A silent run picks the second choice.
  if (silent_)
    return false;
  // Buttons of our own captions take the task dialog of the common controls 6, which the
  // program's manifest asks for; without it, the plain Yes and No.
  const TaskDialogIndirectFunction taskDialog = TaskDialogFunction();
  if (taskDialog == nullptr)
    return ConfirmYesNo(question);
  const std::wstring text = Widen(question);
  const std::wstring firstText = Widen(first);
  const std::wstring secondText = Widen(second);
  // The captions live in the locals above, which outlast the call. IDYES stands for the first
  // choice and IDNO for the second.
  const TASKDIALOG_BUTTON buttons[] = {{IDYES, firstText.c_str()}, {IDNO, secondText.c_str()}};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner_;
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
  config.pszWindowTitle = title_.c_str();
  config.pszContent = text.c_str();
  config.cButtons = 2;
  config.pButtons = buttons;
  config.nDefaultButton = IDYES;
  // Closing or cancelling the dialog leaves something other than IDYES, which counts as the second
  // choice.
  int pressed = IDNO;
  if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr)))
    return ConfirmYesNo(question);
  return pressed == IDYES;
}

platform::WindowBounds Win32WindowPlacement::NormalBounds() const {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window_, &placement);
  const RECT& r = placement.rcNormalPosition;
  // Right and bottom become width and height, so a rectangle from 100 to 900 is 800 wide.
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32WindowPlacement::SetBounds(const platform::WindowBounds& bounds) {
  // Through the placement, in the same coordinates NormalBounds reads, so a minimised window
  // keeps its state and gets its restored position back.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window_, &placement);
  placement.rcNormalPosition = {bounds.left, bounds.top, bounds.left + bounds.width,
                                bounds.top + bounds.height};
  // Reading the placement first keeps the show state; only the restored rectangle is replaced.
  placement.flags = 0;
  SetWindowPlacement(window_, &placement);
}

std::string Win32LocaleClock::NowShortDateLongTime() const {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  wchar_t date[128] = {};
  wchar_t time[128] = {};
  // The results are not checked, so a failing format leaves its zeroed buffer as an empty string.
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, 128, nullptr);
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &now, nullptr, time, 128);
  return Narrow(date) + " " + Narrow(time);
}

std::string Win32LocaleClock::NowIso8601() const {
  // Both from one instant, so that the offset is the one in force now, summer time included.
  SYSTEMTIME utc{};
  GetSystemTime(&utc);
  SYSTEMTIME local = utc;
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
    local = utc;
  FILETIME utcFile{};
  FILETIME localFile{};
  SystemTimeToFileTime(&utc, &utcFile);
  SystemTimeToFileTime(&local, &localFile);
  const auto ticks = [](const FILETIME& f) {
    return static_cast<long long>((static_cast<unsigned long long>(f.dwHighDateTime) << 32) |
                                  f.dwLowDateTime);
  };
  constexpr long long kTicksPerMinute = 60LL * 10000000LL;
  const long long offset = ticks(localFile) - ticks(utcFile);
  // Rounded to the nearest minute, halves away from zero. A local time two hours ahead is
  // 72,000,000,000 ticks, giving +120, and a failed conversion above gives 0.
  const long long minutes =
      (offset >= 0 ? offset + kTicksPerMinute / 2 : offset - kTicksPerMinute / 2) / kTicksPerMinute;
  return platform::Iso8601({local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                            local.wSecond, static_cast<int>(minutes)});
}

std::string Win32LocaleClock::DecimalSeparator() const {
  wchar_t separator[8] = {};
  // Falls back to a point when the locale cannot be read.
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0)
    return ".";
  return Narrow(separator);
}

platform::FileResult Win32DocumentOpener::Open(const std::string& path) {
  // Values up to 32 are errors; the shell has usually left the reason as the last error too.
  SetLastError(ERROR_SUCCESS);
  const INT_PTR result = ShellOpen(owner_, Widen(path));
  if (result > 32)
    return platform::FileResult::Success();
  DWORD error = GetLastError();
  // With no last error, the shell's own code stands in. SE_ERR_NOASSOC becomes
  // ERROR_NO_ASSOCIATION, and other codes are used as system error numbers.
  if (error == ERROR_SUCCESS)
    error = result == SE_ERR_NOASSOC ? ERROR_NO_ASSOCIATION : static_cast<DWORD>(result);
  return platform::FileResult::Failure(SystemErrorText(error));
}

}  // namespace tamsendor::win32
