# The window manager the Wine tests run under; source this file.
# Without one every Wine message box takes 2 s to close, and the window tests would not see what
# users see: a manager that places, stacks and activates the windows.

# has_window_manager: whether one runs on $DISPLAY. Without one xprop says "no such atom on any
# window", so look for the window id itself.
has_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}

# start_window_manager: openbox on $DISPLAY, in the background, once it has taken the display;
# its process id in window_manager_pid. Fails when it does not come up within 10 s.
start_window_manager() {
  openbox >/dev/null 2>&1 </dev/null &
  window_manager_pid=$!
  local _
  for _ in $(seq 100); do
    has_window_manager && return 0
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY" >&2
  return 1
}
