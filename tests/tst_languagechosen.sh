#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# The language the real program's windows speak: chosen by --language, or by the environment where
# there is none. Each walk starts the program, takes the Basic Level to its end by clicks and
# presses Rezult; the results window's title tells the language ("  Results", "  Результаты").
# Without Qt's own catalogue the windows still speak Russian, and the warning names the package
# that brings the catalogue; a language asked for that is far too long is not quoted back whole.
#   tst_languagechosen.sh PROGRAM [QTPATHS], on a display of its own (CTest runs it under xvfb-run)
set -u
program=$1
qtpaths=${2:-}
command -v xdotool >/dev/null 2>&1 || {
    echo "Not installed: xdotool; the windows cannot be walked."
    exit 77
}
[ -n "${DISPLAY:-}" ] || {
    echo "No display of its own (Debian package xvfb); the windows cannot be walked."
    exit 77
}
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-language.XXXXXX") || exit 1
running=
cleanup() {
    [ -n "$running" ] && kill "$running" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# window_of TITLE: the first visible window of the running program titled TITLE, leading blanks
# aside. Titles are compared here, as xdotool's own search by name misreads letters beyond ASCII.
window_of() {
    local waited w
    for waited in $(seq 300); do
        kill -0 "$running" 2>/dev/null || return
        for w in $(xdotool search --onlyvisible --pid "$running" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$w" 2>/dev/null | sed 's/^ *//')" = "$1" ]; then
                echo "$w"
                return
            fi
        done
        sleep 0.1
    done
}

# start ENVIRONMENT ARGUMENTS: the program in the background ($running), with none of the
# languages of the suite's own environment.
start() {
    # shellcheck disable=SC2086 # the environment and the arguments are words
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG HOME="$work" QT_QPA_PLATFORM=xcb $1 \
        "$program" $2 2>"$work/stderr" &
    running=$!
}

# walk TITLE ENVIRONMENT ARGUMENTS: the results window must come up titled TITLE.
walk() {
    local title=$1 environment=$2 arguments=$3
    local what="${environment:+$environment }lexorin${arguments:+ $arguments}"
    start "$environment" "$arguments"
    local test tries=1
    test=$(window_of "Lexorin (Quillmere)")
    # Seldom, on a busy machine, the program cannot connect to a display that answers others; it
    # then says so (in the language of the walk) and ends, and is started again.
    while [ -z "$test" ] && [ "$tries" -lt 3 ] && ! kill -0 "$running" 2>/dev/null; do
        tries=$((tries + 1))
        start "$environment" "$arguments"
        test=$(window_of "Lexorin (Quillmere)")
    done
    if [ -z "$test" ]; then
        fail "$what: the test window did not appear; the program said: $(cat "$work/stderr")"
        kill "$running" 2>/dev/null
        running=
        return
    fi
    sleep 0.3
    # Start, then Next past the level's 30 questions, then Rezult.
    xdotool mousemove --window "$test" 133 340 click 1
    xdotool mousemove --window "$test" 325 340 click --repeat 31 --delay 60 1
    if [ -n "$(window_of "$title")" ]; then
        echo "$what: the results window reads \"$title\""
    else
        fail "$what: no window titled \"$title\"; the program's windows: $(
            for w in $(xdotool search --onlyvisible --pid "$running" 2>/dev/null); do
                printf '"%s" ' "$(xdotool getwindowname "$w")"
            done)"
    fi
    kill "$running" 2>/dev/null
    wait "$running" 2>/dev/null
    running=
}

walk "Результаты" "" "--language ru"
walk "Results" "LANGUAGE=ru" "--language en"
walk "Результаты" "LANGUAGE=qaa:ru LANG=en_US.UTF-8" ""
walk "Результати" "" "--language uk"
walk "Результати" "LANGUAGE=uk:ru LANG=ru_RU.UTF-8" ""

# A copy of the program, told by a qt.conf beside it that Qt's catalogues lie in an empty folder;
# the rest of Qt is where it is.
if [ -n "$qtpaths" ] && plugins=$("$qtpaths" --query QT_INSTALL_PLUGINS); then
    mkdir -p "$work/copy" "$work/no-catalogues"
    cp "$program" "$work/copy/lexorin"
    printf '[Paths]\nPrefix=/\nPlugins=%s\nTranslations=%s\n' "$plugins" "$work/no-catalogues" \
        >"$work/copy/qt.conf"
    installed=$program
    program=$work/copy/lexorin
    walk "Результаты" "" "--language ru"
    program=$installed
    for words in "qtbase_ru.qm was not found" "qt6-translations-l10n"; do
        grep -qF "$words" "$work/stderr" ||
            fail "without Qt's catalogue: no '$words' in what it said: $(cat "$work/stderr")"
    done
else
    echo "qtpaths was not given or did not answer; the walk without Qt's catalogue was not taken."
fi

long=$(printf 'ru%.0s' $(seq 3000))
env -u DISPLAY "$program" --language "$long" >/dev/null 2>"$work/stderr"
status=$?
[ "$status" = 2 ] || fail "--language with 6000 letters ended with $status, not 2"
grep -qF "not '${long:0:20}" "$work/stderr" ||
    fail "--language with 6000 letters: its start was not quoted: $(head -c 300 "$work/stderr")"
grep -qF "$long" "$work/stderr" && fail "--language with 6000 letters: quoted back whole"
[ "$failures" -eq 0 ] || exit 1
