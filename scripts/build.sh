#!/usr/bin/env bash
# Sets up, configures and builds into ./build (or $BUILD_DIR) with all cores.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
