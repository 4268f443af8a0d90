#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, the ARM64 build under emulation among
# them (skipped, saying why, where its cross packages cannot be installed); then builds again
# with the sanitizers and runs the suite there too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/setup.sh arm64 ||
  echo "The ARM64 cross packages could not be installed: the arm64 test will be skipped."
scripts/setup.sh windows || echo "The Windows cross packages could not be installed: the windows test will be skipped."
scripts/build.sh
(cd build && ctest --output-on-failure --no-tests=error --parallel "$(nproc)")

# AddressSanitizer and UndefinedBehaviorSanitizer, every finding fatal. The fuzz run has a
# sanitizer build of its own, and the benchmarks measure nothing there: neither is built or run.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENTAKU_WERROR=ON -DDENTAKU_SANITIZE=ON -DDENTAKU_GUI=ON -DDENTAKU_REPLAY=ON \
      -DDENTAKU_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"
cd build-sanitize
ctest --output-on-failure --no-tests=error --parallel "$(nproc)" -LE "fuzz|bench"
