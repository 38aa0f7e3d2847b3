#!/usr/bin/env bash
# Sets up, configures and builds into ./build (or $BUILD_DIR) with all cores.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${BUILD_DIR:-build}"
# Paths inside the checkout are cached relative to it, so checkouts share their objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
cmake -S . -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
