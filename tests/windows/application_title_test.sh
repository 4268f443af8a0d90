#!/bin/sh
# Copies the title printer to names of its own and checks the title each gives, under the
# system's ANSI code page of the moment (the program's text is code page 932 whatever it is).
#   application_title_test.sh PRINTER ACP_PRINTER EXPECTED_ACP WORK_DIR [EMULATOR...]
set -eu
printer=$1 acpPrinter=$2 expectedAcp=$3 work=$4
shift 4

acp=$("$@" "$acpPrinter" | tr -d '\r')
echo "ANSI code page: $acp"
if [ "$acp" != "$expectedAcp" ]; then
  echo "FAIL: the ANSI code page is $acp, not $expectedAcp"
  exit 1
fi

rm -rf "$work"
failed=0
# The path below WORK_DIR, then the title. 表 is 0x95 0x5C and ソ is 0x83 0x5C: their trail
# byte is the backslash, which must not be taken for a separator.
while IFS='|' read -r name expected; do
  mkdir -p "$work/$(dirname "$name")"
  cp "$printer" "$work/$name"
  got=$("$@" "$work/$name" | tr -d '\r')
  if [ "$got" = "$expected" ]; then
    echo "ok   $name -> $got"
  else
    echo "FAIL $name -> '$got', expected '$expected'"
    failed=1
  fi
done <<'CASES'
MyCalc.exe|Mycalc
My.Apps/CALC.V2.EXE|Calc
表計算.exe|表計算
予定表.EXE|予定表
ソフト/ＤＥＮＴＡＫＵ.exe|Ｄｅｎｔａｋｕ
表/calc.exe|calc
CASES
exit $failed
