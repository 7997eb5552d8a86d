# Sourced by the set-up scripts: installs the Debian packages named in its
# arguments that are not installed yet.
scrutor_need() {
  missing=
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "== installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y -q --no-install-recommends $missing >/tmp/scrutor-apt.log 2>&1; then
    apt-get update -q >/tmp/scrutor-apt.log 2>&1
    apt-get install -y -q --no-install-recommends $missing >>/tmp/scrutor-apt.log 2>&1 ||
      { tail -20 /tmp/scrutor-apt.log; echo "== could not install:$missing"; exit 1; }
  fi
}

SCRUTOR_NATIVE_PACKAGES="g++ cmake ninja-build make libgtest-dev libgmock-dev libbenchmark-dev"
SCRUTOR_WINDOWS_PACKAGES="g++-mingw-w64-x86-64 googletest wine64 wine xvfb xdotool x11-apps imagemagick"

scrutor_jobs() {
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
