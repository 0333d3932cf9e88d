#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on its packaged content.
# Extra arguments go to the game (see `build/dev/game --help`). JOBS sets the build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "${JOBS:-$(nproc)}" --target game
exec build/dev/game "$@"
