#!/usr/bin/env bash
# Builds the benchmarks in build/ and runs them; the "ratio" lines at the end give our time per
# call over the C library's, and a digit key's time on a line of 10^6 keys over its time on
# lines of 10^3. Extra arguments go to the benchmark, e.g. --benchmark_filter=Format.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${DENTAKU_BUILD_DIR:-build}
cmake -S . -B "$build" -DDENTAKU_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target dentaku_bench replay_bench --parallel "$(nproc)"
for bench in dentaku_bench replay_bench; do
  "$build/bench/$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=false "$@"
done
