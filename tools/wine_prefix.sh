# Sourced by the window tests that run under Wine (POSIX sh):
#   . tools/wine_prefix.sh; private_wine_prefix DIR
# Makes DIR the Wine prefix of this shell and of the programs it starts, so
# that the test's wineserver and desktop belong to the test and its X server
# alone; the wineserver is stopped when the shell exits. A new prefix is
# booted once and told that no window manager runs.
private_wine_prefix() {
  WINEPREFIX=$1
  WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
  trap 'wineserver -k 2>/dev/null' EXIT
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== creating the Wine prefix $WINEPREFIX"
    timeout 300 wineboot -i >/dev/null 2>&1
    # No window manager runs: Wine draws the window frames itself.
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  fi
}

# Runs a probe of a window test with a time limit:
#   run_probe LIMIT TITLE PID PROBE [ARGUMENT...]
# TITLE is the title of the program's main window and PID the process of
# the program started under Wine (empty when none is). Prints the probe's
# output as it comes and leaves its exit status in probe_status. A probe
# ends its output with a closing line once its checks are done (see
# tests/probe/window_probe_win32.hpp) and writes its checks also to the
# file named by PROBE_LOG; Wine's error and exception channels of its
# process are kept aside. A probe that ends without its closing line, or
# with a status but 0 and no FAILED line of its own, has not said what
# went wrong: a FAILED line here says what is known, its status as Wine
# gave it, whether the program's window and process were there, and below
# it the checks the probe wrote to its file and what Wine printed for it.
run_probe() {
  probe_limit=$1 probe_title=$2 probe_program_pid=$3 probe_exe=$4
  shift 4
  probe_output=$(mktemp) probe_channels=$(mktemp) probe_status_file=$(mktemp)
  # In the current folder, where the probe, started there, finds it.
  probe_checks=probe-checks.txt
  rm -f "$probe_checks"
  { PROBE_LOG=$probe_checks WINEDEBUG=-all,err+all,+seh timeout "$probe_limit" wine "$probe_exe" "$@" 2>"$probe_channels"
    echo $? >"$probe_status_file"; } | tee "$probe_output"
  probe_status=$(cat "$probe_status_file")
  probe_closed=0
  grep -q "^the probe's checks ended: " "$probe_output" && probe_closed=1
  if [ $probe_closed -eq 0 ] || { [ "$probe_status" -ne 0 ] && ! grep -q '^FAILED' "$probe_output"; }; then
    if [ "$probe_status" -eq 124 ]; then
      probe_how="ran into its $probe_limit s limit (status 124)"
    elif [ "$probe_status" -eq 126 ] || [ "$probe_status" -eq 127 ]; then
      probe_how="could not be started (status $probe_status)"
    elif [ "$probe_status" -gt 128 ]; then
      probe_how="was killed by signal $(kill -l $((probe_status - 128)) 2>/dev/null) (status $probe_status)"
    else
      probe_how="ended with status $probe_status"
    fi
    if [ $probe_closed -eq 0 ]; then
      probe_said="before its closing line"
    else
      probe_said="having printed no FAILED line"
    fi
    if xdotool search --name "^$probe_title\$" >/dev/null 2>&1; then probe_window="is there"; else probe_window="is not there"; fi
    if [ -z "$probe_program_pid" ]; then
      probe_process=
    elif kill -0 "$probe_program_pid" 2>/dev/null; then
      probe_process=", its process runs"
    else
      probe_process=", its process has ended"
    fi
    probe_written=0
    [ -f "$probe_checks" ] && probe_written=$(grep -c . "$probe_checks")
    probe_lines=$(grep -c . "$probe_channels")
    printf 'FAILED: the probe %s %s %s: the window "%s" %s%s; the probe wrote %s checks to %s, and Wine'"'"'s error and exception channels hold %s lines for it\n' \
      "$1" "$probe_how" "$probe_said" "$probe_title" "$probe_window" "$probe_process" "$probe_written" \
      "$probe_checks" "$probe_lines"
    [ "$probe_written" -gt 0 ] && tr -d '\r' < "$probe_checks" | tail -n 20 | sed 's/^/   checks: /'
    tail -n 60 "$probe_channels" | tr -d '\r' | sed 's/^/   wine: /'
    [ "$probe_status" -ne 0 ] || probe_status=1
  elif [ "$probe_status" -ne 0 ]; then
    tail -n 60 "$probe_channels" | tr -d '\r' | sed 's/^/   wine: /'
  fi
  rm -f "$probe_output" "$probe_channels" "$probe_status_file" "$probe_checks"
}
