#!/usr/bin/env python3
"""Checks the layering of src/: every include runs down the layer list, and only
the app, the drawing and the audio backend see SDL, ImGui or OpenGL.

The layers and what each may use are written once, in LAYERS below; CMakeLists.txt
links the same edges. Prints one line per offending include and exits 1 when
there is any. Usage: check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

# Layer -> the layers it links directly (bottom to top).
LAYERS = {
    "platform": [],
    "util": ["platform"],
    "data": ["util"],
    "core": ["data"],
    "stats": ["core"],
    "audio": ["core"],
    "items": ["stats"],
    "skills": ["items"],
    "tasks": ["skills", "audio"],
    "combat": ["tasks"],
    "debug": ["combat"],
    "ui": ["debug"],
    "ui/draw": ["ui"],
    "audio/backend": ["audio"],
    "app": ["ui/draw", "audio/backend"],
}
# Layers that may include the window's and sound's libraries.
WINDOW_LAYERS = {"app", "ui/draw", "audio/backend"}
WINDOW_HEADER = re.compile(r"^(SDL2?/|SDL[_.]|imgui|backends/|GL/|EGL/|KHR/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def reachable(layer):
    seen, todo = set(), [layer]
    while todo:
        current = todo.pop()
        if current in seen:
            continue
        seen.add(current)
        todo.extend(LAYERS[current])
    return seen


def layer_of(path):
    """The layer of a path relative to src/ ("ui/draw/X.cpp" -> "ui/draw")."""
    parts = path.split("/")
    if len(parts) > 2 and "/".join(parts[:2]) in LAYERS:
        return "/".join(parts[:2])
    return parts[0] if parts[0] in LAYERS else None


def check(src):
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".inl")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            layer = layer_of(rel)
            if layer is None:
                problems.append(f"{rel}: the folder is no layer")
                continue
            allowed = reachable(layer)
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(2)
                    if WINDOW_HEADER.match(header) and layer not in WINDOW_LAYERS:
                        problems.append(f"src/{rel}:{number}: {layer} includes {header} (only app, ui/draw and audio/backend may)")
                    target = layer_of(header) if m.group(1) == '"' else None
                    if target and target not in allowed:
                        problems.append(f"src/{rel}:{number}: {layer} includes {header} of the higher layer {target}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(os.path.join(root, "src"))
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        cmake = f.read()
    for word in ("LINK_INTERFACE_MULTIPLICITY", "LINK_GROUP"):
        if word in cmake:
            problems.append(f"CMakeLists.txt: uses {word}; layers link only the layers below them")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
