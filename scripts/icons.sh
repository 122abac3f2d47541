#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillmere
# SPDX-License-Identifier: MIT
#
# Renders the program's icon at every size the desktop asks for from its one drawing, so that
# the large sizes are drawn from the vector and never scaled up from a small bitmap. The PNGs
# are committed; run this again after changing the drawing.
set -eu
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages librsvg2-bin

icons="$LEXORIN_ROOT/assets/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$icons/lexorin-$size.png" "$icons/example.quillmere.Lexorin.svg"
done
echo "Icons written to $icons"
