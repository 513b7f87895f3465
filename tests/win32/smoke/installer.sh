#!/usr/bin/env bash
# The setup program under Wine, silently, as an administrator deploys it: the files, the Start
# menu shortcut, the entry in Apps & Features and the product key are there, and nobody but
# administrators may change the key; the program starts from its shortcut without the
# "reinstall" message; an upgrade keeps an administrator's defaults but takes back what earlier
# setups granted every user (and the values anyone could write there), following no registry
# link; a custom install folder with a file planted in it, or reached through a link, is
# refused; the uninstaller removes all it added but leaves the users' reports and the game's
# folder alone, and the guard it runs deletes an earlier version's reports by name only, never
# through a link.
# Usage: installer.sh BIN_DIR SCREENSHOT_FOLDER
set -u
bin=$1
shots=$2

. "$(dirname "$0")/smoke_lib.sh"
. "$root/scripts/lib/installation.sh"
setup=$(ls "$bin"/korvalin-tamsendor-*-setup.exe 2>/dev/null | head -n 1)
[ -n "$setup" ] || fail "no setup program in $bin"
probe="$bin/access_probe.exe"

drive_c="$WINEPREFIX/drive_c"
program="$drive_c/Program Files/Korvalin Tamsendor"
link="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvalin Tamsendor.lnk"
key='HKLM\SOFTWARE\Korvalin\Quillax'
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvalin Tamsendor'
game="$drive_c/Program Files (x86)/Steam/steamapps/common/half-life 2 episode two"

reg_has() { wine reg query "$@" /reg:64 >/dev/null 2>&1 </dev/null; }
reg_value() {
  wine reg query "$1" /v "$2" /reg:64 2>/dev/null </dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}

# A machine the program was never on (earlier tests leave their installations), with a game.
rm -rf "$program" "$link" "$drive_c/Games"
wine reg delete "$key" /f /reg:64 >/dev/null 2>&1 </dev/null
wine reg delete 'HKLM\SOFTWARE\Victim' /f /reg:64 >/dev/null 2>&1 </dev/null
wine reg delete "$entry" /f /reg:64 >/dev/null 2>&1 </dev/null
mkdir -p "$game/ep2/cfg"
printf 'bind "F5" "jpeg"\r\n' >"$game/ep2/cfg/autoexec.cfg"
game_before=$(cd "$game" && find . -type f -print0 | sort -z | xargs -0 sha1sum)

wine "$setup" /S >/dev/null 2>&1 </dev/null || fail "the silent setup failed"
for file in tamsendor.exe tamsendor_update.exe tamsendor-results.exe tamsendor-run.exe Help.pdf qordemo1.dem qordemo2.dem \
  uninstall.exe; do
  [ -f "$program/$file" ] || fail "setup did not install $file"
done
cmp -s "$bin/tamsendor.exe" "$program/tamsendor.exe" || fail "the installed program is not the build's"
[ -e "$program/Benchmark" ] && fail "setup made a Benchmark folder: reports are each user's own"
[ -f "$link" ] || fail "no Start menu shortcut"
reg_has "$key" || fail "no product key"
named_values() {
  wine reg query "$key" /reg:64 2>/dev/null </dev/null | tr -d '\r' | grep -c '^    [^( ]' || true
}
[ "$(named_values)" = 0 ] || fail "setup stored values in the product key"
version=$(basename "$setup" | sed 's/^korvalin-tamsendor-\(.*\)-setup.exe$/\1/')
[ "$(reg_value "$entry" DisplayName)" = "Korvalin Tamsendor" ] || fail "no uninstall entry"
[ "$(reg_value "$entry" DisplayVersion)" = "$version" ] || fail "the entry's version is not $version"
[ "$(reg_value "$entry" Publisher)" = "Korvalin" ] || fail "the entry names no publisher"
for value in DisplayIcon UninstallString QuietUninstallString EstimatedSize; do
  [ -n "$(reg_value "$entry" "$value")" ] || fail "the uninstall entry has no $value"
done
# Apps & Features shows the program's own icon.
[[ "$(reg_value "$entry" DisplayIcon)" == *'\tamsendor.exe,0' ]] ||
  fail "the uninstall entry's icon is $(reg_value "$entry" DisplayIcon)"
echo "installed: files, shortcut, key, uninstall entry ($(reg_value "$entry" EstimatedSize) KB)"

# What the Users group may do to the key: nothing that changes it (set values 0x2, make subkeys
# 0x4, links 0x20, delete 0x10000, its access list or owner 0xC0000, generic write or all).
users_change=$((0x500D0026))
key_access() { wine "$probe" key 'MACHINE\SOFTWARE\Korvalin\Quillax' 2>/dev/null </dev/null | tr -d '\r'; }
read -r key_mask key_flags <<<"$(key_access)"
[ $((0x${key_mask:-0} & users_change)) -eq 0 ] || fail "Users may change the key (mask ${key_mask:-none})"
echo "access: Users hold $key_mask/$key_flags on the key"

# The program from its shortcut, as a user starts it: no message, the main window.
wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /d 'c:/steam' /f >/dev/null 2>&1 </dev/null
target=$(python3 "$root/scripts/lib/shortcut-target.py" "$link") || fail "no target in the shortcut"
[ "$target" = 'C:\Program Files\Korvalin Tamsendor\tamsendor.exe' ] || fail "the shortcut starts $target"
wine "$target" >/dev/null 2>&1 </dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
wait_for 60 main_window >/dev/null || fail "the installed program shows no main window"
message_box >/dev/null && fail "the installed program shows a message at its start"
window=$(main_window)
close_news
screenshot "$window" "$shots/installed_program.png"
xdotool mousemove --window "$window" 541 15 sleep 0.3 click 1
wait_for 10 sh -c "! kill -0 $pid 2>/dev/null" || fail "the installed program did not end"
[ "$(named_values)" = 0 ] || fail "the program stored values in the machine's product key"
echo "the program starts from its shortcut"

# An upgrade keeps what an administrator set as every user's default.
wine reg add "$key" /v Note /d 'kept across setups' /f /reg:64 >/dev/null 2>&1 </dev/null
wine "$setup" /S >/dev/null 2>&1 </dev/null || fail "the second setup failed"
[ "$(reg_value "$key" Note)" = "kept across setups" ] || fail "the upgrade lost an administrator's default"
echo "an upgrade keeps the administrator's defaults"

# An upgrade over a setup that let every user write the key and the Benchmark folder: what a
# user wrote there (a game folder of their choosing) goes, and so do the grants. A link a user
# made below the key, to another key of the machine, is not followed.
wine "$probe" grant key 'MACHINE\SOFTWARE\Korvalin\Quillax' >/dev/null 2>&1 </dev/null ||
  fail "could not make the earlier setup's grant"
read -r key_mask key_flags <<<"$(key_access)"
[ $((0x${key_mask:-0} & users_change)) -ne 0 ] || fail "the earlier grant was not made ($key_mask)"
wine reg add "$key" /v Path /d 'C:\users\Public\planted\' /f /reg:64 >/dev/null 2>&1 </dev/null
wine reg add 'HKLM\SOFTWARE\Victim\Inner' /v keep /d yes /f /reg:64 >/dev/null 2>&1 </dev/null
wine reg add "$key\\Made" /v x /d y /f /reg:64 >/dev/null 2>&1 </dev/null
wine "$probe" link 'SOFTWARE\Korvalin\Quillax\Made\Elsewhere' '\REGISTRY\MACHINE\SOFTWARE\Victim' \
  >/dev/null 2>&1 </dev/null || fail "could not make the registry link"
reg_has "$key\\Made\\Elsewhere\\Inner" || fail "the registry link does not lead to the other key"
mkdir -p "$program/Benchmark"
printf '<html>a report</html>' >"$program/Benchmark/result_1_1_2026_1_00_00_PM.htm"
wine "$probe" grant file 'C:\Program Files\Korvalin Tamsendor\Benchmark' >/dev/null 2>&1 </dev/null
wine "$setup" /S >/dev/null 2>&1 </dev/null || fail "the setup over the earlier grants failed"
read -r key_mask key_flags <<<"$(key_access)"
[ $((0x${key_mask:-0} & users_change)) -eq 0 ] || fail "the upgrade left the Users grant ($key_mask)"
[ -z "$(reg_value "$key" Path)" ] || fail "the upgrade kept a value every user could write"
reg_has "$key\\Made" && fail "the upgrade kept a subkey every user could make"
[ "$(reg_value 'HKLM\SOFTWARE\Victim\Inner' keep)" = yes ] || fail "the upgrade followed a registry link"
[ -f "$program/Benchmark/result_1_1_2026_1_00_00_PM.htm" ] || fail "the upgrade lost an earlier report"
echo "an upgrade takes back the earlier grants and the values written under them"

# The uninstaller, silently: it copies itself away and goes on in a second process. The users'
# reports stay, in their Documents and in the earlier version's folder (a silent uninstall
# answers No).
documents_report="$(users_results_folder)/result_1_1_2026_2_00_00_PM.htm"
mkdir -p "$(dirname "$documents_report")"
printf '<html>a report</html>' >"$documents_report"
wine "$program/uninstall.exe" /S >/dev/null 2>&1 </dev/null
uninstalled() { [ ! -f "$program/uninstall.exe" ] && ! reg_has "$entry"; }
wait_for 60 uninstalled || fail "the uninstaller did not finish within 60 s"
sleep 1
for file in tamsendor.exe tamsendor_update.exe tamsendor-results.exe tamsendor-run.exe Help.pdf qordemo1.dem qordemo2.dem; do
  [ -f "$program/$file" ] && fail "the uninstaller left $file"
done
[ -f "$link" ] && fail "the uninstaller left the shortcut"
reg_has "$key" && fail "the uninstaller left the product key"
[ -f "$program/Benchmark/result_1_1_2026_1_00_00_PM.htm" ] || fail "a silent uninstall deleted a report"
[ -f "$documents_report" ] || fail "the uninstaller deleted a user's report"
rm -rf "$(dirname "$documents_report")"
game_after=$(cd "$game" && find . -type f -print0 | sort -z | xargs -0 sha1sum)
[ "$game_before" = "$game_after" ] || fail "the uninstaller changed the game's folder"

# What the uninstaller runs when the user says Yes: the earlier version's reports go by their
# names; another file stays, and a link in the folder's place, or in a report's, is not followed.
guard="$bin/tamsendor_install_guard.exe"
victim="$drive_c/victim"
rm -rf "$victim" && mkdir -p "$victim"
printf 'not ours' >"$victim/result_2.htm"
printf 'not ours' >"$victim/result_3.json"
printf 'notes' >"$program/Benchmark/notes.txt"
printf '{}' >"$program/Benchmark/result_1_1_2026_1_00_00_PM.json"
ln -s "$victim/result_3.json" "$program/Benchmark/result_9.json"
wine "$guard" remove-reports 'C:\Program Files\Korvalin Tamsendor\Benchmark' >/dev/null 2>&1 </dev/null
[ -e "$program/Benchmark/result_1_1_2026_1_00_00_PM.htm" ] && fail "the guard left a report"
[ -e "$program/Benchmark/result_1_1_2026_1_00_00_PM.json" ] && fail "the guard left a results file"
[ -f "$program/Benchmark/notes.txt" ] || fail "the guard deleted a file that is no report"
[ -f "$victim/result_3.json" ] || fail "the guard deleted a file through a report's link"
rm -rf "$program/Benchmark"
ln -s "$victim" "$program/Benchmark"
wine "$guard" remove-reports 'C:\Program Files\Korvalin Tamsendor\Benchmark' >/dev/null 2>&1 </dev/null
[ -f "$victim/result_2.htm" ] || fail "the guard deleted a report through a link in the folder's place"
rm -f "$program/Benchmark"
rmdir "$program" 2>/dev/null
echo "uninstalled: all gone but the users' reports; no link followed"

# A custom folder outside Program Files: installed there (the setup protects it first; this Wine
# keeps no access lists of files, so the protection itself can only be read back on Windows),
# but not into a folder that holds a file that is not ours (a DLL planted for the program to
# load), nor through a link.
custom="$drive_c/Games/Tamsendor"
mkdir -p "$custom"
printf 'planted' >"$custom/version.dll"
wine "$setup" /S '/D=C:\Games\Tamsendor' >/dev/null 2>&1 </dev/null && fail "setup took a folder with a planted DLL"
[ -f "$custom/tamsendor.exe" ] && fail "setup installed beside a planted DLL"
rm -rf "$drive_c/Games" && mkdir -p "$victim/Tamsendor"
ln -s "$victim" "$drive_c/Games"
wine "$setup" /S '/D=C:\Games\Tamsendor' >/dev/null 2>&1 </dev/null && fail "setup installed through a link"
[ -f "$victim/Tamsendor/tamsendor.exe" ] && fail "setup followed a link"
rm -f "$drive_c/Games"
wine "$setup" /S '/D=C:\Games\Tamsendor' >/dev/null 2>&1 </dev/null || fail "setup into a new custom folder failed"
[ -f "$custom/tamsendor.exe" ] || fail "setup did not install into the custom folder"
read -r folder_mask folder_flags <<<"$(wine "$probe" file 'C:\Games\Tamsendor' 2>/dev/null </dev/null | tr -d '\r')"
echo "custom folder: Users hold $folder_mask/$folder_flags as this Wine reads it"
wine "$custom/uninstall.exe" /S >/dev/null 2>&1 </dev/null
gone() { [ ! -e "$custom" ]; }
wait_for 60 gone || fail "the uninstaller left $(ls -A "$custom" | tr '\n' ' ')"
rm -rf "$drive_c/Games" "$victim"
wine reg delete 'HKLM\SOFTWARE\Victim' /f /reg:64 >/dev/null 2>&1 </dev/null
echo "a custom folder: installed when new, refused with a planted file or through a link"
