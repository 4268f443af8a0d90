#!/usr/bin/env bash
# Installs what is missing and builds the Debian packages dentaku and dentaku-replay into dist/
# (or the folder given), with dpkg-buildpackage -us -uc -b.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec scripts/build-debs.sh "${1:-dist}"
