#!/bin/sh
# Repaints every design's bitmaps into its folder (or only the designs under
# the folders given), with Cairo. The painted files are committed; building
# the modules does not need this.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --paint
# The painter's own build folder (PAINT_BUILD_DIR to use another).
dir="${PAINT_BUILD_DIR:-build/painter}"
cmake -S tools/paint -B "$dir" -G Ninja >/dev/null
cmake --build "$dir"
"$dir"/paint_bitmaps "$@"
