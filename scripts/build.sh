#!/usr/bin/env bash
# Configures and builds the program and its tests in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# RelWithDebInfo: the tests run on optimised code and still give usable stack traces.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENTAKU_WERROR=ON -DDENTAKU_GUI=ON -DDENTAKU_REPLAY=ON -DDENTAKU_BENCHMARKS=ON -DDENTAKU_PACKAGE_TEST=ON "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
