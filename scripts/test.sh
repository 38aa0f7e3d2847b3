#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the suite under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
./scripts/sanitize.sh
