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
# One compile job per 2 GiB of available memory, at most one per core: template-heavy files are large.
mem_kib=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
jobs=$(( mem_kib / (2 * 1024 * 1024) ))
cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
cmake --build "$dir" -j "$jobs"
