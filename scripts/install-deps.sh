#!/bin/sh
# Installs the Debian packages the build, the art step, the tests and
# scripts/perf-figures.sh need, only when one is missing.
set -e
PACKAGES="cmake g++ make pkg-config git ca-certificates
libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev libpango1.0-dev libharfbuzz-dev
nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
libegl-dev libgles-dev libegl1-mesa-dev libgles2-mesa-dev libgl1-mesa-dri
libvorbis-dev libogg-dev libcairo2-dev
clang libclang-rt-dev
jq time
fonts-noto-core fonts-noto-cjk"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
# The emoji font comes from the npm registry; any npm will do.
command -v npm >/dev/null 2>&1 || missing="$missing npm"
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages:$missing" >&2
    echo "Installing them needs root; as root, run:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends$missing" >&2
    exit 1
  fi
  SUDO="sudo"
fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
