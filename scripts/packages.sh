#!/usr/bin/env bash
# Installs the Debian packages a step needs, or says which apt-get line to run.
# Usage: ensure_packages pkg...   (sourced by run.sh and test.sh)
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: missing Debian packages. Run as root:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/wiretach-apt.log 2>&1; then
    apt-get update -q >>/tmp/wiretach-apt.log 2>&1 || true
    if ! apt-get install -y -q --no-install-recommends "${missing[@]}" >>/tmp/wiretach-apt.log 2>&1; then
      echo "error: apt-get install failed; see /tmp/wiretach-apt.log" >&2
      tail -20 /tmp/wiretach-apt.log >&2
      return 1
    fi
  fi
}

# qt6-tools-dev holds CMake's LinguistTools package, qt6-l10n-tools its lupdate and lrelease.
BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libbenchmark-dev fp-utils libmnl-dev pkg-config libqt6sql6-sqlite qt6-tools-dev qt6-l10n-tools)
E2E_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick trayer openbox dbus-x11 at-spi2-core
  python3-pyatspi gir1.2-atspi-2.0 iproute2 file
  sway waybar xwayland grim qt6-wayland libglib2.0-bin passwd util-linux
  appstream desktop-file-utils xcompmgr wmctrl
  gnome-shell gnome-shell-extension-appindicator python3-dbusmock python3-dbus)
# The fuzz targets build with clang and link libFuzzer.
FUZZ_PACKAGES=(clang libfuzzer-14-dev)
# What a user of the meter wants beside it: a viewer for the help file, the Wayland platform,
# Qt's own translations and a font for Chinese.
RUN_PACKAGES=(xchm xdg-utils qt6-wayland libqt6sql6-sqlite qt6-translations-l10n fonts-wqy-microhei)
# Building and checking the Debian package: cpack's dpkg-shlibdeps (dpkg-dev, file), lintian,
# and man for the manual page.
PACKAGE_PACKAGES=(dpkg-dev file lintian man-db)
# The Windows table sources cross-built with MinGW-w64 and run under wine.
WINE_PACKAGES=(wine g++-mingw-w64-x86-64-posix)
# Qt for Windows from Debian's source: MinGW-w64, tclsh for SQLite's amalgamation, the host Qt
# whose tools the cross build uses, and dpkg-source to unpack.
QTWIN_PACKAGES=(g++-mingw-w64-x86-64-posix tcl dpkg-dev cmake ninja-build xz-utils
  qt6-base-dev qt6-base-dev-tools)
# The Windows program: its icon (icotool), its setup (makensis) and portable zip, Qt's own
# translations (platform independent .qm files) that the Windows Qt prefix lacks, MinGW's
# runtime DLLs and objdump; wine runs the Windows tests.
WINDOWS_PACKAGES=(icoutils nsis zip qt6-translations-l10n g++-mingw-w64-x86-64-posix wine)
