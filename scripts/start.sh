#!/bin/sh
# Installs what the program needs, builds it and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Cairnholder is a desktop program and needs a display, but none is set (DISPLAY is empty)." >&2
  echo "Run it on a desktop, or under a virtual display:  xvfb-run -a sh scripts/start.sh" >&2
  exit 1
fi
exec ./build/cairnholder "$@"
