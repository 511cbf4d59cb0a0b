#!/bin/sh
# Runs a Windows test program under Wine in the build's own prefix.
# Usage: wine-run.sh <prefix> <program> [args...]
# Wine's helper processes inherit and outlive the program's output pipes, so
# the output goes to files first and is replayed once the program is done.
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$prefix"
# The prefix is made once per build folder, by whichever test comes first.
# The others wait on the lock and then use the wineserver the boot left
# running (its registry is live there; it writes it out when it exits), so
# nobody waits for that server to shut down. Wine's processes must not
# inherit the lock.
(
  flock 9
  if [ ! -f "$prefix/.booted" ] && [ ! -f "$prefix/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 </dev/null 9>&-
    touch "$prefix/.booted"
  fi
) 9>"$prefix.lock"
out=$(mktemp) err=$(mktemp)
wine "$@" >"$out" 2>"$err" </dev/null
rc=$?
cat "$out"
cat "$err" >&2
rm -f "$out" "$err"
exit $rc
