#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: scripts/test.sh [preset]   (dev by default; CI uses "ci", sanitizers "asan")
# With "ci" the fuzz targets also run over their seeds and a few seconds more (FUZZ_SECONDS, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
groups=()
[ "$preset" != ci ] || groups+=(fuzz)
scripts/setup.sh "${groups[@]}"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
if [ "$preset" = ci ]; then
  scripts/fuzz.sh --smoke "${FUZZ_SECONDS:-5}"
fi
