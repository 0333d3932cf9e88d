#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: scripts/test.sh [preset]   (dev by default; CI uses "ci", sanitizers "asan")
# The ci preset also runs the style gate (scripts/lint.sh): formatting before the build, clang-tidy after it;
# then every fuzz target over its seeds and a few seconds more (FUZZ_SECONDS, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
scripts/setup.sh "$preset"
if [ "$preset" = ci ]; then scripts/lint.sh format; fi
if [ "$preset" = ci ]; then scripts/lint.sh layers; fi
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
if [ "$preset" = ci ]; then
  scripts/lint.sh tidy "build/$preset"
  scripts/fuzz.sh --smoke "${FUZZ_SECONDS:-5}"
fi
