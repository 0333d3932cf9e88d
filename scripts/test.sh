#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: scripts/test.sh [preset]   (dev by default; CI uses "ci", sanitizers "asan")
# The ci preset also runs the style gate (scripts/lint.sh): formatting, the co_await and layer checks before the
# build, clang-tidy after it; then it builds the fuzz preset (the fuzz targets and the game, instrumented), runs
# every fuzz target over its seeds and a few seconds more (FUZZ_SECONDS, default 5), and plays the main road once
# with that game under the address and undefined-behaviour sanitizers and once with the ci build's game under
# valgrind; any report fails. Steps that leave cores idle run beside others; their lines print when they are
# joined.
# JOBS sets the parallel jobs of every step (default: every core). Each step prints its start, wall and CPU time,
# the run its total; a build through ccache prints its hit rate (scripts/steps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
JOBS=${JOBS:-$(nproc)}
export JOBS
source scripts/steps.sh
trap steps_total EXIT

# fuzz_build: configures and builds the fuzz preset.
fuzz_build() {
  cmake --preset fuzz >/dev/null && build fuzz
}

# fuzz_steps: the fuzz build, then the fuzz smoke with the sanitizer road beside it.
fuzz_steps() {
  local status=0
  step "fuzz build" fuzz_build || return
  step_beside "sanitizer road" sanitizer_road build/fuzz/game build/fuzz/road.log
  step "fuzz smoke" scripts/fuzz.sh --smoke "${FUZZ_SECONDS:-5}" || status=$?
  step_join "sanitizer road" || status=$?
  return "$status"
}

step setup scripts/setup.sh "$preset"
if [ "$preset" = ci ]; then
  step format scripts/lint.sh format
  step layers scripts/lint.sh layers
fi
step configure cmake --preset "$preset"
step build build "$preset"
if [ "$preset" != ci ]; then
  step tests ctest --preset "$preset" -j "$JOBS"
  exit 0
fi
# Beside clang-tidy, which runs niced: the valgrind road (one core), the tests (about five) and the fuzz steps
# take the cores first and clang-tidy the rest, so the fuzz build's links and its smoke overlap clang-tidy's
# batches instead of following them.
step_beside "valgrind road" valgrind_road "build/$preset/game" "build/$preset/valgrind-road.log"
step_beside tests ctest --preset "$preset" -j "$JOBS"
step_beside fuzz fuzz_steps
step tidy nice -n 10 scripts/lint.sh tidy "build/$preset"
step_join tests
step_join fuzz
step_join "valgrind road"
