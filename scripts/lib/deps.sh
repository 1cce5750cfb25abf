# Shared by scripts/test, scripts/run, scripts/bench, scripts/screenshots and scripts/package: the
# Debian 12 packages that the build, the tests, the program and its Debian package need, installed
# when missing (as root or through sudo), and the build settings the scripts have in common.
LARKSPUR_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils libxcb1-dev libxcb-xtest0-dev
  dbus-daemon at-spi2-core libatspi2.0-dev
  fonts-liberation fonts-ipafont-mincho
  poppler-utils
  dpkg-dev file lintian appstream desktop-file-utils
  clang libclang-rt-14-dev
)

ensure_packages() {
  local missing=() p
  for p in "${LARKSPUR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_jobs() { nproc 2>/dev/null || echo 2; }

# The CMake arguments that compile through ccache when it is installed (a rebuild of unchanged
# sources then takes seconds); nothing without it.
compiler_launcher() {
  if command -v ccache >/dev/null 2>&1; then
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
  fi
}
