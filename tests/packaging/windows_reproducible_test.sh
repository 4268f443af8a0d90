#!/usr/bin/env bash
# Builds the Windows packages twice from the same sources and checks that they are the same byte
# for byte: the programs as packaged (dentaku.exe, dentaku-replay.exe), the zip and the unsigned
# MSI. The first comes from the Windows build given; the second from a copy of the sources in
# another folder, built in a folder of its own, configured as the first, minutes later (the
# build takes that long), with another time zone and umask. The copy is not a repository: it is
# given the commit's date as SOURCE_DATE_EPOCH, which the first takes from git itself.
#   windows_reproducible_test.sh WINDOWS_BUILD_DIR
# Exits with 77 (skipped), saying why, without the packaging tools.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$(cd "$here/../.." && pwd)
build=$(realpath "$1")

. "$here/windows_package_test.sh"
skip_unless_ready "reproducible packages test" "$build" x86_64-w64-mingw32-strip wixl msiinfo msibuild zip

work=$build/reproducible-test
rm -rf "$work"
mkdir -p "$work"
version=$(dentaku_version "$root")

# The second build is configured as the first: the same build type, options and compiler launcher.
options=()
while IFS= read -r entry; do
  case $entry in
    CMAKE_BUILD_TYPE:* | CMAKE_*_COMPILER_LAUNCHER:* | DENTAKU_*) options+=("-D$entry") ;;
  esac
done < <(cmake -N -L "$build" 2>/dev/null)
# The sources as the first build has them, changes not yet committed included.
"$root/scripts/copy-sources.sh" "$work/source"
cmake -S "$work/source" -B "$work/build" \
      -DCMAKE_TOOLCHAIN_FILE="$work/source/cmake/x86_64-w64-mingw32.cmake" \
      "${options[@]}" >/dev/null

"$root/scripts/package-windows.sh" "$work/first" --build "$build" --no-install >/dev/null
started=$(date +%s)
commit=$(git -C "$root" log -1 --format=%ct)
(umask 0077 && TZ=Asia/Tokyo SOURCE_DATE_EPOCH=$commit \
   "$work/source/scripts/package-windows.sh" "$work/second" --build "$work/build" --no-install >/dev/null)
echo "the second packages were made $(($(date +%s) - started)) s after the first"

failures=0
compare() {
  local first=$1 second=$2
  if cmp -s "$first" "$second"; then
    echo "same: $(sha256sum "$first" | cut -d' ' -f1)  $(basename "$first")"
  else
    echo "FAIL: $(basename "$first") differs: $(cmp "$first" "$second" | sed 's/.*differ: //')"
    failures=$((failures + 1))
  fi
}
for program in dentaku.exe dentaku-replay.exe; do
  compare "$build/package/files/$program" "$work/build/package/files/$program"
done
for package in "dentaku-$version-x64.zip" "dentaku-$version-x64.msi"; do
  compare "$work/first/$package" "$work/second/$package"
done
# The programs' headers carry the commit's date, not the time of either build.
stamp=$(od -An -tu4 -j $(($(od -An -tu4 -j 60 -N 4 "$build/package/files/dentaku.exe") + 8)) -N 4 \
        "$build/package/files/dentaku.exe" | tr -d ' ')
[ "$stamp" = "${SOURCE_DATE_EPOCH:-$commit}" ] ||
  { echo "FAIL: dentaku.exe's header has the time $stamp, not the commit's $commit"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
  echo "$failures package(s) differ"
  exit 1
fi
rm -rf "$work"
echo "the packages of both builds are the same"
