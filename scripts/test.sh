#!/usr/bin/env bash
# Builds Lexorin if needed and runs every test suite.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/test-printer.sh"

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" "${LEXORIN_TEST_PACKAGES[@]}"
build_lexorin

# The printing test prints on a real CUPS printer; whatever is set up for it is undone on the way
# out, however the run ends.
trap stop_test_printer EXIT
trap 'exit 130' INT TERM
start_test_printer || {
    echo "Setting up the CUPS printer for the printing test failed; see the messages above." >&2
    exit 1
}

cd "$LEXORIN_BUILD" && ctest --output-on-failure
