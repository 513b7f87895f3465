#!/usr/bin/env bash
# Runs the Windows test programs under Wine through CTest, TAMSENDOR_WINE_LANES (default 3) at a
# time, each test in a lane of its own: an X display and a fresh Wine prefix (see lanes.sh).
# Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/lanes.sh"

# A helper working beside another may name its own build folder.
build=$(realpath -m "${TAMSENDOR_WIN_BUILD:-$root/build/win}")
lanes=${TAMSENDOR_WINE_LANES:-3}
[[ $lanes =~ ^[1-9][0-9]*$ ]] || { echo "TAMSENDOR_WINE_LANES must be a number above 0" >&2; exit 2; }

trap lanes_stop EXIT
lanes_start "$lanes" "$root/build/wineprefix-template" "$root/build/wineprefix-tests" \
  "$build/bin/desktop_keeper.exe"
lanes_resource_file "$lanes" >"$build/wine-lanes.json"

ctest --test-dir "$build" --output-on-failure --timeout 180 -j "$lanes" \
  --resource-spec-file "$build/wine-lanes.json" "$@"
