#!/usr/bin/env bash
# Starts the windowed game; without a display it says so and runs the headless runner on the default scene.
set -u
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/brannok "$@"
fi
echo "No display: starting the headless runner on the main menu instead (brannok-sim --seconds 2 --dump -)."
exec ./build/brannok-sim --seconds 2 --dump - "$@"
