#!/bin/sh
# A checking build of the Linux target: builds it with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (benchmarks left out), runs
# every native test, then the console program over the GNAT run-time sources
# when they are installed. Any sanitizer report fails the run.
#   sh tools/sanitize.sh [--tests-only] [SANITIZERS]
# SANITIZERS defaults to address,undefined; thread builds into build-tsan/.
# --tests-only leaves out the run over the GNAT sources.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
. tools/deps.sh
scrutor_need $SCRUTOR_NATIVE_PACKAGES
jobs=$(scrutor_jobs)
corpus=yes
if [ "$1" = --tests-only ]; then
  corpus=no
  shift
fi
sanitize=${1:-address,undefined}
case $sanitize in
  *thread*) build="$root/build-tsan" ;;
  *) build="$root/build-asan" ;;
esac

echo "== sanitized build ($sanitize, $(basename "$build")/)"
werror=OFF
[ "$CI" = true ] && werror=ON # a warning fails the build in continuous integration
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSCRUTOR_BENCH=OFF \
  -DSCRUTOR_SANITIZE="$sanitize" -DSCRUTOR_WARNINGS_AS_ERRORS=$werror >/dev/null
cmake --build "$build" -j "$jobs"

ASAN_OPTIONS=detect_leaks=1
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
TSAN_OPTIONS=halt_on_error=1
export ASAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS

status=0
echo "== native tests"
ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1

# vorn exits 0 or 1 by its findings; a sanitizer report ends it with another
# status and a "Sanitizer" or "runtime error" line on standard error. Each
# file is checked from its own folder with an empty search path, several at
# once; the report of each faulty run is kept in build-asan/corpus/.
vorn="$build/console/vorn"
reports="$build/corpus"
rm -rf "$reports"
mkdir -p "$reports"
if [ $corpus = yes ]; then
  for dir in /usr/lib/gcc/x86_64-linux-gnu/*/adainclude /usr/share/ada/adainclude; do
    [ -d "$dir" ] || continue
    echo "== vorn over $dir"
    find "$dir" -name '*.ad[sb]' -print0 | xargs -0 -n 1 -P "$jobs" sh -c '
      report="$2/$(echo "$3" | tr / _).txt"
      cd "$(dirname "$3")"
      "$1" "$(basename "$3")" "" >/dev/null 2>"$report" && rc=0 || rc=$?
      if [ "$rc" -le 1 ] && ! grep -q "Sanitizer\|runtime error" "$report"; then
        rm -f "$report"
      else
        echo "-- $3 (exit $rc)"
      fi' sh "$vorn" "$reports"
  done
fi
if [ -n "$(ls "$reports")" ]; then
  echo "== sanitizer reports or crashes of vorn in $reports"
  status=1
fi

if [ $status -eq 0 ]; then
  echo "== sanitized: all clean"
else
  echo "== sanitized: FAILED"
fi
exit $status
