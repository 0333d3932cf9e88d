#!/usr/bin/env bash
# `scripts/lint.sh layers` over a scratch copy of the tree's sources: the copy as it is passes; a model source
# that includes the controller fails with one line naming both files; the includes the check passes over
# (system, macro and generated headers, tests/support/, app/ on top, unreadable files) do not fail it; an include
# of a lower module that the includer's DEPS do not reach fails; so does a screens sub-folder's include of one
# listed after it (links/ of any), though not its tests'; a scan whose awk fails fails the check.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'chmod -R u+rwX "$scratch"; rm -rf "$scratch"' EXIT

mkdir -p "$scratch/cmake" "$scratch/scripts"
cp "$src/cmake/Modules.cmake" "$scratch/cmake/"
cp "$src/scripts/lint.sh" "$scratch/scripts/"
(cd "$src" && find . \( -path ./build -o -path ./.git \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name module.cmake \) -print |
    xargs -r -d '\n' cp --parents -t "$scratch")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() { (cd "$scratch" && scripts/lint.sh layers) > "$scratch/out" 2>&1; }

run || fail "the tree as it is: $(cat "$scratch/out")"

# What the check passes over.
mkdir -p "$scratch/model/odd" "$scratch/tests/support"
cat > "$scratch/model/odd/PassedOver.cpp" <<'CPP'
#include <controller/GameManager.h>
#include GAME_HEADER
#include "GameDataId.h"
#include "Game.pb.h"
#include "model/GameRunningData.h"
CPP
printf '#include "screens/ScreenStub.h"\n' > "$scratch/tests/support/AnyLayer.h"
printf '#include "screens/ScreenStub.h"\n' > "$scratch/app/TopLayer.cpp"
printf '#include "controller/GameManager.h"\n' > "$scratch/model/odd/Unreadable.cpp"
chmod 000 "$scratch/model/odd/Unreadable.cpp"
if [ -r "$scratch/model/odd/Unreadable.cpp" ]; then rm -f "$scratch/model/odd/Unreadable.cpp"; fi  # as root
run || fail "passed-over includes failed the check: $(cat "$scratch/out")"

# A model source that reaches the controller.
printf '#pragma once\n\n#include "controller/GameManager.h"\n' > "$scratch/model/odd/Upward.h"
if run; then fail "an upward include passed"; fi
grep -q '^model/odd/Upward.h:3: .*controller/GameManager.h' "$scratch/out" || fail "no line names both files: $(cat "$scratch/out")"
[ "$(grep -c '^model/' "$scratch/out")" -eq 1 ] || fail "one line per offending include: $(cat "$scratch/out")"
rm -f "$scratch/model/odd/Upward.h"
run || fail "the tree without the upward include: $(cat "$scratch/out")"

# Between the sub-folders of screens/: the offers below the chests, links/ below every other.
printf '#pragma once\n\n#include "screens/chests/ChestSlotsSAComponent.h"\n' > "$scratch/screens/offers/Planted.h"
printf '#pragma once\n\n#include "screens/modes/ActivityUIControl.h"\n' > "$scratch/screens/links/Planted.h"
if run; then fail "an include of a later screens sub-folder passed"; fi
grep -q '^screens/offers/Planted.h:3: includes screens/chests/ChestSlotsSAComponent.h (screens/chests is listed after screens/offers)' \
    "$scratch/out" || fail "no line names the offers' include: $(cat "$scratch/out")"
grep -q '^screens/links/Planted.h:3: includes screens/modes/ActivityUIControl.h' "$scratch/out" ||
    fail "no line names the links' include: $(cat "$scratch/out")"
[ "$(grep -c '^screens/' "$scratch/out")" -eq 2 ] || fail "one line per offending include: $(cat "$scratch/out")"
rm -f "$scratch/screens/offers/Planted.h" "$scratch/screens/links/Planted.h"
mkdir -p "$scratch/screens/offers/tests"
printf '#include "screens/chests/ChestSlotsSAComponent.h"\n' > "$scratch/screens/offers/tests/PlantedTest.cpp"
run || fail "a screens test that reaches a later sub-folder failed: $(cat "$scratch/out")"
rm -f "$scratch/screens/offers/tests/PlantedTest.cpp"

# A lower module that the includer's DEPS do not reach: the clip library depends on the engine's layers only.
printf '#pragma once\n\n#include "framework/EncryptInt.h"\n' > "$scratch/bullets/clip/OutsideDeps.h"
if run; then fail "an include outside the DEPS passed"; fi
grep -q '^bullets/clip/OutsideDeps.h:3: .*framework/EncryptInt.h (framework is not among the DEPS of bullets_clip)' \
    "$scratch/out" || fail "no line names the file and the module: $(cat "$scratch/out")"
rm -f "$scratch/bullets/clip/OutsideDeps.h"

# An include scan that fails (here an awk that prints its findings, then exits with an error) fails the check.
mkdir -p "$scratch/shim"
real_awk=$(command -v awk)
cat > "$scratch/shim/awk" <<SH
#!/usr/bin/env bash
"$real_awk" "\$@"
for a in "\$@"; do case "\$a" in list=*) exit 2 ;; esac; done
SH
chmod +x "$scratch/shim/awk"
if (cd "$scratch" && PATH="$scratch/shim:$PATH" scripts/lint.sh layers) > "$scratch/out" 2>&1; then
    fail "a failing scan passed"
fi
grep -q 'the include scan failed' "$scratch/out" || fail "the failed scan is not named: $(cat "$scratch/out")"
echo "lint layers test: ok"
