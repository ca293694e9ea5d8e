#!/usr/bin/env bash
# Configures and builds one configuration: scripts/build.sh release|sanitize
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release) dir=build/release; flags=(-DSPYCITY_SANITIZE=OFF) ;;
  sanitize) dir=build/sanitize; flags=(-DSPYCITY_SANITIZE=ON -DSPYCITY_BENCH=OFF) ;;
  *) echo "usage: $0 release|sanitize" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
