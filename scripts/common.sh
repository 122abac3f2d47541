# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run.

LEXORIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LEXORIN_BUILD=${LEXORIN_BUILD:-$LEXORIN_ROOT/build}

# What building and running needs on Debian 12. libqt6opengl6-dev must be named: without
# recommends, qt6-charts-dev does not pull it in and CMake cannot find Qt6OpenGL.
LEXORIN_BUILD_PACKAGES=(qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-qpa-plugins
    fonts-dejavu-core cmake g++ make)

# What the tests need beyond that: a virtual display for the suites that need a real one, and a
# session bus with the accessibility bus for the suite that listens as a screen reader does.
LEXORIN_TEST_PACKAGES=(xvfb xauth dbus-daemon at-spi2-core)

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

# Configures (again, so that tools installed since are found) and builds incrementally.
build_lexorin() {
    local type=()
    [ -f "$LEXORIN_BUILD/CMakeCache.txt" ] || type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    cmake -S "$LEXORIN_ROOT" -B "$LEXORIN_BUILD" "${type[@]}" >/dev/null || exit 1
    cmake --build "$LEXORIN_BUILD" -j "$(nproc)" || exit 1
}
