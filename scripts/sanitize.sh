#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan
# (or $ASAN_BUILD_DIR) and runs the whole suite there; any error the sanitizers find fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${ASAN_BUILD_DIR:-build-asan}"
cmake -S . -B "$build" -DTL450_SANITIZE=ON "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
