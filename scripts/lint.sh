#!/usr/bin/env bash
# The style gate. `format`: every tracked source against .clang-format, as a dry run (any difference fails).
# `tidy`: clang-tidy with the checks of .clang-tidy over every project source of a configured and built
# build folder (its compile_commands.json; generated sources are left out), in parallel; any finding fails. A
# unit that has not changed since a clean check is not checked again (scripts/tidy.py keeps the results).
# `changed`: tidy over the sources changed against main (committed or not), and those beside changed headers.
# Usage: scripts/lint.sh [format|tidy|changed|all] [build-folder]   (all and build/ci by default)
# LINT_JOBS sets the parallel jobs (default: JOBS, else every core); LINT_ONLY, a path pattern, narrows tidy's
# sources; TIDY_CACHE_DIR moves the result cache (default: ${XDG_CACHE_HOME:-~/.cache}/sky-ace/clang-tidy).
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
build=${2:-build/ci}
jobs=${LINT_JOBS:-${JOBS:-$(nproc)}}
folders='app|battle|bullets|controller|framework|model|online|persistence|platform|protocol|screens|tests|tools|ui'

check_format() {
    local start=$SECONDS
    local files
    files=$(git ls-files -- '*.cpp' '*.h' | wc -l)
    if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r -P "$jobs" -n 40 clang-format --dry-run --Werror; then
        echo "lint: formatting differs from .clang-format (fix: clang-format -i <file>)" >&2
        return 1
    fi
    echo "lint: format: $files files clean in $((SECONDS - start)) s"
}

check_tidy() {
    if [ ! -f "$build/compile_commands.json" ]; then
        echo "lint: $build/compile_commands.json is missing: configure and build that folder first" >&2
        return 1
    fi
    local list
    list=$(mktemp)
    trap 'rm -f "$list"' RETURN
    # The project's own translation units, from the compile database (sources under the build folder are
    # generated and not ours to fix).
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
        grep -E "^$PWD/($folders)/" | grep -E "${LINT_ONLY:-.}" | sort -u > "$list" || true
    local count
    count=$(wc -l < "$list")
    if [ "$count" -eq 0 ]; then
        echo "lint: clang-tidy: no source matches"
        return 0
    fi
    # A unit is skipped only when its preprocessed text, flags and checks match a clean run (scripts/tidy.py).
    scripts/tidy.py "$build" "^$PWD/($folders)/" "$jobs" < "$list"
}

# The sources changed against main, as a LINT_ONLY pattern (a changed header brings the source beside it).
changed_pattern() {
    local base
    base=$(git merge-base main HEAD 2>/dev/null || echo HEAD)
    { git diff --name-only "$base" -- '*.cpp' '*.h'; git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } |
        sed 's/\.h$/.cpp/' | sort -u | sed 's/\./\\./g' | sed "s|^|^$PWD/|" | paste -sd '|' -
}

case "$what" in
    format) check_format ;;
    tidy) check_tidy ;;
    changed)
        LINT_ONLY=$(changed_pattern)
        if [ -z "$LINT_ONLY" ]; then
            echo "lint: no source changed against main"
            exit 0
        fi
        export LINT_ONLY
        check_tidy
        ;;
    all) check_format && check_tidy ;;
    *)
        echo "usage: scripts/lint.sh [format|tidy|changed|all] [build-folder]" >&2
        exit 2
        ;;
esac
