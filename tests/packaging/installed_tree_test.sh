#!/usr/bin/env bash
# Installs the build into a scratch folder, laid out under /usr as a package lays it out, and
# checks the installed tree.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD-FOLDER" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch" cmake --install "$1" --prefix /usr >/dev/null
"$(dirname "$0")/check_tree.sh" "$scratch"
