#!/usr/bin/env bash
# tamsendor-run, the benchmark without the window, on the stand-in Steam and game: a usage error
# exits 2 with its message on the console; a two-resolution benchmark exits 0 with a line per run,
# the report and its results file, the game's folder as before and the user's choices untouched;
# --same-as that results file with --dry-run prints exactly the launch lines the benchmark used;
# Ctrl+C during a run ends the game and puts the user's files back, and no report is saved. The
# test build runs with its waits divided by 10.
# Usage: unattended_run.sh BIN_DIR
set -u
bin=$1
shots=$(mktemp -d)
. "$(dirname "$0")/smoke_lib.sh"
. "$root/scripts/lib/installation.sh"

install_test_machine "$bin" "1024=1" "RunNumber=2" "Demo=1"
wine "$steam/steam.exe" >/dev/null 2>&1 </dev/null &
printf 'play_ms=2000\r\n' >"$game/ep2/standin-hl2.ini"
# Beside the installed program, where the shipped demos are.
cp "$bin/tamsendor_run_test_build.exe" "$program/" || fail "no test build of tamsendor-run"
runner="$program/tamsendor_run_test_build.exe"
steam_log="$steam/standin-steam.log"
user_key() { wine reg query 'HKCU\Software\Korvalin\Quillax' 2>/dev/null </dev/null | tr -d '\r'; }
# run_runner ARGUMENT...: the runner's console output (both streams) in `output`, its exit code in
# `status`.
run_runner() {
  local file
  file=$(mktemp)
  env TAMSENDOR_TEST_TIME_SCALE=10 wine "$runner" "$@" >"$file" 2>&1 </dev/null
  status=$?
  output=$(tr -d '\r' <"$file")
  rm -f "$file"
}

# A usage error: exit 2, the reason on the console, nothing started.
run_runner --runs 9
echo "usage error: $output (exit $status)"
[ "$status" = 2 ] || fail "a usage error exited $status, not 2"
grep -qx -- '--runs takes a number of runs from 1 to 5.' <<<"$output" || fail "no usage message"

# The benchmark: two resolutions, one run each, with settings of its own. The test display offers
# one size, 1280 x 1024: the second resolution is the same size given as a custom one.
game_before=$(game_folder_state)
key_before=$(user_key)
run_runner --resolutions 1280x1024 --custom 1280x1024 --runs 1 --antialiasing "4x MSAA" --heap-size 256 \
  --note "unattended under Wine"
echo "$output"
[ "$status" = 0 ] || fail "the benchmark exited $status, not 0"
for size in "1280 x 1024" "1280 x 1024 \\(Custom\\)"; do
  grep -qE "^Run 1 of 1, $size: [0-9]+\.[0-9] FPS\$" <<<"$output" || fail "no line for $size"
done
report=$(sed -n 's/^Report: //p' <<<"$output")
twin=$(sed -n 's/^Results file: //p' <<<"$output")
[ -n "$report" ] && [ -n "$twin" ] || fail "the report's and results file's paths are not printed"
report_unix=$(winepath -u "$report" 2>/dev/null)
twin_unix=$(winepath -u "$twin" 2>/dev/null)
[ -f "$report_unix" ] || fail "no report at $report"
[ -f "$twin_unix" ] || fail "no results file at $twin"
grep -q '"antialiasing": "4× MSAA"' "$twin_unix" || fail "the results file lacks the antialiasing"
grep -q '"note": "unattended under Wine"' "$twin_unix" || fail "the results file lacks the note"
[ "$(game_folder_state)" = "$game_before" ] || fail "the game's folder is not as it was"
cmp -s "$cfg" "$users_file" || fail "the user's autoexec.cfg is not back"
# The choices of the run were not stored: the user's key holds only the program's records.
grep -qiE '^ +(Note|RunNumber|AALevel|Heapsize|1280) ' <<<"$(user_key)" &&
  fail "the run stored the user's choices: $(user_key)"
echo "benchmark: exit 0, report and results file saved, the game and the choices as before"

# --same-as the results file: the launch lines the benchmark used, from Steam's own log.
launched=$(tr -d '\r' <"$steam_log" | grep -- '-applaunch 420')
run_runner --same-as "$twin" --dry-run
[ "$status" = 0 ] || fail "--same-as --dry-run exited $status: $output"
echo "$output"
[ "$output" = "$launched" ] || fail "the launch lines of --same-as are not the benchmark's: $launched"
echo "--same-as: the same launch lines"

# Ctrl+C while the game plays: the game ends, the user's files come back, no report.
: >"$steam_log"
printf 'mode=hang\r\nhang_ms=600000\r\n' >"$game/ep2/standin-hl2.ini"
reports_before=$(ls "$(dirname "$report_unix")" | grep -c '\.htm$')
output_file=$(mktemp)
env TAMSENDOR_TEST_TIME_SCALE=10 wine "$runner" --resolutions 1280x1024 --runs 3 \
  >"$output_file" 2>&1 </dev/null &
game_runs() { prefix_pgrep 'hl2\.exe' >/dev/null; }
wait_for 60 game_runs || fail "the game did not start"
grep -q '^// Fenwright' "$cfg" || fail "no generated autoexec.cfg while the benchmark runs"

# While it runs, neither another tamsendor-run nor the window's program starts: the first exits
# 3, the second says why nothing opens.
run_runner --dry-run
[ "$status" = 3 ] || fail "a second tamsendor-run exited $status, not 3: $output"
grep -q '^Korvalin Tamsendor is running already' <<<"$output" || fail "no reason for exit 3"
wine "$program/tamsendor.exe" >/dev/null 2>&1 </dev/null &
window_program=$!
wait_for 30 message_box >/dev/null || fail "the window's program said nothing"
text=$(wine "$bin/message_text.exe" "$title" 2>/dev/null | tr -d '\r')
echo "the window's program: $text"
grep -q '^Korvalin Tamsendor is running already: a benchmark started from the command line' \
  <<<"$text" || fail "the window's program did not say why it does not open"
box=$(message_box)
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Return
wait_for 15 eval '! kill -0 $window_program 2>/dev/null' || fail "the window's program stays"
grep -q '^// Fenwright' "$cfg" || fail "the benchmark did not go on meanwhile"

runner_pid=$(prefix_pgrep 'tamsendor_run_test_build\.exe' | head -n 1)
[ -n "$runner_pid" ] || fail "the runner's process is not found"
kill -INT "$runner_pid"
wait %2 2>/dev/null
status=$?
cat "$output_file"
game_gone() { ! game_runs; }
wait_for 15 game_gone || fail "the game still runs after Ctrl+C"
[ "$status" = 1 ] || fail "Ctrl+C exited $status, not 1"
grep -qx 'Benchmark stopped.' <(tr -d '\r' <"$output_file") || fail "Ctrl+C did not stop"
cmp -s "$cfg" "$users_file" || fail "the user's autoexec.cfg is not back after Ctrl+C"
[ -e "$game/ep2/cfg/autoexec_old.cfg" ] && fail "autoexec_old.cfg is left after Ctrl+C"
[ -e "$game/ep2/qordemo1.dem" ] && fail "the shipped demo is left after Ctrl+C"
[ "$(ls "$(dirname "$report_unix")" | grep -c '\.htm$')" = "$reports_before" ] ||
  fail "a report was saved after Ctrl+C"
echo "Ctrl+C: exit 1, the game ended and the user's files are back"
