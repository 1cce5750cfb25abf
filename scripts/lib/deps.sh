# Shared by scripts/test, scripts/run, scripts/bench, scripts/screenshots and scripts/package: the
# Debian 12 packages that the build, the tests, the program and its Debian package need, installed
# when missing (as root or through sudo), and the build settings the scripts have in common.
LARKSPUR_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils libxcb1-dev libxcb-xtest0-dev
  dbus-daemon at-spi2-core libatspi2.0-dev
  fonts-liberation fonts-ipafont-mincho fonts-noto-cjk
  poppler-utils
  dpkg-dev file lintian appstream desktop-file-utils
  clang libclang-rt-14-dev
)

# How long a package install waits for another package manager (an unattended upgrade on a fresh
# machine, apt in another terminal) to let go of its lock before it gives up.
LARKSPUR_PACKAGE_LOCK_WAIT=300

# apt-get as root, waiting while another package manager holds a lock: the install through dpkg's own
# lock timeout, and every lock apt-get does not wait for (the package lists' during an update, the
# download folder's) by trying again every few seconds. Its messages are shown once it has run.
apt_get() {
  local sudo=() log status waited=0
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  log="$(mktemp)"
  while :; do
    status=0
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout="$LARKSPUR_PACKAGE_LOCK_WAIT" "$@" 2>"$log" || status=$?
    if [ "$status" -ne 0 ] && [ "$waited" -lt "$LARKSPUR_PACKAGE_LOCK_WAIT" ] &&
       grep -qE 'Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock' "$log"; then
      [ "$waited" -eq 0 ] &&
        echo "Another package manager is at work; waiting up to $LARKSPUR_PACKAGE_LOCK_WAIT s for it to finish" >&2
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    cat "$log" >&2
    rm -f "$log"
    return "$status"
  done
}

ensure_packages() {
  local missing=() p
  for p in "${LARKSPUR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  apt_get update -qq || return
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

build_jobs() { nproc 2>/dev/null || echo 2; }

# The CMake arguments that compile through ccache when it is installed (a rebuild of unchanged
# sources then takes seconds); nothing without it.
compiler_launcher() {
  if command -v ccache >/dev/null 2>&1; then
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
  fi
}
