#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillmere
# SPDX-License-Identifier: MIT
#
# Brings the catalogues in translations/ in step with the sources: every text marked for
# translation (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP and the .ui files) in the
# program's own folders, the print jobs of both platforms included. A new or changed text comes in
# unfinished, for a translator to fill in (/usr/lib/qt6/bin/linguist translations/lexorin_ru.ts);
# a text no longer in the sources is dropped. lexorin_en.ts holds only the plural forms that
# English needs.
#
#   --check      updates copies in a temporary folder instead, and fails, naming each one, when a
#                text is new, unfinished or gone there: the catalogues are not in step with the
#                sources.
#   --add CODE   creates the catalogue of a new language, translations/lexorin_CODE.ts (CODE as
#                ISO 639-1 names it: "uk", "de"), with every text of the sources unfinished, then
#                brings every catalogue in step as without options.
#
# LUPDATE names the lupdate to run; without it, Qt's own (Debian package qt6-l10n-tools).
set -eu
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
check=
add=
case "${1:-}" in
--check) check=1 ;;
--add)
    add=${2:-}
    if ! [[ "$add" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
        echo "usage: $0 --add CODE, CODE a language's code such as uk or pt_BR" >&2
        exit 2
    fi
    ;;
"") ;;
*)
    echo "usage: $0 [--check | --add CODE]" >&2
    exit 2
    ;;
esac

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)
    lupdate=${bins:-/usr/lib/qt6/bin}/lupdate
fi
if [ ! -x "$lupdate" ]; then
    echo "lupdate was not found at $lupdate: install Debian's qt6-l10n-tools, or name it in LUPDATE." >&2
    exit 3
fi

# The folders of the program's sources; tests/ and bench/ show nothing to a learner.
sources=(app bank report forms widgets desktop printing)

work=
if [ -n "$check" ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-catalogues.XXXXXX")
    trap 'rm -rf "$work"' EXIT
fi

if [ -n "$add" ]; then
    new="$root/translations/lexorin_$add.ts"
    if [ -e "$new" ]; then
        echo "translations/lexorin_$add.ts is there already." >&2
        exit 2
    fi
    # -target-language writes the language into the catalogue, from which lrelease knows its
    # plural forms.
    (cd "$root" && "$lupdate" -I "$root" -locations relative -no-ui-lines -silent \
        -target-language "$add" "${sources[@]}" -ts "$new")
    echo "Created translations/lexorin_$add.ts: translate it (/usr/lib/qt6/bin/linguist translations/lexorin_$add.ts)."
fi

status=0
for catalogue in "$root"/translations/lexorin_*.ts; do
    name=$(basename "$catalogue")
    options=(-I "$root" -locations relative -no-ui-lines -silent)
    # English is the language of the sources: its catalogue has only what a text cannot say for
    # every number at once.
    [ "$name" = lexorin_en.ts ] && options+=(-pluralonly)
    if [ -z "$check" ]; then
        (cd "$root" && "$lupdate" "${options[@]}" -no-obsolete "${sources[@]}" -ts "$catalogue")
        echo "Updated translations/$name"
        continue
    fi
    cp "$catalogue" "$work/$name"
    (cd "$root" && "$lupdate" "${options[@]}" "${sources[@]}" -ts "$work/$name")
    python3 - "$work/$name" "$name" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

path, name = sys.argv[1], sys.argv[2]
kinds = {"unfinished": "new or unfinished", "vanished": "gone from the sources",
         "obsolete": "gone from the sources"}
found = []
for context in ET.parse(path).getroot().iter("context"):
    where = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        forms = [translation.text or ""] if translation is not None and message.get("numerus") != "yes" \
            else [f.text or "" for f in translation.iter("numerusform")] if translation is not None else [""]
        if kind in kinds or (kind is None and not all(forms)):
            why = kinds.get(kind, "without a translation")
            found.append(f"  {where}: {message.findtext('source')!r} ({why})")
if found:
    print(f"translations/{name} is not in step with the sources; run ./scripts/translations.sh, "
          f"translate what it marks unfinished, and commit the catalogue:")
    print("\n".join(found))
    sys.exit(1)
print(f"translations/{name}: every text of the sources is translated, and nothing else is there")
PY
done
exit $status
