#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds natively and for Windows, and runs every test: the native
# core tests (clang, AddressSanitizer and UBSan), then the Windows tests under Wine, three at a
# time, each in a prefix and on a display of its own, with 10 seconds of each fuzz harness (built
# in the same native build) beside them. Prints how long each phase took at the end, failed or
# not, so that a slowdown shows where it happens.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

phases=()
phase_started=0
current_phase=
# phase NAME: ends the phase that was running and starts NAME.
phase() {
  local now
  now=$(date +%s)
  [ -z "$current_phase" ] || phases+=("$current_phase $((now - phase_started))")
  current_phase=$1
  phase_started=$now
}
print_phases() {
  local status=$? row total=0
  phase ""
  echo
  printf '%-14s %8s\n' phase seconds
  for row in "${phases[@]}"; do
    printf '%-14s %8s\n' ${row}
    total=$((total + ${row##* }))
  done
  printf '%-14s %8s\n' total "$total"
  [ "$status" -eq 0 ] || echo "The test command failed (exit $status) in the last phase above."
}
trap print_phases EXIT

phase setup
bash scripts/setup.sh

jobs=$(nproc)
phase native-build
. scripts/lib/native-build.sh
configure_native
cmake --build "$native_build" -j "$jobs"

phase native-tests
ctest --test-dir "$native_build" --output-on-failure --timeout 120 -j "$jobs"

phase windows-build
cmake -S . -B build/win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win -j "$jobs"

# Every reader of outside text, fuzzed briefly, so that a regression shows on every change. The
# Wine tests leave about half of the machine idle (they mostly wait for windows, timers and the
# stand-in game), so the harnesses run beside them, one at a time, on what is left.
phase wine-tests+fuzz
fuzz_log=$(mktemp)
bash scripts/fuzz.sh -j 1 10 >"$fuzz_log" 2>&1 &
fuzz_pid=$!
wine_status=0
bash scripts/lib/run-windows-tests.sh || wine_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
echo
echo "The fuzz harnesses, run beside the Wine tests:"
cat "$fuzz_log"
rm -f "$fuzz_log"
[ "$wine_status" -eq 0 ] || echo "The Wine tests failed (exit $wine_status)."
[ "$fuzz_status" -eq 0 ] || echo "The fuzzing failed (exit $fuzz_status)."
[ "$wine_status" -eq 0 ] && [ "$fuzz_status" -eq 0 ]
