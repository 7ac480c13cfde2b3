#!/usr/bin/env python3
"""Draws every picture of the game from SVG templates and renders them to PNG.

Usage: tools/art/generate.py [--check]

Reads the item names from src/data/Enums.h and the content names from
resources/gde_data.json, builds one SVG per picture from the templates in shapes.py,
renders each to a 128x128 PNG with rsvg-convert under resources/Images/, and draws the
contact sheet docs/art-contact-sheet.png. The output depends only on the inputs, so a
second run gives byte-identical files. With --check nothing is written; the run fails
when a committed PNG differs from what the sources draw.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import shapes  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
IMAGES = os.path.join(ROOT, "resources", "Images")
SIZE = 128
LOGO_SIZE = (512, 128)


def enum_members(enum_macro):
    text = open(os.path.join(ROOT, "src", "data", "Enums.h"), encoding="utf-8").read()
    block = re.search(r"#define %s\(X\)(.*?)\nAG_DEFINE_ENUM" % enum_macro, text, re.S)
    return re.findall(r"X\((\w+),\s*-?\d+\)", block.group(1))


def design_data():
    return json.load(open(os.path.join(ROOT, "resources", "gde_data.json"), encoding="utf-8"))


def picture_list():
    """(resource path, svg body) for every picture the game loads."""
    data = design_data()
    items = enum_members("AG_ITEM_TYPE_MEMBERS")
    item_types = {r["Name"]: r["Type"] for r in data["Item"].values()}
    equipment = {r["Name"]: r for r in data["Equipment"].values()}
    pictures = []
    for name in items:
        pictures.append(("Images/item/" + name, shapes.item(name, item_types.get(name, ""), equipment.get(name))))
    for record in data["Contents_Woodcutting"].values():
        pictures.append(("Images/item/" + record["Name"], shapes.tree(record["Name"])))
    pictures.append(("Images/item/Ore", shapes.depleted_rock()))
    for record in data["Monster"].values():
        pictures.append(("Images/Monster/" + record["Name"], shapes.monster(record["Name"])))
    for record in data["Combat_Area"].values():
        pictures.append(("Images/CombatAreas/" + record["Name"], shapes.area(record["Name"])))
    for record in data["Shop_Item"].values():
        if record["Type"] == "Bank" or record["Category"] in ("Gloves", "Skillcapes", "Materials"):
            continue
        pictures.append(("Images/Shop/" + record["Name"], shapes.shop(record["Name"], record["Type"])))
    # The tools a gathering screen shows while no upgrade of them is bought.
    for name in ("BronzeAxe", "BronzeFishingRod", "BronzePickaxe"):
        pictures.append(("Images/Shop/" + name, shapes.shop(name, "")))
    for skill in enum_members("AG_SKILL_TYPE_MEMBERS") + ["Rest", "Inventory", "questionmark"]:
        pictures.append(("Images/img_icon_" + skill, shapes.skill_icon(skill)))
    for slot in shapes.SLOTS:
        pictures.append(("Images/img_slot_" + slot, shapes.slot(slot)))
    seen = set()
    unique = []
    for path, body in pictures:
        if path in seen:
            continue
        seen.add(path)
        unique.append((path, body))
    return unique


def svg_document(body, width=SIZE, height=SIZE):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (width, height, width, height, body))


def render(svg_text, png_path, width, height, tmp):
    svg_path = os.path.join(tmp, "picture.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png", "-o", png_path, svg_path],
                   check=True)


def contact_sheet(pictures):
    """One SVG that nests every picture at 64 px, grouped in the order of the list."""
    cell, columns = 68, 24
    rows = (len(pictures) + columns - 1) // columns
    parts = ['<rect width="100%" height="100%" fill="#2e3440"/>']
    for i, (_, body) in enumerate(pictures):
        x, y = (i % columns) * cell + 2, (i // columns) * cell + 2
        parts.append('<rect x="%d" y="%d" width="64" height="64" rx="6" fill="#4c566a"/>' % (x, y))
        parts.append('<svg x="%d" y="%d" width="64" height="64" viewBox="0 0 128 128">%s</svg>' % (x, y, body))
    return svg_document("".join(parts), columns * cell + 2, rows * cell + 2)


def main():
    check = "--check" in sys.argv[1:]
    pictures = picture_list()
    bodies = {}
    for path, body in pictures:
        if path.startswith("Images/item/") and body in bodies:
            sys.exit("identical pictures: %s and %s" % (bodies[body], path))
        bodies.setdefault(body, path)
    jobs = [(path, svg_document(body), SIZE, SIZE) for path, body in pictures]
    jobs.append(("Images/logo", svg_document(shapes.logo(), *LOGO_SIZE), *LOGO_SIZE))
    differing = []
    with tempfile.TemporaryDirectory() as tmp:
        for path, svg_text, width, height in jobs:
            target = os.path.join(ROOT, "resources", path + ".png")
            out = os.path.join(tmp, "out.png") if check else target
            render(svg_text, out, width, height, tmp)
            if check and (not os.path.exists(target) or open(out, "rb").read() != open(target, "rb").read()):
                differing.append(path)
        if not check:
            render(contact_sheet(pictures), os.path.join(ROOT, "docs", "art-contact-sheet.png"),
                   *contact_sheet_size(len(pictures)), tmp)
    if differing:
        sys.exit("pictures differ from their sources: " + ", ".join(differing))
    print("%d pictures" % len(jobs))


def contact_sheet_size(count):
    cell, columns = 68, 24
    return columns * cell + 2, ((count + columns - 1) // columns) * cell + 2


if __name__ == "__main__":
    main()
