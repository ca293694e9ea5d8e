#!/usr/bin/env bash
# Configures and builds one configuration: scripts/build.sh release|sanitize|play
#   release   optimised, with the tests and the benchmarks, warnings as errors (what CI runs)
#   sanitize  AddressSanitizer and UBSan, with the tests, warnings as errors
#   play      optimised game alone, into the same folder as release: needs neither GoogleTest nor Google Benchmark
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release) dir=build/release
    flags=(-DCMAKE_BUILD_TYPE=Release -DSPYCITY_WERROR=ON -DBUILD_TESTING=ON -DSPYCITY_BENCH=ON -DSPYCITY_SANITIZE=OFF) ;;
  sanitize) dir=build/sanitize
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPYCITY_WERROR=ON -DBUILD_TESTING=ON -DSPYCITY_BENCH=OFF -DSPYCITY_SANITIZE=ON) ;;
  play) dir=build/release
    flags=(-DCMAKE_BUILD_TYPE=Release -DSPYCITY_WERROR=OFF -DBUILD_TESTING=OFF -DSPYCITY_BENCH=OFF -DSPYCITY_SANITIZE=OFF) ;;
  *) echo "usage: $0 release|sanitize|play" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
# One compile job per 2 GiB of available memory, at most one per core: template-heavy files are large.
mem_kib=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
jobs=$(( mem_kib / (2 * 1024 * 1024) ))
cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
cmake --build "$dir" -j "$jobs"
