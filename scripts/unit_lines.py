#!/usr/bin/env python3
"""Preprocessed lines of translation units, as the compiler of a build folder parses them.

Usage: scripts/unit_lines.py BUILD_FOLDER [SOURCE ...]   (by default the fixed sample below)

Each unit is preprocessed (-E) with its own flags from BUILD_FOLDER/compile_commands.json; prints each unit's
lines and their mean, the measure of how heavy the headers make a unit.
"""

import json
import os
import shlex
import subprocess
import sys

SAMPLE = """platform/graph/Wait.cpp platform/engine/Clock.cpp platform/engine/FieldCodec.cpp platform/ui/Button.cpp
framework/CsvSerialization.cpp protocol/BitString.cpp ui/widgets/AchievementDifctCell.cpp bullets/AttackTrigger.cpp
model/GameRunningData.cpp controller/GameManager.cpp controller/battle/GameManagerBosses.cpp
persistence/ArchiveBase.cpp battle/player/PlayerDamage.cpp screens/battle/UI_InGame.cpp
persistence/tests/SectionTablesTest.cpp model/tests/RecordsTest.cpp""".split()


def preprocess_command(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD"):
            out.append(arg)
    return out + ["-E"]


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build, sources = sys.argv[1], sys.argv[2:] or SAMPLE
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as db:
        entries = {os.path.realpath(os.path.join(e["directory"], e["file"])): e for e in json.load(db)}
    total = 0
    for source in sources:
        entry = entries.get(os.path.realpath(source))
        if entry is None:
            print(f"unit_lines: {source} is not in {build}/compile_commands.json", file=sys.stderr)
            return 1
        result = subprocess.run(preprocess_command(entry), cwd=entry["directory"], capture_output=True)
        if result.returncode != 0:
            print(f"unit_lines: {source} does not preprocess", file=sys.stderr)
            return 1
        lines = result.stdout.count(b"\n")
        total += lines
        print(f"{lines:8d} {source}")
    print(f"mean: {total // len(sources)} lines over {len(sources)} units")
    return 0


if __name__ == "__main__":
    sys.exit(main())
