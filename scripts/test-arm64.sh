#!/usr/bin/env bash
# Cross-builds Dentaku for ARM64 Linux and runs its tests there through qemu's user-mode
# emulator: unit tests, replay answers, conformance examples, a short number-format cross-check
# and the window tests on the offscreen platform.
#   scripts/test-arm64.sh [BUILD_DIR] [--no-install]
# BUILD_DIR defaults to build-arm64. The cross packages come from scripts/setup.sh arm64, which
# installs nothing when they are present; --no-install only checks for them. Exits with 77
# (skipped), saying why, when they are missing and cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-arm64
install=true
for argument in "$@"; do
  case "$argument" in
    --no-install) install=false ;;
    -*) echo "usage: scripts/test-arm64.sh [BUILD_DIR] [--no-install]" >&2; exit 2 ;;
    *) build=$argument ;;
  esac
done

if $install; then
  if ! scripts/setup.sh arm64; then
    echo "ARM64 tests skipped: the cross packages could not be installed (scripts/setup.sh arm64)"
    exit 77
  fi
elif ! missing=$(scripts/setup.sh arm64 --check); then
  echo "ARM64 tests skipped: the cross packages are not installed ($missing);" \
       "scripts/setup.sh arm64 installs them"
  exit 77
fi

# RelWithDebInfo, as the native build: GCC 12 at -O3 gives a false -Wrestrict in the test helpers.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DDENTAKU_WERROR=ON -DDENTAKU_GUI=ON -DDENTAKU_REPLAY=ON -DDENTAKU_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# Under the emulator the cross-check runs a tenth of its values (DENTAKU_ARM64_CROSSCHECK_SCALE).
export DENTAKU_CROSSCHECK_SCALE=${DENTAKU_ARM64_CROSSCHECK_SCALE:-0.1}
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)"
