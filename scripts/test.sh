#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: scripts/test.sh [preset]   (dev by default; CI uses "ci", sanitizers "asan")
# The ci preset also runs the style gate (scripts/lint.sh): formatting, the co_await and layer checks before the
# build, clang-tidy after it; then it builds the fuzz preset (the fuzz targets and the game, instrumented), runs
# every fuzz target over its seeds and a few seconds more (FUZZ_SECONDS, default 5), and plays the main road once
# with that game under the address and undefined-behaviour sanitizers and once with the ci build's game under
# valgrind; any report fails.
# JOBS sets the parallel jobs of every step (default: every core). Each step prints its start, wall and CPU time,
# the run its total; a build through ccache prints its hit rate (scripts/steps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
JOBS=${JOBS:-$(nproc)}
export JOBS
source scripts/steps.sh
trap steps_total EXIT

fuzz_build() {
  cmake --preset fuzz >/dev/null || return
  build fuzz
}

step setup scripts/setup.sh "$preset"
if [ "$preset" = ci ]; then
  step format scripts/lint.sh format
  step layers scripts/lint.sh layers
fi
step configure cmake --preset "$preset"
step build build "$preset"
step tests ctest --preset "$preset" -j "$JOBS"
if [ "$preset" = ci ]; then
  step tidy scripts/lint.sh tidy "build/$preset"
  step "fuzz build" fuzz_build
  step "fuzz smoke" scripts/fuzz.sh --smoke "${FUZZ_SECONDS:-5}"
  step "sanitizer road" sanitizer_road build/fuzz/game build/fuzz/road.log
  step "valgrind road" valgrind_road "build/$preset/game" "build/$preset/valgrind-road.log"
fi
