# The steps of scripts/test.sh, sourced by it (and by scripts/tests/steps_test.sh): each step's start, wall and
# CPU time, a build's ccache hit rate, and the main road under the sanitizers.

# cpu_seconds: sets CPU to the CPU seconds (user and system) of every finished child of this shell. (`times`
# must run in this shell, not in a $(...) subshell, which has children of its own.)
steps_times_file=$(mktemp)
cpu_seconds() {
  times >"$steps_times_file"
  CPU=$(awk 'END { t = 0; for (i = 1; i <= NF; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%.0f", t }' \
    "$steps_times_file")
}

steps_start=$SECONDS
# steps_total: the run's wall and CPU time and the machine's load, once, when the run ends. A step still running
# beside the others (the run failed before it was joined) is stopped first.
steps_total() {
  local name
  for name in "${!steps_beside_pid[@]}"; do
    steps_kill_tree "${steps_beside_pid[$name]}"
    wait "${steps_beside_pid[$name]}" 2>/dev/null || true
    echo "==> $name: stopped, the run failed beside it"
    rm -f "${steps_beside_log[$name]}"
  done
  cpu_seconds
  rm -f "$steps_times_file"
  echo "==> total: $((SECONDS - steps_start)) s, $CPU CPU-s (load average $(cut -d" " -f1-3 /proc/loadavg))"
}

# step NAME COMMAND...: one step, with its start, wall time and CPU time; returns the command's status. (A step's
# function runs where `set -e` does not reach, so each of its commands that must succeed says `|| return`.)
step() {
  local name=$1 start=$SECONDS cpu status=0 running
  shift
  running=$(steps_beside_running)
  cpu_seconds
  cpu=$CPU
  echo "==> $name: started $(date +%H:%M:%S)"
  "$@" || status=$?
  # A step beside this one that ended meanwhile counts among this shell's children now: its CPU is its own.
  cpu=$((cpu + $(steps_beside_ended_cpu "$running")))
  cpu_seconds
  echo "==> $name: $((SECONDS - start)) s, $((CPU - cpu)) CPU-s$([ "$status" -eq 0 ] || echo ", failed ($status)")"
  return "$status"
}

# step_beside NAME COMMAND...: starts a step in the background, beside the steps that follow (a step that keeps
# one core or a few busy, which would leave the rest idle on its own); its lines wait in a file for step_join.
declare -A steps_beside_pid=() steps_beside_log=()
step_beside() {
  local name=$1 log
  log=$(mktemp) || return
  # The subshell keeps its own `times` file: two shells writing one would read each other's figures.
  (
    steps_times_file=$(mktemp)
    steps_beside_pid=() steps_beside_log=()
    trap 'rm -f "$steps_times_file"' EXIT
    step "$@"
  ) >"$log" 2>&1 &
  steps_beside_pid[$name]=$!
  steps_beside_log[$name]=$log
}

# step_join NAME: waits for a step started by step_beside, prints its lines and returns its status.
step_join() {
  local name=$1 status=0
  wait "${steps_beside_pid[$name]}" || status=$?
  cat "${steps_beside_log[$name]}"
  rm -f "${steps_beside_log[$name]}"
  unset "steps_beside_pid[$name]" "steps_beside_log[$name]"
  return "$status"
}

# steps_beside_running: the names of the steps beside that have not ended (the shell has not reaped them).
steps_beside_running() {
  local name
  for name in "${!steps_beside_pid[@]}"; do
    if kill -0 "${steps_beside_pid[$name]}" 2>/dev/null; then echo "$name"; fi
  done
}

# steps_beside_ended_cpu NAMES: the CPU seconds of those of NAMES (one a line) that have ended since, as their
# own step line gives it.
steps_beside_ended_cpu() {
  local name total=0 line
  while IFS= read -r name; do
    [ -n "$name" ] && [ -n "${steps_beside_pid[$name]:-}" ] || continue
    if ! kill -0 "${steps_beside_pid[$name]}" 2>/dev/null; then
      line=$(grep -E "^==> $name: [0-9]+ s, [0-9]+ CPU-s" "${steps_beside_log[$name]}" | tail -n 1) || true
      line=${line#*s, }
      line=${line%% CPU-s*}
      total=$((total + ${line:-0}))
    fi
  done <<<"$1"
  echo "$total"
}

# steps_kill_tree PID: stops a process and everything it started.
steps_kill_tree() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do steps_kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}

# ccache_usable: a ccache folder that cannot be made or written fails every compile through ccache; then the
# cache is off (CCACHE_DISABLE) for this run, said in one line.
ccache_usable() {
  local dir
  dir=$(ccache -k cache_dir 2>/dev/null) || dir=
  if [ -n "$dir" ] && mkdir -p "$dir" 2>/dev/null && [ -w "$dir" ]; then
    return 0
  fi
  echo "ccache: cache off: cannot use ${dir:-its folder}"
  export CCACHE_DISABLE=1
}

# build PRESET: builds a configured preset with JOBS jobs; a preset that compiles through ccache reports its hit
# rate.
build() {
  local folder=build/$1 cached=
  if grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:.*ccache' "$folder/CMakeCache.txt" 2>/dev/null; then
    cached=1
    ccache_usable
  fi
  export CCACHE_STATSLOG="$PWD/$folder/ccache-stats.log"
  rm -f "$CCACHE_STATSLOG"
  cmake --build --preset "$1" -j "${JOBS:-$(nproc)}" || return
  if [ -z "$cached" ] || [ -n "${CCACHE_DISABLE:-}" ]; then
    return 0
  fi
  if [ -s "$CCACHE_STATSLOG" ]; then
    ccache --show-log-stats |
      sed -n 's|^  Hits: *\([0-9]*\) */ *\([0-9]*\) *( *\(.*\))$|ccache: \1 of \2 compilations from the cache (\3)|p'
  else
    echo "ccache: nothing to compile"
  fi
}

# main_road WHAT LOG COMMAND...: the main road as scripts/run.sh plays it (no arguments), on a fresh data folder,
# with COMMAND (a game, or a tool that runs one) given `--data FOLDER`; its whole output goes to LOG. Fails on a
# non-zero exit or any address, leak or undefined-behaviour report (reports go to standard error, which LOG holds
# too); on success shows the run's result lines.
main_road() {
  local what=$1 log=$2 data status=0
  shift 2
  data=$(mktemp -d) || return
  timeout 900 "$@" --data "$data" >"$log" 2>&1 </dev/null || status=$?
  rm -rf "$data"
  local report='ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer'
  if [ "$status" -ne 0 ] || grep -qE "$report" "$log"; then
    grep -nE -A 40 "$report|^==[0-9]+== (Invalid|Conditional|Use of|Mismatched)" "$log" | head -n 80 || tail -n 40 "$log"
    echo "road: the main road under $what failed (exit $status); the whole run: $log" >&2
    return 1
  fi
  echo "road: the main road ran clean under $what:"
  grep -E '^(Result|Save):' "$log" | sed 's/^/  /' || true
}

# sanitizer_road GAME LOG: the road with a game built with the address and undefined-behaviour sanitizers (the
# fuzz preset's, built by clang).
sanitizer_road() {
  main_road "the address and undefined-behaviour sanitizers" "$2" \
    env ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$1"
}

# valgrind_road GAME LOG: the road with the game as GCC builds it (the ci preset's) under valgrind's memory
# check, which sees what that compiler's code does wrong (a clang build does not share GCC's faults).
valgrind_road() {
  main_road valgrind "$2" valgrind --error-exitcode=99 --quiet "$1"
}
