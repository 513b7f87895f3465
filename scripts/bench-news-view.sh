#!/usr/bin/env bash
# Prints how long the news window takes to read and to show the largest page it accepts, for
# pages of several shapes, under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/lib/wine.sh
. scripts/lib/lanes.sh
bash scripts/setup.sh
cmake -S . -B build/win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win -j "$(nproc)" --target news_view_speed desktop_keeper
trap lanes_stop EXIT
lanes_start 1 "$root/build/wineprefix-template" "$root/build/wineprefix-bench" \
  "$root/build/win/bin/desktop_keeper.exe"
export CTEST_RESOURCE_GROUP_0_LANES="id:0,slots:1"
enter_lane
wine build/win/bin/news_view_speed.exe </dev/null 2>/dev/null
