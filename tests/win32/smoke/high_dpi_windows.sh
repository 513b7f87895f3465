#!/usr/bin/env bash
# One screen of high_dpi.sh: the program at DPI, on a display and in a prefix of that DPI. Every
# window is the size of its layout at that DPI; the focus lands where the layout puts the group
# bar, scaled; RUN is painted where it is placed; the splash, the pages (opened by the keys) and
# the picker are shot.
# Usage: high_dpi_windows.sh BIN_DIR SCREENSHOT_FOLDER DPI
set -u
bin=$1
shots=$2
dpi=$3
. "$(dirname "$0")/smoke_lib.sh"
. "$root/scripts/lib/installation.sh"
wine_server_start

# px LENGTH: a length of the 96 DPI layout at this DPI, rounded as the program rounds it.
px() { echo $((($1 * dpi + 48) / 96)); }
# place LEFT TOP WIDTH HEIGHT: where the program puts a control of those bounds at this DPI, as
# message_text --focus prints it (each edge scaled).
place() { echo "$(px "$1") $(px "$2") $(($(px $(($1 + $3))) - $(px "$1"))) $(($(px $(($2 + $4))) - $(px "$2")))"; }

shot() { screenshot "$1" "$shots/$2.png" && echo "screenshot: $shots/$2.png"; }
# gone NAME: no window of that name shows.
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

install_test_machine "$bin" 1024=1 1280=1 CusW=1280 CusH=720 CusRes=1 AFLevel=5 AALevel=2 \
  RunNumber=3 Demo=1 'Note=New driver, case closed' HDR=2 Heapsize=256000 Refresh=60 FastZ=1 \
  ColorCorrection=1 MBlur=0 DXLevel=0
# The program's own waits: the splash (the about box) shows for its 6 s, long enough to be found
# and shot also on a loaded machine.
start_test_build "$bin" 1 || fail "no test build"
scaled_splash() { visible_sized "$splash_title" "$(px 603)" "$(px 698)"; }
wait_for 30 scaled_splash >/dev/null || fail "no splash of $(px 603) x $(px 698)"
sleep 0.5
shot "$(scaled_splash)" splash

scaled_main() { visible_sized "$title" "$(px 559)" "$(px 475)"; }
scaled_news() { visible_sized "Pelloquin NEWS" "$(px 520)" "$(px 500)"; }
wait_for 60 scaled_main >/dev/null ||
  fail "no main window of $(px 559) x $(px 475) (559 x 475 at $dpi DPI)"
window=$(scaled_main)
wait_for 10 scaled_news >/dev/null || fail "no news window of $(px 520) x $(px 500)"
close_window "$(scaled_news)"
wait_for 5 gone "Pelloquin NEWS" || fail "the news window did not close"
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 0.5

focus() { wine "$bin/message_text.exe" "$title" --focus 2>/dev/null | tr -d '\r'; }
press() { xdotool key --clearmodifiers "$@" && sleep 0.5; }
click() { xdotool mousemove --window "$window" "$(px "$1")" "$(px "$2")" sleep 0.3 click 1 sleep 0.6; }

press Tab
[ "$(focus)" = "$(place 8 210 130 247)" ] ||
  fail "the group bar has the focus at $(focus), not at $(place 8 210 130 247)"
shot "$window" main
# RUN (25, 392; 102 x 24) is painted where it lies: its face, left of its mark, in either state.
face=$(pixel "$shots/main.png" "$(px 32)" "$(px 404)")
[ "$face" = "$run_enabled_face" ] || [ "$face" = "$run_disabled_face" ] ||
  fail "RUN's face at $(px 32), $(px 404) is $face"

# "Benchmark", then each of its pages in turn.
press Return
names=(page-path page-resolution page-filters page-misc)
for page in 0 1 2 3; do
  press Down Return
  shot "$window" "${names[page]}"
done

# The picker, from "Possibilities" (page 2, at 438, 313).
press Up Up Return
click 438 313
scaled_picker() { visible_sized "Custom resolution" "$(px 228)" "$(px 502)"; }
wait_for 5 scaled_picker >/dev/null || fail "no picker of $(px 228) x $(px 502)"
sleep 0.5
shot "$(scaled_picker)" picker
xdotool key --clearmodifiers Escape
wait_for 5 gone "Custom resolution" || fail "the picker did not close"

# Exit (533, 7; 18 x 17).
xdotool windowactivate --sync "$window" 2>/dev/null
click 542 15
wait_for 15 bash -c "! kill -0 $app 2>/dev/null" || fail "the program did not end through Exit"
echo "PASS at $dpi DPI"
