#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# What a screen reader speaks while a whole level is taken by keys: the program on a virtual
# display of its own, with a session bus and the accessibility bus that screen readers listen on,
# heard by tests/spoken_walk.py as a screen reader hears it.
#   tst_spoken.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "Not installed: $tool; the spoken walk cannot run."
        exit 77
    }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
    echo "Not installed: python3-pyatspi; the spoken walk cannot run."
    exit 77
}

work=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-spoken.XXXXXX") || exit 1
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it once it takes connections. Seldom,
# the program cannot connect to a display that has just started (seen on a busy machine); the walk
# then says so (status 75) and runs again on a new display.
run_walk() {
    rm -f "$work/display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; return 1; }
    DISPLAY=:$(head -n 1 "$work/display") XDG_RUNTIME_DIR=$work HOME=$work \
        dbus-run-session -- "$here/with-accessibility-bus.sh" /usr/bin/python3 \
        "$here/spoken_walk.py" level "$program"
    local status=$?
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
    return $status
}

unset QT_QPA_PLATFORM
# The whole walk, then a level left blank and the opening of its review of thirty mistakes.
for walk in whole thirty; do
    export LEXORIN_SPOKEN_WALK=$walk
    for attempt in 1 2 3; do
        run_walk
        status=$?
        [ $status -eq 75 ] || break
        echo "Running the walk again ($attempt of 3 tries)."
    done
    [ $status -eq 0 ] || exit $status
done
exit 0
