#!/usr/bin/env bash
# Starts the windowed game; without a display it says so, runs the headless runner on the main menu and
# prints a short summary with the options that show more.
set -u
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/brannok "$@"
fi
echo "No display: running the main menu for 2 s in the headless runner instead."
if ./build/brannok-sim --seconds 2 "$@"; then
  echo "Done: scene 0 (main menu), 120 frames at 1/60 s. To see the state, add --dump FILE (or --dump - for"
  echo "this screen) or --screenshot FILE.png, e.g. build/brannok-sim --scene \"Chapter 1-1\" --seconds 1 --screenshot shot.png"
else
  exit $?
fi
