#!/usr/bin/env bash
# Builds the Debian packages, holds them to lintian, unpacks them into a scratch folder and
# checks what they hold, then starts the unpacked calculator under Xvfb until its window maps.
# Installs nothing on the machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
pids=()
cleanup() {
    # The program before its X server, so that it does not report a broken connection.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

"$root/scripts/build-debs.sh" "$scratch/dist"

echo "== lintian"
# Every tag down to pedantic and informational is listed; errors and warnings fail.
lintian --fail-on error,warning --pedantic --display-info --display-experimental "$scratch"/dist/*.changes

echo "== contents"
for package in dentaku dentaku-replay; do
    deb=$(ls "$scratch"/dist/"${package}"_*.deb)
    mkdir -p "$scratch/$package"
    dpkg-deb -x "$deb" "$scratch/$package"
    (cd "$scratch/$package" && find . ! -type d | LC_ALL=C sort) >"$scratch/$package.files"
    diff -u "$here/$package.files" "$scratch/$package.files"
done

echo "== installed tree"
mkdir "$scratch/both"
for package in dentaku dentaku-replay; do cp -a "$scratch/$package/." "$scratch/both"; done
"$here/check_tree.sh" "$scratch/both"
answer=$(echo '["1", "2", "+", "3", "="]' | "$scratch/dentaku-replay/usr/bin/dentaku-replay")
case $answer in
    '{"display":"15",'*) ;;
    *) echo "unpacked dentaku-replay answered: $answer" >&2; exit 1 ;;
esac

echo "== the unpacked program opens its window"
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR="$scratch/runtime" LC_ALL=C.UTF-8 LANG=C.UTF-8 "$scratch/dentaku/usr/bin/dentaku" &
pids+=($!)
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) || true
    if [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
        echo "window $window \"Form1\" is mapped"
        exit 0
    fi
    kill -0 "${pids[-1]}" 2>/dev/null || { echo "dentaku ended before its window mapped" >&2; exit 1; }
    sleep 0.1
done
echo "no window \"Form1\" mapped within 20 seconds" >&2
exit 1
