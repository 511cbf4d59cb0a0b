#!/bin/sh
# Benchmarks every built module and the whole panel (not part of the tests):
# file size against bitmap payload, one panel frame with the sound library
# present and absent (time on linux32 with Google Benchmark and under Wine,
# instructions of the modules' own code under callgrind), and a whole
# load-to-unload cycle under Wine against an empty DLL of the same size.
# Builds into build/bench-linux32 and build/bench-win32; the report is also
# written to build/bench-report.txt.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
# Google Benchmark for -m32 comes from Debian's i386 package; valgrind needs
# the i386 C library's debug symbols.
missing=""
for p in libbenchmark-dev:i386 valgrind libc6-dbg:i386; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

linux=build/bench-linux32
win=build/bench-win32
cmake --preset linux32 -B "$linux" -DGAUGE_BENCH=ON >/dev/null
cmake --build "$linux" --target panel_bench
cmake --preset win32 -B "$win" -DGAUGE_BENCH=ON >/dev/null
cmake --build "$win" --target panel_timing

report=build/bench-report.txt
frames=200
{
  echo "== Google Benchmark, linux32"
  "$linux/bench/panel_bench" --benchmark_min_time=0.2 --benchmark_out="$linux/bench.json" \
    --benchmark_out_format=json 2>&1
  echo
  python3 bench/frame_summary.py "$linux/bench.json"
  for library in present absent; do
    valgrind --tool=callgrind --toggle-collect='*measured_frames*' --compress-strings=no \
      --compress-pos=no --callgrind-out-file="$linux/callgrind.$library" \
      "$linux/bench/panel_bench" --frames "$library" "$frames" >/dev/null 2>&1
    python3 bench/callgrind_split.py "$linux/callgrind.$library" "$linux/modules.txt" "$frames" \
      "sound library $library"
  done
  echo "== Wine, timing harness"
  sh cmake/wine-run.sh "$PWD/$win/wineprefix" "$win/bench/panel_timing.exe" 2000 400
} 2>&1 | tee "$report"
