#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the same suite under the sanitizers and
# every fuzz target for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
./scripts/sanitize.sh
./scripts/fuzz.sh 20
