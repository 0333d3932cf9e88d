#!/usr/bin/env python3
"""Packs every sprite the data tables name into its atlas under res/.

Usage: scripts/res_sprites.py [RES_ROOT]   (res by default)

A sprite cell of a table reads "Name-|-|-Atlas/Path": the sprite `Name` packed in the atlas at `Atlas/Path`, loaded
by the key "Atlas/Path[Name]". For each such cell this writes the sprite, res/<Atlas/Path>/<Name>.json, when it is
missing, and rewrites res/<Atlas/Path>.json to list every sprite file of its folder. Sprites carry no pixels
here: a 64-pixel square, as the headless engine needs. Run it after adding sprite cells, and commit what it writes.
"""

import csv
import json
import os
import re
import sys

CELL = re.compile(r"^([A-Za-z0-9_]+)-\|-\|-([A-Za-z0-9_/]+)$")
TABLES = ("GameData", "GameDataVorn")


def sprite_cells(res):
    found = {}
    for folder in TABLES:
        path = os.path.join(res, folder)
        for name in sorted(os.listdir(path)):
            if not name.endswith(".csv"):
                continue
            with open(os.path.join(path, name), newline="", encoding="utf-8") as f:
                for row in csv.reader(f):
                    if not row or row[0].startswith(("#", "@")):
                        continue
                    for cell in row[1:]:
                        m = CELL.match(cell)
                        if m:
                            found.setdefault(m.group(2), set()).add(m.group(1))
    return found


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else "res"
    written = 0
    for atlas, sprites in sorted(sprite_cells(res).items()):
        folder = os.path.join(res, atlas)
        os.makedirs(folder, exist_ok=True)
        for sprite in sorted(sprites):
            path = os.path.join(folder, sprite + ".json")
            if not os.path.exists(path):
                with open(path, "w", encoding="utf-8") as f:
                    f.write('{"$type": "Sprite", "rect": {"x": 0, "y": 0, "width": 64, "height": 64}}\n')
                written += 1
        packed = sorted(n[:-5] for n in os.listdir(folder) if n.endswith(".json"))
        entries = ",\n".join('  {"$asset": %s}' % json.dumps(atlas + "/" + n) for n in packed)
        with open(folder + ".json", "w", encoding="utf-8") as f:
            f.write('{"$type": "SpriteAtlas", "tag": %s, "sprites": [\n%s\n]}\n'
                    % (json.dumps(os.path.basename(atlas)), entries))
    print(f"res_sprites: {written} sprites written")


if __name__ == "__main__":
    main()
