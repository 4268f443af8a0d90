#!/usr/bin/env bash
# Installs the build into a scratch folder, as a package would lay it out under /usr, and checks
# the installed tree: AppStream finds the metainfo, the desktop entry and the icon, and every
# manual page renders without a warning.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD-FOLDER" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch" cmake --install "$1" --prefix /usr >/dev/null

appstreamcli validate-tree --pedantic --no-net "$scratch"
for size in 16 24 32 48 64 128 256; do
    test -f "$scratch/usr/share/icons/hicolor/${size}x${size}/apps/io.github.dentaku.Dentaku.png"
done
test -f "$scratch/usr/share/icons/hicolor/scalable/apps/io.github.dentaku.Dentaku.svg"

pages=("$scratch"/usr/share/man/man1/*.1)
[ -e "${pages[0]}" ] || { echo "no manual page installed" >&2; exit 1; }
for page in "${pages[@]}"; do
    # A UTF-8 locale, as the Japanese texts need; lintian renders the pages the same way.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "${page##*/}: $warnings" >&2; exit 1; }
    echo "${page##*/} renders without warnings"
done
