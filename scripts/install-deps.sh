#!/bin/sh
# Installs every Debian package needed to build, run and test the program.
# Safe to run more than once: apt-get skips what is already installed.
set -eu

PACKAGES="
  build-essential
  cmake
  pkg-config
  qt6-base-dev
  qt6-base-dev-tools
  qt6-image-formats-plugins
  libgl-dev
  xdg-utils
  xvfb
  xauth
  xdotool
  x11-apps
  imagemagick
  unrtf
  librsvg2-bin
  desktop-file-utils
  shared-mime-info
  libglib2.0-bin
  libxml2-utils
  x11-utils
"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $PACKAGES
