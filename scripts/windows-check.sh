#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Compiles what the Windows build compiles, as far as this machine can without a Qt built for
# Windows, so that a change that breaks the Windows build fails here and not at a release:
#  1. the whole project configured as for Windows (LEXORIN_CHECK_WINDOWS_SOURCES), without the
#     Qt modules that the Qt built for Windows leaves out, and compiled against this machine's Qt
#     with its own compiler: the Windows print job, the suites that Windows runs, the program;
#  2. every file of it that differs by platform (Q_OS_WIN, _WIN32, the Windows API) once more by
#     the MinGW compiler, with this machine's Qt headers, for syntax only: that compiler sees the
#     Windows side of each difference and the Windows API itself.
# Nothing is linked; the whole build for Windows is scripts/windows.sh.
set -eu
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

mingw=x86_64-w64-mingw32-g++-posix
ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
    python3

build=${LEXORIN_WINDOWS_CHECK_BUILD:-$LEXORIN_ROOT/build-windows-check}
cmake -S "$LEXORIN_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DLEXORIN_CHECK_WINDOWS_SOURCES=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Network=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# Warnings are left to the first pass: this machine's Qt headers are not the Windows Qt's, so
# MinGW's warnings on them say little; its errors are what this pass is for.
python3 - "$build" "$LEXORIN_ROOT" "$mingw" <<'PY'
import json, os, re, shlex, subprocess, sys

build, root, mingw = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2]), sys.argv[3]
commands = os.path.join(build, "compile_commands.json")
platform = re.compile(rb"Q_OS_WIN|_WIN32|#\s*include\s*<windows\.h>")
failed = checked = 0
for entry in json.load(open(commands)):
    source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    # The project's own sources, not what the build generates.
    if not source.startswith(root + os.sep) or source.startswith(build + os.sep):
        continue
    if not platform.search(open(source, "rb").read()):
        continue
    words = shlex.split(entry["command"])[1:]
    arguments = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = word == "-o"
        elif word not in ("-fPIC", "-Werror", source, entry["file"]):
            arguments.append(word)
    checked += 1
    print(f"MinGW, Windows side: {os.path.relpath(source, root)}", flush=True)
    run = subprocess.run([mingw, "-fsyntax-only", *arguments, source], cwd=entry["directory"])
    failed += run.returncode != 0
if checked == 0:
    sys.exit("No file with a Windows side was found in " + commands)
print(f"{checked} files checked by the MinGW compiler, {failed} failed")
sys.exit(1 if failed else 0)
PY
