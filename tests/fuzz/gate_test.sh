#!/usr/bin/env bash
# The fuzzing gate itself: tools/fuzz.sh run on planted targets in a scratch tree fails when a
# target crashes on a corpus input, when the fixed run finds a crash and when a target has no
# corpus; and it passes a target that never fails. Without this, a fuzz.sh that lost its failing
# status would let every crash through unseen. Only the fixed runs of `check` are tried here:
# exploring starts from the clock, and nothing random runs in the gate.
# Usage: gate_test.sh (needs clang++ with libFuzzer)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fuzz_sh="$here/../../tools/fuzz.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A tree with fuzz.sh and one planted target NAME (tests/fuzz/gate/NAME_fuzz.cpp), its corpus
# holding the given inputs (none: no corpus at all).
tree() {
  local name="$1"
  shift
  local top="$work/$name"
  mkdir -p "$top/tools" "$top/tests/fuzz"
  cp "$fuzz_sh" "$top/tools/fuzz.sh"
  cp "$here/gate/${name}_fuzz.cpp" "$top/tests/fuzz/"
  cp "$here/gate/CMakeLists.txt" "$top/CMakeLists.txt"
  if [ $# -gt 0 ]; then
    mkdir -p "$top/tests/fuzz/corpus/$name"
    local i=0
    for input in "$@"; do
      printf '%s' "$input" >"$top/tests/fuzz/corpus/$name/input-$i"
      i=$((i + 1))
    done
  fi
  echo "$top"
}

failures=0
# expect STATUS NAME MODE INPUT...: fuzz.sh MODE in a tree of NAME ends with STATUS (0 or not).
expect() {
  local want="$1" name="$2" mode="$3"
  shift 3
  expect_in "$(tree "$name" "$@")" "$want" "$name" "$mode"
}

# expect_in TOP STATUS NAME MODE: the same in a tree made already.
expect_in() {
  local top="$1" want="$2" name="$3" mode="$4" status=0
  # shellcheck disable=SC2086
  "$top/tools/fuzz.sh" $mode >"$work/$name.out" 2>&1 || status=$?
  if { [ "$want" = 0 ] && [ "$status" -ne 0 ]; } || { [ "$want" != 0 ] && [ "$status" -eq 0 ]; }; then
    echo "FAIL: fuzz.sh $mode on $name ended with $status"
    sed 's/^/  /' "$work/$name.out"
    failures=$((failures + 1))
  else
    echo "ok: fuzz.sh $mode on $name ended with $status"
  fi
}

expect 0 never_fails "check 2000" a bb
expect 1 crashes_on_input "check 2000" a boom
expect 1 crashes_when_long "check 20000" a
expect 1 never_fails_no_corpus "check 2000"
# Side by side, a target that fails fails the run, whichever ends first.
both="$(tree crashes_on_input a boom)"
cp "$here/gate/never_fails_fuzz.cpp" "$both/tests/fuzz/"
mkdir -p "$both/tests/fuzz/corpus/never_fails"
printf a >"$both/tests/fuzz/corpus/never_fails/input-0"
PURNAKKA_FUZZ_JOBS=2 expect_in "$both" 1 "crashes_on_input beside never_fails" "check 2000"
[ "$failures" -eq 0 ]
