#!/usr/bin/env bash
# Builds the tree and runs every benchmark under build/bench (or $BUILD_DIR/bench), offscreen,
# then prints one table of their figures: figure, measured value, goal, verdict, note.
# Arguments are names of benchmarks to run (e.g. bench_taskrun); none runs them all.
# Fails when a benchmark fails to run or a figure misses its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
BUILD_DIR="$build" ./scripts/build.sh > /dev/null

export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="*.debug=false"
lines="$(mktemp)"
trap 'rm -f "$lines"' EXIT
failed=()
while read -r program; do
  name="$(basename "$program")"
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
    continue
  fi
  echo "running $name" >&2
  if ! "$program" 2> "$build/$name.err" | tee "$build/$name.out" | grep '^BENCH |' | sed "s/^BENCH/$name/" >> "$lines"; then
    failed+=("$name")
  fi
done < <(find "$build/bench" -mindepth 2 -maxdepth 2 -type f -executable -name 'bench_*' | sort)

{
  echo "benchmark | figure | measured | goal | verdict | note"
  cat "$lines"
} | column -t -s '|' -o '|'
missed="$(grep -c '| MISSED |' "$lines" || true)"
[ ${#failed[@]} -eq 0 ] || echo "Benchmarks that failed (output in $build/<name>.out and .err): ${failed[*]}"
[ "$missed" -eq 0 ] || echo "Figures that missed their goal: $missed"
[ ${#failed[@]} -eq 0 ] && [ "$missed" -eq 0 ]
