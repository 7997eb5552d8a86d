#!/bin/sh
# Times the windowed program under Wine with very many findings: folders of
# 100 and 175 bodies of 1,000 unused objects each (100,000 and 175,000
# findings), each searched from a click on Search to the summary, then the
# next search (a folder of one clean file) from its click to its summary,
# and, in a fresh start, the close after the search of 175,000 findings up
# to the program's end; with each the longest the window took to answer a
# message meanwhile; the search and the next search also for a folder of
# 600 such bodies and 400 of one unreachable statement each (600,400
# findings). Then the tree's expand-all key ("*") on the kind of 400 files
# of one finding each (1,201 items), from the key to the items shown, in a
# search of those files alone and in one of the folder of 600,400
# findings, again with the longest the window took to answer meanwhile.
# Last the expand-all key on the kind of 100,000 and of 600,000 findings
# (100 and 600 files of 1,000): from the key to the end of its work, and
# a Close given 0.5 s and 17 s after the key up to the program's end, each
# with the longest the window took to answer meanwhile; each figure waits
# at most EXPAND_LIMIT seconds (300 by default), after which the program
# is ended. Then the key as a user sees it, timed until the tree has
# stopped changing (its count of items and its rows as laid out, and for
# the kinds of a few thousand items every item's expanded state), with the
# longest wait for the window meanwhile: on the kind of 400 files, on the
# kinds "Syntax Error" and "Unused Declaration" of a search of real
# sources (REAL_SOURCES, a folder; by default the compiler's and the
# system's Ada library sources found on the machine), on kinds of 20,000
# and 100,000 files of one finding each, on one file of 30,000 findings,
# and on the kind of 100,000 findings again once it is filled and
# collapsed by its key ("-" of the number pad, then "*"). Prints
# every figure and the ratio of the first two searches' times (175,000
# findings should take at most 2.2 times as long as 100,000); asserts
# nothing. With ROWS=settled in the environment only the last figures are
# taken: an older build may take many minutes over the others.
#
# With ROWS=expand only the key on "Unused Declaration (100000)" of a
# folder of 100 bodies of 1,000 unused objects and 400 of one unreachable
# statement (make_findings_tree.sh DIR 100 400), timed until the tree has
# stopped changing (its count of items and its rows as laid out), RUNS
# times (5 by default), beside the tree control's own floor: the floor
# program of BUILD_DIR (bench/tree_floor.cpp), a tree of the same kinds
# whose key puts the same 50,000 items into the control at once below the
# collapsed kind and then expands it; in the builds, then the key on
# "Code Not Reachable (400)", which fits whole, timed the same way. The
# runs are taken in turns, the floor, then each build, round after round,
# so that all see the same machine; with LOAD=N, N busy processes run
# beside them throughout (ended with the bench, also when it is
# interrupted). Prints each run's figures: the seconds until the tree
# held 25,000 items, 50,000 and until it settled; then for each program
# and figure the median, the fastest and the slowest, the ratio of its
# median to the floor's and of its slowest to its fastest.
#   bench/marlock_findings.sh [BUILD_DIR [OTHER_BUILD_DIR...]]
# BUILD_DIR is a Windows build (build-win by default); its probe works the
# marlock.exe of BUILD_DIR and of each OTHER_BUILD_DIR in turn, in one run
# on one machine (an older build first, say, to compare).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build-win}" && pwd)
[ $# -gt 0 ] && shift
work=$build/bench/marlock_findings
WINEPREFIX=$work/wineprefix
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

if [ "${MARLOCK_BENCH_DISPLAY:-}" != 1 ]; then
  others=
  for other in "$@"; do others="$others $(cd "$other" && pwd)"; done
  mkdir -p "$work"
  if [ "${ROWS:-all}" = expand ]; then
    sh "$here/tests/windowed/make_findings_tree.sh" "$work/findings100-400" 100 400
  else
    for files in 100 175; do sh "$here/tests/windowed/make_findings_tree.sh" "$work/findings$files" $files; done
    sh "$here/tests/windowed/make_findings_tree.sh" "$work/kind" 0 400
    sh "$here/tests/windowed/make_findings_tree.sh" "$work/findings600" 600 400
    sh "$here/tests/windowed/make_findings_tree.sh" "$work/singles20000" 0 20000
    sh "$here/tests/windowed/make_findings_tree.sh" "$work/singles100000" 0 100000
    sh "$here/tests/windowed/make_findings_tree.sh" "$work/one30000" 1 0 30000
    # The real sources: a folder of links to the library trees found.
    if [ -z "${REAL_SOURCES:-}" ]; then
      REAL_SOURCES=$work/real
      rm -rf "$REAL_SOURCES"
      mkdir -p "$REAL_SOURCES"
      n=0
      for tree in /usr/lib/gcc/*/*/adainclude /usr/share/ada/adainclude; do
        [ -d "$tree" ] || continue
        n=$((n + 1))
        ln -s "$tree" "$REAL_SOURCES/tree$n"
      done
    fi
    export REAL_SOURCES
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # The boot ran without a display: its server and desktop must not serve
    # the programs started on the private X server.
    wineserver -k 2>/dev/null || true
  fi
  # The busy processes of LOAD=N, ended with the bench however it ends.
  busy=
  trap '[ -z "$busy" ] || kill $busy 2>/dev/null; wineserver -k 2>/dev/null' EXIT
  trap 'exit 130' INT TERM HUP
  n=0
  while [ "$n" -lt "${LOAD:-0}" ]; do
    sh -c 'while :; do :; done' &
    busy="$busy $!"
    n=$((n + 1))
  done
  [ -z "$busy" ] || echo "== ${LOAD} busy processes beside the runs"
  # shellcheck disable=SC2086
  MARLOCK_BENCH_DISPLAY=1 sh "$here/tools/with-xvfb" sh "$0" "$build" $others
  exit $?
fi

probe=$build/tests/windowed/marlock_probe.exe
limit=${EXPAND_LIMIT:-300}
windows_name() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }
figure() { printf '%s\n' "$2" | sed -n "s/^$1: //p" | head -n 1; }

# run MARLOCK PROBE_ARGUMENTS...: a fresh start of the program, worked by
# the probe; its output is kept in $out.
run() {
  marlock=$1
  shift
  timeout 60 wine reg delete 'HKCU\Software\Ossory\Marlock' /f >/dev/null 2>&1 || true
  timeout 1800 wine "$marlock" &
  pid=$!
  out=$(timeout 1800 wine "$probe" "$@" | tr -d '\r') || true
  printf '%s\n' "$out" | sed 's/^/   /'
}

echo "== load before the runs: $(uptime)"

# The key on the kind of 100,000 findings, its floor and each build in
# turns, RUNS times.
if [ "${ROWS:-all}" = expand ]; then
  floor=$build/bench/tree_floor.exe
  root=$(windows_name "$work/findings100-400")
  runs=${RUNS:-5}
  # stats FIGURE...: the median, the fastest and the slowest of the figures
  # that are numbers ("? ? ?" when none is).
  stats() {
    printf '%s\n' "$@" | grep -E '^[0-9]+([.][0-9]+)?$' | sort -n | awk '{ v[NR] = $1 } END {
      if (NR == 0) { print "? ? ?"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.2f %.2f %.2f\n", m, v[1], v[NR] }'
  }
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else printf "?" }'; }
  # keep SERIES I FIGURE: FIGURE (its first word) joins series SERIES of
  # program I; summary SERIES TITLE prints each program's summary of it.
  keep() { value=${3:-?}; eval "figures_$1_$2=\"\${figures_$1_$2:-} \${value%% *}\""; }
  summary() {
    echo "== $2, $runs runs each (load: $(uptime | sed 's/.*load/load/'))"
    j=0
    floor_median=
    while [ "$j" -lt "$i" ]; do
      eval "name=\$name_$j figures=\${figures_$1_$j:-}"
      # shellcheck disable=SC2086
      summary=$(stats $figures)
      median=$(echo "$summary" | cut -d' ' -f1)
      fastest=$(echo "$summary" | cut -d' ' -f2)
      slowest=$(echo "$summary" | cut -d' ' -f3)
      [ "$j" -gt 0 ] || floor_median=$median
      echo "$name: median $median s, fastest $fastest s, slowest $slowest s;" \
        "median/floor median $(ratio "$median" "$floor_median"), slowest/fastest $(ratio "$slowest" "$fastest") (runs:$figures)"
      j=$((j + 1))
    done
  }
  n=1
  while [ "$n" -le "$runs" ]; do
    i=0
    for program in "$floor" "$build" "$@"; do
      if [ "$program" = "$floor" ]; then
        name=$floor
        echo "== run $n of $runs: $name"
        timeout 1800 wine "$floor" 100 1000 400 "$root" &
        pid=$!
        out=$(timeout 1800 wine "$probe" floor-settled "Unused Declaration" rows "$limit" | tr -d '\r') || true
        printf '%s\n' "$out" | sed 's/^/   /'
        timeout 300 wine "$probe" floor-close >/dev/null 2>&1 || true
      else
        # Then the key on the kind of 400 files, which fits whole.
        name=$program/windowed/marlock.exe
        echo "== run $n of $runs: $name"
        run "$name" expand-settled "$root" "Unused Declaration" rows "$limit" "Code Not Reachable"
        timeout 300 wine "$probe" close-now >/dev/null 2>&1 || true
      fi
      wait $pid || true
      first=$(printf '%s\n' "$out" | sed '/^then on /,$d')
      then=$(printf '%s\n' "$out" | sed -n '/^then on /,$p')
      settled=$(figure 'seconds from the key . on .* to the tree settled' "$first")
      items=$(figure 'rows shown of the kind' "$first" | sed -n 's/.*items in the tree: \([0-9]*\).*/\1/p')
      milestones=$(figure 'seconds from the key . to [0-9]* items in the tree' "$first")
      half=$(echo "$milestones" | sed -n 's/^\([-0-9.]*\);.*/\1/p')
      full=$(echo "$milestones" | sed -n 's/.*: \([-0-9.]*\)$/\1/p')
      wait_figure=$(figure 'longest wait for the window to answer after the key' "$first")
      echo "run $n of $runs, $name: ${half:-?} s to 25000 items, ${full:-?} s to 50000, ${settled:-?} s to the tree settled, ${items:-?} items in the tree (window answered within ${wait_figure:-?} s)"
      if [ -n "$then" ]; then
        then_settled=$(figure 'seconds from the key . on .* to the tree settled' "$then")
        then_rows=$(figure 'rows shown of the kind' "$then" | cut -d';' -f1)
        then_wait=$(figure 'longest wait for the window to answer after the key' "$then")
        echo "run $n of $runs, $name, then * on \"Code Not Reachable (400)\": ${then_settled:-?} s to the tree settled, ${then_rows:-?} rows (window answered within ${then_wait:-?} s)"
        keep then "$i" "$then_settled"
        keep then_wait "$i" "$then_wait"
      fi
      eval "name_$i=\$name"
      keep half "$i" "$half"
      keep full "$i" "$full"
      keep settled "$i" "$settled"
      keep wait "$i" "$wait_figure"
      i=$((i + 1))
    done
    n=$((n + 1))
  done
  summary half "* on \"Unused Declaration (100000)\" until 25000 items in the tree"
  summary full "* on \"Unused Declaration (100000)\" until 50000 items in the tree"
  summary settled "* on \"Unused Declaration (100000)\" until the tree settled"
  summary wait "the longest wait for the window to answer during it"
  summary then "then * on \"Code Not Reachable (400)\" until the tree settled (the floor: none)"
  summary then_wait "the longest wait for the window to answer during it"
  exit 0
fi

for program in "$build" "$@"; do
  marlock=$program/windowed/marlock.exe
  echo "== $marlock"
  if [ "${ROWS:-all}" = all ]; then
    one=$(windows_name "$work/findings100-one")
    for files in 100 175 600; do
      run "$marlock" next-search "$(windows_name "$work/findings$files")" "$one" " 0 potential bugs found in search of 1 file"
      eval "search_$files=\$(figure 'seconds from the click on Search to the summary' \"\$out\" | cut -d' ' -f1)"
      eval "search_wait_$files=\$(figure 'longest wait for the window to answer during the search' \"\$out\")"
      eval "next_$files=\$(figure 'seconds from the click on the next Search to its summary' \"\$out\")"
      eval "next_wait_$files=\$(figure 'longest wait for the window to answer during the next search' \"\$out\")"
      timeout 300 wine "$probe" quit >/dev/null 2>&1 || true
      wait $pid || true
    done
    run "$marlock" close-after "$(windows_name "$work/findings175")"
    close=$(figure 'seconds from the close to the program.s end' "$out")
    close_wait=$(figure 'longest wait for the window to answer while it closed' "$out")
    wait $pid || true
    for kind in kind findings600; do
      run "$marlock" expand-all "$(windows_name "$work/$kind")" "Code Not Reachable" 1201
      eval "search_$kind=\$(figure 'seconds from the click on Search to the summary' \"\$out\" | cut -d' ' -f1)"
      eval "search_wait_$kind=\$(figure 'longest wait for the window to answer during the search' \"\$out\")"
      eval "expand_$kind=\$(figure 'seconds from the key . to the 1201 items shown' \"\$out\")"
      eval "expand_wait_$kind=\$(figure 'longest wait for the window to answer during the expansion' \"\$out\")"
      timeout 300 wine "$probe" quit >/dev/null 2>&1 || true
      wait $pid || true
    done
    for files in 100 600; do
      root=$(windows_name "$work/findings$files")
      run "$marlock" expand-timed "$root" "Unused Declaration" "$limit"
      eval "expand_$files=\$(figure 'seconds from the key . to its work.s end' \"\$out\")"
      eval "expand_wait_$files=\$(figure 'longest wait for the window to answer after the key' \"\$out\")"
      eval "expand_items_$files=\$(figure 'items in the tree after the key' \"\$out\" | cut -d' ' -f1)"
      if kill -0 $pid 2>/dev/null; then timeout 300 wine "$probe" quit >/dev/null 2>&1 || true; fi
      wait $pid || true
      for after in 0.5 17; do
        run "$marlock" expand-timed "$root" "Unused Declaration" "$limit" $after
        tag=${files}_$(echo $after | tr -d .)
        eval "close_$tag=\$(figure 'seconds from the close, .* s after the key ., to the program.s end' \"\$out\")"
        eval "close_wait_$tag=\$(figure 'longest wait for the window to answer after the key' \"\$out\")"
        wait $pid || true
      done
    done
  fi
  # The key as a user sees it, until the tree has stopped changing.
  settled() { # TAG ROOT KIND every|rows
    run "$marlock" expand-settled "$2" "$3" "$4" "$limit"
    eval "settled_$1=\$(figure 'seconds from the key . on .* to the tree settled' \"\$out\")"
    eval "settled_kind_$1=\$(printf '%s\n' \"\$out\" | sed -n 's/.*seconds from the key . on \(.*\) to the tree settled.*/\1/p' | head -n 1)"
    eval "settled_wait_$1=\$(figure 'longest wait for the window to answer after the key' \"\$out\")"
    eval "settled_rows_$1=\$(figure 'rows shown of the kind' \"\$out\" | cut -d';' -f1)"
    timeout 300 wine "$probe" close-now >/dev/null 2>&1 || true
    wait $pid || true
  }
  settled kind "$(windows_name "$work/kind")" "Code Not Reachable" every
  settled syntax "$(windows_name "$REAL_SOURCES")" "Syntax Error" every
  settled unused "$(windows_name "$REAL_SOURCES")" "Unused Declaration" every
  settled singles "$(windows_name "$work/singles20000")" "Code Not Reachable" rows
  settled many_singles "$(windows_name "$work/singles100000")" "Code Not Reachable" rows
  settled one "$(windows_name "$work/one30000")" "Unused Declaration" rows
  # The key again on the kind of 100,000 findings, once it is filled and
  # collapsed by its key.
  run "$marlock" expand-again "$(windows_name "$work/findings100")" "Unused Declaration" rows "$limit"
  again=$(printf '%s\n' "$out" | sed -n '/again, after the kind collapsed/,$p')
  settled_again=$(figure 'seconds from the key . on .* to the tree settled' "$again")
  settled_kind_again="\"Unused Declaration (100000)\" filled, collapsed by \"-\" and the key again"
  settled_wait_again=$(figure 'longest wait for the window to answer after the key' "$again")
  settled_rows_again=$(figure 'rows shown of the kind' "$again" | cut -d';' -f1)
  timeout 300 wine "$probe" close-now >/dev/null 2>&1 || true
  wait $pid || true
  echo "== figures of $marlock (load: $(uptime | sed 's/.*load/load/'))"
  if [ "${ROWS:-all}" = all ]; then
    echo "search of 100000 findings: ${search_100:-?} s (window answered within ${search_wait_100:-?} s)"
    echo "next search after it: ${next_100:-?} s (window answered within ${next_wait_100:-?} s)"
    echo "search of 175000 findings: ${search_175:-?} s (window answered within ${search_wait_175:-?} s)"
    echo "next search after it: ${next_175:-?} s (window answered within ${next_wait_175:-?} s)"
    echo "close after 175000 findings: ${close:-?} s to the program's end (window answered within ${close_wait:-?} s)"
    echo "search of 600400 findings: ${search_600:-?} s (window answered within ${search_wait_600:-?} s)"
    echo "next search after it: ${next_600:-?} s (window answered within ${next_wait_600:-?} s)"
    echo "* on a kind of 400 files (1201 items): ${expand_kind:-?} s (window answered within ${expand_wait_kind:-?} s)"
    echo "search of 600400 findings in a fresh start: ${search_findings600:-?} s (window answered within ${search_wait_findings600:-?} s)"
    echo "* on the kind of 400 files with 600000 more findings in the tree: ${expand_findings600:-?} s (window answered within ${expand_wait_findings600:-?} s)"
    echo "* on the kind of 100000 findings: ${expand_100:-?} s to the end of its work, ${expand_items_100:-?} items in the tree (window answered within ${expand_wait_100:-?} s)"
    echo "close 0.5 s after it: ${close_100_05:-?} s to the program's end (window answered within ${close_wait_100_05:-?} s)"
    echo "close 17 s after it: ${close_100_17:-?} s to the program's end (window answered within ${close_wait_100_17:-?} s)"
    echo "* on the kind of 600000 findings: ${expand_600:-?} s to the end of its work, ${expand_items_600:-?} items in the tree (window answered within ${expand_wait_600:-?} s)"
    echo "close 0.5 s after it: ${close_600_05:-?} s to the program's end (window answered within ${close_wait_600_05:-?} s)"
    echo "close 17 s after it: ${close_600_17:-?} s to the program's end (window answered within ${close_wait_600_17:-?} s)"
  fi
  for tag in kind syntax unused singles many_singles one again; do
    eval "echo \"* until the tree settled, on \${settled_kind_$tag:-?}: \${settled_$tag:-?} s, \${settled_rows_$tag:-?} rows (window answered within \${settled_wait_$tag:-?} s)\""
  done
  if [ "${ROWS:-all}" = all ]; then
    awk -v a="${search_100:-0}" -v b="${search_175:-0}" 'BEGIN {
      if (a + 0 > 0 && b + 0 > 0) printf "ratio of the search of 175000 findings to that of 100000: %.2f\n", b / a
      else print "ratio of the search of 175000 findings to that of 100000: unknown" }'
  fi
done
