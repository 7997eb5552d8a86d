#!/bin/sh
# Whole-process wall time of the console program checking a typical
# 300-line package body with its specification (bench/typical), as a user
# runs it: median of many runs. The native build must exist (build/, or the
# folder named by BUILD); RUNS sets the number of runs (default 2000).
set -e
cd "$(dirname "$0")/.."
build=${BUILD:-build}
runs=${RUNS:-2000}
cmake --build "$build" --target vorn process_timer | tail -n 1
top=$(pwd)
cd bench/typical
echo "== vorn inventory.adb \"\" ($(wc -l < inventory.adb) lines, specification $(wc -l < inventory.ads) lines)"
"$top/$build/console/vorn" inventory.adb "" || true
"$top/$build/bench/process_timer" "$runs" "$top/$build/console/vorn" inventory.adb ""
