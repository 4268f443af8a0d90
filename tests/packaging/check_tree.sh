#!/usr/bin/env bash
# Checks an installed tree (ROOT/usr/...) as a software centre and man would see it: the
# metainfo validates, AppStream's compose step finds the desktop entry and the icon, every icon
# size is there, and every manual page renders without a warning. The installed programs carry
# no RUNPATH or RPATH: they find their libraries where the system keeps them.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 ROOT" >&2; exit 2; }
root=$1
id=io.github.dentaku.Dentaku
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

appstreamcli validate-tree --pedantic --no-net "$root"
# validate-tree does not look for icons; compose fails with icon-not-found when it finds none.
if command -v /usr/libexec/appstreamcli-compose >/dev/null; then
    appstreamcli compose --no-net --no-color --result-root="$scratch/catalog" --origin=dentaku "$root"
    test -f "$scratch/catalog/usr/share/swcatalog/icons/dentaku/64x64/$id.png"
fi
for size in 16 24 32 48 64 128 256; do
    test -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
test -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg"

shopt -s nullglob
programs=("$root"/usr/bin/*)
[ ${#programs[@]} -gt 0 ] || { echo "no program installed" >&2; exit 1; }
for program in "${programs[@]}"; do
    paths=$(readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)' || true)
    [ -z "$paths" ] || { echo "${program##*/} has a library search path: $paths" >&2; exit 1; }
    echo "${program##*/} has no RUNPATH"
done
pages=("$root"/usr/share/man/man1/*.1 "$root"/usr/share/man/man1/*.1.gz)
[ ${#pages[@]} -gt 0 ] || { echo "no manual page installed" >&2; exit 1; }
for page in "${pages[@]}"; do
    # A UTF-8 locale, as the Japanese texts need; lintian renders the pages the same way.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "${page##*/}: $warnings" >&2; exit 1; }
    echo "${page##*/} renders without warnings"
done
