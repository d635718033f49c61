#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the source checks
# (tools/check-source.sh), the browser build in node and in a headless Chromium
# (tools/test-web.sh), the Windows build under wine (tools/test-windows.sh), the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, every fuzz corpus replayed and a fixed-seed run of every fuzz
# target (the same commit always gives the same result), and a soak of whole headless games
# under the sanitizers. PURNAKKA_QUICK=1 runs the normal build's tests only; PURNAKKA_FUZZ_RUNS
# and PURNAKKA_SOAK_RUNS set how long the others run. Open-ended fuzzing: tools/fuzz.sh SECONDS.
#
# Work goes on beside the rest, at a lower priority: the Windows build's libraries (fetched and
# built while the sanitizer and browser builds run), and the fuzz targets, as many at a time as
# there are processors (while the browser tests, which mostly wait, run). Their output is kept in build/gate/ and
# shown when they end; the test command ends when all of it has, and fails if any of it did.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
# Each part says when it began, in minutes into the run: the gate's bound is 30 minutes on two
# processors.
phase() { printf '== %s (at %dm%02ds)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }
"$top/tools/install-deps.sh" test

phase "build and test"
# Warnings stop it, and the benchmarks are built too: this is also the source checks' build.
# The tests are turned on whatever configured build/ before (tools/play.sh leaves them out), and
# a ctest that finds no test fails.
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPURNAKKA_TESTS=ON \
  -DPURNAKKA_WARNINGS_AS_ERRORS=ON -DPURNAKKA_BENCHMARKS=ON >/dev/null
cmake --build "$top/build" -j "$jobs"
ctest --test-dir "$top/build" --output-on-failure --no-tests=error -j "$jobs"
[ "${PURNAKKA_QUICK:-0}" = 1 ] && exit 0

gate="$top/build/gate"
rm -rf "$gate"
mkdir -p "$gate"
declare -A beside=()
# beside NAME COMMAND...: runs the command (or function) in the background, at a lower
# priority, its output in build/gate/NAME.log.
beside() {
  local name="$1"
  shift
  (
    renice -n 10 "$BASHPID" >/dev/null
    "$@"
  ) >"$gate/$name.log" 2>&1 &
  beside[$name]=$!
}
# joined NAME: waits for it and shows what it said; fails when it did.
joined() {
  local status=0
  wait "${beside[$1]}" || status=$?
  unset "beside[$1]"
  echo "== $1 (beside the rest)"
  cat "$gate/$1.log"
  [ "$status" -eq 0 ] || echo "$1: FAILED with status $status"
  return "$status"
}
# What still runs beside is stopped, with all it started, when the test command ends early.
stop_tree() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do stop_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
trap 'for pid in "${beside[@]}"; do stop_tree "$pid"; done' EXIT

PURNAKKA_JOBS=1 beside windows-libraries "$top/tools/build-windows.sh" --libraries

phase "source checks"
PURNAKKA_CHECK_BUILD=0 "$top/tools/check-source.sh"

phase "the sanitizer build, which also builds the fuzz targets"
# One clang build for both: the tests and the program under the sanitizers, and the libFuzzer
# targets with the same code.
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPURNAKKA_SANITIZE=address,undefined -DPURNAKKA_WITH_SDL=OFF -DPURNAKKA_TESTS=ON \
  -DPURNAKKA_FUZZ=ON >/dev/null
cmake --build "$top/build-sanitize" -j "$jobs"

# As many targets at a time as there are processors, at a lower priority than the browser tests
# beside them: those mostly wait for a browser, and the fuzz targets take what they leave (one at
# a time, the two slowest ran on until the gate's very end).
PURNAKKA_FUZZ_BUILD="$top/build-sanitize" PURNAKKA_FUZZ_JOBS="$jobs" \
  beside fuzzing "$top/tools/fuzz.sh" check "${PURNAKKA_FUZZ_RUNS:-2000000}"

phase "the browser build"
"$top/tools/test-web.sh"

phase "the Windows build"
joined windows-libraries
"$top/tools/test-windows.sh"

phase "the tests under the sanitizers"
ctest --test-dir "$top/build-sanitize" --output-on-failure --no-tests=error -j "$jobs"

phase "soak"
"$top/tools/soak.sh" "$top/build-sanitize/purnakka" "${PURNAKKA_SOAK_RUNS:-30}" 30000

joined fuzzing
phase "all passed"
