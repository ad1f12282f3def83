#!/usr/bin/env bash
# Starts Kalvio from the program folder given as $1. Without a display it runs under Xvfb.
set -euo pipefail
BIN=${1:?program folder}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Kalvio under Xvfb (virtual display)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BIN/Kalvio"
fi
exec "$BIN/Kalvio"
