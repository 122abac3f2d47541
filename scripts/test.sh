#!/usr/bin/env bash
# Builds Lexorin if needed and runs every test suite.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}"
build_lexorin

cd "$LEXORIN_BUILD" && ctest --output-on-failure
