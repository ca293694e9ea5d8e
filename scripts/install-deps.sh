#!/usr/bin/env bash
# Installs what spycity needs from Debian's packages: scripts/install-deps.sh [play]
# Without an argument, all it needs to build, test and run; with "play", only what building and running need.
set -euo pipefail
packages=(
  cmake g++ make ninja-build pkg-config
  nlohmann-json3-dev libfmt-dev librecast-dev
  libfreetype-dev libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev libpng-dev libgl1-mesa-dri
  libcurl4-openssl-dev libicu-dev
)
if [ "${1:-}" != play ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
  # The window's tests run on a virtual display; xvfb-run fails silently without xauth.
  packages+=(xvfb xauth)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
