#!/usr/bin/env bash
# The steps of scripts/test.sh (scripts/steps.sh): each step's start, wall and CPU time and a total, a failing
# step ends the run with its status, and the main road fails on any sanitizer report (with scripts that stand in
# for the instrumented game) and on any error valgrind finds (with a small program that writes freed memory).
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A run of two steps, the first burning CPU in a child; then one whose first step fails.
cat > "$scratch/run.sh" <<SH
set -euo pipefail
source "$src/scripts/steps.sh"
trap steps_total EXIT
step busy awk 'BEGIN { for (i = 0; i < 4e7; i++) s += i }'
step "\$1" sh -c "exit \$2"
step after true
SH
bash "$scratch/run.sh" second 0 > "$scratch/out" 2>&1 || fail "a passing run failed: $(cat "$scratch/out")"
grep -qE '^==> busy: started [0-9]{2}:[0-9]{2}:[0-9]{2}$' "$scratch/out" || fail "no start line: $(cat "$scratch/out")"
grep -qE '^==> busy: [0-9]+ s, [1-9][0-9]* CPU-s$' "$scratch/out" || fail "the child's CPU time is not counted: $(cat "$scratch/out")"
grep -qE '^==> after: [0-9]+ s, [0-9]+ CPU-s$' "$scratch/out" || fail "the last step did not run: $(cat "$scratch/out")"
grep -qE '^==> total: [0-9]+ s, [1-9][0-9]* CPU-s \(load average ' "$scratch/out" || fail "no total: $(cat "$scratch/out")"

status=0
bash "$scratch/run.sh" tidy 3 > "$scratch/out" 2>&1 || status=$?
[ "$status" -eq 3 ] || fail "a failing step did not end the run with its status (got $status): $(cat "$scratch/out")"
grep -qE '^==> tidy: [0-9]+ s, [0-9]+ CPU-s, failed \(3\)$' "$scratch/out" || fail "the failed step is not named: $(cat "$scratch/out")"
if grep -q '^==> after:' "$scratch/out"; then fail "a step ran after a failed one"; fi
grep -q '^==> total: ' "$scratch/out" || fail "a failed run prints no total: $(cat "$scratch/out")"

# Steps beside others: a beside step's lines print when it is joined, with its own CPU time, which the step it
# ended beside does not count; the join returns its status; a run that fails first stops what runs beside it.
cat > "$scratch/beside.sh" <<SH
set -euo pipefail
source "$src/scripts/steps.sh"
trap steps_total EXIT
step_beside burner awk 'BEGIN { for (i = 0; i < 8e7; i++) s += i }'
step waiting sleep 8
step_join burner
step_beside late sh -c "sleep \$1; exit \$2"
step last sh -c "exit \$3"
step_join late
SH
bash "$scratch/beside.sh" 0 6 0 > "$scratch/out" 2>&1 && fail "a failed step beside passed: $(cat "$scratch/out")"
grep -qE '^==> waiting: [0-9]+ s, 0 CPU-s$' "$scratch/out" || fail "a step counts the CPU beside it: $(cat "$scratch/out")"
[ "$(grep -nE '^==> (waiting|burner):' "$scratch/out" | sed -n '$s/.*==> \([a-z]*\): [0-9].*/\1/p')" = burner ] ||
    fail "the beside step's lines do not follow the join: $(cat "$scratch/out")"
grep -qE '^==> burner: [0-9]+ s, [1-9][0-9]* CPU-s$' "$scratch/out" || fail "no CPU for the beside step: $(cat "$scratch/out")"
grep -qE '^==> late: [0-9]+ s, 0 CPU-s, failed \(6\)$' "$scratch/out" || fail "the join lost the status: $(cat "$scratch/out")"
start=$SECONDS
status=0
bash "$scratch/beside.sh" 60 0 4 > "$scratch/out" 2>&1 || status=$?
[ "$status" -eq 4 ] || fail "the run did not end with the failed step's status (got $status): $(cat "$scratch/out")"
grep -q '^==> late: stopped, the run failed beside it$' "$scratch/out" || fail "the beside step was not stopped: $(cat "$scratch/out")"
[ $((SECONDS - start)) -lt 30 ] || fail "the run waited for the step beside it"

# A ccache folder that cannot be made turns the cache off with one line, and compiling goes on without it.
if command -v ccache > /dev/null && command -v c++ > /dev/null; then
    printf 'int f() { return 1; }\n' > "$scratch/unit.cpp"
    (CCACHE_DIR=/proc/no-such-folder/ccache && export CCACHE_DIR && source "$src/scripts/steps.sh" &&
        ccache_usable && ccache c++ -c -o "$scratch/unit.o" "$scratch/unit.cpp") > "$scratch/out" 2>&1 ||
        fail "an unusable ccache folder failed the compile: $(cat "$scratch/out")"
    [ "$(grep -c 'ccache: cache off: cannot use /proc/no-such-folder/ccache' "$scratch/out")" -eq 1 ] ||
        fail "no one line for the unusable ccache folder: $(cat "$scratch/out")"
    (CCACHE_DIR="$scratch/ccache" && export CCACHE_DIR && source "$src/scripts/steps.sh" && ccache_usable &&
        [ -z "${CCACHE_DISABLE:-}" ]) > "$scratch/out" 2>&1 || fail "a usable ccache folder was turned off: $(cat "$scratch/out")"
fi

# game NAME BODY: a stand-in game; it refuses to run unless --data names a fresh empty folder.
game() {
    cat > "$scratch/$1" <<SH
#!/usr/bin/env bash
[ "\$1" = --data ] && [ -d "\$2" ] && [ -z "\$(ls -A "\$2")" ] || { echo "not a fresh data folder" >&2; exit 9; }
echo "Result: stage 1 (20 of 20 waves), score 100"
echo "Save: \$2/GameArchives/1 (written with the results)"
$2
SH
    chmod +x "$scratch/$1"
}
game clean 'exit 0'
game ub_report 'echo "battle/Player.cpp:12:5: runtime error: signed integer overflow" >&2; exit 0'
game use_after_free 'echo "==7==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020" >&2; exit 1'
game leak 'echo "==7==ERROR: LeakSanitizer: detected memory leaks" >&2; exit 23'
game summary_only 'echo "SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior Wait.cpp:9:3" >&2; exit 0'
game crash 'kill -SEGV $$'

road() { (source "$src/scripts/steps.sh" && sanitizer_road "$scratch/$1" "$scratch/$1.log") > "$scratch/out" 2>&1; }
road clean || fail "a clean road failed: $(cat "$scratch/out")"
grep -q '^  Result: stage 1' "$scratch/out" || fail "a clean road does not show its result: $(cat "$scratch/out")"
for name in ub_report use_after_free leak summary_only crash; do
    if road "$name"; then fail "$name passed: $(cat "$scratch/out")"; fi
    grep -q "road: the main road under the address and undefined-behaviour sanitizers failed .*$scratch/$name.log" "$scratch/out" ||
        fail "$name: no line naming the log: $(cat "$scratch/out")"
done

if command -v valgrind > /dev/null && command -v c++ > /dev/null; then
    for kind in clean freed; do
        cat > "$scratch/$kind.cpp" <<CPP
#include <cstdio>
int main() {
    int* kept = new int(1);
    $([ "$kind" = freed ] && echo 'delete kept;')
    *kept = 2;
    std::puts("Result: stage 1 cleared");
    $([ "$kind" = clean ] && echo 'delete kept;')
    return 0;
}
CPP
        c++ -O0 -o "$scratch/$kind" "$scratch/$kind.cpp"
    done
    vroad() { (source "$src/scripts/steps.sh" && valgrind_road "$scratch/$1" "$scratch/$1.log") > "$scratch/out" 2>&1; }
    vroad clean || fail "valgrind failed a clean program: $(cat "$scratch/out")"
    if vroad freed; then fail "valgrind passed a write to freed memory: $(cat "$scratch/out")"; fi
    grep -q "road: the main road under valgrind failed (exit 99)" "$scratch/out" || fail "no valgrind verdict: $(cat "$scratch/out")"
else
    echo "steps test: valgrind or c++ missing, the valgrind road is not tried"
fi
echo "steps test: ok"
