# SPDX-License-Identifier: MIT
# Debian packages the build, the program and the tests need. Sourced by scripts/run and scripts/test.
STOPWATCH_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  fonts-dejavu-core fonts-urw-base35
  xvfb openbox trayer xdotool x11-utils x11-xserver-utils imagemagick
  at-spi2-core python3 python3-pyatspi dbus-x11 orca
  python3-dbus python3-gi libsm-dev libice-dev weston qt6-wayland
  xdg-utils qt6-svg-dev desktop-file-utils appstream groff-base
  debhelper dpkg-dev lintian
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
)

# The real desktop shells of the desktop matrix (ctest -L shell), each with its panel and its
# notification daemon: i3, XFCE, sway, GNOME Shell and KDE Plasma (about 600 packages in all).
STOPWATCH_SHELL_PACKAGES=(
  i3-wm dunst
  xfwm4 xfce4-panel xfce4-notifyd xfce4-session xfce4-settings xfdesktop4 xfconf
  sway waybar mako-notifier grim xwayland
  gnome-shell gnome-shell-extension-appindicator gjs libgl1-mesa-dri
  kwin-x11 plasma-workspace plasma-desktop plasma-integration plasma-pa breeze
)

# Installs only what is missing of the named list (the project's own by default), so a machine that
# has everything starts at once.
install_missing_packages() {
  local -n wanted=${1:-STOPWATCH_PACKAGES}
  local missing=()
  local package
  for package in "${wanted[@]}"; do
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
