#!/usr/bin/env bash
# Cross-builds Dentaku for 64-bit Windows and runs its tests there under Wine: the unit tests,
# the replay answers, the conformance examples, the executable's title, the regional settings'
# decimal symbol, code page 932 against the host's, the window driven by the scenario table,
# and the installer.
#   scripts/test-windows.sh [BUILD_DIR] [--no-install] [--no-display]
# BUILD_DIR defaults to build-windows. The packages come from scripts/setup.sh windows, which
# installs nothing when they are present; --no-install only checks for them. Exits with 77
# (skipped), saying why, when they are missing and cannot be installed. The tests run on an
# Xvfb display of their own with openbox; --no-display (or DENTAKU_WINDOWS_DISPLAY=0) runs them
# without one, and the tests that show a window skip. Each run makes a new Wine prefix inside BUILD_DIR and ends its
# wineserver, and the display, when it is done; Wine's home folder is inside BUILD_DIR too.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
. scripts/test-environment.sh

build=build-windows
install=true
display=${DENTAKU_WINDOWS_DISPLAY:-1}
for argument in "$@"; do
  case "$argument" in
    --no-install) install=false ;;
    --display) display=1 ;;
    --no-display) display=0 ;;
    -*) echo "usage: scripts/test-windows.sh [BUILD_DIR] [--no-install] [--no-display]" >&2; exit 2 ;;
    *) build=$argument ;;
  esac
done

if $install; then
  if ! scripts/setup.sh windows; then
    echo "Windows tests skipped: the packages could not be installed (scripts/setup.sh windows)"
    exit 77
  fi
elif ! missing=$(scripts/setup.sh windows --check); then
  echo "Windows tests skipped: the packages are not installed ($missing);" \
       "scripts/setup.sh windows installs them"
  exit 77
fi
mkdir -p "$build"
build=$(cd "$build" && pwd)

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$source")}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# The host's side of the code-page comparison: the same conversions, built for the host.
mkdir -p "$build/host"
${launcher:+ccache} g++ -std=c++20 -O2 -Wall -Wextra -Werror -I "$source" \
  "$source/tests/windows/code_page_table.cpp" "$source/rtl/ansi_string.cpp" \
  "$source/rtl/ansi_string_posix.cpp" "$source/rtl/utf16.cpp" \
  -o "$build/host/code_page_table"

# Wine takes the Windows locale, and with it the ANSI code page 932, from LANG: the build
# compiles the Japanese locale rather than depend on the machine's.
locales=$build/locales
if [ ! -e "$locales/ja_JP.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$locales"
  cmake -DLOCALEDEF="$(command -v localedef)" -DLOCALE=ja_JP -DOUTPUT="$locales/ja_JP.UTF-8" \
        -P "$source/tests/number_text/compile_locale.cmake"
fi
export LOCPATH=$locales

# RelWithDebInfo, as the native build.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/x86_64-w64-mingw32.cmake" \
      -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DDENTAKU_WERROR=ON -DDENTAKU_GUI=ON -DDENTAKU_REPLAY=ON -DDENTAKU_BENCHMARKS=OFF \
      -DDENTAKU_HOST_CODE_PAGE_TABLE="$build/host/code_page_table" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export WINEPREFIX=$build/wine WINEARCH=win64
use_wine_defaults
# Wine, openbox and the tests get the home folder and XDG folders that the build's ctest gives
# its tests, whose last test checks that they hold nothing but caches; a run starts without
# what an earlier one left there.
find "$build/test-home" -mindepth 1 -maxdepth 1 ! -name .cache -exec rm -rf {} + 2>/dev/null || true
use_test_home "$build"
export LANG=ja_JP.UTF-8
unset LC_ALL
xvfb_pid= openbox_pid=
finish() {
  wineserver -k 2>/dev/null || true
  # The window manager first, so that it does not see its display go.
  if [ -n "$openbox_pid" ]; then
    kill "$openbox_pid" 2>/dev/null || true
    wait "$openbox_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap finish EXIT

if [ "$display" = 1 ]; then
  rm -f "$build/display-number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$build/display-number" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    number=$(cat "$build/display-number")
    [ -n "$number" ] && break
    sleep 0.1
  done
  [ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$number
  # openbox has been seen to end at once, with status 1 and nothing said, on a loaded machine:
  # it gets three tries, as in the Linux end-to-end runners, and its log is shown when it ends.
  # openbox takes the root window part way through its start, and a window mapped before the
  # rest of its start is done is never managed: the window tests wait until it runs its
  # --startup command, which it runs once all of its start is done.
  start_openbox() {
    rm -f "$build/openbox-started"
    openbox --startup "touch $(printf '%q' "$build/openbox-started")" >"$build/openbox.log" 2>&1 &
    openbox_pid=$!
    for _ in $(seq 1800); do
      [ -e "$build/openbox-started" ] && return 0
      if ! kill -0 "$openbox_pid" 2>/dev/null; then
        wait "$openbox_pid" && status=0 || status=$?
        echo "openbox ended at start on $DISPLAY with status $status: $(cat "$build/openbox.log")"
        openbox_pid=
        return 1
      fi
      sleep 0.1
    done
    echo "openbox did not finish starting on $DISPLAY within 180 s"
    exit 1
  }
  started=false
  for attempt in 1 2 3; do
    start_openbox && { started=true; break; }
    if [ "$attempt" -lt 3 ]; then echo "trying openbox again"; fi
  done
  $started || { echo "openbox could not be started (3 tries)"; exit 1; }
else
  # Nothing here needs a window: Wine must not reach for one.
  unset DISPLAY WAYLAND_DISPLAY
fi

rm -rf "$WINEPREFIX"
wineboot -i
wineserver -w
# The window's font is not among Wine's: it stands in IPA P Gothic for it, as the Linux program
# does through its toolkit.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d IPAPGothic /f >/dev/null
wineserver -w

ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)"
