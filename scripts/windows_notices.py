#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

"""Writes the licence texts of every part the Windows program folder bundles, for
scripts/windows.sh: licenses/ with one folder a part, and NOTICES.txt, which says for each part
which files it is, under which licence they are given and where its source is, followed by every
licence text in full. The setup program shows NOTICES.txt before it installs.

    windows_notices.py STAGE --lexorin-license FILE --lexorin-version V
        --qtbase-src DIR --qtbase-version V --qtcharts-licenses DIR --qtcharts-version V
        [--qt-catalogue PATH ...] --mingw-dll PATH [--mingw-dll PATH ...]
"""

import argparse
import json
import pathlib
import shutil
import subprocess

# The third-party code that Qt Base compiles into the modules and plugins the program ships (Core,
# Gui, Widgets, Print Support, the Windows platform and style plugins), as its own attribution
# files name it; the parts for other platforms and for the modules left out are not shipped.
QT_BASE_THIRD_PARTY = [
    "src/corelib/text", "src/corelib/tools", "src/gui/painting", "src/gui/text",
    "src/3rdparty/blake2", "src/3rdparty/double-conversion", "src/3rdparty/easing",
    "src/3rdparty/freetype", "src/3rdparty/harfbuzz-ng", "src/3rdparty/icc",
    "src/3rdparty/libpng", "src/3rdparty/md4", "src/3rdparty/md4c", "src/3rdparty/md5",
    "src/3rdparty/pcre2", "src/3rdparty/pixman", "src/3rdparty/rfc6234", "src/3rdparty/sha1",
    "src/3rdparty/sha3", "src/3rdparty/tinycbor", "src/3rdparty/zlib",
]
# The licences of the MinGW runtime DLLs, by the Debian source package that builds them.
MINGW_LICENCES = {
    "gcc-mingw-w64": "GNU GPL 3 with the GCC Runtime Library Exception 3.1",
    "mingw-w64": "MIT (Expat) for winpthreads, with the notices of the code it includes",
}
QT_BASE_MODULES = ["Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6PrintSupport.dll",
                   "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll"]


def dpkg(*args):
    return subprocess.run(["dpkg-query", *args], check=True, capture_output=True,
                          text=True).stdout.strip()


def owner_package(path):
    """The Debian package that installed the file at path."""
    out = subprocess.run(["dpkg", "-S", str(path)], check=True, capture_output=True,
                         text=True).stdout
    return out.split(":", 1)[0].strip()


def group_by_package(paths):
    """The names of the files at paths, by the Debian package that installed each."""
    by_package = {}
    for path in paths:
        by_package.setdefault(owner_package(path.resolve()), []).append(path.name)
    return {package: sorted(names) for package, names in by_package.items()}


def text(path):
    return pathlib.Path(path).read_text(encoding="utf-8", errors="replace").rstrip() + "\n"


class Notices:
    def __init__(self, stage):
        self.folder = stage / "licenses"
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        self.summary = []
        self.texts = []

    def part(self, title, files, licence, source):
        self.summary.append(f"{title}\n  Files: {files}\n  Licence: {licence}\n"
                            f"  Source: {source}\n")

    def licence_text(self, name, body):
        """Keeps body as licenses/name and appends it to the full texts."""
        target = self.folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(body, encoding="utf-8")
        self.texts.append(f"{'=' * 78}\nlicenses/{name}\n{'=' * 78}\n\n{body}")

    def write(self, stage):
        head = ("Lexorin for Windows, and the parts it bundles\n\n"
                "Each part below is given under its own licence; the full texts follow, and are\n"
                "installed in the folder \"licenses\" beside the program.\n\n")
        body = head + "\n".join(self.summary) + "\n" + "\n".join(self.texts)
        # Windows' own editors and the setup program's licence page read CRLF, and take the
        # text for UTF-8 by its byte order mark.
        (stage / "NOTICES.txt").write_bytes(
            b"\xef\xbb\xbf" + body.replace("\n", "\r\n").encode("utf-8"))


def qt_base_third_party(notices, src):
    for folder in QT_BASE_THIRD_PARTY:
        raw = (src / folder / "qt_attribution.json").read_text(encoding="utf-8")
        entries = json.loads(raw, strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            name = entry["Name"]
            lines = [f"{name}" + (f" {entry['Version']}" if entry.get("Version") else ""),
                     f"Licence: {entry['License']}"]
            if entry.get("Copyright"):
                lines.append("Copyright: " + " ".join(entry["Copyright"].split()))
            body = "\n".join(lines) + "\n\n"
            licence_file = entry.get("LicenseFile")
            body += text(src / folder / licence_file) if licence_file else (
                "This code is in the public domain.\n")
            notices.licence_text(f"qtbase/third-party/{entry['Id']}.txt", body)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("stage", type=pathlib.Path)
    parser.add_argument("--lexorin-license", required=True)
    parser.add_argument("--lexorin-version", required=True)
    parser.add_argument("--qtbase-src", required=True, type=pathlib.Path)
    parser.add_argument("--qtbase-version", required=True)
    parser.add_argument("--qtcharts-licenses", required=True, type=pathlib.Path)
    parser.add_argument("--qtcharts-version", required=True)
    parser.add_argument("--qt-catalogue", action="append", default=[], type=pathlib.Path)
    parser.add_argument("--mingw-dll", action="append", default=[], type=pathlib.Path)
    args = parser.parse_args()

    notices = Notices(args.stage)
    notices.part(f"Lexorin {args.lexorin_version}", "lexorin.exe, index.html",
                 "MIT (LICENSE.txt, licenses/lexorin/MIT.txt)",
                 "the Lexorin repository, at the tag of this version")
    notices.licence_text("lexorin/MIT.txt", text(args.lexorin_license))

    qtbase_licences = args.qtbase_src / "LICENSES"
    notices.part(f"Qt Base {args.qtbase_version.split('+')[0]} (The Qt Company and contributors)",
                 ", ".join(QT_BASE_MODULES),
                 "GNU LGPL 3 (licenses/qtbase/LGPL-3.0-only.txt, which builds on "
                 "licenses/qtbase/GPL-3.0-only.txt); the third-party code inside it under the "
                 "licences in licenses/qtbase/third-party/",
                 f"Debian's source package qt6-base {args.qtbase_version}, with Debian's "
                 "patches, built unmodified otherwise. You may replace these DLLs with your own "
                 "build of the same Qt version.")
    for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
        notices.licence_text(f"qtbase/{name}", text(qtbase_licences / name))
    qt_base_third_party(notices, args.qtbase_src)

    charts_source = text(args.qtcharts_licenses / "SOURCE").strip()
    notices.part(f"Qt Charts {args.qtcharts_version} (The Qt Company)", "Qt6Charts.dll",
                 "GNU GPL 3 (licenses/qtcharts/GPL-3.0-only.txt); the program linked with it "
                 "is conveyed under the GPL 3 as a whole, which Lexorin's own MIT licence allows",
                 f"{charts_source}: the Qt Charts release {args.qtcharts_version}, from the "
                 f"public Qt Charts repository at tag v{args.qtcharts_version}")
    notices.licence_text("qtcharts/GPL-3.0-only.txt",
                         text(args.qtcharts_licenses / "GPL-3.0-only.txt"))

    # Qt's catalogues come from Debian's package of Qt's translations, under that package's terms.
    for package, catalogues in sorted(group_by_package(args.qt_catalogue).items()):
        source = dpkg("-W", "-f=${source:Package} ${source:Version}", package)
        notices.part(f"Qt's translations ({', '.join(catalogues)})",
                     ", ".join(f"translations/{c}" for c in catalogues),
                     f"GNU GPL 3 with the Qt exception 1.0 (licenses/qttranslations/{package}.txt, "
                     "the package's copyright file)",
                     f"Debian's source package {source}")
        notices.licence_text(f"qttranslations/{package}.txt",
                             text(f"/usr/share/doc/{package}/copyright"))

    for package, dlls in sorted(group_by_package(args.mingw_dll).items()):
        source = dpkg("-W", "-f=${source:Package} ${source:Version}", package)
        licence = MINGW_LICENCES.get(source.split()[0], "as the package's copyright file says")
        notices.part(f"MinGW-w64 runtime ({', '.join(sorted(dlls))})", ", ".join(sorted(dlls)),
                     f"{licence} (licenses/mingw/{package}.txt, the package's copyright file)",
                     f"Debian's source package {source}")
        notices.licence_text(f"mingw/{package}.txt",
                             text(f"/usr/share/doc/{package}/copyright"))

    notices.write(args.stage)


if __name__ == "__main__":
    main()
