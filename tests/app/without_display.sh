#!/bin/sh
# The program started where no display can be opened: one plain line on standard error that
# names DISPLAY, and exit status 1, instead of the toolkit's abort.
# Usage: without_display.sh PROGRAM
program=$1
failures=0

check() { # expected-stderr, then the environment settings
    expected=$1
    shift
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
          "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$err" != "$expected" ]; then
        echo "FAIL with $*: status $status, standard error:"
        echo "$err"
        failures=$((failures + 1))
    fi
}

name=$(basename "$program")
check "$name: no display can be opened (DISPLAY is not set)"
# A display number no X server on this machine listens on.
display=:4093
[ -e /tmp/.X11-unix/X4093 ] && display=:4094
check "$name: no display can be opened (DISPLAY is \"$display\")" DISPLAY=$display
check "$name: no display can be opened (DISPLAY is not set, QT_QPA_PLATFORM is \"xcb\")" QT_QPA_PLATFORM=xcb
exit $failures
