#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the same suite under the sanitizers and
# every fuzz target for 20 seconds. All of it runs with a temporary folder of its own whose path
# holds a dot and a space (removed on exit), so a test that assumes the shape of a path fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
# The packages are installed first, under the caller's TMPDIR; the later set-ups find them.
./scripts/setup.sh fuzz
tmp="$(mktemp -d "${TMPDIR:-/tmp}/tl450 test.XXXXXX")"
trap 'rm -rf -- "$tmp"' EXIT
export TMPDIR="$tmp"
./scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
./scripts/sanitize.sh
./scripts/fuzz.sh 20
