#!/usr/bin/env bash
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
source "$(dirname "${BASH_SOURCE[0]}")/test-printer.sh"

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" "${LEXORIN_TEST_PACKAGES[@]}"
if [ -n "$sanitize" ]; then
    # The sanitizers only see the project's own code and what Qt's headers inline into it; the
    # system libraries are not instrumented. A UB report stops the run like an ASan one does.
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    build_lexorin -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$LEXORIN_ROOT/scripts/sanitizer-leaks.supp:print_suppressions=0"
else
    build_lexorin
fi

# The printing test prints on a real CUPS printer; whatever is set up for it is undone on the way
# out, however the run ends.
trap stop_test_printer EXIT
trap 'exit 130' INT TERM
start_test_printer || {
    echo "Setting up the CUPS printer for the printing test failed; see the messages above." >&2
    exit 1
}

cd "$LEXORIN_BUILD" && ctest --output-on-failure
