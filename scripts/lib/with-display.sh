#!/usr/bin/env bash
# Runs a command with an X display and a window manager: the user's display when there is one,
# else a private Xvfb with openbox.
set -euo pipefail
. "$(dirname "$0")/window-manager.sh"

# Inside our own Xvfb a display exists already, so this comes before the test for one: otherwise
# the command would run there without the window manager.
if [ -n "${TAMSENDOR_INSIDE_XVFB:-}" ] && ! has_window_manager; then
  start_window_manager || exit 1
  trap 'kill $window_manager_pid 2>/dev/null || true' EXIT
  "$@"
  exit
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi

# -noreset: by default the server resets when its last client leaves, and a client that connects
# meanwhile is refused; the look for a window manager above is such a last client, and openbox
# started right after it failed to open the display.
export TAMSENDOR_INSIDE_XVFB=1
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
