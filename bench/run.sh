#!/usr/bin/env bash
# Builds the benchmarks in build/ and runs them; the "ratio" lines at the end give our time per
# call over the C library's. Extra arguments go to the benchmark, e.g. --benchmark_filter=Format.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DENTAKU_BUILD_DIR:-build}
cmake -S . -B "$build" -DDENTAKU_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target dentaku_bench --parallel "$(nproc)"
"$build/bench/dentaku_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=false "$@"
