#!/usr/bin/env bash
# Builds and runs the libFuzzer targets (the fuzz preset: clang, address and undefined-behaviour sanitizers).
#
#   scripts/fuzz.sh TARGET [SECONDS]   one target over its seeds, then for SECONDS more (default 60; 0 runs
#                                      until stopped); what it finds is kept in build/fuzz/corpus/TARGET
#   scripts/fuzz.sh --smoke [SECONDS]  every target over its seeds and SECONDS more (default 5), several at a
#                                      time; fails on any crash, leak, sanitizer report or time-out (CI)
#   scripts/fuzz.sh --list             the targets
#
# A failing input is written to build/fuzz/artifacts/TARGET/; replay it with build/fuzz/TARGET FILE.
# FUZZ_JOBS sets how many compile and fuzz jobs run at once (default: JOBS, else the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
jobs=${FUZZ_JOBS:-${JOBS:-$(nproc)}}

configure() {
  scripts/setup.sh fuzz
  cmake --preset fuzz >/dev/null
}

targets() {
  cut -d' ' -f1 "$build/fuzz_targets.txt"
}

source_of() {
  awk -v t="$1" '$1 == t { print $2 }' "$build/fuzz_targets.txt"
}

# run TARGET SECONDS: the target over its corpus and the kept seeds; its output goes to the log file.
run() {
  local target=$1 seconds=$2 source dict
  source=$(source_of "$target")
  local args=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "-artifact_prefix=$build/artifacts/$target/")
  dict=$(sed -n 's|^// dict: *||p' "$source" | head -n1)
  [ -z "$dict" ] || args+=("-dict=tests/support/fuzz/$dict.dict")
  [ "$seconds" -eq 0 ] || args+=("-max_total_time=$seconds")
  mkdir -p "$build/artifacts/$target"
  GAME_RES_ROOT="$PWD/res" "$build/$target" "${args[@]}" "$build/corpus/$target"
}

smoke() {
  local seconds=$1 failed=() running=0 target
  mkdir -p "$build/logs"
  local start=$SECONDS
  for target in $(targets); do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    (run "$target" "$seconds" >"$build/logs/$target.log" 2>&1 || touch "$build/logs/$target.failed") &
    running=$((running + 1))
  done
  wait
  for target in $(targets); do
    if [ -e "$build/logs/$target.failed" ]; then
      failed+=("$target")
      echo "---- $target failed; the end of build/fuzz/logs/$target.log:"
      tail -n 40 "$build/logs/$target.log"
    fi
  done
  echo "fuzz: $(targets | wc -l) targets in $((SECONDS - start)) s"
  if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}"
    return 1
  fi
}

case "${1:-}" in
  "" | -h | --help)
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    ;;
  --list)
    configure
    targets
    ;;
  --smoke)
    seconds=${2:-5}
    configure
    cmake --build --preset fuzz -j "$jobs"
    rm -rf "$build/logs"
    scripts/fuzz_seeds.py "$build" >/dev/null
    smoke "$seconds"
    ;;
  *)
    target=$1
    seconds=${2:-60}
    configure
    if ! targets | grep -qx "$target"; then
      echo "fuzz: no target $target; the targets are:" >&2
      targets >&2
      exit 2
    fi
    cmake --build "$build" -j "$jobs" --target "$target"
    scripts/fuzz_seeds.py "$build" "$target"
    run "$target" "$seconds"
    ;;
esac
