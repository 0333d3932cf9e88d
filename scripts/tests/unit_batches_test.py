#!/usr/bin/env python3
"""The fuzz build's batches (scripts/unit_batches.py) on a small tree of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unit_batches.py")


class UnitBatchesTest(unittest.TestCase):
    def setUp(self):
        self.root = os.path.realpath(tempfile.mkdtemp(prefix="unit-batches-test-"))
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        self.out = os.path.join(self.root, "build", "unit-batches")

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def plan(self, size, *sources):
        result = subprocess.run([sys.executable, SCRIPT, self.out, "lib", self.root, str(size), *sources],
                                capture_output=True, text=True, check=True)
        listed = result.stdout.split(";")
        files = {}
        for path in listed:
            if path.startswith(self.out):
                with open(path, encoding="utf-8") as f:
                    files[os.path.basename(path)] = f.read()
        return listed, files

    def test_units_whose_local_names_meet_or_that_leak_a_macro_are_never_put_together(self):
        a = self.write("m/a.cpp", "namespace {\nint Helper() { return 1; }\n}  // namespace\nint A() { return Helper(); }\n")
        b = self.write("m/b.cpp", "static int Helper() { return 2; }\nint B() { return Helper(); }\n")
        c = self.write("m/c.cpp", "int C() { return 3; }\n")
        d = self.write("m/d.cpp", "#define LIMIT 4\nint D() { return LIMIT; }\n")
        e = self.write("m/e.cpp", "using namespace std;\nint E() { return 5; }\n")
        generated = os.path.join(os.path.dirname(self.root), "elsewhere", "gen.cc")
        listed, files = self.plan(8, a, b, c, d, e, generated)
        self.assertEqual(files, {
            "lib_0.cpp": '#include "m/a.cpp"\n#include "m/c.cpp"\n',
            "lib_1.cpp": '#include "m/b.cpp"\n',
            "lib_2.cpp": '#include "m/d.cpp"\n',
            "lib_3.cpp": '#include "m/e.cpp"\n',
        })
        self.assertEqual(listed[-1], generated, "a source outside the tree is compiled on its own")

    def test_a_new_plan_removes_the_old_batches_and_leaves_unchanged_ones_untouched(self):
        sources = [self.write(f"m/u{i}.cpp", f"int U{i}() {{ return {i}; }}\n") for i in range(5)]
        _, files = self.plan(2, *sources)
        self.assertEqual(sorted(files), ["lib_0.cpp", "lib_1.cpp", "lib_2.cpp"])
        first = os.path.join(self.out, "lib_0.cpp")
        os.utime(first, (1, 1))
        _, files = self.plan(2, *sources[:2])
        self.assertEqual(sorted(files), ["lib_0.cpp"])
        self.assertEqual(os.stat(first).st_mtime, 1, "an unchanged batch is not rewritten, so it is not rebuilt")
        self.assertEqual(sorted(os.listdir(self.out)), ["lib_0.cpp"])


if __name__ == "__main__":
    unittest.main()
