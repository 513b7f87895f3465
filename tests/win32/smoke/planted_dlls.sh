#!/usr/bin/env bash
# DLLs named like the system's that the program uses beside the first window (WinHTTP for the
# news, the minidump writer, the common dialogs, OLE automation, the shell for the crash reports'
# folder) lie in the program's folder, as
# anyone who can write there could plant them. The program (its test build, made to crash, so
# that it writes a minidump) starts, fetches the news, crashes and reports it, and loads none of
# them: it takes those from System32 only.
# Usage: planted_dlls.sh BIN_DIR SCREENSHOT_FOLDER PLANTED_DLL
set -u
bin=$1
shots=$2
planted=$3
. "$(dirname "$0")/smoke_lib.sh"
. "$root/scripts/lib/installation.sh"

install_test_machine "$bin" "1280=1" "RunNumber=1" "Demo=1"
# Not version.dll, uxtheme.dll and ole32.dll, which the program also loads only from System32:
# Wine's own user32 imports version.dll and its imm32 loads ole32 as the first window comes
# (Windows' do not; ole32 is one of Windows' known DLLs, always taken from System32), and the
# common controls import uxtheme.dll (on Windows too), so a planted one would be loaded at the
# process's start whatever the program does. What keeps those out is the install folder that only
# administrators may write to.
names=(winhttp.dll dbghelp.dll comdlg32.dll oleaut32.dll shell32.dll)
for name in "${names[@]}"; do
  cp "$planted" "$program/$name" || fail "cannot plant $name"
done
reports_root=$(crash_reports_folder) || exit 1
rm -rf "$reports_root"

# Wine would take its own builtin DLL in any case; told to prefer a native one, it finds a DLL
# where Windows would, and loads one from beside the program if the program lets it look there.
overrides="$WINEDLLOVERRIDES;$(IFS=,; echo "${names[*]%.dll}")=n,b"
# The crash comes when this file appears: once the news window has shown.
go="$WINEPREFIX/drive_c/tamsendor-fault-go.txt"
rm -f "$go"
start_test_build "$bin" 10 TAMSENDOR_TEST_FAULT=terminate WINEDLLOVERRIDES="$overrides" \
  TAMSENDOR_TEST_FAULT_GO='C:\tamsendor-fault-go.txt' || fail "no test build"
# Any planted DLL that was loaded fails the test, whatever else it broke.
none_loaded() {
  local name loaded=()
  for name in "${names[@]}"; do
    [ -e "$program/$name.loaded" ] && loaded+=("$name")
  done
  [ ${#loaded[@]} -eq 0 ] || fail "the program loaded what was planted beside it: ${loaded[*]}"
}
wait_for 60 main_window >/dev/null || { none_loaded; fail "no main window"; }
close_news
touch "$go"
wait_for 60 message_box >/dev/null || { none_loaded; fail "no crash dialog"; }
none_loaded
dump=$(find "$reports_root" -name crash.dmp | head -n 1)
[ -n "$dump" ] && [ "$(head -c 4 "$dump")" = MDMP ] || fail "no minidump: the system's writer was not loaded"
echo "none of ${names[*]} beside the program was loaded; the minidump was written"
xdotool windowactivate --sync "$(message_box)" 2>/dev/null
xdotool key --clearmodifiers Return
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_for 15 ended || fail "the program did not end after Close"
app=""
rm -f "$program"/*.dll "$program"/*.loaded
