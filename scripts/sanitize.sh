#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan
# (or $ASAN_BUILD_DIR) and runs the whole suite there; any error the sanitizers find fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${ASAN_BUILD_DIR:-build-asan}"
# Paths inside the checkout are cached relative to it, so checkouts share their objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
cmake -S . -B "$build" -DTL450_SANITIZE=ON "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
