#!/usr/bin/env bash
# Starts the windowed game; without a display it says so and runs the headless runner on the default scene.
set -u
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && ./build/brannok "$@"; then
  exit 0
fi
echo "Starting the headless runner on the default scene instead (brannok-sim --seconds 2 --dump -)."
exec ./build/brannok-sim --seconds 2 --dump - "$@"
