#!/usr/bin/env bash
# The news window of the program's test build (it takes the news page's address from the
# environment) against a server of our own on 127.0.0.1:
#   offline: the system says offline; the window says so in one line, and no request is made.
#   page:    online; the window shows at once and the served page in it, with its link.
#   silent:  online, and the server never answers; the window says it is loading, the windows
#            stay responsive and the program ends at once when the user closes it.
# In each, Escape closes the news window.
# Usage: news_window.sh TEST_BUILD_EXE MODE SCREENSHOT_FOLDER OFFLINE_URL_DLL
set -u
exe=$1
mode=$2
shots=$3
offline_dll=$4

. "$(dirname "$0")/smoke_lib.sh"
[ -f "$exe" ] || fail "no program at $exe"

work=$(mktemp -d)
server_mode=page
[ "$mode" = silent ] && server_mode=silent
python3 "$(dirname "$0")/news_server.py" "$server_mode" "$work" &
server=$!
system_url="$WINEPREFIX/drive_c/windows/system32/url.dll"
cleanup() {
  kill "$server" 2>/dev/null
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -f "$work/url.dll" ] && cp "$work/url.dll" "$system_url"
  rm -rf "$work"
}
trap cleanup EXIT
wait_for 10 test -f "$work/port" || fail "the news server did not start"
port=$(cat "$work/port")

wine reg add 'HKLM\SOFTWARE\Korvalin\Quillax' /f >/dev/null 2>&1 </dev/null
wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /d 'c:/steam' /f >/dev/null 2>&1 </dev/null
# Offline, the system's url.dll is one that says so (Wine's never does), for this run only.
if [ "$mode" = offline ]; then
  cp "$system_url" "$work/url.dll" || fail "no url.dll in the prefix"
  cp "$offline_dll" "$system_url"
  export WINEDLLOVERRIDES="url=n"
fi

TAMSENDOR_TEST_NEWS_PAGE="http://127.0.0.1:$port/benchmarks/news.html" \
  wine "$exe" >/dev/null 2>&1 </dev/null &
pid=$!

wait_for 60 main_window >/dev/null || fail "no main window within 60 s"
wait_for 10 news_window >/dev/null || fail "no news window of 520 x 500 beside the main window"
news=$(news_window)

# news_shot FILE: the window as it shows (it has no frame: its client area).
news_shot() { screenshot "$news" "$1"; }
# The text the news window's view shows.
view_text() { wine "$(dirname "$exe")/message_text.exe" "Pelloquin NEWS" --view 2>/dev/null | tr -d '\r'; }
# The share of the window's client area that is not black, in per cent.
lit_percent() {
  news_shot "$work/news.png"
  convert "$work/news.png" -fill white +opaque black -format "%[fx:round(100*mean)]" info:
}

case "$mode" in
offline)
  sleep 3
  [ -s "$work/requests" ] && fail "offline, the program asked the server: $(cat "$work/requests")"
  text=$(view_text)
  [ "$text" = "The news could not be loaded: no internet connection." ] ||
    fail "offline, the news window shows: $text"
  news_shot "$shots/news_offline.png"
  echo "offline: no request, the window says: $text"
  ;;
page)
  wait_for 20 grep -q '^/benchmarks/news.html$' "$work/requests" || fail "no request for the page"
  page_shown() { grep -q '^Pelloquin news' <<<"$(view_text)"; }
  wait_for 20 page_shown || fail "the page did not show: $(view_text)"
  sleep 0.5
  news_shot "$shots/news_page.png"
  echo "screenshot: $shots/news_page.png ($(lit_percent) % lit)"
  ;;
silent)
  wait_for 20 grep -q '^connection$' "$work/requests" || fail "the program did not connect"
  text=$(view_text)
  [ "$text" = "Loading the news..." ] || fail "while the page does not come, the window shows: $text"
  echo "silent: the window says: $text"
  ;;
esac

# The user closes the news window with Escape: it only hides. The key goes where the program has
# the focus: shown on top of the main window, the news window has it (an Alt+F4 meant for it
# ended the program when the main window kept it). Then the main window's Exit (533, 7), and the
# program is gone at once, whatever the fetch is doing. Under Wine the window manager hands the
# focus to the window it mapped first; the news window takes it back within a second.
sleep 1.5
xdotool key --clearmodifiers Escape
wait_for 10 news_closed || fail "Escape did not close the news window"
kill -0 "$pid" 2>/dev/null || fail "closing the news window ended the program"
window=$(main_window) || fail "the main window went with the news window"
started=$SECONDS
xdotool mousemove --window "$window" 541 15 sleep 0.3 click 1
wait_for 10 sh -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end within 10 s of Exit"
echo "ended $((SECONDS - started)) s after Exit"
