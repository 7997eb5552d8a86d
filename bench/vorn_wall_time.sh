#!/bin/sh
# Whole-process wall time of the console program checking a typical
# 300-line package body with its specification (bench/typical), as a user
# runs it: the median of many runs. For comparison, the same for the
# program without arguments (its start-up and the usage message), for an
# empty statically linked program (what any process costs on this machine)
# and for /bin/true. The native build must exist (build/, or the folder
# named by BUILD); RUNS sets the number of runs (default 2000).
set -e
cd "$(dirname "$0")/.."
build=${BUILD:-build}
runs=${RUNS:-2000}
cmake --build "$build" --target vorn process_timer empty_process | tail -n 1
top=$(pwd)
timer="$top/$build/bench/process_timer"
cd bench/typical
echo "== vorn inventory.adb \"\" ($(wc -l < inventory.adb) lines, specification $(wc -l < inventory.ads) lines)"
"$top/$build/console/vorn" inventory.adb "" || true
printf 'vorn:           '
"$timer" "$runs" "$top/$build/console/vorn" inventory.adb ""
printf 'vorn, no file:  '
"$timer" "$runs" "$top/$build/console/vorn"
printf 'empty process:  '
"$timer" "$runs" "$top/$build/bench/empty_process"
printf '/bin/true:      '
"$timer" "$runs" /bin/true
