#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, the ARM64 build under emulation among
# them (skipped, saying why, where its cross packages cannot be installed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/setup.sh arm64 ||
  echo "The ARM64 cross packages could not be installed: the arm64 test will be skipped."
scripts/build.sh
cd build
ctest --output-on-failure --no-tests=error --parallel "$(nproc)"
