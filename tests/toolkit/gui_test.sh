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
fail() { printf 'FAILED: %s\n' "$1"; failed=1; }
# How a command run with a time limit failed: STATUS LIMIT.
ended() {
  if [ "$1" -eq 124 ]; then echo "ran into its $2 s limit (status 124)"; else echo "ended with status $1"; fi
}
# A probe's step: its limit of 300 s keeps a broken run from hanging.
demo_title="Toolkit Demonstration"
demo_pid=
probe() {
  echo "== probe $1"
  run_probe 300 "$demo_title" "$demo_pid" "$probe" "$@"
  [ $probe_status -eq 0 ] || fail "the probe $* $(ended $probe_status 300)"
}
# Waits for the demonstration's end; after a failed check it is ended
# rather than waited for until its time limit, LIMIT.
end_demo() {
  how=
  if [ $failed -ne 0 ]; then
    kill $demo_pid 2>/dev/null
    how=", ended by this test after a failed check"
  fi
  wait $demo_pid
  demo_status=$?
  [ $demo_status -eq 0 ] || fail "the demonstration $(ended $demo_status "$1")$how"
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
end_demo 600
echo "== trace of the demonstration"
diff -u "$source/demo_trace.txt" trace.txt || fail "the demonstration's trace"

echo "== a failed start"
timeout 300 wine "$demo" trace-failure.txt --bad-title &
demo_pid=$!
probe dismiss
end_demo 300
diff -u "$source/demo_failure_trace.txt" trace-failure.txt || fail "the trace of the failed start"

[ $failed -eq 0 ] && echo "== the toolkit passed its checks under Wine"
exit $failed
