#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Builds Lexorin if needed and starts it.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}"
# Only the program: the test suites are not needed to start it. The build speaks only when it
# fails, so that what the program prints (--version, --help) is all that is printed.
[ -x "$LEXORIN_BUILD/app/lexorin" ] || echo "Building Lexorin; the first build takes a few minutes." >&2
build_log=$(mktemp "${TMPDIR:-/tmp}/lexorin-build.XXXXXX") || exit 1
if ! (build_lexorin lexorin) >"$build_log" 2>&1; then
    cat "$build_log" >&2
    rm -f "$build_log"
    exit 1
fi
rm -f "$build_log"

# --help and --version need no display, nor does a platform chosen on the command line.
needs_display=1
for argument in "$@"; do
    case $argument in
    -h | --help | -v | --version | -platform | --platform | -platform=* | --platform=*) needs_display= ;;
    esac
done

if [ -n "$needs_display" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
    [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Lexorin is a desktop program and this session has no display (DISPLAY is not set):" \
        "run this command from a desktop session, or on a virtual display with" \
        "'xvfb-run -a $0' (Debian package xvfb)." >&2
    exit 2
fi

exec "$LEXORIN_BUILD/app/lexorin" "$@"
