#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs each for a while, starting from the seed corpus in tests/fuzz/corpus. New inputs stay in a
# scratch copy; a crash leaves its input in build-fuzz/ and fails the run.
# Usage: tools/fuzz.sh [SECONDS PER TARGET]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPURNAKKA_FUZZ=ON -DPURNAKKA_SANITIZE=address,undefined -DPURNAKKA_WITH_SDL=OFF \
  -DPURNAKKA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
status=0
for corpus in "$top"/tests/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  target="$build/tests/fuzz/${name}_fuzz"
  [ -x "$target" ] || { echo "no fuzz target for $name"; status=1; continue; }
  scratch="$build/corpus-$name"
  mkdir -p "$scratch"
  cp -n "$corpus"* "$scratch"/ 2>/dev/null || true
  log="$build/$name.log"
  if (cd "$build" && "$target" -max_total_time="$seconds" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=2048 "$scratch" >"$log" 2>&1); then
    runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    echo "$name: ${runs:-?} runs, no fault"
  else
    echo "$name: FAULT, see $log"; tail -n 30 "$log"; status=1
  fi
done
exit $status
