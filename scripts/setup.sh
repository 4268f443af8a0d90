#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and nothing when all are present.
#   scripts/setup.sh               the native build's packages
#   scripts/setup.sh arm64         the ARM64 cross build's: cross compiler, emulator, :arm64 libraries
#   scripts/setup.sh arm64 --check only says whether the ARM64 packages are all there (exit 1 if not)
#   scripts/setup.sh windows       the Windows cross build's: cross compiler, Wine, GoogleTest's
#                                  sources, the display the Windows tests may use (also --check)
set -euo pipefail

packages=(
  g++ build-essential cmake make pkg-config python3 clang-format locales
  qt6-base-dev libgl-dev libfontconfig-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev libmpfr-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  fonts-ipafont-gothic
  xvfb xauth openbox xdotool xclip x11-utils x11-apps wmctrl libxdamage-dev imagemagick
  dbus-daemon at-spi2-core python3-dbus weston xwayland qt6-wayland orca
  desktop-file-utils appstream appstream-compose
  git dpkg-dev debhelper lintian man-db librsvg2-bin autopkgtest debootstrap
  valgrind
)
# What scripts/test-arm64.sh builds with; the :arm64 ones co-install with the host's.
arm64_packages=(
  g++-aarch64-linux-gnu qemu-user
  qt6-base-dev:arm64 libgl-dev:arm64 libfontconfig-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libgmp-dev:arm64 libmpfr-dev:arm64
)
# What scripts/test-windows.sh builds and runs with: the cross compiler (POSIX threads), Wine,
# GoogleTest's sources to build with it, the header-only JSON library, the locale compiler, and
# Xvfb with openbox for the tests that show a window; and what scripts/package-windows.sh
# makes the MSI and the zip with and signs them with, and the packages' tests read the
# resources with and make their throwaway certificates with.
windows_packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
  googletest nlohmann-json3-dev cmake make python3 locales
  xvfb xauth openbox x11-utils fonts-ipafont-gothic
  wixl msitools zip unzip icoutils osslsigncode openssl
)

mode=${1:-}
check_only=false
[ "${2:-}" = --check ] && check_only=true
case "$mode" in
  "") ;;
  arm64) packages=("${arm64_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [arm64|windows [--check]]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if $check_only; then
  echo "missing: ${missing[*]}"
  exit 1
fi

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ "$mode" = arm64 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
fi
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
