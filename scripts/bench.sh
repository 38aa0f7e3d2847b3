#!/usr/bin/env bash
# Builds the tree and runs every benchmark under build/bench (or $BUILD_DIR/bench), offscreen,
# then prints one table of their figures: figure, measured value, goal, verdict, note.
# The benchmarks in scaled_runs run again with their arguments at 100 % and at 150 % on the
# tests' X server, the 150 % run setting its relative goals from the 100 % figures; the table
# shows each such figure at both scales, one under the other.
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

scaled_runs=("bench_app scales")
for run in "${scaled_runs[@]}"; do
  read -r name arguments <<< "$run"
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
    continue
  fi
  program="$(find "$build/bench" -mindepth 2 -maxdepth 2 -type f -executable -name "$name")"
  for dpi in 96 144; do
    echo "running $name $arguments at $dpi dpi" >&2
    # shellcheck disable=SC2086
    if ! QT_QPA_PLATFORM=xcb QT_FONT_DPI=$dpi BENCH_BASELINE="$build/$name-96.lines" \
        tests/with-x-server.sh 3840x2160 "$program" $arguments 2> "$build/$name-$dpi.err" \
        | tee "$build/$name-$dpi.out" | grep '^BENCH |' > "$build/$name-$dpi.lines"; then
      failed+=("$name at $dpi dpi")
    fi
  done
  paste -d '\n' "$build/$name-96.lines" "$build/$name-144.lines" | grep -v '^$' | sed "s/^BENCH/$name/" >> "$lines"
done

{
  echo "benchmark | figure | measured | goal | verdict | note"
  cat "$lines"
} | column -t -s '|' -o '|'
missed="$(grep -c '| MISSED |' "$lines" || true)"
[ ${#failed[@]} -eq 0 ] || echo "Benchmarks that failed (output in $build/<name>.out and .err): ${failed[*]}"
[ "$missed" -eq 0 ] || echo "Figures that missed their goal: $missed"
[ ${#failed[@]} -eq 0 ] && [ "$missed" -eq 0 ]
