#!/bin/sh
# Writes FILES bodies of OBJECTS unused objects each (1,000 by default: one
# finding each, OBJECTS a file) and SINGLES bodies of one unreachable
# statement each (a finding of one kind, one a file) into DIR, made afresh
# unless it holds them already, and a folder DIR-one with one clean body:
# the fixtures of the searches with very many findings and of the expansion
# of a big kind. More than 1,000 singles go into subfolders of 1,000 each:
# a search looks each name up in its folder, and under Wine that takes the
# longer the more the folder holds.
#   make_findings_tree.sh DIR FILES [SINGLES [OBJECTS]]
# Each count is a whole number (0 or more), and DIR and DIR-one are folders
# or missing; else it writes nothing and ends with the usage and status 2.
set -eu
usage() {
  echo "usage: make_findings_tree.sh DIR FILES [SINGLES [OBJECTS]]" >&2
  exit 2
}
refuse() { # $1 = what is wrong
  echo "make_findings_tree.sh: $1" >&2
  usage
}
# awk would compare a count that is no number as text, and write without
# end; one too big for the shell to compare is refused too.
count() { # $1 = the count's name, $2 = its value
  case $2 in
    '' | *[!0-9]*) refuse "the count $1 must be a whole number (0 or more), not \"$2\"" ;;
  esac
  [ "$2" -ge 0 ] 2>/dev/null || refuse "the count $1 must be a whole number (0 or more), not \"$2\""
}
[ $# -ge 2 ] && [ $# -le 4 ] && [ -n "$1" ] || usage
dir=$1
files=$2
singles=${3:-0}
objects=${4:-1000}
count FILES "$files"
count SINGLES "$singles"
count OBJECTS "$objects"
for folder in "$dir" "$dir-one"; do
  if [ -e "$folder" ] || [ -L "$folder" ]; then
    [ -d "$folder" ] || refuse "$folder exists and is no folder"
  fi
done
done_mark=done-$files
[ "$singles" -eq 0 ] || done_mark=$done_mark-$singles
[ "$objects" -eq 1000 ] || done_mark=$done_mark-of-$objects
if [ ! -f "$dir/$done_mark" ]; then
  rm -rf "$dir"
  mkdir -p "$dir"
  awk -v dir="$dir" -v files="$files" -v singles="$singles" -v objects="$objects" 'BEGIN {
    for (f = 1; f <= files; f++) {
      name = dir "/many_" f ".adb"
      printf "procedure Many_%d is\r\n", f > name
      for (v = 1; v <= objects; v++) printf "   V%d : Integer;\r\n", v > name
      printf "begin\r\n   null;\r\nend Many_%d;\r\n", f > name
      close(name)
    }
    for (f = 1; f <= singles; f++) {
      folder = dir
      if (singles > 1000) {
        folder = dir "/s" int((f - 1) / 1000)
        if ((f - 1) % 1000 == 0) system("mkdir -p \"" folder "\"")
      }
      name = folder "/reach_" f ".adb"
      printf "procedure Reach_%d is\r\n   Count : Integer := 0;\r\nbegin\r\n", f > name
      printf "   Count := Count + 1;\r\n   return;\r\n   Count := 2;\r\nend Reach_%d;\r\n", f > name
      close(name)
    }
  }'
  touch "$dir/$done_mark"
fi
if [ ! -f "$dir-one/once.adb" ]; then
  mkdir -p "$dir-one"
  printf 'procedure Once is\r\n   Count : Integer := 0;\r\nbegin\r\n   Count := Count + 1;\r\nend Once;\r\n' > "$dir-one/once.adb"
fi
