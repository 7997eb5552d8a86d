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
