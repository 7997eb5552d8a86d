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
# test that fails twice fails the run. One that passes only on its retry
# failed all the same, so the closing lines name it with what went wrong in
# its first run, whose console output and log are kept beside CTest's own
# as FirstRun.log and FirstRunTest.log.
logs=$root/build-win/Testing/Temporary
mkdir -p "$logs"
rm -f "$logs/LastTestsFailed.log" "$logs/FirstRun.log" "$logs/FirstRunTest.log" "$logs/RetryTest.log"
if ! ctest --test-dir build-win --output-on-failure -j "$jobs" -O "$logs/FirstRun.log"; then
  cp "$logs/LastTest.log" "$logs/FirstRunTest.log" 2>/dev/null || true
  if [ -s "$logs/LastTestsFailed.log" ]; then
    ctest --test-dir build-win --output-on-failure -j "$jobs" --rerun-failed || status=1
    cp "$logs/LastTest.log" "$logs/RetryTest.log" 2>/dev/null || true
  else
    status=1
  fi
fi
wineserver -k 2>/dev/null || true
trap - EXIT

# Each test program that passed only on its retry (its block in the retry's
# log ends "Test Passed."), with how its first run ended as CTest gave it
# and the lines of that run's output that say FAILED, without repeats; or,
# when there are none, its last lines.
if [ -f "$logs/RetryTest.log" ]; then
  awk -v retry="$logs/RetryTest.log" -v console="$logs/FirstRun.log" '
    FILENAME == retry && /^[0-9]+\/[0-9]+ Testing: / { name = $3 }
    FILENAME == retry && /^Test Passed\.$/ { passed[++count] = name }
    FILENAME == console && / Test +#[0-9]+: / {
      line = $0
      sub(/^.* Test +#[0-9]+: /, "", line)
      test = line; sub(/ .*/, "", test)
      sub(/^[^ ]+ \.* */, "", line); sub(/^\*+/, "", line); sub(/ +sec$/, "", line)
      # What CTest made of it, and its seconds.
      seconds = line; sub(/.* /, "", seconds)
      sub(/ +[^ ]+$/, "", line)
      ended[test] = line " after " seconds " s"
    }
    FILENAME != retry && FILENAME != console {
      if (/^[0-9]+\/[0-9]+ Testing: /) { name = $3; lines[name] = 0; inside = 0; next }
      if (inside == 0 && /^Output:$/) { inside = -1; next }
      if (inside == -1) { inside = 1; next } # the rule below "Output:"
      if (inside == 1 && /^<end of output>$/) { inside = 0; next }
      if (inside == 1) output[name, ++lines[name]] = $0
    }
    END {
      for (i = 1; i <= count; i++) {
        name = passed[i]
        print "== passed only on its retry: " name " (its first run: " (name in ended ? ended[name] : "failed") ")"
        said = 0
        for (k = 1; k <= lines[name]; k++) {
          line = output[name, k]
          if (index(line, "FAILED") == 0 || (name, line) in shown) continue
          shown[name, line] = 1
          print "   " line
          said = 1
        }
        if (said) continue
        print "   no line of its first run says FAILED; its last lines:"
        for (k = (lines[name] > 10 ? lines[name] - 9 : 1); k <= lines[name]; k++) print "   " output[name, k]
      }
    }' "$logs/RetryTest.log" "$logs/FirstRun.log" "$logs/FirstRunTest.log"
fi

if [ $status -eq 0 ]; then
  echo "== all tests passed"
else
  echo "== some tests FAILED"
fi
exit $status
