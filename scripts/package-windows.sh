#!/usr/bin/env bash
# Cross-builds Dentaku for 64-bit Windows and writes its two packages into dist/ (or DIST_DIR):
#   dentaku-VERSION-x64.msi  Windows Installer package (wixl): per machine into
#                            Program Files\Dentaku, Start menu shortcut, Apps & features entry
#   dentaku-VERSION-x64.zip  the same files to unpack and run: dentaku.exe, dentaku-replay.exe,
#                            LICENSE.txt and README.txt (English and Japanese), text in CRLF
#   scripts/package-windows.sh [DIST_DIR] [--build DIR] [--no-install]
# The build goes to build-windows/ (or DIR), configured with the MinGW-w64 toolchain file when it
# is new. The packages come from scripts/setup.sh windows; --no-install only checks the tools.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

dist=dist
build=build-windows
install=true
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift ;;
    --no-install) install=false ;;
    -*) echo "usage: scripts/package-windows.sh [DIST_DIR] [--build DIR] [--no-install]" >&2; exit 2 ;;
    *) dist=$1 ;;
  esac
  shift
done

if $install; then
  scripts/setup.sh windows
fi
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-strip wixl zip; do
  if ! command -v "$tool" >/dev/null; then
    echo "package-windows: $tool is missing; scripts/setup.sh windows installs it" >&2
    exit 1
  fi
done

version=$(sed -n 's/^project(Dentaku VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package-windows: no version in CMakeLists.txt" >&2; exit 1; }

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DDENTAKU_REPLAY=ON >/dev/null
fi
targets=(dentaku-replay)
# The window program, where the build has it.
[ -d "$build/app/CMakeFiles/dentaku.dir" ] && targets+=(dentaku)
cmake --build "$build" --parallel 2 --target "${targets[@]}"

programs=("$build/app/dentaku.exe" "$build/replay/dentaku-replay.exe")
for program in "${programs[@]}"; do
  if [ ! -f "$program" ]; then
    echo "package-windows: $program was not built; a package without it would be incomplete" >&2
    exit 1
  fi
done

# The files as they are installed, with one date, so that the same sources give the same zip.
files=$build/package/files
rm -rf "$files"
mkdir -p "$files" "$dist"
dist=$(realpath "$dist")
stamp=@$(git log -1 --format=%ct 2>/dev/null || date +%s)
for program in "${programs[@]}"; do
  x86_64-w64-mingw32-strip -o "$files/$(basename "$program")" "$program"
done
# Text for Windows: CRLF line ends; the read-me starts with a byte-order mark so that editors
# that default to the system's code page still read its Japanese half as UTF-8.
sed 's/$/\r/' LICENSE >"$files/LICENSE.txt"
{ printf '\357\273\277'; sed 's/$/\r/' packaging/windows/README.txt; } >"$files/README.txt"
touch -d "$stamp" "$files"/*

msi=$dist/dentaku-$version-x64.msi
zip=$dist/dentaku-$version-x64.zip
rm -f "$msi" "$zip"
# wixl reads the sources named in the .wxs relative to the working folder only.
wixl --arch x64 -D Version="$version" -D Files="$(realpath --relative-to=. "$files")" -D Icon=ui/MAINICON.ico \
     -o "$msi" packaging/windows/dentaku.wxs
(cd "$files" && zip -q -X -9 "$zip" dentaku.exe dentaku-replay.exe LICENSE.txt README.txt)
for package in "$msi" "$zip"; do
  echo "$package: $(stat -c %s "$package") bytes"
done
