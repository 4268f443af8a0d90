#!/usr/bin/env bash
# Takes the README's picture of the Windows program anew: cross-builds dentaku.exe, starts it
# under Wine on Xvfb with openbox, presses 1 2 + 3 = and photographs the window, frame included,
# into docs/dentaku-windows.png. The Wine prefix is a new one inside the build folder.
#   scripts/screenshot-windows.sh [BUILD_DIR]     (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
scripts/setup.sh windows
scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENTAKU_GUI=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target dentaku
build=$(cd "$build" && pwd)

export WINEPREFIX=$build/wine-screenshot WINEARCH=win64 LANG=ja_JP.UTF-8
. scripts/test-environment.sh
use_wine_defaults
use_test_home "$build"
unset LC_ALL WAYLAND_DISPLAY
# The Japanese locale, compiled into the build as the Windows tests do, gives code page 932.
locales=$build/locales
if [ ! -e "$locales/ja_JP.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$locales"
  cmake -DLOCALEDEF="$(command -v localedef)" -DLOCALE=ja_JP -DOUTPUT="$locales/ja_JP.UTF-8" \
        -P tests/number_text/compile_locale.cmake
fi
export LOCPATH=$locales

work=$(mktemp -d)
xvfb_pid= openbox_pid= program_pid=
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Waits up to 60 s for a command to succeed; names what it waited for when it does not.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "screenshot: timed out waiting for $what" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" &
xvfb_pid=$!
wait_for "Xvfb" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
# Once all of openbox's start is done (its --startup command): a window mapped before is never
# managed.
openbox --startup "touch $(printf '%q' "$work/openbox-started")" &
openbox_pid=$!
wait_for "openbox" test -e "$work/openbox-started"

rm -rf "$WINEPREFIX"
wineboot -i
wineserver -w
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d IPAPGothic /f >/dev/null
wineserver -w

wine "$build/app/dentaku.exe" &
program_pid=$!
wait_for "the window Form1" xdotool search --onlyvisible --name '^Form1$'
window=$(xdotool search --onlyvisible --name '^Form1$' | head -1)
wait_for "Form1 to be active" sh -c "[ \"\$(xdotool getactivewindow)\" = $window ]"

# Key centres in the client area, from the stored layout: 1, 2, +, 3, =.
for key in "293 244" "213 244" "373 176" "133 244" "285 324"; do
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $key click 1
  sleep 0.2
done
sleep 1

# The window with its frame: openbox's frame is the client's parent's parent.
frame=$window
while :; do
  parent=$(xwininfo -children -id "$frame" | awk '/Parent window id/ {print $4}')
  root=$(xwininfo -root | awk '/Window id/ {print $4}')
  [ "$parent" = "$root" ] && break
  frame=$parent
done
import -window root "$work/root.png"
geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {printf "%dx%d+%d+%d", w, h, x, y}')
convert "$work/root.png" -crop "$geometry" +repage docs/dentaku-windows.png
echo "docs/dentaku-windows.png: the window at $geometry"
