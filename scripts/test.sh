#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Builds Lexorin if needed and runs every test suite.
#   --sanitize  builds the suites in build-sanitize with AddressSanitizer and
#               UndefinedBehaviorSanitizer instead, and fails on any report they make.
set -u
sanitize=
case "${1:-}" in
--sanitize) sanitize=1 ;;
"") ;;
*)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
[ -n "$sanitize" ] && LEXORIN_BUILD=$(cd "$(dirname "$0")/.." && pwd)/build-sanitize
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/print-server.sh"

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" "${LEXORIN_TEST_PACKAGES[@]}" \
    "${LEXORIN_PRINT_SERVER_PACKAGES[@]}"
ctest_options=()
if [ -n "$sanitize" ]; then
    # The sanitizers only see the project's own code and what Qt's headers inline into it; the
    # system libraries are not instrumented. A UB report stops the run like an ASan one does.
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    # The program loads libcups only when it first prints. LeakSanitizer (GCC 12) then reads a
    # bogus range for libcups' thread-local storage and its tracer dies at exit ("DTLS 9 at
    # 0x371-0x800001473", then "Tracer caught signal 11"), so here libcups is linked from the start
    # and the program's own loading finds it already there.
    LEXORIN_CMAKE_OPTIONS=(-DCMAKE_CXX_FLAGS="$flags"
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined -Wl,--push-state,--no-as-needed -lcups -Wl,--pop-state")
    build_lexorin
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$LEXORIN_ROOT/scripts/sanitizer-leaks.supp:print_suppressions=0"
    # The package and the licensing are checked by the plain run; building a package of an
    # instrumented program would only check the instrumentation.
    ctest_options=(-E '^(tst_package|tst_licensing)$')
else
    build_lexorin
fi

# The tests print only on a print server of their own and never touch the machine's printers or
# the user's choices. That is checked, not assumed: the machine's default printer, its printer
# list and the user's ~/.cups are recorded before the run and must be the same after it.
_user_home=$HOME
_user_cups_server=${CUPS_SERVER-}
_user_cups_server_set=${CUPS_SERVER+set}

print_settings() {
    (
        HOME=$_user_home
        if [ -n "$_user_cups_server_set" ]; then export CUPS_SERVER=$_user_cups_server; else unset CUPS_SERVER; fi
        echo "== lpstat -d"
        LC_ALL=C lpstat -d 2>&1
        echo "== lpstat -v"
        LC_ALL=C lpstat -v 2>&1
        echo "== ~/.cups"
        if [ -e "$HOME/.cups" ]; then
            cd "$HOME/.cups" && find . -printf '%M %U %s %p -> %l\n' | LC_ALL=C sort &&
                find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2
        else
            echo "(none)"
        fi
    )
}

_run_dir=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-test.XXXXXX") || exit 1
_settings_before=$(print_settings)

finish() {
    local status=$?
    stop_print_server
    local after
    after=$(print_settings)
    if [ "$after" != "$_settings_before" ]; then
        echo "FAILED: the test run changed the machine's printers or the user's ~/.cups:" >&2
        diff <(echo "$_settings_before") <(echo "$after") >&2
        status=1
    fi
    rm -rf "$_run_dir"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Whatever prints during the run prints here; without a server of our own, printing fails
# rather than reaching the machine's.
if ! start_print_server "$_run_dir/print-server"; then
    echo "$LEXORIN_CUPS_UNAVAILABLE" >&2
    export CUPS_SERVER=$_run_dir/no-print-server.sock
fi
mkdir -p "$_run_dir/home" && export HOME=$_run_dir/home

# The same death of LeakSanitizer's tracer can come from another library that Qt loads at run
# time with thread-local storage of its own: after every test of a suite has passed and before any
# leak report, a failure of the sanitizer's machinery, not a finding. A run whose only failures are
# such deaths runs the failed suites again, at most twice; any real report or failed test fails
# the run at once.
run_suites() {
    cd "$LEXORIN_BUILD" || return 1
    ctest --output-on-failure "${ctest_options[@]}" && return 0
    [ -n "$sanitize" ] || return 1
    local log=Testing/Temporary/LastTest.log attempt
    for attempt in 1 2; do
        if ! grep -q 'Tracer caught signal' "$log" ||
            grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer: detected|^FAIL!' \
                "$log"; then
            return 1
        fi
        echo "Only LeakSanitizer's tracer died; running the failed suites again ($attempt of 2)."
        ctest --output-on-failure --rerun-failed && return 0
    done
    return 1
}
(run_suites)
