#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillmere
# SPDX-License-Identifier: MIT
#
# Builds the Debian package from the build folder as scripts/package.sh does for a user (which
# also fails on lintian errors and warnings that the package's own overrides do not cover), then
# checks the package's fields and contents. Arguments: the build folder, the source folder. Exits 77
# (skipped) with the reason when lintian or dpkg-shlibdeps is missing.
set -u
build=$1
source_dir=$2

for tool in lintian dpkg-shlibdeps dpkg-deb; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (Debian packages lintian, dpkg-dev); ./scripts/test.sh installs them."
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-package.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

LEXORIN_BUILD=$build "$source_dir/scripts/package.sh" --no-build "$work" ||
    { echo "FAIL: scripts/package.sh failed"; exit 1; }
debs=("$work"/lexorin_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "FAIL: no lexorin_*.deb in $work"; exit 1; }

version=$(sed -n 's/^project(Lexorin VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
# field | what its value must match (an extended regular expression)
while IFS='|' read -r field pattern; do
    [ -n "$field" ] || continue
    value=$(dpkg-deb -f "$deb" "$field")
    grep -qE "$pattern" <<<"$value" || fail "$field is '$value', which does not match '$pattern'"
done <<EOF_FIELDS
Package|^lexorin$
Version|^${version//./\\.}-1$
Architecture|^[a-z0-9]+$
Section|^education$
Priority|^optional$
Maintainer|^[^<]+ <[^@]+@[^>]+>$
Depends|(^|, )libqt6widgets6 \(>= [0-9.]+\)(,|$)
Depends|(^|, )libqt6charts6 \(>= [0-9.]+\)(,|$)
Depends|(^|, )libc6 \(>= [0-9.]+\)(,|$)
Recommends|(^|, )qt6-translations-l10n(,|$)
Description|^English grammar test
Homepage|^https://quillmere\.example/
EOF_FIELDS

# What the package holds, and where.
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
id=example.quillmere.Lexorin
for file in ./usr/bin/lexorin ./usr/share/lexorin/index.html \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/man/man1/lexorin.1.gz \
    ./usr/share/doc/lexorin/copyright ./usr/share/doc/lexorin/changelog.Debian.gz \
    ./usr/share/lintian/overrides/lexorin; do
    grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
grep '^\./usr/bin/.' "$work/contents" | grep -vxF ./usr/bin/lexorin &&
    fail "the package puts more than the program into /usr/bin"

# The copyright file is in the machine-readable format.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/lexorin/copyright >"$work/copyright"
head -1 "$work/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"

# Every lintian override that the package ships gives its reason in a comment right above it.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/lintian/overrides/lexorin >"$work/overrides"
awk '/^#/ { reason = 1; next }
     /^[[:space:]]*$/ { reason = 0; next }
     !reason { print "no reason given above: " $0 }
     { reason = 0 }' "$work/overrides" >"$work/unexplained"
[ -s "$work/overrides" ] || fail "the package ships no lintian overrides"
[ ! -s "$work/unexplained" ] || fail "lintian overrides without a reason: $(cat "$work/unexplained")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The package $(basename "$deb") is built, clean under lintian and complete."
