#!/bin/sh
# Checks the window toolkit under Wine: starts the demonstration program,
# checks it from a second process with the probe, takes a screenshot of each
# page and compares the demonstration's trace with the expected one; then
# starts it with a title no window class accepts and checks the failure.
#   gui_test.sh DEMO PROBE SOURCE_DIR WORK_DIR   (with DISPLAY set, see tools/with-xvfb)
set -u
absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
mkdir -p "$4" || exit 1
demo=$(absolute "$1")
probe=$(absolute "$2")
source=$(cd "$3" && pwd)
work=$(cd "$4" && pwd)
cd "$work" || exit 1
rm -f trace.txt trace-failure.txt shell.txt report.txt page1.png page2.png

# A private Wine prefix: this test's wineserver and desktop are its own.
. "$source/../../tools/wine_prefix.sh"
private_wine_prefix "$work/wineprefix"

failed=0
probe() {
  echo "== probe $1"
  timeout 300 wine "$probe" "$@" || failed=1
}
screenshot() {
  sleep 1 # lets the windows finish painting
  import -window root "$1" 2>/dev/null || echo "no screenshot $1"
  echo "== screenshot $work/$1"
}

timeout 600 wine "$demo" trace.txt &
demo_pid=$!
probe layout trace.txt
screenshot page1.png
probe page2 trace.txt
screenshot page2.png
probe actions trace.txt
probe close trace.txt
[ $failed -eq 0 ] || kill $demo_pid 2>/dev/null # rather than wait for its time limit
wait $demo_pid || { echo "the demonstration ended with status $?"; failed=1; }
echo "== trace of the demonstration"
diff -u "$source/demo_trace.txt" trace.txt || failed=1

echo "== a failed start"
timeout 300 wine "$demo" trace-failure.txt --bad-title &
demo_pid=$!
probe dismiss
[ $failed -eq 0 ] || kill $demo_pid 2>/dev/null
wait $demo_pid || { echo "the demonstration ended with status $?"; failed=1; }
diff -u "$source/demo_failure_trace.txt" trace-failure.txt || failed=1

[ $failed -eq 0 ] && echo "== the toolkit passed its checks under Wine"
exit $failed
