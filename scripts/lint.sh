#!/usr/bin/env bash
# The style gate. `format`: every tracked source against .clang-format, as a dry run (any difference fails), and
# the `coawait` check: no lambda is built inside a `co_await` expression (GCC 12 destroys such a temporary twice;
# name it as a local first), one line per place.
# `tidy`: clang-tidy with the checks of .clang-tidy over every project source of a configured and built
# build folder (its compile_commands.json; generated sources are left out), in parallel; any finding fails. A
# unit that has not changed since a clean check is not checked again (scripts/tidy.py keeps the results).
# `changed`: tidy over the sources changed against main (committed or not), and those beside changed headers.
# `layers`: every project include runs down the module order of cmake/Modules.cmake.
# Usage: scripts/lint.sh [format|coawait|layers|tidy|changed|all] [build-folder]   (all and build/ci by default)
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

check_coawait() {
    local found
    found=$(git ls-files -z -- '*.cpp' '*.h' | python3 -c '
import re, sys

def blank(text):
    # Comments, strings and character literals become spaces (line ends kept), so only code is searched.
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i)); i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif c == "R" and text.startswith("R\"", i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_ = text.find("(", i + 2)
            delim = text[i + 2:open_]
            j = text.find(")" + delim + "\"", open_)
            j = n if j < 0 else j + len(delim) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif c in "\"\x27":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i)); i = j
        else:
            out.append(c); i += 1
    return "".join(out)

def builds_lambda(expr):
    for m in re.finditer(r"\[", expr):
        k = m.start()
        before = expr[:k].rstrip()
        prev = before[-1:] if before else ""
        if prev.isalnum() or prev in "_)]>" or expr.startswith("[[", k) or prev == "[":
            continue
        depth, j = 0, k
        while j < len(expr):
            if expr[j] == "[": depth += 1
            elif expr[j] == "]":
                depth -= 1
                if depth == 0: break
            j += 1
        after = expr[j + 1:].lstrip()
        if after[:1] in ("(", "{", "<") or after.startswith("->") or re.match(r"(mutable|constexpr|noexcept)\b", after):
            return True
    return False

for path in sys.stdin.read().split("\0"):
    if not path: continue
    code = blank(open(path, encoding="utf-8", errors="replace").read())
    for m in re.finditer(r"\bco_await\b", code):
        depth, j = 0, m.end()
        while j < len(code):
            c = code[j]
            if c in "([{": depth += 1
            elif c in ")]}":
                if depth == 0: break
                depth -= 1
            elif c in ";," and depth == 0: break
            j += 1
        if builds_lambda(code[m.end():j]):
            print("%s:%d" % (path, code.count("\n", 0, m.start()) + 1))
')
    if [ -n "$found" ]; then
        printf '%s: a lambda is built inside a co_await expression (name it as a local first)\n' $found >&2
        echo "lint: coawait: $(printf '%s\n' "$found" | wc -l) place(s)" >&2
        return 1
    fi
    echo "lint: coawait: no lambda inside a co_await expression"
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

# Every `#include "<folder>/..."` of a project source must name a module listed no later in cmake/Modules.cmake
# than the includer's own. A path belongs to the module of the longest listed folder it is under; the sub-folders
# of GAME_SCREENS_FOLDERS count as modules of their own, listed just after screens; tests, benchmarks and fuzz
# targets count as their folder's module (those of a screens sub-folder may include any other), tests/support/ may
# include anything, and system, macro and generated includes (no project folder) are passed over, as are files that
# cannot be read. A scan that fails fails the check.
check_layers() {
    local modules screens_folders
    modules=$(cmake_list GAME_MODULE_FILES)
    if [ -z "$modules" ]; then
        echo "lint: layers: no GAME_MODULE_FILES list in cmake/Modules.cmake" >&2
        return 1
    fi
    screens_folders=$(cmake_list GAME_SCREENS_FOLDERS)
    if [ -n "$screens_folders" ]; then
        modules=$(printf '%s\n' "$modules" | awk -v sub_list="$(printf '%s ' $screens_folders)" \
            '{ print } $0 == "screens" { n = split(sub_list, w, " "); for (i = 1; i <= n; ++i) print w[i] }')
    fi
    local roots=() root
    for root in $(printf '%s\n' "$modules" | cut -d/ -f1 | sort -u); do
        if [ -d "$root" ]; then roots+=("$root"); fi
    done
    local report status=0
    report=$(find "${roots[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null |
        sort | while IFS= read -r f; do if [ -r "$f" ]; then printf '%s\n' "$f"; fi; done |
        xargs -r -d '\n' awk -v list="$(printf '%s ' $modules)" -v subs="$(printf '%s ' $screens_folders)" '
            BEGIN {
                n = split(list, mods, " "); for (i = 1; i <= n; ++i) rank[mods[i]] = i
                m = split(subs, w, " "); for (i = 1; i <= m; ++i) sub_folder[w[i]] = 1
            }
            function module_of(path,    i, best) {
                best = ""
                for (i = 1; i <= n; ++i)
                    if (index(path "/", mods[i] "/") == 1 && length(mods[i]) > length(best)) best = mods[i]
                return best
            }
            FNR == 1 { own = module_of(FILENAME); test = FILENAME ~ /\/(tests|bench|fuzz)\// }
            own != "" && /^[ \t]*#[ \t]*include[ \t]*"/ {
                target = $0
                sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", target)
                sub(/".*/, "", target)
                to = module_of(target)
                if (to != "" && rank[to] > rank[own] && !(test && (own in sub_folder) && (to in sub_folder)))
                    printf "%s:%d: includes %s (%s is listed after %s)\n", FILENAME, FNR, target, to, own
            }') || status=$?
    if [ "$status" -ne 0 ]; then
        [ -z "$report" ] || printf '%s\n' "$report" >&2
        echo "lint: layers: the include scan failed (status $status)" >&2
        return 1
    fi
    if [ -n "$report" ]; then
        printf '%s\n' "$report" >&2
        echo "lint: layers: $(printf '%s\n' "$report" | wc -l) include(s) of a module listed later in cmake/Modules.cmake" >&2
        return 1
    fi
    echo "lint: layers: includes run down cmake/Modules.cmake"
    check_deps
}

# The words of one `set(<name> ...)` list of cmake/Modules.cmake, one a line (comments dropped).
cmake_list() {
    awk -v name="$1" '
        !on && $0 ~ "^set\\(" name "([ \t]|$)" { on = 1; sub("^set\\(" name, "") }
        on { sub(/#.*/, ""); n = split($0, w, /[ \t()]+/); for (i = 1; i <= n; ++i) if (w[i] != "") print w[i] }
        on && /\)/ { exit }' cmake/Modules.cmake
}

# Each module's includes against the DEPS of its game_module() call: a header of another module is included only
# when that module is among the ones it depends on, directly or through them (tests, benchmarks and fuzz targets
# may also reach their TEST_DEPS). A folder belongs to the module whose DIRS name it (the longest); a folder with
# a module.cmake of one module and no DIRS entry of its own (screens/, screens/links/) belongs to that module.
# tests/support/, and folders of no module (app/, the tools' executables), are passed over.
check_deps() {
    local report
    report=$(printf '%s\n' $(cmake_list GAME_MODULE_FILES) | python3 -c '
import os, re, sys

targets, owner = {}, {}
for folder in sys.stdin.read().split():
    path = os.path.join(folder, "module.cmake")
    if not os.path.isfile(path):
        continue
    text = re.sub(r"#[^\n]*", "", open(path, encoding="utf-8").read())
    calls = re.findall(r"\bgame_module\(([^)]*)\)", text)
    for call in calls:
        words = call.split()
        info, key = {"DIRS": [], "DEPS": [], "TEST_DEPS": []}, None
        for w in words[1:]:
            if re.fullmatch(r"[A-Z_]+", w):
                key = w if w in info else None
            elif key:
                info[key].append(w)
        targets[words[0]] = info
        for d in info["DIRS"]:
            if not d.startswith("$"):
                owner[d] = words[0]
    if len(calls) == 1:
        owner.setdefault(folder, calls[0].split()[0])

def module_of(folder):
    best = ""
    for d in owner:
        if (folder + "/").startswith(d + "/") and len(d) > len(best):
            best = d
    return owner.get(best)

def reach(names):
    seen, todo = set(), list(names)
    while todo:
        t = todo.pop()
        if t not in seen:
            seen.add(t)
            todo.extend(targets.get(t, {}).get("DEPS", []))
    return seen

roots = sorted({f.split("/")[0] for f in owner})
for root in roots:
    for base, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            if path.startswith("tests/support/"):
                continue
            folder = re.sub(r"/(tests|bench|fuzz)(/.*)?$", "", base)
            own = module_of(folder)
            if own is None:
                continue
            allowed = reach([own])
            if folder != base:
                allowed |= reach(targets[own]["TEST_DEPS"])
            try:
                lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
            except OSError:
                continue
            for number, line in enumerate(lines, 1):
                m = re.match(r"\s*#\s*include\s*\"([^\"]+)\"", line)
                if not m:
                    continue
                to = module_of(os.path.dirname(m.group(1)))
                if to is not None and to not in allowed:
                    print("%s:%d: includes %s (%s is not among the DEPS of %s)" % (path, number, m.group(1), to, own))
') || { echo "lint: layers: the DEPS scan failed" >&2; return 1; }
    if [ -n "$report" ]; then
        printf '%s\n' "$report" >&2
        echo "lint: layers: $(printf '%s\n' "$report" | wc -l) include(s) of a module its DEPS do not reach" >&2
        return 1
    fi
    echo "lint: layers: includes stay within each module's DEPS"
}

# The sources changed against main, as a LINT_ONLY pattern (a changed header brings the source beside it).
changed_pattern() {
    local base
    base=$(git merge-base main HEAD 2>/dev/null || echo HEAD)
    { git diff --name-only "$base" -- '*.cpp' '*.h'; git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } |
        sed 's/\.h$/.cpp/' | sort -u | sed 's/\./\\./g' | sed "s|^|^$PWD/|" | paste -sd '|' -
}

case "$what" in
    format) check_format && check_coawait ;;
    coawait) check_coawait ;;
    layers) check_layers ;;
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
    all) check_format && check_coawait && check_layers && check_tidy ;;
    *)
        echo "usage: scripts/lint.sh [format|coawait|layers|tidy|changed|all] [build-folder]" >&2
        exit 2
        ;;
esac
