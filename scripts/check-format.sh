#!/usr/bin/env bash
# Fails when a source file does not follow .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
find app bench calc forms fuzz replay rtl tests ui -name '*.cpp' -o -name '*.h' -o -name '*.c' |
    xargs clang-format --dry-run --Werror
