# An installed machine in the Wine prefix named by WINEPREFIX, as our setup program and Steam
# leave it; source this file (after wine.sh).

# install_machine BIN_DIR [NAME=VALUE ...]: the program installed by its setup program (silently,
# as an administrator deploys it) with the product key holding the given stored choices, the
# stand-in Steam client with its key, and the stand-in game with the user's own autoexec.cfg in
# a second Steam library on a drive of its own (S:\SteamLibrary), as Steam installs games on other
# drives: Steam's libraryfolders.vdf lists it, and the game's manifest there names its folder
# ("Half-Life 2"). Sets program, shortcut, steam, library, game, results (the user's reports
# folder in Documents) (Unix paths) and users_autoexec (the user's file's bytes).
install_machine() {
  local bin=$1
  shift
  local drive_c="$WINEPREFIX/drive_c"
  program="$drive_c/Program Files/Korvalin Tamsendor"
  shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvalin Tamsendor.lnk"
  steam="$drive_c/Program Files (x86)/Steam"
  library_drive="$WINEPREFIX/drive-s"
  library="$library_drive/SteamLibrary"
  game="$library/steamapps/common/Half-Life 2"
  users_autoexec=$'// the user\'s own settings\r\nbind "F5" "jpeg"\r\n'

  results=$(users_results_folder)
  # A fresh machine: what another test's program stored (a results folder of its own, say) must
  # not reach this one.
  forget_users_choices
  local setup status=0
  setup=$(ls "$bin"/korvalin-tamsendor-*-setup.exe 2>/dev/null | head -n 1)
  [ -n "$setup" ] || { echo "install_machine: no setup program in $bin" >&2; return 1; }
  wine "$setup" /S >/dev/null 2>&1 </dev/null || status=$?
  if [ "$status" -ne 0 ] || [ ! -f "$program/tamsendor.exe" ]; then
    echo "install_machine: the setup program in $bin did not install the program" \
      "(exit $status); running in the prefix:" >&2
    wine tasklist 2>/dev/null </dev/null | tr -d '\r' | sed 's/^/  /' >&2
    return 1
  fi

  rm -rf "$library_drive"
  mkdir -p "$game/ep2/cfg" "$steam/steamapps"
  ln -sfn "$library_drive" "$WINEPREFIX/dosdevices/s:"
  printf '"AppState"\r\n{\r\n\t"appid"\t\t"420"\r\n\t"installdir"\t\t"Half-Life 2"\r\n}\r\n' \
    >"$library/steamapps/appmanifest_420.acf"
  printf '"libraryfolders"\r\n{\r\n\t"0"\r\n\t{\r\n\t\t"path"\t\t"C:\\\\Program Files (x86)\\\\Steam"\r\n\t}\r\n\t"1"\r\n\t{\r\n\t\t"path"\t\t"S:\\\\SteamLibrary"\r\n\t}\r\n}\r\n' \
    >"$steam/steamapps/libraryfolders.vdf"
  cp "$bin/steam.exe" "$steam/"
  # The stand-in client is told where the game is, as the real one knows its libraries.
  printf 'S:\\SteamLibrary\\steamapps\\common\\Half-Life 2\\hl2.exe\r\n' >"$steam/standin-game.txt"
  cp "$bin/hl2.exe" "$game/"
  printf '%s' "$users_autoexec" >"$game/ep2/cfg/autoexec.cfg"

  local value lines=('[HKEY_LOCAL_MACHINE\SOFTWARE\Korvalin\Quillax]')
  for value in "$@"; do
    lines+=("\"${value%%=*}\"=\"${value#*=}\"")
  done
  lines+=('[HKEY_CURRENT_USER\Software\Valve\Steam]' '"SteamPath"="c:/program files (x86)/steam"')
  import_registry "${lines[@]}"
}

# import_registry LINE...: the lines of a .reg file (keys, values; "[-KEY]" deletes a key with
# its values) imported in one start of Wine's regedit: each `wine reg` costs a quarter of a
# second, and a test's machine needed a dozen of them.
import_registry() {
  local file
  file=$(mktemp --suffix=.reg)
  printf '%s\r\n' REGEDIT4 "$@" >"$file"
  wine regedit /S "$(winepath -w "$file" 2>/dev/null)" >/dev/null 2>&1 </dev/null
  local status=$?
  rm -f "$file"
  return $status
}

# install_test_machine BIN_DIR [NAME=VALUE ...]: install_machine for a test script that shares
# the prefix with others: at the script's end the program (its PID in `app`) is killed and the
# installation goes again. Sets cfg (the game's autoexec.cfg) and users_file (a file with the
# user's autoexec.cfg bytes, to compare with).
install_test_machine() {
  app=""
  trap uninstall_test_machine EXIT
  # Nothing the test does means anything on a machine its setup did not install.
  install_machine "$@" || exit 1
  cfg="$game/ep2/cfg/autoexec.cfg"
  users_file=$(mktemp)
  printf '%s' "$users_autoexec" >"$users_file"
}
uninstall_test_machine() {
  [ -n "${app:-}" ] && kill -9 "$app" 2>/dev/null
  uninstall_machine
  rm -f "${users_file:-}"
}

# start_test_build BIN_DIR SCALE [NAME=VALUE ...]: the test build, copied beside the installed
# program (where it finds the shipped demos), started with every wait divided by SCALE (its splash,
# the settles before and after each run) and the given environment; its process id in `app`. For
# the tests that are not about those waits, so that they take seconds instead of minutes.
start_test_build() {
  local bin=$1 scale=$2
  shift 2
  cp "$bin/tamsendor_test_build.exe" "$program/" || return 1
  env TAMSENDOR_TEST_TIME_SCALE="$scale" "$@" wine "$program/tamsendor_test_build.exe" \
    >/dev/null 2>&1 </dev/null &
  app=$!
}

# uninstall_machine: what install_machine made goes again, with the game and Steam ended: for the
# tests that share a prefix with others.
uninstall_machine() {
  # Every program of ours goes first: one still running would keep its files in use in the
  # installation the next test's setup writes over, and that setup fails.
  wine taskkill /f /im hl2.exe /im tamsendor.exe /im tamsendor_test_build.exe /im tamsendor-run.exe \
    /im tamsendor_run_test_build.exe \
    /im tamsendor_update.exe >/dev/null 2>&1 </dev/null
  [ -n "${steam:-}" ] && wine "$steam/steam.exe" -shutdown >/dev/null 2>&1 </dev/null
  forget_users_choices
  rm -rf "${program:-/nonexistent}" "${steam:-/nonexistent}" "${library_drive:-/nonexistent}"
  rm -f "$WINEPREFIX/dosdevices/s:"
}

# users_results_folder: where the program saves this Wine user's reports by default, "Korvalin
# Tamsendor" in the user's Documents (a Unix path).
# Asked of Wine once per prefix.
users_results_folder() {
  if [ "${users_profile_prefix:-}" != "$WINEPREFIX" ]; then
    local profile
    profile=$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null </dev/null | tr -d '\r')
    users_profile=$(winepath -u "$profile" 2>/dev/null)
    users_profile_prefix=$WINEPREFIX
  fi
  printf '%s/Documents/Korvalin Tamsendor' "$users_profile"
}

# forget_users_choices: the user's own choices and reports go, as for a new user, and with them
# the administrator's defaults of the product key.
forget_users_choices() {
  import_registry '[-HKEY_CURRENT_USER\Software\Korvalin\Quillax]' \
    '[-HKEY_LOCAL_MACHINE\SOFTWARE\Korvalin\Quillax]' || true
  local folder
  folder=$(users_results_folder)
  case "$folder" in
    */Documents/Korvalin\ Tamsendor) rm -rf "$folder" ;;
  esac
}

# shortcut_target: the program the Start menu shortcut starts, as Windows names it (Wine's shell
# cannot start a shortcut itself).
shortcut_target() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/shortcut-target.py" "$shortcut"
}

# game_folder_state: every file of the game's folder with its checksum, without the stand-in
# game's own log and control file.
game_folder_state() {
  (cd "$game" && find . -type f ! -name 'standin-*' -print0 | sort -z | xargs -0 -r sha1sum)
}
