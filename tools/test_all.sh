#!/bin/sh
# Installs what both targets need, builds the Linux and the Windows target and
# runs every test: natively, then the Windows programs under Wine.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
. tools/deps.sh
scrutor_need $SCRUTOR_NATIVE_PACKAGES $SCRUTOR_WINDOWS_PACKAGES
jobs=$(scrutor_jobs)
status=0

echo "== layers (README.md)"
sh tools/check_layers.sh || status=1

# In continuous integration a warning fails the build, on both targets.
werror=OFF
[ "$CI" = true ] && werror=ON

echo "== native build (build/)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCRUTOR_WARNINGS_AS_ERRORS=$werror >/dev/null
cmake --build build -j "$jobs"

# In continuous integration also the console program alone, from a fresh
# folder, with CMake's default generator (Unix Makefiles on Linux), which
# builds each folder's targets apart: a program whose link does not name
# every target it needs fails here and not only on a user's machine.
if [ "$CI" = true ]; then
  echo "== console program alone, default generator (build-default/)"
  rm -rf build-default
  env -u CMAKE_GENERATOR cmake -S . -B build-default -DCMAKE_BUILD_TYPE=Release \
    -DSCRUTOR_WARNINGS_AS_ERRORS=$werror >/dev/null
  cmake --build build-default --target vorn -j "$jobs" >build-default/build.log 2>&1 ||
    { tail -20 build-default/build.log; echo "== the console program does not build with the default generator"; status=1; }
fi

echo "== Windows build (build-win/)"
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCRUTOR_WARNINGS_AS_ERRORS=$werror \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build build-win -j "$jobs"

echo "== native tests"
ctest --test-dir build --output-on-failure -j "$jobs" || status=1

# In continuous integration also the native tests of a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (tools/sanitize.sh; about
# two minutes more).
if [ "$CI" = true ]; then
  sh tools/sanitize.sh --tests-only || status=1
fi

echo "== Windows tests under Wine"
WINEPREFIX="$root/build-win/wineprefix"
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -p 2>/dev/null || true
wineboot -i </dev/null >/dev/null 2>&1 || true
# The first programs of a Wine session start its services, which keep the
# standard error of the program that started them open: started by a test,
# they would hold CTest's pipe and the run would never end. A command with
# no output starts them first.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
# A test program that fails is run once more: a program started while Wine
# still sets its session up has been seen to end at once with no output. A
# test that fails twice fails the run.
ctest --test-dir build-win --output-on-failure -j "$jobs" --repeat until-pass:2 || status=1
wineserver -k 2>/dev/null || true
trap - EXIT

if [ $status -eq 0 ]; then
  echo "== all tests passed"
else
  echo "== some tests FAILED"
fi
exit $status
