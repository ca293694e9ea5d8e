#!/usr/bin/env bash
# Installs the dependencies, builds the normal and the sanitizer configurations and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for kind in release sanitize; do
  echo "== build: $kind"
  scripts/build.sh "$kind"
  echo "== test: $kind"
  ctest --test-dir "build/$kind" --output-on-failure -j "$jobs" --timeout 300
done
