#!/bin/sh
# Installs the build into a fresh folder and checks the layout a user copies
# into the simulator: every shipped module under gauges/, in the same
# sub-folder and with the same bytes as in the build's output folder, and
# nothing else; then that the release archive holds the same files.
# Usage: install_layout.sh <build dir> <scratch dir>
set -u
build=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/root" >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log"; echo "FAIL: cmake --install"; exit 1; }

(cd "$build/gauges" && find . -name '*.gau' | sort) >"$scratch/built.list"
(cd "$scratch/root" && find . -type f | sort) >"$scratch/installed.all"
sed -n 's|^\./gauges/|./|p' "$scratch/installed.all" >"$scratch/installed.list"
status=0
if ! diff "$scratch/built.list" "$scratch/installed.list"; then
  echo "FAIL: the installed modules differ from the built ones"; status=1
fi
if [ "$(wc -l <"$scratch/installed.all")" -ne "$(wc -l <"$scratch/installed.list")" ]; then
  echo "FAIL: files outside gauges/:"; grep -v '^\./gauges/' "$scratch/installed.all"; status=1
fi
while read -r f; do
  cmp -s "$build/gauges/$f" "$scratch/root/gauges/$f" || { echo "FAIL: $f differs"; status=1; }
done <"$scratch/built.list"

# The archive, made the way the build script makes it.
(cd "$build" && cpack -G ZIP -B "$scratch/package" >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
archive=$(find "$scratch/package" -maxdepth 1 -name '*.zip' | head -n 1)
[ -n "$archive" ] || { echo "FAIL: no archive"; exit 1; }
mkdir -p "$scratch/unpacked"
(cd "$scratch/unpacked" && cmake -E tar xf "$archive") || { echo "FAIL: archive unreadable"; exit 1; }
(cd "$scratch/unpacked" && find . -type f | sort) >"$scratch/archived.all"
if ! diff "$scratch/installed.all" "$scratch/archived.all"; then
  echo "FAIL: the archive differs from the install layout"; status=1
fi
[ $status -eq 0 ] && echo "$(wc -l <"$scratch/built.list") modules installed and archived"
exit $status
