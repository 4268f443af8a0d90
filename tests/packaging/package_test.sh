#!/usr/bin/env bash
# Builds the Debian packages, holds them to lintian, unpacks them into a scratch folder and
# checks what they hold, then starts the unpacked calculator under Xvfb until its window maps.
# Last, autopkgtest runs the package's own tests (debian/tests) on the installed packages, in a
# minimal Debian 12 root of their own made by debootstrap from DENTAKU_DEBIAN_MIRROR (by default
# deb.debian.org), through autopkgtest-virt-chroot, with /proc mounted in a mount namespace of
# its own. Installs nothing on the machine; that part needs root (debootstrap, chroot) and is
# skipped without it (exit 77).
# With DENTAKU_DEBIAN_ROOT naming a folder, the root is made there once and kept, and later runs
# start from a copy of it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
pids=()
stop_programs() {
    # The program before its X server, so that it does not report a broken connection.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    pids=()
}
cleanup() {
    stop_programs
    rm -rf "$scratch"
}
trap cleanup EXIT

"$root/scripts/build-debs.sh" --source-copy "$scratch/source" "$scratch/dist"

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
mapped=false
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) || true
    if [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
        echo "window $window \"Form1\" is mapped"
        mapped=true
        break
    fi
    kill -0 "${pids[-1]}" 2>/dev/null || { echo "dentaku ended before its window mapped" >&2; exit 1; }
    sleep 0.1
done
$mapped || { echo "no window \"Form1\" mapped within 20 seconds" >&2; exit 1; }
stop_programs

echo "== the package's tests, installed in a Debian root of their own (autopkgtest)"
missing=
for tool in autopkgtest autopkgtest-virt-chroot debootstrap unshare; do
    command -v "$tool" >/dev/null || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "autopkgtest part skipped:$missing missing (scripts/setup.sh installs them)"
    exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "autopkgtest part skipped: debootstrap and chroot need root"
    exit 77
fi
debian_root=$scratch/debian-root
mirror=${DENTAKU_DEBIAN_MIRROR:-http://deb.debian.org/debian}
if [ -n "${DENTAKU_DEBIAN_ROOT:-}" ] && [ -f "$DENTAKU_DEBIAN_ROOT/etc/debian_version" ]; then
    cp -a "$DENTAKU_DEBIAN_ROOT" "$debian_root"
else
    echo "debootstrap --variant=minbase bookworm from $mirror"
    if ! debootstrap --variant=minbase bookworm "$debian_root" "$mirror" >"$scratch/debootstrap.log" 2>&1; then
        tail -n 20 "$scratch/debootstrap.log" >&2
        echo "debootstrap could not make the Debian root" >&2
        exit 1
    fi
    if [ -n "${DENTAKU_DEBIAN_ROOT:-}" ]; then
        rm -rf "$DENTAKU_DEBIAN_ROOT"
        cp -a "$debian_root" "$DENTAKU_DEBIAN_ROOT"
    fi
fi
# /proc in the root for as long as autopkgtest runs: mounted in a namespace of its own, so that
# the mount ends with it and the machine's mounts stay as they were. The mount that holds the root
# is made private there first, so that nothing mounted under it reaches the machine's namespace.
# That mount, not "/": inside a chroot (a build root, a fresh machine's) "/" is often no mount
# point, and cannot be made private. Where no mount holding the root can be, nothing is mounted.
# The root is another machine: the folders this suite gives its tests (home, runtime) are not there.
status=0
env -u DENTAKU_TEST_HOME -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    -u XDG_CACHE_HOME -u XDG_STATE_HOME -u PYTHONPYCACHEPREFIX \
    unshare --mount --propagation unchanged -- sh -c '
    holder=$(findmnt --noheadings --output TARGET --target "$1") &&
        mount --make-rprivate "$holder" || {
        echo "autopkgtest part skipped: the mount that holds $1 cannot be made private here," \
             "so /proc could not be mounted in the root without reaching the machine'"'"'s mounts"
        exit 77
    }
    mount -t proc proc "$1/proc" && mount -t tmpfs tmpfs "$1/dev/shm" || exit 1
    shift
    exec "$@"' sh "$debian_root" \
    autopkgtest --output-dir "$scratch/autopkgtest" "$scratch/source" \
        "$scratch"/dist/dentaku_*.deb "$scratch"/dist/dentaku-replay_*.deb \
        -- chroot "$debian_root" || status=$?
# autopkgtest's own log is long and comes first; why a test failed is said again last, where a
# reader of the end of the output finds it. Its folder goes with the scratch folder.
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -d "$scratch/autopkgtest" ]; then
    echo "== the package's tests failed (autopkgtest exit status $status)"
    cat "$scratch/autopkgtest/summary" 2>/dev/null || true
    while read -r test result _; do
        [ "$result" = FAIL ] || continue
        for part in stdout stderr; do
            [ -s "$scratch/autopkgtest/$test-$part" ] || continue
            echo "-- $test, the end of its $part:"
            tail -c 6000 "$scratch/autopkgtest/$test-$part"
            echo
        done
    done <"$scratch/autopkgtest/summary" 2>/dev/null || true
fi
exit "$status"
