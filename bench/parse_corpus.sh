#!/bin/sh
# parse_corpus.sh FOLDER [RUNS]
#
# Runs parse_bench over every Ada source file below FOLDER (.ads, .adb, .ada,
# .adq) and reports:
#   - every file whose parse ended at a syntax error or an exception, with
#     the offending source line;
#   - the number of files that parsed, ended at a syntax error, or ended at
#     an exception;
#   - the throughput, as the median of RUNS runs (default 5): over all the
#     files, and over the files that parsed to their end (a parse that ends
#     at a syntax error reads only part of its file).
#
# PARSE_BENCH names the program (default: build/bench/parse_bench of the
# source tree). Build it in Release mode before measuring. A FOLDER that is
# no folder, a RUNS that is no whole number above 0 or a PARSE_BENCH that is
# no program ends it with status 2 before anything is parsed.
set -e
usage() {
  echo "usage: parse_corpus.sh FOLDER [RUNS]" >&2
  exit 2
}
refuse() { # $1 = what is wrong
  echo "parse_corpus.sh: $1" >&2
  usage
}
[ $# -ge 1 ] && [ $# -le 2 ] || usage
[ -e "$1" ] || refuse "$1 does not exist"
[ -d "$1" ] || refuse "$1 is no folder"
folder=$1
runs=${2:-5}
# The shell counts the runs: a count it cannot compare is refused too.
case $runs in
  '' | *[!0-9]*) refuse "RUNS must be a whole number above 0, not \"$runs\"" ;;
esac
[ "$runs" -gt 0 ] 2>/dev/null || refuse "RUNS must be a whole number above 0, not \"$runs\""
here=$(cd "$(dirname "$0")/.." && pwd)
bench=${PARSE_BENCH:-$here/build/bench/parse_bench}
if [ ! -f "$bench" ] || [ ! -x "$bench" ]; then
  echo "parse_corpus.sh: $bench not found; build the tree first" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

find "$folder" -type f \( -name '*.ads' -o -name '*.adb' -o -name '*.ada' -o -name '*.adq' \) \
  | LC_ALL=C sort > "$work/files"
if [ ! -s "$work/files" ]; then
  echo "parse_corpus.sh: no Ada source files below $folder" >&2
  exit 1
fi

# One run: the per-file results and the totals line. A file that cannot be
# read ends parse_bench with status 1 (xargs: 123); its line lists it below.
run() { # $1 = file list, $2 = output
  tr '\n' '\0' < "$1" | xargs -0 "$bench" > "$2" || [ $? -eq 123 ]
}

# The median of the lines-per-second figures of $runs runs over a file list;
# a list read in less than a millisecond at that rate is too small to give
# one.
median_throughput() { # $1 = file list
  i=0
  : > "$work/rates"
  while [ $i -lt "$runs" ]; do
    run "$1" "$work/run"
    # xargs may have run the program more than once: add their totals up.
    awk '/^files / { l += $4; s += $8 } END { printf "%.0f %d\n", (s > 0 ? l / s : 0), l }' \
      "$work/run" >> "$work/rates"
    i=$((i + 1))
  done
  sort -n "$work/rates" | awk '{ r[NR] = $1; l = $2 }
    END { m = (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2;
          if (m == 0 || l / m < 0.001)
            printf "%d lines, read in under 1 ms: too few to measure a rate (%d runs)\n", l, NR
          else
            printf "%d lines, median %.0f lines/s (%d runs)\n", l, m, NR }'
}

run "$work/files" "$work/first"
# A file list may hold names with blanks, so the results are split at tabs.
awk -F '\t' 'NF >= 2 && $2 != "OK" { print }' "$work/first" > "$work/bad"
awk -F '\t' '$2 == "OK" { print $1 }' "$work/first" > "$work/ok"

awk -F '\t' '{
    if ($2 == "SYNTAX_ERROR") {
      text = ""
      for (n = 0; n < $3 && (getline line < $1) > 0; n++) text = line
      close($1)
      sub(/^[ \t]+/, "", text)
      printf "SYNTAX_ERROR %s:%s:%s: %s\n", $1, $3, $4, text
    } else {
      printf "%s %s: %s\n", $2, $1, $3
    }
  }' "$work/bad"

total=$(wc -l < "$work/files")
ok=$(wc -l < "$work/ok")
syntax=$(grep -c "$(printf '\t')SYNTAX_ERROR" "$work/first" || true)
errors=$(grep -c "$(printf '\t')ERROR" "$work/first" || true)
echo "files $total: parsed $ok, syntax errors $syntax, errors $errors"
printf 'all files:    '
median_throughput "$work/files"
if [ "$ok" -gt 0 ]; then
  printf 'parsed files: '
  median_throughput "$work/ok"
fi
