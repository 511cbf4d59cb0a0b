#!/bin/sh
# Builds and runs every test: the linux32 build natively, and the win32
# build under Wine against the real .gau files, and the linux32 build again
# with AddressSanitizer and UndefinedBehaviorSanitizer (linux32-asan). Exits
# non-zero when any test fails; the output ends with CTest's summary.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
cmake --preset linux32-asan >/dev/null
cmake --build --preset linux32-asan
jobs=$(nproc 2>/dev/null || echo 4)
linux_status=0 win_status=0 asan_status=0
echo "== tests: linux32"
ctest --preset linux32 -j"$jobs" || linux_status=1
echo "== tests: linux32-asan"
ctest --preset linux32-asan -j"$jobs" || asan_status=1
echo "== tests: win32"
ctest --preset win32 -j"$jobs" || win_status=1
if [ $linux_status -ne 0 ]; then
  # Shows the linux32 failures again, so the last summary is not a pass.
  echo "== linux32 failures again"
  ctest --preset linux32 --rerun-failed || true
fi
if [ $asan_status -ne 0 ]; then
  echo "== linux32-asan failures again"
  ctest --preset linux32-asan --rerun-failed || true
fi
[ $linux_status -eq 0 ] && [ $win_status -eq 0 ] && [ $asan_status -eq 0 ]
