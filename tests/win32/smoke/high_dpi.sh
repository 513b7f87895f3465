#!/usr/bin/env bash
# The program on screens of more dots per inch (144 and 192 unless others are named: 150 % and
# 200 %): each in a Wine prefix of its own with that DPI (Wine's LogPixels) on a display of its own,
# large enough for the windows at that scale (high_dpi_windows.sh works them). Screenshots of the
# splash, each page and the picker go to SCREENSHOT_FOLDER/dpi-N/, to look at. The test run takes
# 144 alone (a scale that is no whole multiple; a DPI costs a minute of a loaded machine).
# Usage: high_dpi.sh BIN_DIR SCREENSHOT_FOLDER [DPI...]
set -u
bin=$1
shots=$2
shift 2
dpis=("$@")
[ ${#dpis[@]} -gt 0 ] || dpis=(144 192)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
. "$root/scripts/lib/wine.sh"

# with_log_pixels PREFIX DPI: the prefix's screen has that DPI, as Wine's display settings set it
# (the value is read when its server starts, so it is written before).
with_log_pixels() {
  local value
  value=$(printf '%08x' "$2")
  sed -i "/^\[Control Panel\\\\\\\\Desktop\] /{n;s/\$/\n\"LogPixels\"=dword:$value/}" "$1/user.reg"
  grep -q "^\"LogPixels\"=dword:$value" "$1/user.reg"
}

status=0
for dpi in "${dpis[@]}"; do
  prefix="$root/build/wineprefix-dpi-$dpi"
  wine_fresh_prefix "$root/build/wineprefix-template" "$prefix"
  with_log_pixels "$prefix" "$dpi" || { echo "FAIL: LogPixels not set in $prefix" >&2; exit 1; }
  # Not the lane's display and prefix: the test's own, at this DPI.
  env -u DISPLAY -u CTEST_RESOURCE_GROUP_0_LANES TAMSENDOR_WINEPREFIX="$prefix" \
    xvfb-run -a -s "-screen 0 2560x1600x24 -noreset" \
    env TAMSENDOR_INSIDE_XVFB=1 bash "$root/scripts/lib/with-display.sh" \
    bash "$here/high_dpi_windows.sh" "$bin" "$shots/dpi-$dpi" "$dpi" || status=1
  WINEPREFIX="$prefix" wine_server_stop
  rm -rf "$prefix"
done
exit "$status"
