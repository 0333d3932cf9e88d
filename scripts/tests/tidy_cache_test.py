#!/usr/bin/env python3
"""The clang-tidy result cache of scripts/tidy.py on a two-unit project of its own.

Exits 77 (skipped) when clang-tidy or a matching clang++ is missing.
"""

import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tidy.py")
SUMMARY = re.compile(r"([0-9]+) checked, ([0-9]+) unchanged")
RUNS = re.compile(r"; ([0-9]+) clang-tidy runs")

FINDING = "bool Same(int v) { return v == v; }\n"
NOLINT = "bool Same(int v) { return v == v; }  // NOLINT(misc-redundant-expression)\n"
FIXED = "bool Same(int v) { return v == 1; }\n"


class TidyCacheTest(unittest.TestCase):
    def setUp(self):
        self.root = os.path.realpath(tempfile.mkdtemp(prefix="tidy-cache-test-"))
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        self.project = os.path.join(self.root, "project")
        self.cache = os.path.join(self.root, "cache")
        os.makedirs(os.path.join(self.project, "inc"))
        os.makedirs(os.path.join(self.project, "build"))
        self.write(".clang-tidy", "Checks: '-*,misc-redundant-expression'\nWarningsAsErrors: '*'\n")
        self.write("inc/Twice.h", "#pragma once\ninline int Twice(int v) { return v * 2; }\n")
        self.write("a.cpp", '#include "inc/Twice.h"\n' + FINDING)
        self.write("b.cpp", "int Three() { return 3; }\n")
        commands = [{"directory": os.path.join(self.project, "build"), "file": os.path.join(self.project, name),
                     "command": f"c++ -std=c++20 -I{self.project} -o {name}.o -c {self.project}/{name}"}
                    for name in ("a.cpp", "b.cpp")]
        self.write("build/compile_commands.json", json.dumps(commands))

    def write(self, name, text):
        with open(os.path.join(self.project, name), "w", encoding="utf-8") as out:
            out.write(text)

    def run_tidy(self, cache=None):
        env = dict(os.environ, TIDY_CACHE_DIR=cache or self.cache)
        sources = "".join(os.path.join(self.project, name) + "\n" for name in ("a.cpp", "b.cpp"))
        result = subprocess.run([sys.executable, SCRIPT, "build", f"^{self.project}/", "2"], cwd=self.project,
                                input=sources, capture_output=True, text=True, env=env)
        return result.returncode, result.stdout + result.stderr

    def expect(self, status, checked, output):
        code, text = output
        counts = SUMMARY.search(text)
        self.assertIsNotNone(counts, text)
        self.assertEqual((code, int(counts.group(1))), (status, checked), text)
        return text

    def test_only_clean_results_are_kept_and_any_change_to_what_tidy_sees_runs_the_unit_again(self):
        text = self.expect(1, 2, self.run_tidy())
        self.assertIn("a.cpp:2:", text)
        # The finding is not stored: the unit runs and fails again, the clean one is skipped.
        self.expect(1, 1, self.run_tidy())
        steps = [
            ("the finding fixed", lambda: self.write("a.cpp", '#include "inc/Twice.h"\n' + FIXED), 0, 1),
            ("nothing changed", lambda: None, 0, 0),
            ("a header it includes changed", lambda: self.write("inc/Twice.h", "#pragma once\ninline int Twice(int v) { return v + v; }\n"), 0, 1),
            ("the finding back under a NOLINT", lambda: self.write("a.cpp", '#include "inc/Twice.h"\n' + NOLINT), 0, 1),
            ("the NOLINT removed", lambda: self.write("a.cpp", '#include "inc/Twice.h"\n' + FINDING), 1, 1),
            ("fixed again: the earlier clean entry serves", lambda: self.write("a.cpp", '#include "inc/Twice.h"\n' + FIXED), 0, 0),
            ("the checks changed", lambda: self.write(".clang-tidy", "Checks: '-*,misc-redundant-expression,bugprone-*'\n"), 0, 2),
        ]
        for name, change, status, checked in steps:
            with self.subTest(name):
                change()
                self.expect(status, checked, self.run_tidy())

    def runs(self, output):
        found = RUNS.search(output[1])
        self.assertIsNotNone(found, output[1])
        return int(found.group(1))

    def test_units_of_one_folder_are_checked_in_one_run_unless_their_local_names_meet(self):
        self.write("a.cpp", '#include "inc/Twice.h"\n' + FIXED)
        output = self.run_tidy()
        self.expect(0, 2, output)
        self.assertEqual(self.runs(output), 1)
        # Both clean entries were stored by that one run.
        self.expect(0, 0, self.run_tidy())
        # The same name in two unnamed namespaces would not compile as one file: each unit runs alone.
        local = "namespace {\n\nint Local() { return 1; }\n\n}  // namespace\n"
        self.write("a.cpp", local + FIXED)
        self.write("b.cpp", local + "int Three() { return Local() + 2; }\n")
        output = self.run_tidy()
        self.expect(0, 2, output)
        self.assertEqual(self.runs(output), 2)

    def test_a_finding_in_a_batch_is_reported_by_its_own_unit_only(self):
        output = self.run_tidy()
        text = self.expect(1, 2, output)
        self.assertIn("a.cpp:2:", text)
        self.assertNotIn("b.cpp:", text)
        # The batch, then each unit alone; the clean one is kept.
        self.assertEqual(self.runs(output), 3)
        self.expect(1, 1, self.run_tidy())

    def test_a_checkout_at_another_path_shares_the_cache(self):
        self.write("a.cpp", '#include "inc/Twice.h"\n' + FIXED)
        self.expect(0, 2, self.run_tidy())
        moved = os.path.join(self.root, "elsewhere")
        shutil.copytree(self.project, moved)
        with open(os.path.join(moved, "build", "compile_commands.json"), encoding="utf-8") as db:
            commands = json.loads(db.read().replace(self.project, moved))
        with open(os.path.join(moved, "build", "compile_commands.json"), "w", encoding="utf-8") as db:
            json.dump(commands, db)
        self.project = moved
        self.expect(0, 0, self.run_tidy())

    def test_a_damaged_entry_is_a_miss(self):
        self.write("a.cpp", FIXED)
        self.expect(0, 2, self.run_tidy())
        entries = [os.path.join(folder, name) for folder, _, names in os.walk(self.cache) for name in names]
        self.assertEqual(len(entries), 2)
        cut, garbled = entries
        with open(cut, "r+b") as entry:
            entry.truncate(5)
        with open(garbled, "r+b") as entry:
            entry.write(b"dirty")
        self.expect(0, 2, self.run_tidy())
        self.expect(0, 0, self.run_tidy())

    def test_two_runs_at_once_share_the_cache(self):
        self.write("a.cpp", FIXED)
        env = dict(os.environ, TIDY_CACHE_DIR=self.cache)
        sources = "".join(os.path.join(self.project, name) + "\n" for name in ("a.cpp", "b.cpp"))
        runs = [subprocess.Popen([sys.executable, SCRIPT, "build", f"^{self.project}/", "2"], cwd=self.project,
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                 env=env) for _ in range(2)]
        for run in runs:
            output, _ = run.communicate(sources)
            self.assertEqual(run.returncode, 0, output)
        self.expect(0, 0, self.run_tidy())

    def test_a_cache_folder_that_cannot_be_made_turns_the_cache_off(self):
        blocker = os.path.join(self.root, "a-file")
        with open(blocker, "w", encoding="utf-8"):
            pass
        text = self.expect(1, 2, self.run_tidy(cache=os.path.join(blocker, "cache")))
        self.assertEqual(text.count("cache off"), 1, text)
        self.write("a.cpp", FIXED)
        self.expect(0, 2, self.run_tidy(cache=os.path.join(blocker, "cache")))


if __name__ == "__main__":
    spec = importlib.util.spec_from_file_location("tidy", SCRIPT)
    tidy = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(tidy)
    if shutil.which("clang-tidy") is None or tidy.matching_clang(tidy.tool_version("clang-tidy")) is None:
        print("clang-tidy or its clang++ is not installed (scripts/setup.sh ci)")
        sys.exit(77)
    unittest.main()
