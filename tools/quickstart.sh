#!/bin/sh
# Installs what the native build needs, builds the console program and runs it
# on the bundled sample.
set -e
cd "$(dirname "$0")/.."
. tools/deps.sh
scrutor_need $SCRUTOR_NATIVE_PACKAGES
echo "== building (native, build/)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(scrutor_jobs)"
echo "== build/console/vorn samples/greeting.adb samples"
status=0
build/console/vorn samples/greeting.adb samples || status=$?
echo "== exit status $status"
