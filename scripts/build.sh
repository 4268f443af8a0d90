#!/usr/bin/env bash
# Configures and builds the program and its tests in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DDENTAKU_WERROR=ON -DDENTAKU_GUI=ON -DDENTAKU_BENCHMARKS=ON "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
