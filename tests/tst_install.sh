#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillmere
# SPDX-License-Identifier: MIT
#
# Installs the build into a temporary prefix and checks it the way a distribution would.
# Arguments: the build folder, the link's test suite (run again from the installed bin/), the
# source folder. Exits 77 (skipped) with the reason when a checking tool is missing.
set -u
build=$1
pagelink_suite=$2
source_dir=$3

for tool in desktop-file-validate appstreamcli file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (Debian packages desktop-file-utils, appstream, file);" \
            "./scripts/test.sh installs them."
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; exit 1; }

# Where every file lands, and nothing that is not a command in bin/.
id=example.quillmere.Lexorin
expected_files="
bin/lexorin
share/lexorin/index.html
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/lexorin.1.gz
share/doc/lexorin/copyright
share/doc/lexorin/changelog.Debian.gz
share/lintian/overrides/lexorin
"
for file in $expected_files; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/lexorin" ] || fail "bin/lexorin is not executable"
others=$(find "$prefix/bin" -mindepth 1 ! -name lexorin)
[ -z "$others" ] || fail "bin/ holds more than the program: $others"

# Every size of the icon, with its pixel dimensions.
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
    elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
        fail "the ${size}x${size} icon is $(file -b "$icon")"
    fi
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The manual page is a real, readable compressed page.
gzip -t "$prefix/share/man/man1/lexorin.1.gz" || fail "lexorin.1.gz is no valid gzip file"
zcat "$prefix/share/man/man1/lexorin.1.gz" | grep -q '^\.TH LEXORIN 1' || fail "lexorin.1.gz is no manual page"

# The desktop entry and the metadata validate; both use the one id.
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate reports problems"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=lexorin" "$desktop" || fail "the desktop entry does not start lexorin"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
validation=$(appstreamcli validate --no-net "$metainfo" 2>&1)
echo "$validation"
grep -q '^[EW]:' <<<"$validation" && fail "appstreamcli reports errors or warnings"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"

# The command line, with no display at all: output, stream and exit code of each case.
program=$prefix/bin/lexorin
# The one version number: the program's, the metadata's newest release and the change log's.
version=$(sed -n 's/^project(Lexorin VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
zcat "$prefix/share/doc/lexorin/changelog.Debian.gz" | head -1 | grep -q "^lexorin ($version-" ||
    fail "the change log's newest entry is not version $version"

# arguments | exit code | what standard output must hold | what standard error must hold
while IFS='|' read -r arguments code out err; do
    [ -n "$arguments" ] || continue
    # shellcheck disable=SC2086 # the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $arguments \
        >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = "$code" ] || fail "lexorin $arguments exited with $status, not $code"
    [ -z "$out" ] && [ -s "$work/out" ] && fail "lexorin $arguments wrote to standard output"
    [ -n "$out" ] && ! grep -qF -- "$out" "$work/out" && fail "lexorin $arguments: no '$out' on standard output"
    [ -z "$err" ] && [ -s "$work/err" ] && fail "lexorin $arguments wrote to standard error: $(cat "$work/err")"
    [ -n "$err" ] && ! grep -qF -- "$err" "$work/err" && fail "lexorin $arguments: no '$err' on standard error"
done <<EOF_CASES
--version|0|Lexorin $version|
-v|0|Lexorin $version|
--help|0|Usage: lexorin [OPTION]...|
-h|0|--version|
-platform offscreen --help|0|Usage: lexorin|
--frobnicate|2||Usage: lexorin [OPTION]...
-x|2||'-x'
a-file.txt|2||Usage: lexorin
--version=2|2||Usage: lexorin
-platform|2||option '-platform' needs a value
-platform=offscreen|2||'-platform=offscreen'
--display=:1|2||'--display=:1'
-reverse -display|2||option '-display' needs a value
-reverse|1||lexorin: no display:
-platform nonesuch|1||plugin is missing: Could not find the Qt platform plugin "nonesuch"
--language ru --help|0|Использование: lexorin [ПАРАМЕТР]...|
--help --language ru|0|показать эту справку и выйти|
--language=ru --version|0|Lexorin $version|
--language en --help|0|Usage: lexorin [OPTION]...|
--language uk --help|0|Використання: lexorin [ПАРАМЕТР]...|
--language qaa|2||lexorin: --language takes en (English), ru (Russian)
--language qaa|2||, not 'qaa'
--language|2||option '--language' needs a value
--language ru -x|2||lexorin: неизвестный параметр или аргумент «-x»
EOF_CASES

# The language the environment names, LANGUAGE's list first, and --language over it: the help
# says which was chosen. The suite's own LANGUAGE is set aside for these.
# environment | arguments | what standard output must hold
while IFS='|' read -r environment arguments out; do
    [ -n "$environment" ] || continue
    # shellcheck disable=SC2086 # the environment and the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        -u LANG $environment "$program" $arguments >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "$environment lexorin $arguments exited with $status: $(cat "$work/err")"
    grep -qF -- "$out" "$work/out" || fail "$environment lexorin $arguments: no '$out' on standard output"
done <<EOF_LANGUAGES
LANGUAGE=qaa:ru|--help|Использование: lexorin
LANGUAGE=en_GB:ru LANG=ru_RU.UTF-8|--help|Usage: lexorin
LANG=ru_RU.UTF-8|--help|Использование: lexorin
LANG=uk_UA.UTF-8|--help|Використання: lexorin
LANGUAGE=uk:ru LANG=ru_RU.UTF-8|--help|Використання: lexorin
LC_MESSAGES=qaa_QA LANG=qab_QA|--help|Usage: lexorin
LANGUAGE=ru|--language en --help|Usage: lexorin
EOF_LANGUAGES

# A help or a version that could not be written is no success, and the program says why.
for arguments in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $arguments \
        >/dev/full 2>"$work/err"
    status=$?
    [ "$status" = 1 ] || fail "lexorin $arguments into a full output exited with $status, not 1"
    grep -q "No space left\|no space left" "$work/err" || fail "lexorin $arguments into a full output: $(cat "$work/err")"
done
# In Russian the reason is Russian too, not the C library's English.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --language ru --help \
    >/dev/full 2>"$work/err"
[ "$?" = 1 ] || fail "lexorin --language ru --help into a full output did not fail"
sed 's/lexorin//' "$work/err" | grep -q '[A-Za-z]' &&
    fail "lexorin --language ru --help into a full output said English: $(cat "$work/err")"

# Without a display the program says so in one plain line, not in Qt's words nor with an abort.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "lexorin without a display exited with $status, not 1"
[ "$(wc -l <"$work/err")" = 1 ] || fail "lexorin without a display said more than one line: $(cat "$work/err")"

# Qt's own options still reach Qt: with -platform offscreen the program runs without a display
# until it is stopped.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen \
    >"$work/out" 2>&1
status=$?
[ "$status" = 124 ] || fail "lexorin -platform offscreen ended by itself with $status: $(cat "$work/out")"

# The link finds the installed page from bin/: the link's suite, copied there, checks it through
# a stand-in xdg-open.
cp "$pagelink_suite" "$prefix/bin/" || fail "could not copy the link's suite"
if command -v xvfb-run >/dev/null; then
    LEXORIN_EXPECTED_PAGE=$prefix/share/lexorin/index.html QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1024x768x24" "$prefix/bin/$(basename "$pagelink_suite")" ||
        fail "the link did not find the installed page"
else
    fail "xvfb-run is missing (Debian package xvfb): the installed link was not tested"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The installed tree is complete and checked."
