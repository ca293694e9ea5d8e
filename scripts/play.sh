#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
exec build/release/spycity "$@"
