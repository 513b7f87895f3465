#!/usr/bin/env bash
# Runs a Windows program under Wine in the test run's own prefix: the lane's that CTest gave the
# test (see scripts/lib/lanes.sh), else TAMSENDOR_WINEPREFIX, else the prefix beside the build.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/lib/lanes.sh"
enter_lane || exit 1
export WINEPREFIX="${TAMSENDOR_WINEPREFIX:-$here/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winemenubuilder.exe=d}"
exec wine "$@"
