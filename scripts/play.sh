#!/usr/bin/env bash
# Installs the dependencies, builds the game (without its tests) and runs it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
scripts/build.sh play
exec build/release/spycity "$@"
