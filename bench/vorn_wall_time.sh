#!/bin/sh
# Whole-process wall time of the console program checking a typical
# 300-line package body with its specification (bench/typical), as a user
# runs it: the median of many runs, and for comparison that of an empty
# process (/bin/true) on the same machine. The native build must exist
# (build/, or the folder named by BUILD); RUNS sets the number of runs
# (default 2000).
set -e
cd "$(dirname "$0")/.."
build=${BUILD:-build}
runs=${RUNS:-2000}
cmake --build "$build" --target vorn process_timer | tail -n 1
top=$(pwd)
timer="$top/$build/bench/process_timer"
cd bench/typical
echo "== vorn inventory.adb \"\" ($(wc -l < inventory.adb) lines, specification $(wc -l < inventory.ads) lines)"
"$top/$build/console/vorn" inventory.adb "" || true
printf 'vorn:          '
"$timer" "$runs" "$top/$build/console/vorn" inventory.adb ""
printf 'empty process: '
"$timer" "$runs" /bin/true
