#!/bin/sh
# Builds every gauge module: the shipped .gau files into build/win32/gauges/
# (and laid out for installing in build/install/gauges/, with one archive),
# and the linux32 build of the same sources into build/linux32/gauges/.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
for preset in win32 linux32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
# The release: the modules as a user installs them, and one archive of that.
rm -rf build/install
cmake --install build/win32 --prefix build/install >/dev/null
(cd build/win32 && cpack -G ZIP >/dev/null)
echo "install layout: build/install/gauges/, archive: build/win32/bomber_panel_gauges-1.0.zip"
