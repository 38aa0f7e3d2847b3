#!/usr/bin/env bash
# Builds the fuzz targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) into
# ./build-fuzz (or $FUZZ_BUILD_DIR) and runs each one for the given seconds (default 300),
# starting from its seeds and the corpus earlier runs left in build-fuzz/corpus/<target>.
# The targets run side by side, as many at a time as there are processors, so the run takes
# about the bound times the number of targets over the processors (CI: ./scripts/fuzz.sh 20).
# A target that finds a fault keeps the input in build-fuzz/artifacts/<target>/ and the
# script fails once every target has run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds per target]" >&2; exit 2; }
./scripts/setup.sh fuzz
build="${FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTL450_SANITIZE=ON -DTL450_FUZZ=ON > /dev/null
cmake --build "$build" --target tl450fuzzers -j"$(nproc)" > "$build/fuzz-build.log" 2>&1 \
  || { tail -n 60 "$build/fuzz-build.log"; exit 1; }

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1"

# One target: seeds into its corpus, then the fuzzer. Its log keeps what it printed, its .rc
# file the fuzzer's exit status (no file: the seeds could not be written).
run_target() {
  local name="$1" program="$2"
  local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name/" status=0
  mkdir -p "$corpus" "$artifacts"
  TL450_FUZZ_SEEDS="$corpus" "$program" > /dev/null
  "$program" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$corpus" > "$build/fuzz-$name.log" 2>&1 || status=$?
  echo "$status" > "$build/fuzz-$name.rc"
}

names=()
while read -r name program; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
  rm -f "$build/fuzz-$name.rc"
  run_target "$name" "$program" &
  names+=("$name")
done < "$build/fuzz/fuzzers.txt"
wait || true

failed=()
for name in "${names[@]}"; do
  log="$build/fuzz-$name.log"
  if [ "$(cat "$build/fuzz-$name.rc" 2>/dev/null)" = 0 ]; then
    echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no fault"
  else
    failed+=("$name")
    echo "$name: FAULT (input in $build/artifacts/$name/, log in $log)"
    tail -n 60 "$log"
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Fuzz targets with faults: ${failed[*]}"; exit 1; }
