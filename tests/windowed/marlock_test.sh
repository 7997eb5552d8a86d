#!/bin/sh
# The windowed program under Wine: starts marlock.exe on the generated
# fixture folder and works it from a second process with the probe: a first
# run, a search with its summary, the result tree, both reports through
# File > Save As... compared with the expected files, a finding opened in a
# stand-in editor registered for the extension, a stopped search, a search
# with a finding in every file stopped once the tree shows many, the window
# closed during a search, the settings the program stored, read back from
# the registry and by a second run, and a third run closed during a search
# with many findings. Also: names of 259 and 260 characters typed into the
# save dialog, a finding 45 folders deep opened, a tree of folders linked
# to themselves, a Stop at once after Search, the tree of a whole search
# against its report, a kind of 400 files expanded by the expand-all key,
# and a fourth run: a search of 100,000 findings, the
# next search, and the close after one; the expand-all key on kinds of
# 100,000 and 600,000 findings, too big to show whole, then on a kind that
# fits, and Search, Stop, the key again and Close given during its work, the
# search's outcome kept on the status line after the key's work, also of a
# search that ends by itself while the key works, the key's first slice
# on a file of 30,000 findings never expanded, and random actions on the
# tree under fixed seeds, each checked against the search's report. A
# screenshot of each step is kept in WORK_DIR. With SCENARIOS expand-all
# (the default is all) only the expand-all key's: from the kind of 400
# files to the random actions, each run of the program started for it
# (for marlock_checked, whose tree model checks its rules after every
# slice of the key's work).
#   marlock_test.sh MARLOCK PROBE EDITOR SOURCE_DIR WORK_DIR [SCENARIOS]   (with DISPLAY set, see tools/with-xvfb)
set -u
scenarios=${6:-all}
case $scenarios in
  all | expand-all) ;;
  *) echo "marlock_test.sh: no scenarios \"$scenarios\" (all or expand-all)"; exit 2 ;;
esac
# Whether the scenarios of the whole run are played, not the key's alone.
whole() { [ "$scenarios" = all ]; }
absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
mkdir -p "$5" || exit 1
marlock=$(absolute "$1")
probe=$(absolute "$2")
editor=$(absolute "$3")
source=$(cd "$4" && pwd)
work=$(cd "$5" && pwd)
cd "$work" || exit 1
rm -f ./*.png tree.txt report.txt report.csv stopped.csv editor-trace.txt

# A private Wine prefix: this test's wineserver and desktop are its own.
. "$source/../../tools/wine_prefix.sh"
private_wine_prefix "$work/wineprefix"
reg() { timeout 60 wine reg "$@" 2>/dev/null | tr -d '\r'; }
windows_name() { timeout 60 winepath -w "$1" 2>/dev/null | tr -d '\r'; }

failed=0
fail() { printf 'FAILED: %s\n' "$1"; failed=1; }
# How a command run with a time limit failed: STATUS LIMIT.
ended() {
  if [ "$1" -eq 124 ]; then echo "ran into its $2 s limit (status 124)"; else echo "ended with status $1"; fi
}
step=0
screenshot() {
  step=$((step + 1))
  sleep 1 # lets the windows finish painting
  name=$(printf '%02d-%s.png' "$step" "$1")
  import -window root "$name" 2>/dev/null || echo "no screenshot $name"
  echo "== screenshot $work/$name"
}
# A probe's step: its limit of 300 s keeps a broken run from hanging; what
# the program must do in time each probe checks itself. The program's
# process, for what a probe that ends without saying why leaves to say.
marlock_pid=
probe() {
  echo "== probe $1"
  run_probe 300 "Marlock 1.0.0" "$marlock_pid" "$probe" "$@"
  [ $probe_status -eq 0 ] || fail "the probe $* $(ended $probe_status 300)"
}

echo "== the fixture folders"
if whole; then
  sh "$source/make_fixture.sh" "$work/fixture" || { fail "the fixture folder $work/fixture could not be made"; exit 1; }
fi
# A tree of 60 folders of 100 small procedures each, made once: DIR, the
# letter that starts the procedures' names, the one that starts their
# files' names, and the lines of a procedure's declarative part and
# statements.
small_tree() {
  if [ ! -f "$1/done" ]; then
    rm -rf "$1"
    for d in $(seq 1 60); do
      mkdir -p "$1/f$d"
      for i in $(seq 1 100); do
        printf "procedure $2%s_%s is\r\n$4\r\nbegin\r\n$5\r\nend $2%s_%s;\r\n" \
          "$d" "$i" "$d" "$i" > "$1/f$d/$3$i.adb"
      done
    done
    touch "$1/done"
  fi
}
# A long search: many folders of small sources.
big=$work/big
whole && small_tree "$big" P p '   X : Integer := 0;' '   X := X + 1;'
# As long, with a finding in every file.
many=$work/many
small_tree "$many" M m '   Spare : Integer;' '   null;'
# Texts with backslashes go through printf '%s', never through echo, and
# into sed's replacements escaped.
say() { printf '%s\n' "$*"; }
for_sed() { printf '%s' "$1" | sed 's/[\\&|]/\\&/g'; }
root=$(windows_name "$work/fixture")
big_root=$(windows_name "$big")
many_root=$(windows_name "$many")
whole && say "fixture $root, long search $big_root, many findings $many_root"

echo "== a fresh registry, and the stand-in editor for .adb files"
reg delete 'HKCU\Software\Ossory\Marlock' /f >/dev/null
reg add 'HKCR\.adb' /ve /d MarlockTest.AdaBody /f >/dev/null
reg add 'HKCR\MarlockTest.AdaBody\shell\open\command' /ve /d "\"$(windows_name "$editor")\" \"%1\" %*" /f >/dev/null
# The whole run's first search meets a style command, and from then on the
# program lists the files without one (List Unchecked Style); the key's
# scenarios alone start with that setting stored, on the same trees.
whole || reg add 'HKCU\Software\Ossory\Marlock\Options' /v 'List Unchecked Style' /t REG_DWORD /d 1 /f >/dev/null
MARLOCK_TEST_EDITOR_TRACE=$(windows_name "$work")'\editor-trace.txt'
export MARLOCK_TEST_EDITOR_TRACE

start_marlock() {
  timeout 600 wine "$marlock" &
  marlock_pid=$!
}
end_marlock() {
  wait $marlock_pid
  marlock_status=$?
  [ $marlock_status -eq 0 ] || fail "marlock $(ended $marlock_status 600)"
}

# A kind of 400 files of one finding each, expanded whole by the tree's
# expand-all key: its 1,201 rows shown at once (the time taken until the
# tree has stopped changing), the tree then agreeing with the report.
expand_kind_of_400() {
  sh "$source/make_findings_tree.sh" "$work/kind" 0 400 || { fail "the fixture folder $work/kind could not be made"; exit 1; }
  probe expand-all "$(windows_name "$work/kind")" "Code Not Reachable" 1201 "$(windows_name "$work")\\kind.csv"
  screenshot expand-all
}

sh "$source/make_findings_tree.sh" "$work/findings" 100 || { fail "the fixture folder $work/findings could not be made"; exit 1; }

# The whole run's first four runs of the program; for the key's scenarios
# alone, the kind of 400 files.
if whole; then
echo "== first run"
start_marlock
probe first-run "$(windows_name "$work")"
screenshot first-run

probe search "$root" " 11 potential bugs found in search of 13 files ( 1 Read-Only file skipped )"
screenshot search

probe tree tree.txt
sed "s|@ROOT@|$(for_sed "$root")|g" "$source/expected_tree.txt" > expected_tree.txt
diff -u expected_tree.txt tree.txt || fail "the result tree"
screenshot tree

probe save "$(windows_name "$work")\\report.txt"
probe save "$(windows_name "$work")\\report.csv"
sed "s|@ROOT@|$(for_sed "$root")|g" "$source/expected_report.csv" > expected_report.csv
diff -u expected_report.csv report.csv || fail "the comma-separated report"
sed "s|@ROOT@|$(for_sed "$root")|g" "$source/expected_report.txt" > expected_report.txt
head -n 1 report.txt | tr -d '\r' | grep -q '^Report created on .* by Marlock version 1\.0\.0$' ||
  fail "the plain-text report's first line"
[ "$(sed -n 2p report.txt | tr -d '\r')" = "Copyright Ossory. All rights reserved." ] || fail "the plain-text report's copyright"
tail -n +3 report.txt | diff -u expected_report.txt - || fail "the plain-text report"
screenshot reports

# The save dialog as a user sees it: its file types, and a name of 300
# letters, which the program refuses with a message and survives; a report
# saved after it is whole.
probe save-types "Comma Delimited" "Plain text"
# Full paths of 259 characters the dialog returns, and the report is saved
# there whole; 260 it cannot, and the program says so and goes on.
names=$work/names
rm -rf "$names"
mkdir -p "$names"
names_root=$(windows_name "$names")
letters() { printf "$1%.0s" $(seq 1 "$2"); }
name259=$(letters n $((259 - ${#names_root} - 5))).csv
probe save-typed "$names_root\\$name259"
diff -u expected_report.csv "$names/$name259" || fail "the report saved under a full path of 259 characters"
name260=$(letters n $((260 - ${#names_root} - 5))).csv
probe save-long "$names_root\\$name260" "The name could not be used for the report" "$(windows_name "$work")\\after-260.csv"
[ ! -e "$names/$name260" ] || fail "nothing is written under a full path of 260 characters"
diff -u expected_report.csv after-260.csv || fail "the report saved after the name of 260 characters"
probe save-long "$(printf 'a%.0s' $(seq 1 300)).csv" "The name could not be used for the report" \
  "$(windows_name "$work")\\after-long-name.csv"
diff -u expected_report.csv after-long-name.csv || fail "the report saved after the long name"
screenshot long-name

probe open "Line 8 at position 12" "$work/editor-trace.txt" "$root\\pair.adb" "/8/12"
screenshot editor

# A source 45 folders deep, whose path is far longer than 260 characters:
# it is counted and its finding shown.
long=$work/long
deep=$long$(printf '/level%s' $(seq 1 45))
if [ ! -f "$deep/deep.adb" ]; then
  rm -rf "$long"
  mkdir -p "$deep"
  printf 'procedure Deep is\r\n   Left_Over : Boolean;\r\nbegin\r\n   null;\r\nend Deep;\r\n' > "$deep/deep.adb"
fi
long_root=$(windows_name "$long")
deep_file=$long_root$(printf '\\level%s' $(seq 1 45))'\deep.adb'
probe search-again "$long_root" " 2 potential bugs found in search of 1 file"
probe tree long-tree.txt
grep -qxF "  $deep_file" long-tree.txt || fail "the finding of the file of ${#deep_file} characters in the tree"
screenshot long-path
probe open "Line 2 at position 4" "$work/editor-trace.txt" "$deep_file" "/2/4"

# Links back into the tree, to itself and to a parent, are passed over; a
# link out of it is followed, once however many lead there.
loop=$work/loop
rm -rf "$loop" "$work/outside"
mkdir -p "$loop/sub" "$work/outside"
for unit in loop/twice loop/sub/inner outside/extra; do
  name=$(basename "$unit")
  printf 'procedure %s is\r\n   Spare : Integer;\r\nbegin\r\n   null;\r\nend %s;\r\n' "$name" "$name" > "$work/$unit.adb"
done
ln -s . "$loop/a"
ln -s . "$loop/b"
ln -s .. "$loop/sub/up"
ln -s ../outside "$loop/out"
ln -s ../../outside "$loop/sub/out"
loop_root=$(windows_name "$loop")
probe search-again "$loop_root" " 6 potential bugs found in search of 3 files"
probe tree loop-tree.txt
# Each file twice: its finding, and the note of a file without a style command.
for file in twice.adb inner.adb extra.adb; do
  [ "$(grep -c "[\\]$file\$" loop-tree.txt)" = 2 ] || fail "$file listed once under each kind in the tree of the linked folders"
done
screenshot links

probe stop "$big_root"
screenshot stop

probe stop-findings "$many_root" "$(windows_name "$work")\\stopped.csv"
screenshot stop-findings

probe stop-at-once "$big_root"
screenshot stop-at-once

# Not all of it: the probe reads the tree item by item, each a message
# between two processes.
probe report-tree "$many_root\\f1" "$(windows_name "$work")\\whole.csv"
screenshot whole-search

expand_kind_of_400

probe close "$big_root"
end_marlock
screenshot closed

echo "== the settings stored"
settings=$(reg query 'HKCU\Software\Ossory\Marlock' /s)
say "$settings"
expect_value() { # SECTION NAME TYPE DATA
  key='HKEY_CURRENT_USER\Software\Ossory\Marlock'
  [ -n "$1" ] && key="$key\\$1"
  # awk takes the texts from its environment, where backslashes stay as they are.
  say "$settings" | KEY=$key LINE="    $2    $3    $4" awk '
    $0 == ENVIRON["KEY"] { inside = 1; next }
    /^HKEY_/ { inside = 0 }
    inside && ($0 == ENVIRON["LINE"] || $0 == ENVIRON["LINE"] "    ") { found = 1 }
    END { exit found ? 0 : 1 }' || fail "the registry value $1 $2 = $4"
}
expect_value "" "Search Root" REG_SZ "$big_root"
expect_value "" "Reference Path" REG_SZ ""
expect_value Options "Gnat Extensions" REG_DWORD 0x0
expect_value Options "Preparation Phase" REG_DWORD 0x0
expect_value Options "Skip Read Only Files" REG_DWORD 0x1
expect_value Options "Search Subfolders" REG_DWORD 0x1
expect_value Options "List Unchecked Style" REG_DWORD 0x1
expect_value Options "Relaxed Styles" REG_DWORD 0x0
expect_value Options "Default Rule Book" REG_DWORD 0x1
expect_value Style "Character Not Portable" REG_DWORD 0x0
expect_value Style "Wrong Mode" REG_DWORD 0x0
expect_value Metrics "Width" REG_DWORD 0x1f4
expect_value Metrics "Height" REG_DWORD 0x12c

echo "== a second run with the stored settings"
start_marlock
probe restart "$big_root"
end_marlock
screenshot restarted

echo "== a third run, closed during a search with many findings"
start_marlock
probe close "$many_root"
end_marlock
screenshot closed-with-findings

echo "== a fourth run: 100,000 findings, the next search, the close"
start_marlock
# The stored settings list files without a style command.
probe next-search "$(windows_name "$work/findings")" "$(windows_name "$work/findings-one")" \
  " 1 potential bug found in search of 1 file"
screenshot next-search
probe close-after "$(windows_name "$work/findings")"
end_marlock
else
  echo "== the expand-all key on a kind of 400 files"
  start_marlock
  expand_kind_of_400
  probe close-now
  end_marlock
fi

echo "== the expand-all key on a kind of 100,000 findings, too many to show whole"
# Up to the key's limit of items: 24 of its 100 files expanded whole, the
# 25th with the findings that fit expanded, 75 collapsed; what the tree
# shows agrees with the report; the close after it.
start_marlock
probe expand-big "$(windows_name "$work/findings")" "Unused Declaration" 75 "$(windows_name "$work")\\findings.csv"
screenshot expand-big
probe close-now
end_marlock

echo "== the expand-all key on 600,000 findings, and what a user does during its work"
sh "$source/make_findings_tree.sh" "$work/findings600" 600 400 || { fail "the fixture folder $work/findings600 could not be made"; exit 1; }
start_marlock
probe expand-big "$(windows_name "$work/findings600")" "Unused Declaration" 575
# Then the kind of 400 files, which fits: shown whole, the items of the big
# kind giving way, and the status line back to the summary.
probe expand-kind "Code Not Reachable" 1201
screenshot expand-after-big
probe close-now
end_marlock
start_marlock
probe expand-interrupted "$(windows_name "$work/findings600")" "Unused Declaration"
end_marlock

echo "== the expand-all key during a search of 100,000 findings that ends during the key's work"
# Pressed once the kind counts 70,000 of its 100,000 findings: too many to
# show whole, and so many that the key's work outlasts what is left of the
# search. The search ends while the key works, and its summary stays on the
# status line after that work.
start_marlock
probe expand-in-search "$(windows_name "$work/findings")" "Unused Declaration" 70000
screenshot expand-in-search
probe close-now
end_marlock

echo "== the expand-all key's first slice on a file of 30,000 findings never expanded"
# On the file, which expanding its kind has put into the tree: the first
# slice puts in a slice's items, not all of the file's findings at once, and
# the window answers throughout.
sh "$source/make_findings_tree.sh" "$work/one30000" 1 0 30000 ||
  { fail "the fixture folder $work/one30000 could not be made"; exit 1; }
start_marlock
probe expand-first "$(windows_name "$work/one30000")" "Unused Declaration"
probe close-now
end_marlock

echo "== random actions on the result tree, under fixed seeds"
# Kinds of a few hundred items to tens of thousands: "Unused Declaration"
# of 57 files, 26 of 1,000 findings, 30 of 12 and one of 3,000, too big for
# the expand-all key to show whole; "Code Not Reachable" of 300 files of one
# finding; and each file without a style command. On it the keys "*", "-"
# and "+", clicks on expand buttons, the key again during its work, Search
# during it, and a search of the folders of many small files with the key
# during it and Stop, each on an item shown, chosen by a generator of the
# seed: after each, what the tree shows agrees with the last report and the
# status line with what the key left collapsed. The two seeds are ones whose
# runs together take every kind of action; a run that fails prints its seed
# and its actions, from which the probe plays it again.
random_tree=$work/random
{ sh "$source/make_findings_tree.sh" "$random_tree/big" 26 &&
  sh "$source/make_findings_tree.sh" "$random_tree/mixed" 30 300 12 &&
  sh "$source/make_findings_tree.sh" "$random_tree/one" 1 0 3000; } ||
  { fail "the fixture folder $random_tree could not be made"; exit 1; }
rm -f random-*.txt
start_marlock
for seed in 1 8; do
  probe random-keys $seed 8 "$(windows_name "$random_tree")" "$many_root" "$(windows_name "$work")"
done
screenshot random-keys
probe close-now
end_marlock

if ! whole; then
  [ $failed -eq 0 ] && echo "== the windowed program passed the expand-all key's checks under Wine"
  exit $failed
fi

echo "== a fifth run: findings in files whose names the shell would misread"
# Below folders named %PATH%: a body for the registered editor, and an .ada
# file, for which no command is registered. Far below folders with blanks
# (too long for the shell, also by its short name): a body opened through a
# command that does not quote its %1.
odd=$work/odd
percent=$odd/%PATH%/%PATH%
blanks=$odd$(printf '/level %s' $(seq 1 45))
rm -rf "$odd"
mkdir -p "$percent" "$blanks"
printf 'procedure Percent is\r\n   Spare : Integer;\r\nbegin\r\n   null;\r\nend Percent;\r\n' > "$percent/percent.adb"
printf 'procedure Other is\r\n\r\n   Spare : Integer;\r\nbegin\r\n   null;\r\nend Other;\r\n' > "$percent/other.ada"
printf 'procedure Far is\r\n      Spare : Integer;\r\nbegin\r\n   null;\r\nend Far;\r\n' > "$blanks/far away.adb"
odd_root=$(windows_name "$odd")
percent_file=$odd_root'\%PATH%\%PATH%\percent.adb'
blanks_file=$odd_root$(printf '\\level %s' $(seq 1 45))'\far away.adb'
odd_log=$(windows_name "$work")'\odd.log'
rm -f "$work/odd.log"
reg add 'HKCU\Software\Ossory\Marlock' /v Log /d "$odd_log" /f >/dev/null
# A long PATH, as many machines have: expanded in place of the folders'
# names, it would make a name far too long for the shell.
WINEPATH=$(printf 'C:\\Tools\\Folder%s;' $(seq 1 60))
export WINEPATH
start_marlock
unset WINEPATH
probe search-again "$odd_root" " 6 potential bugs found in search of 3 files"
probe open "Line 2 at position 4" "$work/editor-trace.txt" "$percent_file" "/2/4"
probe open-then-search "Line 3 at position 4" "$odd_root" " 6 potential bugs found in search of 3 files"
screenshot odd-name-refused
reg add 'HKCR\MarlockTest.AdaBody\shell\open\command' /ve /d "\"$(windows_name "$editor")\" %1 %*" /f >/dev/null
probe open "Line 2 at position 7" "$work/editor-trace.txt" "$blanks_file" "/2/7"
reg add 'HKCR\MarlockTest.AdaBody\shell\open\command' /ve /d "\"$(windows_name "$editor")\" \"%1\" %*" /f >/dev/null
probe quit
end_marlock
reg delete 'HKCU\Software\Ossory\Marlock' /v Log /f >/dev/null
# The log is written out as the program ends.
grep -qF "Error.Open_In_Editor: $odd_root\\%PATH%\\%PATH%\\other.ada not opened: " odd.log ||
  fail "the log says why the file below the folders named %PATH% was not opened"
grep -F "other.ada not opened: " odd.log | tr -d '\r'

[ $failed -eq 0 ] && echo "== the windowed program passed its checks under Wine"
exit $failed
