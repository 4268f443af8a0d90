#!/usr/bin/env bash
# Builds Dentaku's Windows Installer package from packaging/windows/dentaku.wxs with wixl.
#   scripts/build-msi.sh VERSION FILES_DIR OUTPUT.msi
# FILES_DIR holds the files to install: dentaku.exe, dentaku-replay.exe and LICENSE.txt.
# scripts/package-windows.sh builds the release package with it; the installer's tests build
# other versions with it.
# The same inputs give the same package byte for byte: its product and package codes are
# name-based UUIDs of the version and the files' contents, and its summary's dates are the
# newest file's date, so any change of the files makes a new product, and a rebuild of the same
# files the same one.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: scripts/build-msi.sh VERSION FILES_DIR OUTPUT.msi" >&2; exit 2; }
version=$1
files=$(realpath "$2")
output=$(realpath -m "$3")
cd "$(dirname "$0")/.."
# The tools write dates in the time zone's local time (the cabinet's file dates, the summary's):
# always in UTC, so that the package is the same in every time zone.
export TZ=UTC0
wxs=packaging/windows/dentaku.wxs
icon=ui/MAINICON.ico

# name_uuid NAME: a UUID made from the SHA-256 of NAME, in the form of RFC 4122's name-based
# UUIDs (version 5, variant 1), in capitals as Windows Installer writes GUIDs.
name_uuid() {
  local hash
  hash=$(printf '%s' "$1" | sha256sum)
  printf '%s-%s-5%s-%x%s-%s\n' "${hash:0:8}" "${hash:8:4}" "${hash:13:3}" \
         $(((0x${hash:16:1} & 3) | 8)) "${hash:17:3}" "${hash:20:12}" | tr a-f A-F
}
inputs="$version
$(cd "$files" && sha256sum dentaku.exe dentaku-replay.exe LICENSE.txt)
$(sha256sum "$wxs" "$icon" scripts/build-msi.sh)"
product_code=$(name_uuid "product code $inputs")
package_code=$(name_uuid "package code $inputs")
built=$(date -d "@$(cd "$files" && stat -c %Y dentaku.exe dentaku-replay.exe LICENSE.txt | sort -n | tail -n 1)" \
        '+%Y/%m/%d %H:%M:%S')

# wixl reads the sources named in the .wxs relative to the working folder only.
wixl --arch x64 -D Version="$version" -D ProductCode="$product_code" \
     -D Files="$(realpath --relative-to=. "$files")" -D Icon="$icon" -o "$output" "$wxs"

# wixl 0.101 (Debian 12) writes MajorUpgrade's row for older versions without
# AllowSameVersionUpgrades, and drops UpgradeVersion's IncludeMaximum: so a rebuild of this
# version would install beside it. The row is written again with VersionMax included (512),
# as WiX writes it for AllowSameVersionUpgrades (validation's ICE61 then warns, on purpose).
# Attributes is part of the table's key, so the row is replaced rather than updated.
upgrade=$(msiinfo export "$output" Upgrade | tr -d '\r' \
          | awk -F'\t' -v OFS='|' 'NR > 3 && $7 == "WIX_UPGRADE_DETECTED" { print $1, $2, $3, $5 }')
IFS='|' read -r code minimum maximum attributes <<<"$upgrade"
if [ -z "$code" ] || [ -n "$minimum" ] || [ "$maximum" != "$version" ]; then
  echo "build-msi: wixl wrote an unexpected upgrade row: '$upgrade'" >&2
  exit 1
fi
msibuild "$output" \
  -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'" \
  -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
      VALUES ('$code', '$version', $((attributes | 512)), 'WIX_UPGRADE_DETECTED')"

# The summary as wixl wrote it, with the package code and the dates of the files instead of a
# random code and the time of this run.
summary=$(mktemp -d)
trap 'rm -rf "$summary"' EXIT
msiinfo export "$output" _SummaryInformation | tr -d '\r' |
  awk -F'\t' -v OFS='\t' -v code="{$package_code}" -v built="$built" '
    NR > 3 && $1 == 9 { $2 = code }
    NR > 3 && ($1 == 12 || $1 == 13) { $2 = built }
    { print $0 "\r" }' >"$summary/_SummaryInformation.idt"
msibuild "$output" -i "$summary/_SummaryInformation.idt"
