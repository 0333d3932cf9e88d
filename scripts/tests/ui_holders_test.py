#!/usr/bin/env python3
"""The screens' holder plan (scripts/ui_holders.py) on a small tree of its own."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui_holders.py")

WINDOW = {"$type": "UI_Window", "registerLayerName_": "PopUp"}


def marked(name, component, standalone=False):
    marker = {"$type": "UI_Base", "generateMember_": True, "componentName_": "Game." + component}
    if standalone:
        marker["generateStandaloneComponent_"] = True
    return {"name": name, "components": [marker], "children": [{"name": "Text_Inner", "components": []}]}


class UiHoldersTest(unittest.TestCase):
    def setUp(self):
        self.root = os.path.realpath(tempfile.mkdtemp(prefix="ui-holders-test-"))
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        self.out = os.path.join(self.root, "build", "plan.cmake")
        os.makedirs(os.path.dirname(self.out))

    def write(self, name, content):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content if isinstance(content, str) else json.dumps(content))

    def plan(self, check=True):
        result = subprocess.run([sys.executable, SCRIPT, self.root, self.out, "lib", "s/a", "s/b"],
                                capture_output=True, text=True)
        if check:
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(self.out, encoding="utf-8") as f:
                return f.read()
        return result

    def test_each_included_holder_is_planned_from_its_template_with_the_base_and_types_it_needs(self):
        self.write("res/UI/Windows/UI_Plain.json", {"name": "UI_Plain", "components": [WINDOW]})
        self.write("res/UI/Windows/UI_Lesson.json", {"name": "UI_Lesson", "components": [WINDOW],
                                                      "children": [marked("Bg_Row", "RowSAComponent")]})
        self.write("res/UI/Pages/Row.prefab.json", {"name": "Row", "children": [marked("Obj_Cell", "Cell", True)]})
        self.write("s/a/UI_Plain.h", '#include "ui_holders/UI_Plain_Generated.h"\nclass UI_Plain {};\n')
        self.write("s/a/tests/Unused.cpp", '#include "ui_holders/UI_Unused_Generated.h"\n')
        self.write("s/b/Lesson.h", "// Holder base of: UI_Lesson\nclass Lesson : public UI_WindowBase {\n};\n")
        self.write("s/b/Rows.h", '#include "ui_holders/RowSAComponent_Generated.h"\nclass RowSAComponent : public X {\n};\n')
        self.write("s/b/UI_Lesson.cpp", '#include "ui_holders/UI_Lesson_Generated.h"\n')
        text = self.plan()
        self.assertIn("game_generate_ui_holders(lib\n  TEMPLATES res/UI/Windows/UI_Plain.json\n"
                      "  BASE game::UI_WindowBase BASE_INCLUDE ui/UI_WindowBase.h\n  NAMESPACE game)", text)
        self.assertIn("TEMPLATES res/UI/Windows/UI_Lesson.json\n  BASE game::Lesson BASE_INCLUDE s/b/Lesson.h\n"
                      "  TYPES RowSAComponent=s/b/Rows.h\n  NAMESPACE game)", text)
        # A widget: the class suffix, no base; the standalone child's own children are not its fields, and a type
        # that no header defines is left to the generator.
        self.assertIn("TEMPLATES res/UI/Pages/Row.prefab.json\n  CLASS_SUFFIX SAComponent\n  NAMESPACE game)", text)
        self.assertEqual(text.count("game_generate_ui_holders("), 3)
        self.assertNotIn("UI_Unused", text)  # tests' includes are not the folders' classes

    def test_an_include_without_its_one_template_fails_naming_it(self):
        self.write("s/a/UI_Gone.h", '#include "ui_holders/UI_Gone_Generated.h"\n')
        result = self.plan(check=False)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('"ui_holders/UI_Gone_Generated.h": no template', result.stderr)
        self.write("res/UI/Windows/UI_Gone.json", {"name": "UI_Gone", "components": [WINDOW]})
        self.write("res/UI/Pages/UI_Gone.json", {"name": "UI_Gone"})
        result = self.plan(check=False)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("templates res/UI/Pages/UI_Gone.json res/UI/Windows/UI_Gone.json", result.stderr)

    def test_an_unchanged_plan_is_not_written_again(self):
        self.write("res/UI/Windows/UI_Plain.json", {"name": "UI_Plain", "components": [WINDOW]})
        self.write("s/a/UI_Plain.h", '#include "ui_holders/UI_Plain_Generated.h"\n')
        self.plan()
        os.utime(self.out, (1, 1))
        self.plan()
        self.assertEqual(os.stat(self.out).st_mtime, 1)


if __name__ == "__main__":
    unittest.main()
