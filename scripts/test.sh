#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the suite under the sanitizers and each
# fuzz target for FUZZ_SECONDS seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
./scripts/sanitize.sh
./scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
