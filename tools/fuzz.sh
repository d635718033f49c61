#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs them from the seed corpus in tests/fuzz/corpus.
#
# Usage: tools/fuzz.sh check [RUNS]     what CI runs: every corpus input once, then each target
#                                       for RUNS inputs (default 2000000; fewer for a target that
#                                       names its own count in tests/fuzz/NAME.runs) from a fixed
#                                       seed, so the same commit always gives the same result
#        tools/fuzz.sh [SECONDS]        exploration for developers: each target for SECONDS
#                                       (default 60) from the clock's seed; the inputs that reach
#                                       new code, and any input that makes a target fail, are
#                                       added to tests/fuzz/corpus/NAME to be committed
# The targets run side by side, PURNAKKA_FUZZ_JOBS at a time (the machine's processors by
# default). PURNAKKA_FUZZ_BUILD names a build folder configured with -DPURNAKKA_FUZZ=ON elsewhere
# (the gate's sanitizer build) to take the targets from, instead of build-fuzz.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${PURNAKKA_FUZZ_BUILD:-$top/build-fuzz}"
jobs="${PURNAKKA_FUZZ_JOBS:-$(nproc)}"
mode=explore
if [ "${1:-}" = check ]; then
  mode=check
  runs="${2:-2000000}"
else
  seconds="${1:-60}"
fi
if [ -z "${PURNAKKA_FUZZ_BUILD:-}" ]; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPURNAKKA_FUZZ=ON -DPURNAKKA_SANITIZE=address,undefined -DPURNAKKA_WITH_SDL=OFF \
    -DPURNAKKA_TESTS=OFF >/dev/null
fi
targets=()
for source in "$top"/tests/fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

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

# One target's runs; its verdict goes to build/NAME.result (the first line said, then 0 or 1),
# so that targets run side by side still report in the order of their names.
fuzz_one() {
  local corpus="$1" name target log scratch result options inputs count started=$SECONDS
  name="$(basename "$corpus")"
  target="$build/tests/fuzz/${name}_fuzz"
  log="$build/$name.log"
  scratch="$build/corpus-$name"
  result="$build/$name.result"
  if [ ! -x "$target" ]; then
    printf '%s\n1\n' "$name: a corpus without a fuzz target (tests/fuzz/${name}_fuzz.cpp)" >"$result"
    return
  fi
  rm -rf "$scratch"
  mkdir -p "$scratch"
  options=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
  if [ "$mode" = check ]; then
    count="$runs"
    if [ -f "$top/tests/fuzz/$name.runs" ] && [ "$(cat "$top/tests/fuzz/$name.runs")" -lt "$count" ]; then
      count="$(cat "$top/tests/fuzz/$name.runs")"
    fi
    # The inputs by name, so that every machine starts from them in the same order.
    inputs=$(find "$corpus" -type f | LC_ALL=C sort | paste -sd, -)
    if ! (cd "$build" && "$target" "${options[@]}" "$corpus"/* >"$log" 2>&1); then
      printf '%s\n1\n' "$name: a corpus input FAILS, see $log" >"$result"; return
    fi
    if [ ${#fixed[@]} -eq 0 ]; then
      printf '%s\n0\n' "$name: corpus replayed, no fault" >"$result"; return
    fi
    if (cd "$build" && "${fixed[@]}" "$target" "${options[@]}" -seed=1 -runs="$count" -reload=0 \
          -seed_inputs="$inputs" -artifact_prefix="$build/$name-" "$scratch" >"$log" 2>&1); then
      printf '%s\n0\n' "$name: corpus replayed, $count runs from seed 1, no fault ($((SECONDS - started)) s)" >"$result"
    else
      printf '%s\n1\n' "$name: FAULT, see $log" >"$result"
    fi
  else
    cp "$corpus"/* "$scratch"/
    if (cd "$build" && "$target" "${options[@]}" -max_total_time="$seconds" \
          -artifact_prefix="$corpus/" "$scratch" >"$log" 2>&1); then
      printf '%s\n0\n' "$name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs, no fault" >"$result"
    else
      printf '%s\n1\n' "$name: FAULT, its input is in $corpus (see $log)" >"$result"
    fi
    # The inputs that reach new code join the corpus.
    local before
    before=$(find "$corpus" -type f | wc -l)
    (cd "$build" && "$target" -merge=1 "$corpus" "$scratch" >"$build/$name-merge.log" 2>&1) || true
    echo "$name: $(($(find "$corpus" -type f | wc -l) - before)) new inputs in $corpus" >>"$result"
  fi
}

corpora=()
for corpus in "$top"/tests/fuzz/corpus/*/; do
  corpora+=("${corpus%/}")
  rm -f "$build/$(basename "$corpus").result"
done
running=0
for corpus in "${corpora[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$corpus" &
  running=$((running + 1))
done
wait
for corpus in "${corpora[@]}"; do
  name="$(basename "$corpus")"
  result="$build/$name.result"
  [ -f "$result" ] || printf '%s\n1\n' "$name: the run stopped short, see $build/$name.log" >"$result"
  head -n 1 "$result"
  tail -n +3 "$result"
  if [ "$(sed -n 2p "$result")" != 0 ]; then
    status=1
    log="$build/$name.log"
    [ -f "$log" ] && tail -n 30 "$log"
  fi
done
exit $status
