#!/bin/sh
# Installs what is missing, builds the game and starts it.
# Extra arguments go to the game, e.g. ./play.sh --size 1536x2048
set -e
cd "$(dirname "$0")"
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target blipbash
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "No display found: running headless." >&2
  exec ./build/blipbash --headless "$@"
fi
exec ./build/blipbash "$@"
