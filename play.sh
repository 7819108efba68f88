#!/bin/sh
# Installs what is missing, builds the game and starts it.
# Extra arguments go to the game, e.g. ./play.sh --size 1536x2048
set -e
cd "$(dirname "$0")"
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target blipbash
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shots="$(pwd)/build/demo"
  demo_data="$(mktemp -d)"
  trap 'rm -rf "$demo_data"' EXIT
  echo "No display found: playing a short demo game headless with the built-in player." >&2
  echo "Its screenshots go to $shots" >&2
  ./build/blipbash --demo "$shots" --data-dir "$demo_data/data" --cloud-dir "$demo_data/cloud" "$@"
  exit 0
fi
exec ./build/blipbash "$@"
