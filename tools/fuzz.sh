#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs them from the seed corpus in tests/fuzz/corpus.
#
# Usage: tools/fuzz.sh check [RUNS]     what CI runs: every corpus input once, then each target
#                                       for RUNS inputs (default 2000000) from a fixed seed, so
#                                       the same commit always gives the same result
#        tools/fuzz.sh [SECONDS]        exploration for developers: each target for SECONDS
#                                       (default 60) from the clock's seed; the inputs that reach
#                                       new code, and any input that makes a target fail, are
#                                       added to tests/fuzz/corpus/NAME to be committed
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build-fuzz"
mode=explore
if [ "${1:-}" = check ]; then
  mode=check
  runs="${2:-2000000}"
else
  seconds="${1:-60}"
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPURNAKKA_FUZZ=ON -DPURNAKKA_SANITIZE=address,undefined -DPURNAKKA_WITH_SDL=OFF \
  -DPURNAKKA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

# libFuzzer's guidance takes in values from comparisons, addresses among them: a run repeats
# itself only with the same addresses, so the fixed run goes without address randomisation.
fixed=(setarch "$(uname -m)" -R)
if ! "${fixed[@]}" true 2>/dev/null; then
  echo "address randomisation cannot be turned off here: the corpus is replayed, not fuzzed"
  fixed=()
fi

status=0
# Every target has its corpus and every corpus its target: one without the other would never run.
for source in "$top"/tests/fuzz/*_fuzz.cpp; do
  name="$(basename "$source" _fuzz.cpp)"
  [ -d "$top/tests/fuzz/corpus/$name" ] && [ -n "$(ls -A "$top/tests/fuzz/corpus/$name")" ] || {
    echo "$name: the fuzz target has no seed corpus in tests/fuzz/corpus/$name: add one"
    status=1
  }
done
for corpus in "$top"/tests/fuzz/corpus/*/; do
  corpus="${corpus%/}"
  name="$(basename "$corpus")"
  target="$build/tests/fuzz/${name}_fuzz"
  [ -x "$target" ] || { echo "$name: a corpus without a fuzz target (tests/fuzz/${name}_fuzz.cpp)"; status=1; continue; }
  log="$build/$name.log"
  scratch="$build/corpus-$name"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  options=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
  if [ "$mode" = check ]; then
    # The inputs by name, so that every machine starts from them in the same order.
    inputs=$(find "$corpus" -type f | LC_ALL=C sort | paste -sd, -)
    if ! (cd "$build" && "$target" "${options[@]}" "$corpus"/* >"$log" 2>&1); then
      echo "$name: a corpus input FAILS, see $log"; tail -n 30 "$log"; status=1; continue
    fi
    [ ${#fixed[@]} -eq 0 ] && { echo "$name: corpus replayed, no fault"; continue; }
    if (cd "$build" && "${fixed[@]}" "$target" "${options[@]}" -seed=1 -runs="$runs" -reload=0 \
          -seed_inputs="$inputs" -artifact_prefix="$build/$name-" "$scratch" >"$log" 2>&1); then
      echo "$name: corpus replayed, $runs runs from seed 1, no fault"
    else
      echo "$name: FAULT, see $log"; tail -n 30 "$log"; status=1
    fi
  else
    cp "$corpus"/* "$scratch"/
    if (cd "$build" && "$target" "${options[@]}" -max_total_time="$seconds" \
          -artifact_prefix="$corpus/" "$scratch" >"$log" 2>&1); then
      echo "$name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs, no fault"
    else
      echo "$name: FAULT, its input is in $corpus (see $log)"; tail -n 30 "$log"; status=1
    fi
    # The inputs that reach new code join the corpus.
    before=$(find "$corpus" -type f | wc -l)
    (cd "$build" && "$target" -merge=1 "$corpus" "$scratch" >"$build/$name-merge.log" 2>&1) || true
    echo "$name: $(($(find "$corpus" -type f | wc -l) - before)) new inputs in $corpus"
  fi
done
exit $status
