#!/bin/sh
# Builds the shipped modules a second time, in a second build folder of the
# same sources and settings, and compares every module byte for byte with the
# first build's.
# Usage: reproducible_build.sh <source dir> <first build dir> <second build dir>
#        <toolchain file> <build type>
# Exits 77 (skipped) when the second build cannot be made here.
set -u
src=$1 first=$2 second=$3 toolchain=$4 build_type=$5

for tool in cmake ninja cmp; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
[ -f "$first/modules.txt" ] || { echo "skipped: $first has no modules.txt"; exit 77; }

if ! cmake -S "$src" -B "$second" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
     -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_TESTING=OFF >"$second.configure.log" 2>&1; then
  cat "$second.configure.log"
  echo "skipped: the second build folder does not configure"
  exit 77
fi
cmake --build "$second" --target gauges >"$second.build.log" 2>&1 || {
  cat "$second.build.log"
  echo "FAIL: the second build failed"
  exit 1
}

# The same modules, under the same names, in both folders.
strip_dir() { sed "s|\t$1/|\t|" "$1/modules.txt" | cut -f1,2 | sort; }
if ! strip_dir "$first" >"$second.first.list" || ! strip_dir "$second" >"$second.second.list" ||
   ! cmp -s "$second.first.list" "$second.second.list"; then
  echo "FAIL: the two builds list different modules:"
  diff "$second.first.list" "$second.second.list"
  exit 1
fi

status=0 count=0
tab=$(printf '\t')
while IFS="$tab" read -r name relative; do
  count=$((count + 1))
  if ! cmp "$first/$relative" "$second/$relative"; then
    echo "FAIL: $name ($relative) differs between the two builds"
    status=1
  fi
done <"$second.first.list"
[ "$count" -gt 0 ] || { echo "FAIL: no modules listed"; exit 1; }
[ $status -eq 0 ] && echo "$count modules identical in both builds"
exit $status
