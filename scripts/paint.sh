#!/bin/sh
# Repaints every design's bitmaps into its folder (or only the designs under
# the folders given), with Cairo. The painted files are committed; building
# the modules does not need this.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --paint
cmake -S tools/paint -B build/paint-linux32 -G Ninja >/dev/null
cmake --build build/paint-linux32
build/paint-linux32/paint_bitmaps "$@"
