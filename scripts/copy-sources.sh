#!/usr/bin/env bash
# Copies the project's sources into FOLDER (made if missing): the files of the working tree that
# git would see, changes not yet committed included; outside a git checkout, the tree but for
# build folders and dist/.
#   scripts/copy-sources.sh FOLDER
# The Debian package build and the reproducible-packages test build from such a copy.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        (cd "$root" && tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) |
        tar -xf - -C "$1"
else
    tar -C "$root" --exclude=./build\* --exclude=./dist -cf - . | tar -xf - -C "$1"
fi
