#!/bin/sh
# Builds and runs every test: the linux32 build natively, and the win32
# build under Wine against the real .gau files.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
status=0
for preset in linux32 win32; do
  echo "== tests: $preset"
  ctest --preset "$preset" -j4 || status=1
done
exit $status
