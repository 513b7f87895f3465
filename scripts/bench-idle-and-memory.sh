#!/usr/bin/env bash
# What the program costs while it waits, and what a benchmark leaves behind in it, under Wine on
# an installed machine with the stand-in game:
# - wake-ups and CPU time over SECONDS (default 60) with the pointer resting on the main window,
#   against an empty Win32 window under the pointer in the same way (the shipped program, its
#   splash over and the news window closed);
# - RssAnon (the process's own memory) and threads before and after a benchmark of one run (the
#   test build with its waits divided by 10, the same program otherwise).
# A wake-up is a context switch of any of the process's threads (/proc/PID/task/*/status).
# Usage: scripts/bench-idle-and-memory.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "SECONDS must be a number above 0" >&2; exit 2; }

if [ -z "${TAMSENDOR_BENCH_INSIDE_DISPLAY:-}" ]; then
  bash scripts/setup.sh
  cmake -S . -B build/win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
  cmake --build build/win -j "$(nproc)" --target setup tamsendor tamsendor_test_build \
    empty_window standin_steam standin_hl2 desktop_keeper >/dev/null
  export TAMSENDOR_BENCH_INSIDE_DISPLAY=1
  exec scripts/lib/with-display.sh "$0" "$@"
fi

shots="$root/build/bench-idle"
. tests/win32/smoke/smoke_lib.sh
. scripts/lib/installation.sh
bin="$root/build/win/bin"
export WINEPREFIX="$root/build/wineprefix-idle"
wine_fresh_prefix "$root/build/wineprefix-template" "$WINEPREFIX"
trap 'kill -9 "${app:-}" 2>/dev/null; wine_server_stop' EXIT
wine_server_start "$bin/desktop_keeper.exe"
install_machine "$bin" "1280=1" "RunNumber=1" "Demo=1"
wine "$steam/steam.exe" >/dev/null 2>&1 </dev/null &

# switches PID: each thread of the process with its context switches so far, a line each.
switches() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v tid="${task##*/}" '/^(non)?voluntary_ctxt_switches/ { n += $2 }
      END { print tid, n + 0 }' "$task/status" 2>/dev/null || true
  done
}
# switched BEFORE AFTER: the switches between two snapshots, of the threads alive at the second
# (a thread that ended meanwhile took its count with it).
switched() {
  awk 'NR == FNR { before[$1] = $2; next } { n += $2 - before[$1] } END { print n + 0 }' \
    <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}
# cpu_ms PID: user and system time of the process so far, in milliseconds.
cpu_ms() {
  awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / hz) }' "/proc/$1/stat"
}
status_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

# idle PID WINDOW: wake-ups per second and CPU ms per second over $seconds, the pointer resting
# in the middle of WINDOW (moved there once, then left alone).
idle() {
  local WIDTH="" HEIGHT="" X="" Y="" SCREEN="" WINDOW=""
  eval "$(xdotool getwindowgeometry --shell "$2")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 3 # the hint, if any, comes and goes
  local s0 c0 s1 c1
  s0=$(switches "$1") c0=$(cpu_ms "$1")
  sleep "$seconds"
  s1=$(switches "$1") c1=$(cpu_ms "$1")
  awk -v s="$(switched "$s0" "$s1")" -v c=$((c1 - c0)) -v t="$seconds" \
    'BEGIN { printf "%.1f wake-ups/s, %.2f ms CPU/s", s / t, c / t }'
}

cp "$bin/empty_window.exe" "$program/"
wine "$program/empty_window.exe" >/dev/null 2>&1 </dev/null &
app=$!
empty_window() { xdotool search --onlyvisible --name '^Empty Window$' 2>/dev/null | head -n 1; }
wait_for 30 eval '[ -n "$(empty_window)" ]' || fail "no empty window"
empty_idle=$(idle "$app" "$(empty_window)")
kill "$app"
wait "$app" 2>/dev/null || true

wine "$program/tamsendor.exe" >/dev/null 2>&1 </dev/null &
app=$!
wait_for 60 main_window >/dev/null || fail "no main window"
window=$(main_window)
close_news
program_idle=$(idle "$app" "$window")
close_window "$window"
wait_for 30 eval '! kill -0 $app 2>/dev/null' || fail "the program did not end"

printf 'play_ms=3000\r\n' >"$game/ep2/standin-hl2.ini"
start_test_build "$bin" 10 || fail "no test build"
wait_for 60 main_window >/dev/null || fail "no main window"
window=$(main_window)
close_news
sleep 2
rss_before=$(status_field "$app" RssAnon)
threads_before=$(status_field "$app" Threads)
xdotool mousemove --window "$window" 76 404 sleep 0.3 click 1 # Run
report_saved() { ls "$(users_results_folder)"/*.htm >/dev/null 2>&1; }
wait_for 180 report_saved || fail "the benchmark saved no report"
sleep 3
rss_after=$(status_field "$app" RssAnon)
threads_after=$(status_field "$app" Threads)

echo "Idle, the pointer resting on the window, over $seconds s:"
echo "  tamsendor:          $program_idle"
echo "  empty Win32 window: $empty_idle"
echo "A benchmark of one run (test build, waits divided by 10):"
echo "  RssAnon: $rss_before kB before, $rss_after kB after (a change of $((rss_after - rss_before)) kB)"
echo "  threads: $threads_before before, $threads_after after"
