#!/bin/sh
# Builds every gauge module: the shipped .gau files into build/win32/gauges/,
# and the linux32 build of the same sources into build/linux32/gauges/.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
for preset in win32 linux32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
