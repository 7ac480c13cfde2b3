#!/usr/bin/env python3
"""Checks the layering of src/: every include runs down the layer list, and only
the app, the drawing and the audio backend see SDL, ImGui or OpenGL.

The layers and what each may use are written once, in src/layers.txt, which
CMakeLists.txt reads too to link the same edges; a link in a CMake file from a
layer's library to one that is not below it is reported as well. Prints one
line per offending include or link and exits 1 when there is any.
Usage: check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys


def read_layers(path, problems):
    """Layer -> the layers it links directly, from lines "layer: lower layers"
    written bottom to top (so a layer can only link layers listed before it,
    and the links form no circle)."""
    layers = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, _, deps = line.partition(":")
            lower = [dep for dep in deps.split() if dep in layers]
            for dep in deps.split():
                if dep not in layers:
                    problems.append(f"src/layers.txt:{number}: {name.strip()} links {dep}, no layer listed before it")
            layers[name.strip()] = lower
    return layers


# Layers that may include the window's and sound's libraries.
WINDOW_LAYERS = {"app", "ui/draw", "audio/backend"}
WINDOW_HEADER = re.compile(r"^(SDL2?/|SDL[_.]|imgui|backends/|GL/|GLES\d?/|GLFW/|EGL/|KHR/|emscripten)")
# One platform's headers and sources: only that platform's folders may
# include them, so everything else builds unchanged for the desktop and the
# page (the app reaches a platform through app/Platform.h).
PLATFORMS = {
    "desktop": (("app/desktop/", "audio/backend/"),
                re.compile(r"^(SDL2?/|SDL[_.]|imgui_impl_sdl|app/desktop/|audio/backend/)")),
    "web": (("app/web/",), re.compile(r"^(emscripten|GLFW/|imgui_impl_glfw|app/web/)")),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def reachable(layers, layer):
    seen, todo = set(), [layer]
    while todo:
        current = todo.pop()
        if current in seen:
            continue
        seen.add(current)
        todo.extend(layers[current])
    return seen


def layer_of(layers, path):
    """The layer of a path relative to src/ ("ui/draw/X.cpp" -> "ui/draw")."""
    parts = path.split("/")
    if len(parts) > 2 and "/".join(parts[:2]) in layers:
        return "/".join(parts[:2])
    return parts[0] if parts[0] in layers else None


def check(layers, src):
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".inl")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            layer = layer_of(layers, rel)
            if layer is None:
                problems.append(f"{rel}: the folder is no layer")
                continue
            allowed = reachable(layers, layer)
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(2)
                    if WINDOW_HEADER.match(header) and layer not in WINDOW_LAYERS:
                        problems.append(f"src/{rel}:{number}: {layer} includes {header} (only app, ui/draw and audio/backend may)")
                    for platform, (folders, pattern) in PLATFORMS.items():
                        if pattern.match(header) and not rel.startswith(folders):
                            problems.append(f"src/{rel}:{number}: includes {header} of the {platform} platform")
                    target = layer_of(layers, header) if m.group(1) == '"' else None
                    if target and target not in allowed:
                        problems.append(f"src/{rel}:{number}: {layer} includes {header} of the higher layer {target}")
    return problems


LINK = re.compile(r"target_link_libraries\(\s*ag_(\w+)([^)]*)\)")


def check_links(layers, name, text):
    """Links in a CMake file from a layer's library (ag_ui_draw for ui/draw)
    to a layer's library that is not below it."""
    by_target = {layer.replace("/", "_"): layer for layer in layers}
    problems = []
    for m in LINK.finditer(text):
        layer = by_target.get(m.group(1))
        if layer is None:
            continue
        allowed = reachable(layers, layer)
        for target in re.findall(r"\bag_(\w+)", m.group(2)):
            other = by_target.get(target)
            if other and other not in allowed:
                line = text.count("\n", 0, m.start()) + 1
                problems.append(f"{name}:{line}: {layer} links the higher layer {other}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = []
    layers = read_layers(os.path.join(root, "src", "layers.txt"), problems)
    problems += check(layers, os.path.join(root, "src"))
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        cmake = f.read()
    problems += check_links(layers, "CMakeLists.txt", cmake)
    cmake_dir = os.path.join(root, "cmake")
    for name in sorted(os.listdir(cmake_dir)) if os.path.isdir(cmake_dir) else []:
        with open(os.path.join(cmake_dir, name), encoding="utf-8") as f:
            problems += check_links(layers, "cmake/" + name, f.read())
    for word in ("LINK_INTERFACE_MULTIPLICITY", "LINK_GROUP"):
        if word in cmake:
            problems.append(f"CMakeLists.txt: uses {word}; layers link only the layers below them")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
