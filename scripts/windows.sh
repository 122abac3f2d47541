#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Builds Lexorin for 64-bit Windows and checks the result under Wine:
#   1. installs the cross compilers, Wine, NSIS and what the checks use (Debian packages);
#   2. fetches Debian's own sources of the Qt that the Linux build uses, through an apt source
#      list and lists folder of this script's own (the machine's apt settings stay as they are);
#      where the archive does not serve Qt Charts', takes the release tarball the user names;
#   3. builds that Qt for Windows, only the modules Lexorin uses and as small as it goes, into a
#      cache outside the repository that a second run reuses;
#   4. cross-builds Lexorin and the suites that mean something on Windows;
#   5. gathers the program with the Qt libraries and plugins it needs and the licence texts of
#      every part, and builds Lexorin-<version>-setup.exe with NSIS and -portable.zip;
#   6. runs those suites under Wine on a virtual display of its own, each with a time limit,
#      installs the setup program silently into a throwaway Wine prefix, walks the installed
#      program as a learner does (saving, printing, the link) and uninstalls it silently.
# Everything it makes lies in build-windows/ and in the cache; it changes no setting of the
# machine or of the user.
#   --no-wine                  stops after step 5.
#   --qtcharts-source FILE     the release tarball of Qt Charts to build when Debian's archive
#                              does not serve its sources (also LEXORIN_QTCHARTS_SOURCE=FILE);
#                              its SHA-256 is checked before it is used.
set -euo pipefail
# Building Qt takes long: the whole run yields to everything else on the machine, and runs no
# more jobs at once than the machine has cores.
if [ -z "${LEXORIN_WINDOWS_NICED:-}" ]; then
    LEXORIN_WINDOWS_NICED=1 exec nice -n 19 "$0" "$@"
fi
run_wine=1
QT_CHARTS_TARBALL=${LEXORIN_QTCHARTS_SOURCE:-}
usage() {
    echo "usage: $0 [--no-wine] [--qtcharts-source FILE]" >&2
    exit 2
}
while [ $# -gt 0 ]; do
    case "$1" in
    --no-wine) run_wine= ;;
    --qtcharts-source)
        [ $# -ge 2 ] || usage
        QT_CHARTS_TARBALL=$2
        shift
        ;;
    --qtcharts-source=*) QT_CHARTS_TARBALL=${1#*=} ;;
    *) usage ;;
    esac
    shift
done
# A relative name means the folder the script was started from.
case "$QT_CHARTS_TARBALL" in
"" | /*) ;;
*) QT_CHARTS_TARBALL=$PWD/$QT_CHARTS_TARBALL ;;
esac

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

CACHE=${LEXORIN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lexorin-windows}
OUT=$LEXORIN_ROOT/build-windows
TRIPLE=x86_64-w64-mingw32
JOBS=$(nproc)
mkdir -p "$CACHE" "$OUT"

say() { printf '== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }
fail() {
    echo "windows.sh: $*" >&2
    exit 1
}

# ---- 1. packages -------------------------------------------------------------------------------
# The posix flavour of MinGW-w64's compilers has the C++ threads Qt needs. qt6-base-dev-tools are
# the build machine's moc, rcc and uic, which a cross build of Qt runs; dpkg-dev unpacks the
# sources; imagemagick and xdotool take the screenshots and drive the installed program.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
    qt6-charts-dev qt6-translations-l10n wine wine64 fonts-wine nsis xvfb xauth zip imagemagick xdotool cups-daemon
    cups-client cups-filters poppler-utils python3)
say "Checking the Debian packages"
ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

# ---- 2. Debian's sources of the same Qt ------------------------------------------------------------
# The Qt for Windows is built from the very sources of the Qt the Linux build links: the source
# versions of the installed development packages.
QT_BASE_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
QT_CHARTS_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-charts-dev)
SUITE=$(. /etc/os-release && echo "$VERSION_CODENAME")

# The mirror the machine itself uses for Debian: the first URI of a source that carries the
# machine's suite, from the deb822 files or the one-line list.
debian_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$SUITE" '
            /^$/ { if (uri != "" && hit) exit; uri = ""; hit = 0; next }
            tolower($1) == "uris:" { uri = $2 }
            tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == suite) hit = 1 }
            END { if (uri != "" && hit) print uri }' "$file"
    done
    [ -f /etc/apt/sources.list ] &&
        awk -v suite="$SUITE" '$1 == "deb" && $0 !~ /security/ {
            for (i = 2; i <= NF; i++) if ($i == suite) { print ($2 ~ /^\[/ ? $3 : $2); next } }' \
            /etc/apt/sources.list
    return 0
}

APT_DIR=$CACHE/apt
SRC_DIR=$CACHE/src
# apt with a source list, lists and cache of this script's own. Its download helper runs as the
# caller: apt's own unprivileged user cannot enter a cache below a home folder.
apt_private() {
    apt-get -o Dir::Etc::SourceList="$APT_DIR/sources.list" -o Dir::Etc::SourceParts=/dev/null \
        -o Dir::State::Lists="$APT_DIR/lists" -o Dir::Cache="$APT_DIR/cache" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}

# The source lists are read once a run, and only when a source is to be fetched.
read_source_lists() {
    MIRROR=$(debian_mirror | head -n 1)
    [ -n "$MIRROR" ] || fail "No Debian mirror for $SUITE was found in the machine's apt sources."
    [ -f "$APT_DIR/.read-$$" ] && return 0
    say "Reading the source lists of $MIRROR $SUITE"
    rm -f "$APT_DIR"/.read-*
    mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
    echo "deb-src $MIRROR $SUITE main" >"$APT_DIR/sources.list"
    apt_private update -qq || fail "The source lists of $MIRROR could not be read."
    touch "$APT_DIR/.read-$$"
}

fetch_source() { # package version -> unpacked folder, or fails having said why
    local package=$1 version=$2 folder=$SRC_DIR/$1-$2
    if [ ! -f "$folder/.unpacked" ]; then
        read_source_lists >&2
        say "Fetching Debian's sources of $package $version" >&2
        mkdir -p "$SRC_DIR"
        if ! (cd "$SRC_DIR" && apt_private source --download-only "$package=$version") >&2; then
            echo "Debian's sources of $package $version could not be fetched from $MIRROR." >&2
            return 1
        fi
        rm -rf "$folder"
        local dsc
        dsc=$(ls "$SRC_DIR/${package}_${version#*:}.dsc")
        # With Debian's own patches: the same sources the Linux packages were built from.
        (cd "$SRC_DIR" && dpkg-source -x "$dsc" "$folder") >/dev/null ||
            fail "The sources of $package could not be unpacked with Debian's patches."
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

# The Qt Charts release tarballs this script knows, by upstream version: the SHA-256 of the file,
# and that of the tar stream inside it, so that the same release packed by another compressor or
# compressor version is recognised too. Each was made from the public Qt Charts repository with
#   git archive --prefix=qtcharts-everywhere-src-VERSION/ vVERSION | xz
declare -A QT_CHARTS_FILE_SHA256=(
    [6.4.2]=7a93cef9290e1c534c8449bfb3058a741a175c604b3f5254ed3cbafad57567ae)
declare -A QT_CHARTS_TAR_SHA256=(
    [6.4.2]=e60d6ff58e38cfdd95eb176eec785bf0170896a1fbd4d59b56f6ebdca250cea1)
declare -A QT_CHARTS_COMMIT=([6.4.2]=445119bc19232067452594cfca454175b9ac1a83)

# How to come by the tarball, for the messages that refuse one.
qtcharts_where() {
    local v=$1
    cat >&2 <<WHERE
The release tarball qtcharts-everywhere-src-$v.tar.xz is made from the public Qt Charts
repository at tag v$v (commit ${QT_CHARTS_COMMIT[$v]:-unknown}):
  git clone --branch v$v --depth 1 <the Qt Charts repository> qtcharts
  git -C qtcharts archive --prefix=qtcharts-everywhere-src-$v/ v$v | xz >qtcharts-everywhere-src-$v.tar.xz
and then named to this script: $0 --qtcharts-source qtcharts-everywhere-src-$v.tar.xz
Its SHA-256 must be ${QT_CHARTS_FILE_SHA256[$v]:-unknown},
or that of the tar stream inside it ${QT_CHARTS_TAR_SHA256[$v]:-unknown}.
WHERE
}

# Unpacks the named Qt Charts tarball once its SHA-256 is the release's; prints the folder.
unpack_qtcharts_tarball() { # file upstream-version
    local file=$1 v=$2 folder=$SRC_DIR/qtcharts-everywhere-src-$2
    if [ -z "${QT_CHARTS_FILE_SHA256[$v]:-}" ]; then
        echo "This script knows no Qt Charts release tarball of version $v." >&2
        return 1
    fi
    if [ ! -f "$file" ]; then
        echo "The Qt Charts tarball $file does not exist." >&2
        qtcharts_where "$v"
        return 1
    fi
    local sum tarsum=
    sum=$(sha256sum <"$file" | cut -d' ' -f1)
    if [ "$sum" != "${QT_CHARTS_FILE_SHA256[$v]}" ]; then
        tarsum=$(xz -dc <"$file" 2>/dev/null | sha256sum | cut -d' ' -f1) || true
        if [ "$tarsum" != "${QT_CHARTS_TAR_SHA256[$v]}" ]; then
            echo "$file is not the Qt Charts $v release: its SHA-256 is $sum." >&2
            qtcharts_where "$v"
            return 1
        fi
    fi
    if [ ! -f "$folder/.unpacked" ]; then
        say "Unpacking $(basename "$file") (SHA-256 checked)" >&2
        rm -rf "$folder"
        mkdir -p "$SRC_DIR"
        tar -xJf "$file" -C "$SRC_DIR" || fail "$file could not be unpacked."
        [ -f "$folder/CMakeLists.txt" ] || fail "$file does not hold qtcharts-everywhere-src-$v/."
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

# ---- 3. Qt for Windows -------------------------------------------------------------------------
# The toolchain file is copied into the cache, so that the Qt built there does not depend on
# where this clone lies.
QT_PREFIX=$CACHE/qt6-$QT_BASE_VERSION
TOOLCHAIN=$CACHE/mingw-w64-x86_64.cmake
cmp -s "$LEXORIN_ROOT/cmake/mingw-w64-x86_64.cmake" "$TOOLCHAIN" ||
    cp "$LEXORIN_ROOT/cmake/mingw-w64-x86_64.cmake" "$TOOLCHAIN"
HOST_CMAKE_DIR=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")

# Only Core, Gui, Widgets, Print Support and Test (for the suites), with every feature that
# Lexorin does not use left out: no network, SQL, XML, D-Bus, OpenGL, Vulkan, ICU, JPEG or GIF.
# The pictures are decoded when Lexorin is built, and code page 1251 comes from Windows itself.
# Text is drawn through GDI: Qt 6.4's Windows print engine needs DirectWrite's font engine, which
# Gui builds only together with Direct2D, so DirectWrite is left out with it. Tablets are left out
# too: Debian's sources lack the Wintab header that their support is built with.
QT_BASE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF -DFEATURE_optimize_size=ON
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON)

# A module is built once; the stamp names its sources and options, so that new ones build anew.
built() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }

QT_BASE_STAMP="qtbase $QT_BASE_VERSION ${QT_BASE_OPTIONS[*]}"
if ! built "$QT_PREFIX/.qtbase-built" "$QT_BASE_STAMP"; then
    QT_BASE_SRC=$(fetch_source qt6-base "$QT_BASE_VERSION") || fail "Qt Base cannot be built."
    say "Building Qt $QT_BASE_VERSION for Windows (Core, Gui, Widgets, Print Support, Test)"
    started=$SECONDS
    build=$CACHE/build-qtbase
    # A build cut short (Ctrl+C, a machine that stopped) goes on where it stopped, as long as it
    # was configured with the same sources and options.
    if ! built "$build/.configured" "$QT_BASE_STAMP"; then
        rm -rf "$build"
        cmake -G Ninja -S "$QT_BASE_SRC" -B "$build" \
            -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" \
            "${QT_BASE_OPTIONS[@]}" >"$CACHE/qtbase-configure.log" 2>&1 ||
            fail "Configuring Qt failed; see $CACHE/qtbase-configure.log."
        echo "$QT_BASE_STAMP" >"$build/.configured"
    else
        say "Going on with the Qt Base build that stopped part way"
    fi
    cmake --build "$build" -j "$JOBS" >>"$CACHE/qtbase-build.log" 2>&1 ||
        fail "Building Qt failed; see $CACHE/qtbase-build.log."
    cmake --install "$build" >/dev/null || fail "Installing Qt into $QT_PREFIX failed."
    echo "$QT_BASE_STAMP" >"$QT_PREFIX/.qtbase-built"
    rm -rf "$build"
    say "Qt Base built in $(((SECONDS - started) / 60)) minutes"
fi

# Qt Charts from Debian's own sources where its archive serves them, as Qt Base; otherwise from the
# release tarball the user named. Either is the same upstream release, which the stamp names, so
# a Qt Charts built from one is not built again for want of the other.
QT_CHARTS_UPSTREAM=${QT_CHARTS_VERSION%%[-+]*}
QT_CHARTS_STAMP="qtcharts $QT_CHARTS_UPSTREAM"
if ! built "$QT_PREFIX/.qtcharts-built" "$QT_CHARTS_STAMP"; then
    if QT_CHARTS_SRC=$(fetch_source qt6-charts "$QT_CHARTS_VERSION"); then
        QT_CHARTS_FROM="Debian's sources of qt6-charts $QT_CHARTS_VERSION"
    elif [ -n "$QT_CHARTS_TARBALL" ]; then
        QT_CHARTS_SRC=$(unpack_qtcharts_tarball "$QT_CHARTS_TARBALL" "$QT_CHARTS_UPSTREAM") ||
            fail "Qt Charts cannot be built."
        QT_CHARTS_FROM="the release tarball $(basename "$QT_CHARTS_TARBALL")"
    else
        echo "Qt Charts $QT_CHARTS_UPSTREAM: Debian's archive does not serve its sources here." >&2
        qtcharts_where "$QT_CHARTS_UPSTREAM"
        fail "Qt Charts cannot be built without its sources."
    fi
    say "Building Qt Charts $QT_CHARTS_UPSTREAM for Windows, from $QT_CHARTS_FROM"
    started=$SECONDS
    build=$CACHE/build-qtcharts
    if ! built "$build/.configured" "$QT_CHARTS_STAMP $QT_CHARTS_SRC"; then
        rm -rf "$build"
        "$QT_PREFIX/bin/qt-cmake" -G Ninja -S "$QT_CHARTS_SRC" -B "$build" \
            -DQT_CHAINLOAD_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$CACHE/qtcharts-configure.log" 2>&1 ||
            fail "Configuring Qt Charts failed; see $CACHE/qtcharts-configure.log."
        echo "$QT_CHARTS_STAMP $QT_CHARTS_SRC" >"$build/.configured"
    fi
    cmake --build "$build" -j "$JOBS" >"$CACHE/qtcharts-build.log" 2>&1 ||
        fail "Building Qt Charts failed; see $CACHE/qtcharts-build.log."
    cmake --install "$build" >/dev/null || fail "Installing Qt Charts failed."
    # Where its licence texts come from for the program's folder.
    rm -rf "$QT_PREFIX/licenses/qtcharts" && mkdir -p "$QT_PREFIX/licenses/qtcharts"
    cp "$QT_CHARTS_SRC"/LICENSES/GPL-3.0-only.txt "$QT_PREFIX/licenses/qtcharts/"
    echo "$QT_CHARTS_FROM" >"$QT_PREFIX/licenses/qtcharts/SOURCE"
    echo "$QT_CHARTS_STAMP" >"$QT_PREFIX/.qtcharts-built"
    rm -rf "$build"
    say "Qt Charts built in $(((SECONDS - started) / 60)) minutes"
fi

# ---- 4. Lexorin for Windows --------------------------------------------------------------------
# The pictures are baked into the program by a tool that runs at build time, so it is built for
# this machine first (in build/, as run.sh does) and handed to the cross build. The program for
# this machine walks the same steps under the checks, as the reference for what Windows saves.
say "Building the picture tool and the program for this machine"
build_lexorin lexorin_bake_pictures lexorin >/dev/null
VERSION=$(sed -n 's/^project(Lexorin VERSION \([0-9.]*\).*/\1/p' "$LEXORIN_ROOT/CMakeLists.txt")

say "Cross-building Lexorin $VERSION and its suites for Windows"
BUILD=$OUT/build
cmake -G Ninja -S "$LEXORIN_ROOT" -B "$BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$LEXORIN_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DLEXORIN_HOST_BAKE_PICTURES="$LEXORIN_BUILD/lexorin_bake_pictures" >"$OUT/configure.log" 2>&1 ||
    fail "Configuring the Windows build failed; see $OUT/configure.log."
cmake --build "$BUILD" -j "$JOBS" || fail "The Windows build failed."

# ---- 5. the program's folder, the setup program and the zip --------------------------------------
# Every DLL that the program and its plugins import, found among Qt's and MinGW's; the system's
# own DLLs are not found there and stay out.
DLL_PATH=("$QT_PREFIX/bin" /usr/lib/gcc/$TRIPLE/*-posix /usr/$TRIPLE/lib)
imports() { "$TRIPLE-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
find_dll() {
    local folder
    for folder in "${DLL_PATH[@]}"; do
        [ -f "$folder/$1" ] && { echo "$folder/$1"; return 0; }
    done
    return 1
}
gather_dlls() { # folder file...: copies the DLLs the files need, and theirs, into the folder
    local folder=$1 queue=("${@:2}") file dll found
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        for dll in $(imports "$file"); do
            [ -f "$folder/$dll" ] && continue
            found=$(find_dll "$dll") || continue
            cp "$found" "$folder/$dll"
            queue+=("$folder/$dll")
        done
    done
}

say "Gathering the program's folder"
STAGE=$OUT/Lexorin
rm -rf "$STAGE"
mkdir -p "$STAGE/platforms" "$STAGE/styles"
cp "$BUILD/app/lexorin.exe" "$LEXORIN_ROOT/assets/index.html" "$STAGE/"
# The desktop integration and the native look; Qt looks for plugins beside the program too.
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$STAGE/platforms/"
cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$STAGE/styles/"
gather_dlls "$STAGE" "$STAGE/lexorin.exe" "$STAGE/platforms/qwindows.dll" \
    "$STAGE/styles/qwindowsvistastyle.dll"
# Qt's own words for its dialogs and buttons in each of the program's other languages, which the
# program looks for in "translations" beside it. A catalogue is the same on every platform, so
# Debian's of the same Qt serves.
QT_CATALOGUES=/usr/share/qt6/translations
mkdir -p "$STAGE/translations"
[ -f "$QT_CATALOGUES/qtbase_ru.qm" ] ||
    fail "Qt's catalogues are missing from $QT_CATALOGUES (Debian package qt6-translations-l10n)."
qt_catalogues=()
for code in $(lexorin_translated_languages); do
    # Qt may not speak every language the program does; its dialogs then stay English there.
    if [ ! -f "$QT_CATALOGUES/qtbase_$code.qm" ]; then
        echo "Qt has no catalogue qtbase_$code.qm: its dialogs stay English in that language."
        continue
    fi
    cp "$QT_CATALOGUES/qtbase_$code.qm" "$STAGE/translations/"
    qt_catalogues+=(--qt-catalogue "$QT_CATALOGUES/qtbase_$code.qm")
done
"$TRIPLE-strip" "$STAGE"/*.exe "$STAGE"/*.dll "$STAGE"/*/*.dll
cp "$LEXORIN_ROOT/LICENSE" "$STAGE/LICENSE.txt"
# The licence texts of every part in the folder and where each part's source is. Qt Base's are
# read from its sources, which the cache keeps (fetched again should it have lost them).
QT_BASE_SRC=$SRC_DIR/qt6-base-$QT_BASE_VERSION
[ -f "$QT_BASE_SRC/.unpacked" ] ||
    QT_BASE_SRC=$(fetch_source qt6-base "$QT_BASE_VERSION") || fail "Qt Base's licences are missing."
mingw_dlls=()
for dll in "$STAGE"/*.dll; do
    [ -f "$QT_PREFIX/bin/$(basename "$dll")" ] || mingw_dlls+=(--mingw-dll "$(find_dll "$(basename "$dll")")")
done
python3 "$LEXORIN_ROOT/scripts/windows_notices.py" "$STAGE" \
    --lexorin-license "$LEXORIN_ROOT/LICENSE" --lexorin-version "$VERSION" \
    --qtbase-src "$QT_BASE_SRC" --qtbase-version "$QT_BASE_VERSION" \
    --qtcharts-licenses "$QT_PREFIX/licenses/qtcharts" --qtcharts-version "$QT_CHARTS_UPSTREAM" \
    "${qt_catalogues[@]}" \
    "${mingw_dlls[@]}" || fail "The licence texts could not be gathered."

say "Building the setup program and the zip"
SETUP=$OUT/Lexorin-$VERSION-setup.exe
ZIP=$OUT/Lexorin-$VERSION-portable.zip
makensis -V2 -DVERSION="$VERSION" -DSTAGE="$STAGE" -DOUTFILE="$SETUP" \
    -DICON="$LEXORIN_ROOT/assets/lexorin.ico" -DNOTICES="$STAGE/NOTICES.txt" \
    "$LEXORIN_ROOT/scripts/windows-setup.nsi" ||
    fail "NSIS could not build the setup program."
rm -f "$ZIP"
(cd "$OUT" && zip -q -r -9 "$ZIP" Lexorin)
ls -l "$SETUP" "$ZIP"
du -sh "$STAGE"

[ -n "$run_wine" ] || exit 0

# ---- 6. under Wine -----------------------------------------------------------------------------
source "$LEXORIN_ROOT/scripts/windows-wine.sh"
run_under_wine
