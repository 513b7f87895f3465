# Lanes for the Wine tests: each lane is an X display (Xvfb with openbox) and a Wine prefix with
# its own wineserver and desktop, so that two tests run side by side without seeing each other's
# windows, registry or files. CTest hands each test one lane (a resource "lanes" with one slot per
# lane) and the test enters it with enter_lane. Source this file.

. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
. "$(dirname "${BASH_SOURCE[0]}")/window-manager.sh"

lane_pids=()

# lane_start N TEMPLATE PREFIX KEEPER_EXE: lane N with a fresh copy of TEMPLATE at PREFIX; exports
# TAMSENDOR_LANE_<N>_PREFIX and TAMSENDOR_LANE_<N>_DISPLAY for the tests.
lane_start() {
  local n=$1 template=$2 prefix=$3 keeper=$4 display_file display
  display_file=$(mktemp)
  # -displayfd: the server picks a free display and writes its number once it accepts clients.
  # -noreset: the server would reset when its last client leaves, refusing one that connects
  # meanwhile.
  Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset -nolisten tcp >"$display_file" 2>/dev/null \
    </dev/null &
  lane_pids+=($!)
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  display=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
  [ "$display" != ":" ] || { echo "lane $n: Xvfb did not start" >&2; return 1; }
  # The lane's display and prefix for what is started here, not for the caller.
  local -x DISPLAY=$display WINEPREFIX=$prefix
  start_window_manager || return 1
  lane_pids+=("$window_manager_pid")
  wine_fresh_prefix "$template" "$prefix"
  wine_server_start "$keeper"
  export "TAMSENDOR_LANE_${n}_PREFIX=$prefix" "TAMSENDOR_LANE_${n}_DISPLAY=$display"
}

# lanes_stop: ends every lane's wineserver, window manager and display.
lanes_stop() {
  local name
  for name in $(compgen -v | grep -E '^TAMSENDOR_LANE_[0-9]+_PREFIX$'); do
    WINEPREFIX=${!name} wine_server_stop
  done
  [ ${#lane_pids[@]} -eq 0 ] || kill "${lane_pids[@]}" 2>/dev/null || true
}

# lanes_resource_file COUNT: the resources CTest hands out, as its JSON file wants them: COUNT
# lanes of one slot each.
lanes_resource_file() {
  local i ids=()
  for ((i = 0; i < $1; i++)); do
    ids+=("{\"id\": \"$i\", \"slots\": 1}")
  done
  local IFS=,
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"lanes": [%s]}]}\n' "${ids[*]}"
}

# enter_lane: in a test that CTest gave a lane (CTEST_RESOURCE_GROUP_0_LANES="id:N,slots:1"),
# points WINEPREFIX, TAMSENDOR_WINEPREFIX and DISPLAY at that lane. Outside such a run (a test
# started by hand) it changes nothing.
enter_lane() {
  local lane=${CTEST_RESOURCE_GROUP_0_LANES:-}
  [ -n "$lane" ] || return 0
  lane=${lane#id:}
  lane=${lane%%,*}
  local prefix_name="TAMSENDOR_LANE_${lane}_PREFIX" display_name="TAMSENDOR_LANE_${lane}_DISPLAY"
  [ -n "${!prefix_name:-}" ] || { echo "lane $lane was not started" >&2; return 1; }
  export WINEPREFIX=${!prefix_name} TAMSENDOR_WINEPREFIX=${!prefix_name}
  export DISPLAY=${!display_name}
}
