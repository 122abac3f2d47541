#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Takes the same walk as the spoken-walk suite (a whole level by keys, the results, a review and a
# practice, and back) with the real Orca screen reader listening, and prints what was spoken, step
# by step, with the number of words of each step.
#
# Safe on a person's desktop, where their own screen reader may be talking: everything runs on a
# virtual display, a session bus, an accessibility bus, a speech-dispatcher and an Orca of its own,
# started here, with their settings, sockets and logs in one temporary folder. Orca is never asked
# to replace another (which would end every Orca of the user); only the processes started here
# are ended, by their process ids. The speech is caught where it leaves speech-dispatcher, after
# its own reading of symbols at Orca's default punctuation level, so the transcript has the words
# a listener hears. The transcript is printed however the walk ends.
#   LEXORIN_ORCA_LOG=FILE   also keep Orca's debug log, which says why it spoke what it spoke
#   LEXORIN_TRANSCRIPT=FILE also keep the transcript
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" xvfb xdotool dbus-daemon dbus-bin at-spi2-core \
    python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher
build_lexorin lexorin

work=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-orca.XXXXXX") || exit 1
xvfb= session=
# However the script ends, the processes it started end too, by their ids: the session's own
# (Orca, speech-dispatcher, the accessibility bus, the walk, listed in $work/pids as they start),
# the session bus and the display.
cleanup() {
    local pid
    if [ -f "$work/pids" ]; then
        while read -r pid; do kill "$pid" 2>/dev/null; done <"$work/pids"
    fi
    [ -n "$session" ] && kill "$session" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Speech leaves speech-dispatcher through a module of its own that writes each utterance to a
# file, one a line, instead of to a synthesiser.
mkdir -p "$work/speechd/modules" "$work/log"
# No sound card is needed: the module writes, and the sound it is given goes to ALSA's null device.
cat >"$work/speechd/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
CommunicationMethod "unix_socket"
SocketPath "$work/speechd.sock"
LogDir "$work/log"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
EOF
cat >"$work/speechd/modules/capture.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $work/spoken.txt"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
EOF
: >"$work/spoken.txt"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$work/display")
# Orca keeps its preferences here, not in the user's home.
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset QT_QPA_PLATFORM

dbus-run-session -- bash -c '
    work=$1
    stop() { # ends one process of ours, and waits for it; a hung one is killed
        kill "$1" 2>/dev/null || return 0
        for _ in $(seq 25); do kill -0 "$1" 2>/dev/null || break; sleep 0.2; done
        kill -9 "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    }
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    echo $bus >>"$work/pids"
    speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
        --communication-method unix_socket --socket-path "$work/speechd.sock" \
        --pid-file "$work/speechd.pid" >"$work/log/speechd.out" 2>&1 &
    speechd=$!
    echo $speechd >>"$work/pids"
    sleep 1
    orca --debug-file="$work/orca.log" >"$work/log/orca.out" 2>&1 &
    orca=$!
    echo $orca >>"$work/pids"
    sleep 5
    LEXORIN_WALK_PAUSE=2 LEXORIN_SPOKEN_FILE="$work/spoken.txt" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 /usr/bin/python3 "$2/tests/spoken_walk.py" orca "$3" \
        >"$work/walk.log" 2>&1 &
    walk=$!
    echo $walk >>"$work/pids"
    wait $walk
    echo $? >"$work/walk.status"
    sleep 1
    stop $orca
    stop $speechd
    stop $bus
' sh "$work" "$LEXORIN_ROOT" "$LEXORIN_BUILD/app/lexorin" &
session=$!
wait $session
session=

[ -n "${LEXORIN_ORCA_LOG:-}" ] && cp "$work/orca.log" "$LEXORIN_ORCA_LOG"
echo "What was spoken, step by step (words in brackets):"
if [ -s "$work/walk.log" ]; then
    cat "$work/walk.log"
else
    echo "(the walk printed nothing)"
fi
if [ ! -s "$work/spoken.txt" ]; then
    echo "Nothing reached speech-dispatcher. Orca said:"
    tail -n 20 "$work/log/orca.out" 2>/dev/null
    tail -n 20 "$work/log/speechd.out" 2>/dev/null
fi
[ -n "${LEXORIN_TRANSCRIPT:-}" ] && cp "$work/walk.log" "$LEXORIN_TRANSCRIPT"
exit "$(cat "$work/walk.status" 2>/dev/null || echo 1)"
