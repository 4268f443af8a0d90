#!/bin/sh
# Checks that each program imports only Windows's own DLLs: the C++ run-time, libgcc and the
# threads library are linked in, so that a program runs from any folder with nothing beside it.
#   imported_dlls_test.sh OBJDUMP PROGRAM...
set -eu
objdump=$1
shift
failed=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u | tr '\n' ' ')
  echo "$(basename "$program"): $dlls"
  for dll in $dlls; do
    case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
      kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | \
        shell32.dll | ole32.dll | advapi32.dll | api-ms-win-*.dll) ;;
      *) echo "FAIL $(basename "$program") needs $dll, which Windows does not have"; failed=1 ;;
    esac
  done
done
exit $failed
