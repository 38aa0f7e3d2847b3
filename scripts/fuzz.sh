#!/usr/bin/env bash
# Builds the fuzz targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) into
# ./build-fuzz (or $FUZZ_BUILD_DIR) and runs each one for the given seconds (default 300),
# starting from its seeds and the corpus earlier runs left in build-fuzz/corpus/<target>.
# A target that finds a fault keeps the input in build-fuzz/artifacts/<target>/ and the
# script fails once every target has run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
./scripts/setup.sh fuzz
build="${FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTL450_SANITIZE=ON -DTL450_FUZZ=ON
cmake --build "$build" --target tl450fuzzers -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1"
failed=()
while read -r name program; do
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name/"
  log="$build/fuzz-$name.log"
  mkdir -p "$corpus" "$artifacts"
  TL450_FUZZ_SEEDS="$corpus" "$program" > /dev/null
  if "$program" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$corpus" > "$log" 2>&1; then
    echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no fault"
  else
    failed+=("$name")
    echo "$name: FAULT (input in $artifacts, log in $log)"
    tail -n 60 "$log"
  fi
done < "$build/fuzz/fuzzers.txt"
[ ${#failed[@]} -eq 0 ] || { echo "Fuzz targets with faults: ${failed[*]}"; exit 1; }
