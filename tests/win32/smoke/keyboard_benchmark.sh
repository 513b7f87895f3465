#!/usr/bin/env bash
# A benchmark worked by the keyboard alone, on a display that offers only its own size (not the
# first of the list, 640 x 480): Tab reaches the group bar, Enter opens "Benchmark" and, after
# two steps down, its "Resolution & detail" page; Tab enters the page on its first size the
# display offers, Space ticks it, Tab goes on to RUN and Enter starts the benchmark, which runs to
# its report at that size. The focus is read from the program after every key.
# Usage: keyboard_benchmark.sh BIN_DIR SCREENSHOT_FOLDER
set -u
bin=$1
shots=$2
. "$(dirname "$0")/smoke_lib.sh"
. "$root/scripts/lib/installation.sh"

# No size ticked: the keys must tick one.
install_test_machine "$bin" "RunNumber=1" "Demo=1"
size=$(xdotool getdisplaygeometry 2>/dev/null | tr " " x)
[ "$size" != 640x480 ] || fail "this display offers 640 x 480: the test needs one that does not"
wine "$steam/steam.exe" >/dev/null 2>&1 </dev/null &
printf 'play_ms=1000\r\n' >"$game/ep2/standin-hl2.ini"

open_test_build 10
xdotool windowactivate --sync "$window" 2>/dev/null

# focus: where the focused control lies in the main window, "LEFT TOP WIDTH HEIGHT".
focus() { wine "$bin/message_text.exe" "$title" --focus 2>/dev/null | tr -d '\r'; }
press() { xdotool key --clearmodifiers "$@" && sleep 0.4; }
shot() { screenshot "$window" "$shots/keyboard_$1.png" && echo "screenshot: $shots/keyboard_$1.png"; }
group_bar="8 210 130 247"
run="25 392 102 24"

press Tab
[ "$(focus)" = "$group_bar" ] || fail "the first Tab went to $(focus), not the group bar"
press Return Down Down Return
shot page
press Tab
read -r left top _ <<<"$(focus)"
[ "${left:-0}" -ge 150 ] && [ "${top:-0}" -ge 205 ] ||
  fail "Tab from the group bar went to $(focus), not into the page (150, 205)"
press space
shot ticked
path=""
for _ in $(seq 12); do
  [ "$(focus)" = "$run" ] && break
  path+="$(focus); "
  press Tab
done
[ "$(focus)" = "$run" ] || fail "Tab never reached RUN; it went through: $path"
shot run
press Return

report_saved() { ls "$results/"*.htm >/dev/null 2>&1; }
wait_for 60 report_saved || fail "no report: the benchmark did not run"
report=$(ls "$results/"*.htm | head -n 1)
# The report is written in Windows-1252: the sign between the two numbers is the byte D7.
LC_ALL=C grep -aq "Resolution: ${size%x*}"$'\xd7'"${size#*x}<" "$report" ||
  fail "the report is not of the display's size $size"
grep -aq 'Score = ' "$report" || fail "the report holds no score"
wait_for 10 cmp -s "$cfg" "$users_file" || fail "the user's autoexec.cfg is not back"
echo "a benchmark at $size by the keys alone: $(basename "$report")"
