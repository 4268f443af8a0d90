#!/bin/sh
# Sets the decimal symbol of the user's regional settings in the Wine prefix and checks the
# separator the program reads from it; the setting is removed again at the end.
#   decimal_separator_test.sh PRINTER [EMULATOR...]
set -eu
printer=$1
shift
key='HKCU\Control Panel\International'
trap '"$@" reg delete "$key" /v sDecimal /f >/dev/null 2>&1 || true' EXIT

failed=0
# The setting, then the separator: one visible ASCII byte, or "." for anything else.
while IFS='|' read -r setting expected; do
  "$@" reg add "$key" /v sDecimal /t REG_SZ /d "$setting" /f >/dev/null
  got=$("$@" "$printer" | tr -d '\r')
  if [ "$got" = "$expected" ]; then
    echo "ok   '$setting' -> '$got'"
  else
    echo "FAIL '$setting' -> '$got', expected '$expected'"
    failed=1
  fi
done <<'CASES'
,|,
.|.
'|'
,,|.
٫|.
、|.
CASES
exit $failed
