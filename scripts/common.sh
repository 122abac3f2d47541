# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run.

LEXORIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LEXORIN_BUILD=${LEXORIN_BUILD:-$LEXORIN_ROOT/build}

# What building and running needs on Debian 12. libqt6opengl6-dev must be named: without
# recommends, qt6-charts-dev does not pull it in and CMake cannot find Qt6OpenGL.
# libqt6svg6 and fonts-dejavu-core: the build draws the intro picture for dense screens from its
# drawing, whose texts are set in DejaVu. qt6-tools-dev and qt6-l10n-tools: Qt's Linguist tools,
# which compile the catalogues of translations/ into the program (lrelease) and bring them in
# step with the sources (lupdate); qt6-translations-l10n: Qt's own catalogues, from which its file
# dialog and buttons speak the language of the windows.
LEXORIN_BUILD_PACKAGES=(qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-qpa-plugins
    libqt6svg6 libcups2-dev fonts-dejavu-core qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    cmake g++ make)

# The codes of the languages the program speaks besides English, one per catalogue of
# translations/ (desktop/Language.cpp's table has the same rows; tst_language checks so).
lexorin_translated_languages() {
    local catalogue code
    for catalogue in "$LEXORIN_ROOT"/translations/lexorin_*.ts; do
        code=$(basename "$catalogue" .ts)
        code=${code#lexorin_}
        [ "$code" = en ] || echo "$code"
    done
}

# What building the Debian package and checking it needs: dpkg-shlibdeps works out its
# dependencies, lintian checks it.
LEXORIN_PACKAGE_PACKAGES=(dpkg-dev lintian)

# What the tests need beyond that: a virtual display for the suites that need a real one; a
# session bus with the accessibility bus for the suite that listens as a screen reader does;
# hunspell with the British and American dictionaries for the spelling of the question bank; the
# tools that check the installed tree and the Debian package; reuse, with git to tell the
# project's files from build output; python3 for the check of the catalogues.
LEXORIN_TEST_PACKAGES=(xvfb xauth dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    xdotool pkg-config libhunspell-dev python3
    hunspell-en-gb hunspell-en-us desktop-file-utils appstream file reuse git
    "${LEXORIN_PACKAGE_PACKAGES[@]}")

# What scripts/bench.sh needs beyond those: its start-up probe is a small xcb client that watches
# the new window through the DAMAGE extension, and python3 draws up the table.
LEXORIN_BENCH_PACKAGES=(libxcb1-dev libxcb-damage0-dev pkg-config python3)

# Installs the named Debian packages that are not installed yet.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Lexorin needs these Debian packages: ${missing[*]}." >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this command again." >&2
            exit 3
        fi
    fi
    echo "Installing ${missing[*]} ..."
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null ||
        {
            echo "Installing ${missing[*]} failed; see the messages above." >&2
            exit 3
        }
}

# Configures (again, so that tools installed since are found) and builds incrementally: the
# targets named, or everything. LEXORIN_CMAKE_OPTIONS, when set, goes to CMake as it is.
build_lexorin() {
    local options=() targets=()
    [ -f "$LEXORIN_BUILD/CMakeCache.txt" ] || options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    # In CI a new warning fails the build; on a developer's machine it stays a warning.
    if [ "${CI:-}" = true ]; then
        options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    fi
    options+=("${LEXORIN_CMAKE_OPTIONS[@]}")
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake -S "$LEXORIN_ROOT" -B "$LEXORIN_BUILD" "${options[@]}" >/dev/null || exit 1
    cmake --build "$LEXORIN_BUILD" -j "$(nproc)" "${targets[@]}" || exit 1
}
