#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and nothing when all are present.
set -euo pipefail

packages=(
  g++ cmake make pkg-config python3 clang-format locales
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  fonts-ipafont-gothic
  xvfb xauth openbox xdotool xclip x11-utils x11-apps
  desktop-file-utils appstream appstream-compose
  git dpkg-dev debhelper lintian man-db librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
