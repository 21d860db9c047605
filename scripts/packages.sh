# SPDX-License-Identifier: MIT
# Debian packages the build, the program and the tests need. Sourced by scripts/run and scripts/test.
STOPWATCH_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  fonts-dejavu-core fonts-urw-base35
  xvfb openbox trayer xdotool x11-utils x11-xserver-utils imagemagick
  at-spi2-core python3 python3-pyatspi dbus-x11 orca
  python3-dbus python3-gi libsm-dev libice-dev weston qt6-wayland
  xdg-utils qt6-svg-dev desktop-file-utils appstream groff-base
  debhelper dpkg-dev lintian
)

# Installs only what is missing, so a machine that has everything starts at once.
install_missing_packages() {
  local missing=()
  local package
  for package in "${STOPWATCH_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}
