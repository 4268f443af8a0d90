#!/usr/bin/env bash
# Builds the Debian packages from a copy of the working tree, so that the build leaves nothing
# in it, and puts the .deb files with their .changes and .buildinfo into the folder given.
# With --source-copy FOLDER a clean copy of the sources the packages are built from (the worked
# examples included) is left in FOLDER too, for autopkgtest to run the package's tests from.
# Installs nothing: the build dependencies must be there (scripts/setup.sh installs them).
set -euo pipefail
source_copy=
if [ "${1:-}" = --source-copy ] && [ $# -ge 2 ]; then
    source_copy=$2
    shift 2
fi
[ $# -eq 1 ] || { echo "usage: $0 [--source-copy FOLDER] OUTPUT-FOLDER" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
output=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/dentaku"
"$root/scripts/copy-sources.sh" "$scratch/dentaku"

# The worked examples that the package's tests (debian/tests) run the installed dentaku-replay
# on, from the project's shared folder (or DENTAKU_CONFORMANCE_DIR).
examples=${DENTAKU_CONFORMANCE_DIR:-$root/../shared/conformance}
if [ -f "$examples/check.py" ]; then
    mkdir -p "$scratch/dentaku/tests/conformance"
    cp "$examples"/*.py "$examples"/*.jsonl "$scratch/dentaku/tests/conformance/"
    chmod u+w "$scratch/dentaku/tests/conformance"/*
else
    echo "build-debs: no worked examples in $examples; the package's tests will lack them" >&2
fi

if [ -n "$source_copy" ]; then
    rm -rf "$source_copy"
    cp -a "$scratch/dentaku" "$source_copy"
fi

log="$output/build.log"
echo "Building the packages (log: $log)"
if ! (cd "$scratch/dentaku" &&
      DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
          dpkg-buildpackage -us -uc -b) >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "dpkg-buildpackage failed; the whole log is in $log" >&2
    exit 1
fi
find "$scratch" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.ddeb' -o -name '*.changes' \
     -o -name '*.buildinfo' \) -exec mv -t "$output" {} +
ls "$output"/*.deb
