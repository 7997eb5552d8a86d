#!/bin/sh
# Times searches of the windowed program under Wine: two generated trees of
# 10,000 small Ada files each (100 folders of 50 specifications and their
# bodies), one without findings and one with two findings in every pair
# (10,000 findings, shown in the result tree while the search runs),
# searched from a click on Search to the summary in the status line, as the
# test probe measures it. Prints both figures and their ratio (the search
# with findings should take at most twice as long); asserts nothing about
# them.
#   bench/marlock_search.sh [BUILD_DIR]   (the Windows build; build-win by default)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build-win}" && pwd)
work=$build/bench/marlock_search
WINEPREFIX=$work/wineprefix
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

# write_tree DIR WITH_FINDINGS
write_tree() {
  [ -f "$1/done" ] && return 0
  echo "== writing 10000 sources below $1"
  rm -rf "$1"
  if [ "$2" = yes ]; then with='with Text_IO;\r\n' spare='      Spare : Integer;\r\n'; else with='' spare=''; fi
  for d in $(seq 1 100); do
    mkdir -p "$1/f$d"
    for i in $(seq 1 50); do
      printf 'package Unit_%s is\r\n   procedure Run (Count : in out Integer);\r\nend Unit_%s;\r\n' "$i" "$i" \
        > "$1/f$d/unit_$i.ads"
      printf "${with}"'package body Unit_%s is\r\n   procedure Run (Count : in out Integer) is\r\n'"${spare}"'   begin\r\n      Count := Count + 1;\r\n   end Run;\r\nend Unit_%s;\r\n' \
        "$i" "$i" > "$1/f$d/unit_$i.adb"
    done
  done
  touch "$1/done"
}

if [ "${MARLOCK_BENCH_DISPLAY:-}" != 1 ]; then
  mkdir -p "$work"
  write_tree "$work/clean" no
  write_tree "$work/findings" yes
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # The boot ran without a display: its server and desktop must not serve
    # the programs started on the private X server.
    wineserver -k 2>/dev/null || true
  fi
  trap 'wineserver -k 2>/dev/null' EXIT
  MARLOCK_BENCH_DISPLAY=1 sh "$here/tools/with-xvfb" sh "$0" "$build"
  exit $?
fi

# On the private X server: for each tree a fresh start of the program, the
# timed search, then File > Close.
status=0
for tree in clean findings; do
  echo "== the tree $tree"
  timeout 60 wine reg delete 'HKCU\Software\Ossory\Marlock' /f >/dev/null 2>&1 || true
  root=$(winepath -w "$work/$tree" 2>/dev/null | tr -d '\r')
  timeout 900 wine "$build/windowed/marlock.exe" &
  pid=$!
  out=$(timeout 900 wine "$build/tests/windowed/marlock_probe.exe" time "$root") || status=1
  out=$(printf '%s\n' "$out" | tr -d '\r')
  printf '%s\n' "$out"
  seconds=$(printf '%s\n' "$out" | sed -n 's/^seconds from the click on Search to the summary: //p')
  eval "seconds_$tree=\${seconds:-?}"
  timeout 120 wine "$build/tests/windowed/marlock_probe.exe" quit >/dev/null || status=1
  wait $pid || status=1
done
echo "== 10000 files: $seconds_clean s without findings, $seconds_findings s with 10000 findings"
awk -v clean="$seconds_clean" -v findings="$seconds_findings" 'BEGIN {
  if (clean + 0 > 0 && findings + 0 > 0) printf "ratio with findings to without: %.2f\n", findings / clean
  else print "ratio with findings to without: unknown" }'
exit $status
