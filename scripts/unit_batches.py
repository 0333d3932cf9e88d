#!/usr/bin/env python3
"""Groups translation units into batches that can be compiled (or checked) as one file.

A batch parses the standard library and the shared headers once for all its members, where a compiler spends
most of a unit's time. Units that define the same name in an unnamed namespace or as a file static are never
put together. scripts/tidy.py batches its clang-tidy runs with it; the fuzz build compiles each library's
sources in batches written by this script's command line:

Usage: scripts/unit_batches.py OUT_FOLDER NAME SOURCE_ROOT SIZE SOURCE...

writes OUT_FOLDER/NAME_<n>.cpp, each including up to SIZE of the sources by their path below SOURCE_ROOT (so the
files are the same in every checkout, and ccache's base directory serves them from any of them), removes NAME's
batches left from an earlier plan, and prints the batch files and every source outside SOURCE_ROOT, separated
by semicolons, for CMake. A file is rewritten only when its text changes, so an unchanged plan rebuilds nothing.
"""

import os
import re
import sys

_TYPE = re.compile(r"^(?:template\s*<[^>]*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)", re.M)
_ALIAS = re.compile(r"^(?:template\s*<[^>]*>\s*)?using\s+(\w+)\s*=", re.M)
# A declarator at the start of a line after at least one type token: a function or a variable.
_DECL = re.compile(r"^(?:\[\[\w+\]\]\s*)?(?!return\b|else\b|case\b|using\b|namespace\b|typedef\b|#)"
                   r"[A-Za-z_][\w:<>,\s*&]*?[\s*&>]\**&?(\w+)\s*(?:\(|=|\{|\[|;)", re.M)
_UNNAMED_OPEN = re.compile(r"^namespace\s*\{\s*$")
_UNNAMED_CLOSE = re.compile(r"^\}\s*//\s*namespace\s*$")
# What one unit leaves behind for the next in its batch: a macro or a using-directive at file scope.
_LEAKS = re.compile(r"^\s*#\s*define\s+(\w+)|^using\s+namespace\s+([\w:]+)\s*;", re.M)


def local_names(text):
    """The names a source defines that another source may define as well: those of its unnamed namespaces (as
    clang-format lays them out), its file statics, and its file-scope macros and using-directives."""
    region, inside = [], False
    for line in text.split("\n"):
        if not inside and _UNNAMED_OPEN.match(line):
            inside = True
        elif inside and _UNNAMED_CLOSE.match(line):
            inside = False
        elif inside or line.startswith("static ") or line.startswith("[[maybe_unused]] static "):
            region.append(line)
    region_text = "\n".join(region)
    found = set(_TYPE.findall(region_text)) | set(_ALIAS.findall(region_text))
    for match in _DECL.finditer(region_text):
        start = region_text.rfind("\n", 0, match.start(1)) + 1
        if not region_text[start:match.start(1)].rstrip().endswith("::"):
            found.add(match.group(1))
    # A macro or a using-directive may meet any name of another unit: such a unit stands alone.
    if _LEAKS.search(text):
        found.add("\0alone")
    return found


def group_disjoint(sources, size, names_of):
    """Batches of at most `size` of the sources, in order, whose names (names_of(source), a set, or None when
    the source cannot be read) do not meet. A source whose names hold "\\0alone" or cannot be read stands alone."""
    open_batches, alone = [], []
    for source in sources:
        names = names_of(source)
        if names is None or "\0alone" in names:
            alone.append([source])
            continue
        for batch, taken in open_batches:
            if len(batch) < size and not taken & names:
                batch.append(source)
                taken.update(names)
                break
        else:
            open_batches.append(([source], set(names)))
    return [batch for batch, _ in open_batches] + alone


def names_in_file(source):
    try:
        with open(source, encoding="utf-8", errors="replace") as text:
            return local_names(text.read())
    except OSError:
        return None


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except OSError:
        pass
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(temporary, path)


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    out, name, root, size, sources = argv[0], argv[1], os.path.abspath(argv[2]), int(argv[3]), argv[4:]
    inside = sorted(s for s in sources if os.path.abspath(s).startswith(root + os.sep))
    outside = [s for s in sources if s not in inside]
    os.makedirs(out, exist_ok=True)
    listed = []
    for index, batch in enumerate(group_disjoint(inside, size, names_in_file)):
        path = os.path.join(out, f"{name}_{index}.cpp")
        write_if_changed(path, "".join(f'#include "{os.path.relpath(s, root)}"\n' for s in batch))
        listed.append(path)
    for stale in os.listdir(out):
        path = os.path.join(out, stale)
        if re.fullmatch(re.escape(name) + r"_[0-9]+\.cpp", stale) and path not in listed:
            os.unlink(path)
    print(";".join(listed + outside), end="")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
