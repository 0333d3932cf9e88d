#!/usr/bin/env python3
"""Gathers the seed corpus of each fuzz target into the build tree.

usage: scripts/fuzz_seeds.py BUILD_DIR [TARGET ...]

BUILD_DIR/fuzz_targets.txt (written by CMake) lists "<target> <source>". A target's source names its seeds
on lines "// seeds: <glob> ...", paths from the repository root ("**" crosses folders): a data file is one
seed; a C++ source gives each of its string literals as one seed, so the texts the tests feed a reader
feed its fuzzer too. The inputs that once broke a reader, kept in <folder>/fuzz/corpus/<target>/, are
seeds as well. Each seed lands in BUILD_DIR/corpus/<target>/ named by its hash, so running this again
adds nothing twice; inputs the fuzzer found there are kept.
"""

import glob
import hashlib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAX_SEED_BYTES = 1 << 20

# R"delim( ... )delim" and "..." with C escapes; adjacent plain literals are one string.
RAW_LITERAL = re.compile(r'R"([^(\s]{0,16})\((.*?)\)\1"', re.S)
PLAIN_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'", "?": "?",
           "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unescape(body):
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 == len(body):
            out += c.encode()
            i += 1
            continue
        nxt = body[i + 1]
        if nxt == "x":
            digits = re.match(r"[0-9a-fA-F]{1,2}", body[i + 2:])
            out.append(int(digits.group(0), 16) if digits else 0)
            i += 2 + (len(digits.group(0)) if digits else 0)
        elif nxt in "01234567" and re.match(r"[0-7]{2,3}", body[i + 1:]):
            digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            out += ESCAPES.get(nxt, nxt).encode()
            i += 2
    return bytes(out)


def literals(source_text):
    raw_spans = []
    for m in RAW_LITERAL.finditer(source_text):
        raw_spans.append(m.span())
        yield m.group(2).encode()
    # Plain literals outside raw ones and outside #include lines.
    rest = source_text
    for start, end in reversed(raw_spans):
        rest = rest[:start] + rest[end:]
    rest = "\n".join(line for line in rest.splitlines() if not line.lstrip().startswith("#"))
    for m in PLAIN_LITERAL.finditer(rest):
        text = unescape(m.group(1))
        if len(text) >= 2:
            yield text


def seed_lines(source):
    with open(os.path.join(ROOT, source), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*//\s*seeds:(.*)", line)
            if m:
                yield from m.group(1).split()


def seeds_of(target, source):
    for pattern in seed_lines(source):
        for path in sorted(glob.glob(os.path.join(ROOT, pattern), recursive=True)):
            if not os.path.isfile(path) or os.path.getsize(path) > MAX_SEED_BYTES:
                continue
            if path.endswith((".cpp", ".h")):
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield from literals(f.read())
            else:
                with open(path, "rb") as f:
                    yield f.read()
    kept = os.path.join(ROOT, os.path.dirname(source), "corpus", target)
    for path in sorted(glob.glob(os.path.join(kept, "*"))):
        with open(path, "rb") as f:
            yield f.read()


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    build = argv[1]
    wanted = set(argv[2:])
    with open(os.path.join(build, "fuzz_targets.txt"), encoding="utf-8") as f:
        targets = [line.split() for line in f if line.strip()]
    for target, source in targets:
        if wanted and target not in wanted:
            continue
        corpus = os.path.join(build, "corpus", target)
        os.makedirs(corpus, exist_ok=True)
        count = 0
        for seed in seeds_of(target, source):
            name = hashlib.sha1(seed).hexdigest()
            path = os.path.join(corpus, name)
            if not os.path.exists(path):
                with open(path, "wb") as out:
                    out.write(seed)
            count += 1
        print(f"fuzz_seeds: {target}: {count} seeds")


if __name__ == "__main__":
    main(sys.argv)
