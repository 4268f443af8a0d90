#!/usr/bin/env bash
# Takes the README's screenshots anew: builds the program and photographs it, frame included,
# under Xvfb and openbox (the window manager the end-to-end test uses): docs/dentaku.png after
# 1 2 + 3 = (showing 15), docs/dentaku-error.png with the error box beside the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DDENTAKU_GUI=ON >/dev/null
cmake --build build --parallel "$(nproc)" --target dentaku
# The system's interpreter: the runner reads the window through python3-dbus.
/usr/bin/python3 tests/e2e/dentaku_e2e.py --program build/app/dentaku --only "a calculation" \
    --screenshots docs
