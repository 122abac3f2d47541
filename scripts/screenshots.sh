#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Takes the README's screenshots of the real program (the test window, the results window and the
# review of mistakes) on a virtual X display, at scale 1 and 2,
# clicking through it with xdotool as a person would; then once more at scale 1 with the windows
# under a dark desktop palette (tests/dark_desktop_run), named *-dark.png.
set -eu
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick
build_lexorin

docs="$LEXORIN_ROOT/docs"
mkdir -p "$docs"
screen_w=1600
screen_h=1200

WORK=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-screenshots.XXXXXX")
XVFB_PID=
APP_PID=
# Ends the program and its display, whichever of them is running.
stop_display() {
    local pid
    for pid in $APP_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    APP_PID=
    XVFB_PID=
}
cleanup() {
    stop_display
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number and writes it to this descriptor once it takes connections.
exec {display_fd}<> <(:)

# Waits up to 30 seconds for a window whose title holds $1 to be mapped.
wait_for_window() {
    DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name "$1" >/dev/null || {
        echo "No window \"$1\" appeared on the virtual display." >&2
        exit 1
    }
}

for run in 1 2 dark; do
    scale=$run
    program="$LEXORIN_BUILD/app/lexorin"
    suffix=""
    [ "$scale" = 1 ] || suffix="@${scale}x"
    if [ "$run" = dark ]; then
        scale=1
        program="$LEXORIN_BUILD/tests/dark_desktop_run"
        suffix="-dark"
    fi
    Xvfb -displayfd "$display_fd" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    read -r -t 10 -u "$display_fd" display_number || {
        echo "Xvfb did not start:" >&2
        cat "$WORK/xvfb.log" >&2
        exit 1
    }
    display=":$display_number"
    DISPLAY=$display QT_SCALE_FACTOR=$scale "$program" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    wait_for_window Lexorin
    # Mapped is not yet painted: give the first frame a moment to reach the display.
    sleep 0.5

    # Clicks a point given in the test window's own coordinates; with no window manager the
    # window sits exactly where it was placed, at 130, 74.
    click() {
        DISPLAY=$display xdotool mousemove $(((130 + $1) * scale)) $(((74 + $2) * scale)) click 1
        sleep 0.15
    }
    shoot_test_window() {
        DISPLAY=$display import -window root \
            -crop "$((554 * scale))x$((401 * scale))+$((130 * scale))+$((74 * scale))" +repage "$1"
    }

    shoot_test_window "$docs/test-window-intro$suffix.png"

    click 133 340          # Start
    click 190 240          # "one" in question 1: a wrong answer, so the review shows its note
    for _ in $(seq 12); do
        click 325 340      # Next >
    done
    click 190 180          # tick the first option of question 13
    click 190 260          # and its fifth
    shoot_test_window "$docs/test-window-question$suffix.png"

    # The rest of the level: tick each question's first option and move on.
    for _ in $(seq 18); do
        click 325 340
        click 190 180
    done
    click 325 340          # past the last question
    # Rezult, unless the results are already open: a click there would land on their buttons.
    sleep 1
    DISPLAY=$display xdotool search --onlyvisible --name Results >/dev/null || click 325 340
    wait_for_window Results
    sleep 0.5
    w=$((416 * scale))
    h=$((344 * scale))
    left=$(((screen_w - w) / 2))
    top=$(((screen_h - h) / 2))
    DISPLAY=$display import -window root -crop "${w}x${h}+${left}+${top}" +repage \
        "$docs/results-window$suffix.png"

    # "Review mistakes", at the foot of the results window, where the window really is; the
    # review is shot as a window.
    eval "$(DISPLAY=$display xdotool search --onlyvisible --name Results getwindowgeometry \
        --shell | sed -n 's/^\([XY]\)=/results_\1=/p')"
    # A click that comes while the window is still settling is lost; it is tried again.
    for _ in 1 2 3; do
        sleep 1
        DISPLAY=$display xdotool mousemove $((results_X + 208 * scale)) \
            $((results_Y + 321 * scale)) mousedown 1 sleep 0.1 mouseup 1
        DISPLAY=$display timeout 5 xdotool search --sync --onlyvisible --name "to review" \
            >/dev/null && break
    done
    wait_for_window "to review"
    sleep 0.5
    DISPLAY=$display import -window "$(DISPLAY=$display xdotool search --onlyvisible \
        --name "to review" | head -n 1)" "$docs/review-window$suffix.png"

    stop_display
done
echo "Screenshots written to $docs"
