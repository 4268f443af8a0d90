#!/usr/bin/env bash
# Takes the README's screenshot anew: builds the program and runs the end-to-end test, which
# photographs the window under Xvfb and openbox, into docs/dentaku.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DDENTAKU_GUI=ON >/dev/null
cmake --build build --parallel "$(nproc)" --target dentaku
python3 tests/e2e/dentaku_e2e.py --program build/app/dentaku --screenshot docs/dentaku.png
