#!/usr/bin/env python3
"""Plans the generated holder classes of a module's folders (cmake/UiCodegen.cmake's game_ui_holders_of).

A hand-written window or widget class includes "ui_holders/<Class>_Generated.h"; that include names the template
res/UI/**/<Class>.json (a window: its root carries a UI_Window) or, for a widget, <Name>.json with the class
<Name>SAComponent. A window's holder derives from game::UI_WindowBase unless a class of the folders declares itself
the holder base of that window with a line `// Holder base of: <Window> ...`. A field of a game control type is
typed by the header of the folders (or ui/) that defines that class.

Usage: ui_holders.py <source-root> <output.cmake> <target> <folder>...
Writes one game_generate_ui_holders() call per template, then the files it read (for CMAKE_CONFIGURE_DEPENDS) as
the list GAME_UI_HOLDER_INPUTS. Exits non-zero, naming the include, when a template is missing or ambiguous.
"""
import json
import os
import re
import sys

ENGINE_TYPES = {
    "Button", "Toggle", "Slider", "InputField", "ScrollRect", "RecyclingScroller", "TextLabel", "Text", "RawImage",
    "Image", "ToggleGroup", "VideoPlayer", "CanvasGroup", "Canvas", "Mask", "RectMask2D", "LayoutElement",
    "ContentSizeFitter", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "Selectable",
    "RectTransform", "Transform", "GameObject",
}
# Children named so are fields without a UI_Base marker (the generator's rule).
CONTROL_PREFIXES = ("Btn_", "Text_", "Img_", "Icon_", "Bg_", "Panel_", "Page_", "Toggle_", "Slider_", "Input_",
                    "Scroll_", "Obj_")
INCLUDE = re.compile(r'^\s*#\s*include\s*"ui_holders/(\w+)_Generated\.h"', re.M)
DEFINITION = re.compile(r"^(?:class|struct)\s+(\w+)\b[^;]*$", re.M)
HOLDER_BASE = re.compile(r"^//\s*Holder base of:\s*(.*)$", re.M)


def sources(root, folders):
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d not in ("tests", "bench", "fuzz"))
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def headers_of(root, folders):
    return [p for p in sources(root, folders) if p.endswith(".h")]


def component(node, kind):
    for c in node.get("components") or []:
        if isinstance(c, dict) and c.get("$type") == kind:
            return c
    return None


def field_types(node, is_root=True, found=None):
    """The game control types that the template's fields name (the generator's walk)."""
    found = set() if found is None else found
    if not is_root:
        marker = component(node, "UI_Base")
        member = marker.get("generateMember_", False) if marker else node.get("name", "").startswith(CONTROL_PREFIXES)
        if member and marker:
            kind = marker.get("componentName_", "").rsplit(".", 1)[-1]
            if kind and kind not in ENGINE_TYPES:
                found.add(kind)
        if marker and marker.get("generateStandaloneComponent_", False):
            return found
    for child in node.get("children") or []:
        if isinstance(child, dict):
            field_types(child, False, found)
    return found


def main():
    root, out, target, folders = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    inputs = []

    templates = {}
    for base, dirs, files in os.walk(os.path.join(root, "res", "UI")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".json"):
                stem = re.sub(r"(\.prefab)?\.json$", "", name)
                path = os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")
                templates.setdefault(stem, []).append(path)

    # Where each game class is defined, for the fields' types and the holder bases.
    defined = {}
    bases = {}
    for header in headers_of(root, folders) + headers_of(root, ["ui"]):
        text = open(os.path.join(root, header), encoding="utf-8").read()
        for m in DEFINITION.finditer(text):
            defined.setdefault(m.group(1), set()).add(header)
        for m in HOLDER_BASE.finditer(text):
            start = m.start()
            owner = DEFINITION.search(text, start)
            if not owner:
                sys.exit("%s: a holder-base line with no class after it" % header)
            for window in m.group(1).split():
                bases[window] = (owner.group(1), header)

    classes = []
    for path in sources(root, folders):
        text = open(os.path.join(root, path), encoding="utf-8").read()
        for m in INCLUDE.finditer(text):
            if m.group(1) not in classes:
                classes.append(m.group(1))
                inputs.append(path)

    def header_of(kind):
        where = defined.get(kind, set())
        if len(where) > 1:
            sys.exit("class %s is defined in %s" % (kind, " and ".join(sorted(where))))
        return next(iter(where), None)

    calls = []
    for cls in sorted(classes):
        suffix = ""
        found = templates.get(cls, [])
        if not found and cls.endswith("SAComponent"):
            suffix = "SAComponent"
            found = templates.get(cls[: -len(suffix)], [])
        if len(found) != 1:
            sys.exit('"ui_holders/%s_Generated.h": %s' % (cls, "no template res/UI/**/%s.json" % cls
                                                          if not found else "templates " + " ".join(found)))
        template = found[0]
        inputs.append(template)
        node = json.load(open(os.path.join(root, template), encoding="utf-8"))
        args = ["TEMPLATES " + template]
        if suffix:
            args.append("CLASS_SUFFIX " + suffix)
        elif component(node, "UI_Window"):
            base, include = bases.get(cls, ("UI_WindowBase", "ui/UI_WindowBase.h"))
            args.append("BASE game::%s BASE_INCLUDE %s" % (base, include))
        types = []
        for kind in sorted(field_types(node)):
            header = header_of(kind)
            if header:  # a type of no header here is referenced as its object, with the generator's warning
                types.append("%s=%s" % (kind, header))
        if types:
            args.append("TYPES " + "\n        ".join(types))
        args.append("NAMESPACE game")
        calls.append("game_generate_ui_holders(%s\n  %s)\n" % (target, "\n  ".join(args)))

    text = "# Generated by scripts/ui_holders.py; do not edit.\n" + "".join(calls)
    text += "set(GAME_UI_HOLDER_INPUTS\n  %s)\n" % "\n  ".join(sorted(set(inputs)))
    old = open(out, encoding="utf-8").read() if os.path.exists(out) else None
    if old != text:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
