#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the source checks
# (tools/check-source.sh), the browser build in node and in a headless Chromium
# (tools/test-web.sh), the Windows build under wine (tools/test-windows.sh), the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, every fuzz corpus replayed and a fixed-seed run of every fuzz
# target (the same commit always gives the same result), and a soak of whole headless games
# under the sanitizers. PURNAKKA_QUICK=1 runs the normal build's tests only; PURNAKKA_FUZZ_RUNS
# and PURNAKKA_SOAK_RUNS set how long the others run. Open-ended fuzzing: tools/fuzz.sh SECONDS.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$top/tools/install-deps.sh" test

echo "== build and test"
# Warnings stop it, and the benchmarks are built too: this is also the source checks' build.
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPURNAKKA_WARNINGS_AS_ERRORS=ON -DPURNAKKA_BENCHMARKS=ON >/dev/null
cmake --build "$top/build" -j "$jobs"
ctest --test-dir "$top/build" --output-on-failure -j "$jobs"
[ "${PURNAKKA_QUICK:-0}" = 1 ] && exit 0

echo "== source checks"
PURNAKKA_CHECK_BUILD=0 "$top/tools/check-source.sh"

echo "== the browser build"
"$top/tools/test-web.sh"

echo "== the Windows build"
"$top/tools/test-windows.sh"

echo "== the tests under the sanitizers"
cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPURNAKKA_SANITIZE=address,undefined -DPURNAKKA_WITH_SDL=OFF >/dev/null
cmake --build "$top/build-sanitize" -j "$jobs"
ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$jobs"

echo "== fuzzing"
"$top/tools/fuzz.sh" check "${PURNAKKA_FUZZ_RUNS:-2000000}"

echo "== soak"
"$top/tools/soak.sh" "$top/build-sanitize/purnakka" "${PURNAKKA_SOAK_RUNS:-30}" 30000
