#!/bin/sh
# Writes the code-page table on the host and on Windows and compares the two.
#   code_page_test.sh HOST_TABLE_PROGRAM OUT_PREFIX KNOWN_DIFFERENCES WINDOWS_TABLE_COMMAND...
set -eu
host=$1 out=$2 known=$3
shift 3
"$host" > "$out-host.txt"
"$@" > "$out-windows.txt"
exec python3 "$(dirname "$0")/compare_code_pages.py" "$out-host.txt" "$out-windows.txt" "$known"
