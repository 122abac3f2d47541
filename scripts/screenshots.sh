#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Takes the README's screenshots of the real program on a virtual X display, clicking through it
# with xdotool as a person would: the test window, the results window, the review of mistakes and
# a new practice question in English at scale 1 and 2 and at scale 1 under a dark desktop palette
# (tests/dark_desktop_run), named *-dark.png; and every window (those, the practice and the save
# dialog) on a desktop in each of the program's other languages at scale 1 and 2, light and dark,
# in docs/<code>/ (docs/ru/, docs/uk/). Languages named as arguments (en, ru, uk) are taken
# alone. LEXORIN_BUILD names the build to take them of, as for run.sh.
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

# The windows that are visible, one id a line.
visible_windows() { DISPLAY=$display xdotool search --onlyvisible --name '.*' 2>/dev/null | sort; }
# Waits up to 30 seconds for a visible window not among the ids in $1, and prints its id.
wait_for_new_window() {
    local id
    for _ in $(seq 120); do
        id=$(comm -13 <(echo "$1") <(visible_windows) | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.25
    done
    echo "No new window appeared on the virtual display." >&2
    exit 1
}

# A run: language, scale, palette. The English ones keep the names the README has always used.
# Every language, or only those named: ./scripts/screenshots.sh uk
languages=("$@")
[ $# -gt 0 ] || languages=(en $(lexorin_translated_languages))
runs=()
for code in "${languages[@]}"; do
    if [ "$code" = en ]; then
        runs+=("en 1 light" "en 2 light" "en 1 dark")
    else
        runs+=("$code 1 light" "$code 2 light" "$code 1 dark" "$code 2 dark")
    fi
done
for run in "${runs[@]}"; do
    read -r language scale palette <<<"$run"
    program="$LEXORIN_BUILD/app/lexorin"
    suffix=""
    [ "$palette" = light ] || { program="$LEXORIN_BUILD/tests/dark_desktop_run"; suffix="-dark"; }
    [ "$scale" = 1 ] || suffix="$suffix@${scale}x"
    shots=$docs
    [ "$language" = en ] || { shots=$docs/$language; mkdir -p "$shots"; }
    # As a desktop in that language starts it: the program follows the desktop's language.
    if [ "$language" != en ]; then
        # The language in its own country, as the system's list of locales has it (ru_RU, uk_UA).
        locale=$(grep -m 1 -o "^${language}_[A-Z]*\.UTF-8" /usr/share/i18n/SUPPORTED 2>/dev/null ||
            echo "${language}_${language^^}.UTF-8")
        desktop_language=(LANGUAGE="$language" LANG="$locale")
    else
        desktop_language=(LANGUAGE=en LANG=C.UTF-8)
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
    # A learner's own folder of nothing, where the save dialog opens, instead of this clone.
    mkdir -p "$WORK/learner"
    (cd "$WORK/learner" && exec env "${desktop_language[@]}" HOME="$WORK/learner" DISPLAY=$display \
        QT_SCALE_FACTOR=$scale "$program" >"$WORK/program.log" 2>&1) &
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

    shoot_test_window "$shots/test-window-intro$suffix.png"

    click 133 340          # Start
    click 190 240          # "one" in question 1: a wrong answer, so the review shows its note
    for _ in $(seq 12); do
        click 325 340      # Next >
    done
    click 190 180          # tick the first option of question 13
    click 190 260          # and its fifth
    shoot_test_window "$shots/test-window-question$suffix.png"

    # The rest of the level: tick each question's first option and move on.
    for _ in $(seq 18); do
        click 325 340
        click 190 180
    done
    before=$(visible_windows)
    click 325 340          # past the last question
    # Rezult, unless the results are already open: a click there would land on their buttons.
    sleep 1
    [ -n "$(comm -13 <(echo "$before") <(visible_windows))" ] || click 325 340
    results=$(wait_for_new_window "$before")
    sleep 0.5
    w=$((416 * scale))
    h=$((344 * scale))
    left=$(((screen_w - w) / 2))
    top=$(((screen_h - h) / 2))
    DISPLAY=$display import -window root -crop "${w}x${h}+${left}+${top}" +repage \
        "$shots/results-window$suffix.png"

    # "Review mistakes", at the foot of the results window, where the window really is; the
    # review is shot as a window.
    eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$results" |
        sed -n 's/^\([XY]\)=/results_\1=/p')"
    before=$(visible_windows)
    # A click that comes while the window is still settling is lost; it is tried again.
    review=
    for _ in 1 2 3; do
        sleep 1
        DISPLAY=$display xdotool mousemove $((results_X + 208 * scale)) \
            $((results_Y + 321 * scale)) mousedown 1 sleep 0.1 mouseup 1
        sleep 1
        review=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
        [ -n "$review" ] && break
    done
    [ -n "$review" ] || review=$(wait_for_new_window "$before")
    sleep 0.5
    DISPLAY=$display import -window "$review" "$shots/review-window$suffix.png"

    # The practice: its button stands left of Close at the foot of the review, whatever the
    # width its words give it.
    eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$review" |
        sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/review_\1=/p')"
    before=$(visible_windows)
    DISPLAY=$display xdotool mousemove $((review_X + review_WIDTH - 114 * scale)) \
        $((review_Y + review_HEIGHT - 23 * scale)) click 1
    practice=$(wait_for_new_window "$before")
    sleep 0.5
    # The first option ticked and checked: question 1 answered right this time, with the
    # verdict, the marks and the reason.
    DISPLAY=$display xdotool key --delay 100 1 Return
    sleep 0.5
    [ "$language" = en ] || DISPLAY=$display import -window "$practice" "$shots/practice-window$suffix.png"
    # Next: a new question on the same grammar point follows it.
    DISPLAY=$display xdotool key --delay 100 Return
    sleep 0.5
    DISPLAY=$display import -window "$practice" "$shots/practice-new-question$suffix.png"
    DISPLAY=$display xdotool key --delay 200 Escape Escape
    sleep 0.5
    if [ "$language" != en ]; then
        # Save: the file dialog, Qt's own, in the same language.
        before=$(visible_windows)
        DISPLAY=$display xdotool mousemove $((results_X + 245 * scale)) \
            $((results_Y + 284 * scale)) click 1
        dialog=$(wait_for_new_window "$before")
        sleep 1
        DISPLAY=$display import -window "$dialog" "$shots/save-dialog$suffix.png"
    fi

    stop_display
done
echo "Screenshots written to $docs"
