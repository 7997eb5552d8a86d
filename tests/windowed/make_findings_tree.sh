#!/bin/sh
# Writes FILES bodies of 1,000 unused objects each (one finding each, 1,000
# a file) into DIR, made afresh unless it holds them already, and a folder
# DIR-one with one clean body: the fixtures of the searches with very many
# findings.
#   make_findings_tree.sh DIR FILES
set -eu
dir=$1
files=$2
if [ ! -f "$dir/done-$files" ]; then
  rm -rf "$dir"
  mkdir -p "$dir"
  awk -v dir="$dir" -v files="$files" 'BEGIN {
    for (f = 1; f <= files; f++) {
      name = dir "/many_" f ".adb"
      printf "procedure Many_%d is\r\n", f > name
      for (v = 1; v <= 1000; v++) printf "   V%d : Integer;\r\n", v > name
      printf "begin\r\n   null;\r\nend Many_%d;\r\n", f > name
      close(name)
    }
  }'
  touch "$dir/done-$files"
fi
if [ ! -f "$dir-one/once.adb" ]; then
  mkdir -p "$dir-one"
  printf 'procedure Once is\r\n   Count : Integer := 0;\r\nbegin\r\n   Count := Count + 1;\r\nend Once;\r\n' > "$dir-one/once.adb"
fi
