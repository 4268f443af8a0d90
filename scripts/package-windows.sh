#!/usr/bin/env bash
# Cross-builds Dentaku for 64-bit Windows and writes its two packages into dist/ (or DIST_DIR):
#   dentaku-VERSION-x64.msi  Windows Installer package (scripts/build-msi.sh): per machine into
#                            Program Files\Dentaku, Start menu shortcut, Apps & features entry
#   dentaku-VERSION-x64.zip  the same files to unpack and run: dentaku.exe, dentaku-replay.exe,
#                            LICENSE.txt and README.txt (English and Japanese), text in CRLF
#   scripts/package-windows.sh [DIST_DIR] [--build DIR] [--no-install]
# The build goes to build-windows/ (or DIR), configured with the MinGW-w64 toolchain file when it
# is new. The packages come from scripts/setup.sh windows; --no-install only checks the tools.
# With DENTAKU_SIGN_PKCS12 (a PKCS#12 file with the code-signing certificate and its key) and
# DENTAKU_SIGN_PASSWORD (its password), dentaku.exe and dentaku-replay.exe, in both packages,
# and the MSI are signed (scripts/sign-windows.sh), time-stamped by the RFC 3161 server at
# DENTAKU_SIGN_TIMESTAMP when it is set; a signing that fails leaves no package. Without them
# the packages are unsigned.
set -euo pipefail
# The certificate's file is named from where the script is called, as usual for a file.
if [ -n "${DENTAKU_SIGN_PKCS12:-}" ]; then
  DENTAKU_SIGN_PKCS12=$(realpath -m "$DENTAKU_SIGN_PKCS12")
  export DENTAKU_SIGN_PKCS12
fi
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
# Signing is asked for by either variable, and then needs both: a half-set one is a mistake, not
# a request for unsigned packages.
sign=false
if [ -n "${DENTAKU_SIGN_PKCS12:-}${DENTAKU_SIGN_PASSWORD:-}" ]; then
  sign=true
  if [ -z "${DENTAKU_SIGN_PKCS12:-}" ] || [ -z "${DENTAKU_SIGN_PASSWORD+set}" ]; then
    echo "package-windows: signing needs both DENTAKU_SIGN_PKCS12 and DENTAKU_SIGN_PASSWORD" >&2
    exit 1
  fi
  [ -r "$DENTAKU_SIGN_PKCS12" ] ||
    { echo "package-windows: cannot read the signing certificate $DENTAKU_SIGN_PKCS12" >&2; exit 1; }
fi
tools=(x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-strip wixl msiinfo msibuild zip)
$sign && tools+=(osslsigncode)
for tool in "${tools[@]}"; do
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

mkdir -p "$dist"
dist=$(realpath "$dist")
msi=$dist/dentaku-$version-x64.msi
zip=$dist/dentaku-$version-x64.zip
# No package of an earlier run stays to be taken for this one's.
rm -f "$msi" "$zip"
signing_failed() {
  rm -f "$msi" "$zip"
  echo "package-windows: signing failed; no package was written" >&2
  exit 1
}

# The files as they are installed, with one date and fixed permissions, so that the same
# unsigned sources give the same packages byte for byte, whatever the folder, the time, the time
# zone or the umask. The date is the commit's (or SOURCE_DATE_EPOCH's, when the caller sets one);
# strip writes it into the programs' headers, where it would otherwise write the time of the
# run. The programs are signed here, so that both packages hold the signed ones.
files=$build/package/files
rm -rf "$files"
mkdir -p "$files"
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH
stamp=@$SOURCE_DATE_EPOCH
for program in "${programs[@]}"; do
  x86_64-w64-mingw32-strip -o "$files/$(basename "$program")" "$program"
done
if $sign; then
  scripts/sign-windows.sh "$files/dentaku.exe" "$files/dentaku-replay.exe" || signing_failed
fi
# Text for Windows: CRLF line ends; the read-me starts with a byte-order mark so that editors
# that default to the system's code page still read its Japanese half as UTF-8.
sed 's/$/\r/' LICENSE >"$files/LICENSE.txt"
{ printf '\357\273\277'; sed 's/$/\r/' packaging/windows/README.txt; } >"$files/README.txt"
chmod 0644 "$files"/*.txt
chmod 0755 "$files"/*.exe
touch -d "$stamp" "$files"/*

scripts/build-msi.sh "$version" "$files" "$msi"
if $sign; then
  scripts/sign-windows.sh "$msi" || signing_failed
fi
# A zip's entry dates are the local time: in UTC, as everywhere in the packages.
(cd "$files" && TZ=UTC0 zip -q -X -9 "$zip" dentaku.exe dentaku-replay.exe LICENSE.txt README.txt)
signed=unsigned
$sign && signed="signed programs and package"
echo "$msi: $(stat -c %s "$msi") bytes, $signed"
$sign && signed="signed programs"
echo "$zip: $(stat -c %s "$zip") bytes, $signed"
