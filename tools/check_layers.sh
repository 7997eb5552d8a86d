#!/bin/sh
# Checks every source's includes against the layer map of README.md (the
# table under "## Layout"): a file of a folder may include its own folder's
# headers and those of the folders (or single headers) in the map's last
# column. The test scaffolding (a folder's testing/ and the folder tests/)
# may be included only by tests: *_test.cpp files, testing/ folders and
# tests/. A folder with sources that the map does not name is an error too.
# Prints each include that breaks the map; exit status 1 when there is one.
#   check_layers.sh [ROOT]   (the top of the source tree; default: this tree)
cd "${1:-$(dirname "$0")/..}" || exit 1
[ -f README.md ] || { echo "check_layers: no README.md in $(pwd)"; exit 1; }

find . \( -path './build*' -o -path './.git' \) -prune -o \
     \( -name '*.cpp' -o -name '*.hpp' -o -name '*.ipp' \) -print |
  sed 's|^\./||' | sort |
  while read -r file; do
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" /dev/null
  done |
  awk -v map=README.md '
    BEGIN {
      # The rows of the layout table: | `folder/` | holds | namespaces | may include |
      rows = 0
      while ((getline line < map) > 0) {
        if (line ~ /^## /) { in_layout = (line ~ /^## Layout/); continue }
        if (!in_layout || line !~ /^\| *`[a-z_]+\/`/) continue
        n = split(line, cell, "|")
        folder = cell[2]; gsub(/[ `\/]/, "", folder)
        known[folder] = 1; rows++
        allowed = cell[n - 1]
        if (allowed ~ /any folder/) anything[folder] = 1
        while (match(allowed, /`[a-z_]+\/[a-z_.\/]*`/)) {
          item = substr(allowed, RSTART + 1, RLENGTH - 2)
          allowed = substr(allowed, RSTART + RLENGTH)
          may[folder, item] = 1
        }
      }
      if (rows == 0) { print "check_layers: no layout table in " map; bad = 1; exit }
    }
    {
      # file:line:#include "x/y.hpp"
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line_no = rest; sub(/:.*/, "", line_no)
      target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
      from = file; sub(/\/.*/, "", from)
      if (!(from in known)) {
        if (!(from in reported)) { print file ": folder " from "/ is not in the layout map of README.md"; reported[from] = 1 }
        bad = 1; next
      }
      if (target !~ /\//) next                      # a header beside the file (bench)
      to = target; sub(/\/.*/, "", to)
      is_test = (file ~ /_test\.cpp$/ || file ~ /(^|\/)testing\// || from == "tests")
      if (target ~ /(^|\/)testing\// || to == "tests") {
        if (!is_test) { print file ":" line_no ": includes test scaffolding " target; bad = 1; next }
      }
      if (to == from || (from in anything)) next
      if ((from, to "/") in may || (from, target) in may) next
      print file ":" line_no ": " from "/ may not include " target
      bad = 1
    }
    END { exit bad }
  '
status=$?
[ $status -eq 0 ] && echo "== layers: every include follows the map"
exit $status
