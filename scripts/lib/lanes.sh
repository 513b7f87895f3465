# Lanes for the Wine tests: each lane is an X display (Xvfb with openbox) and a Wine prefix with
# its own wineserver and desktop, so that two tests run side by side without seeing each other's
# windows, registry or files. CTest hands each test one lane (a resource "lanes" with one slot per
# lane) and the test enters it with enter_lane. Source this file.

. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
. "$(dirname "${BASH_SOURCE[0]}")/window-manager.sh"

lane_pids=()

# lane_display N: lane N's X display (Xvfb with openbox), in lane_display_of[N].
declare -gA lane_display_of
lane_display() {
  local n=$1 display_file display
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
  local -x DISPLAY=$display
  start_window_manager || return 1
  lane_pids+=("$window_manager_pid")
  lane_display_of[$n]=$display
}

# lane_prefix N TEMPLATE PREFIX KEEPER_EXE: a fresh copy of TEMPLATE at PREFIX with its wineserver
# and desktop started on lane N's display. Changes nothing of the caller's, so that the lanes'
# prefixes can be made side by side.
lane_prefix() {
  local -x DISPLAY=${lane_display_of[$1]} WINEPREFIX=$3
  wine_fresh_prefix "$2" "$3"
  wine_server_start "$4"
}

# lanes_start COUNT TEMPLATE PREFIX_STEM KEEPER_EXE: lanes 0 to COUNT-1, lane N with a fresh copy
# of TEMPLATE at PREFIX_STEM-N; exports TAMSENDOR_LANE_<N>_PREFIX and TAMSENDOR_LANE_<N>_DISPLAY for
# the tests. The template is made first, once; then the copies and their servers start together
# (one after the other took some 10 s for three lanes).
lanes_start() {
  local count=$1 template=$2 stem=$3 keeper=$4 n
  local -a makers=()
  wine_template "$template"
  for ((n = 0; n < count; n++)); do
    lane_display "$n" || return 1
    lane_prefix "$n" "$template" "$stem-$n" "$keeper" &
    makers+=($!)
    export "TAMSENDOR_LANE_${n}_PREFIX=$stem-$n" "TAMSENDOR_LANE_${n}_DISPLAY=${lane_display_of[$n]}"
  done
  for n in "${makers[@]}"; do
    wait "$n" || return 1
  done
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
