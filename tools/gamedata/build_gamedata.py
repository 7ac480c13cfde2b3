#!/usr/bin/env python3
"""Assembles resources/gde_data.json (and resources/localization/english.json) from the
authoring tables in this folder.

    python3 tools/gamedata/build_gamedata.py          # write both files
    python3 tools/gamedata/build_gamedata.py --check  # fail if the committed files differ

The generated files are committed so the game runs without this tool.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import combat  # noqa: E402
import curves  # noqa: E402
import enums  # noqa: E402
import equipment  # noqa: E402
import gathering  # noqa: E402
import items  # noqa: E402
import processing  # noqa: E402
import progression  # noqa: E402
import shop  # noqa: E402
import texts  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA_FILE = os.path.join(ROOT, "resources", "gde_data.json")
TEXT_FILE = os.path.join(ROOT, "resources", "localization", "english.json")

# Schemas with one record per member of an enumeration take the enumeration's size.
EXPECTED_COUNTS = {
    "Item": len(enums.ITEMS), "Equipment": 139, "Chest": 3, "Monster": 42, "Combat_Area": 12, "Shop_Item": 269,
    "Status": len(enums.STATUSES), "Apply_Status": 96, "Skill": len(enums.SKILLS), "SkillLevel": 99,
    "MasteryLevel": 99,
    "Mastery_Unlocks": 49, "Pool_Checkpoints": 35, "Contents_Woodcutting": 9, "Contents_Fishing": 23,
    "Contents_Mining": 11, "Contents_Firemaking": 9, "Contents_Smithing": 115, "Contents_Cooking": 31,
    "Contents_Farming": 24, "Contents_Farming_Area": 25,
}


def _keyed(schema, records):
    out = {}
    for short, rec in records.items():
        out[short] = dict({"Key": schema + "_" + short}, **rec)
    return out


def design_data():
    item_table = items.items()
    shop_items, shop_bundles = shop.build()
    checkpoints, checkpoint_bundles = progression.pool_checkpoints()
    bundles = dict(checkpoint_bundles)
    bundles.update(shop_bundles)
    log_prices = {name: item_table[name]["Price"] for name, *_ in gathering.LOGS}
    tables = [
        ("Item", item_table),
        ("Equipment", equipment.equipment()),
        ("Chest", combat.chests()),
        ("Monster", combat.monsters()),
        ("Combat_Area", combat.combat_areas()),
        ("Shop_Item", shop_items),
        ("Status", progression.statuses()),
        ("Apply_Status", bundles),
        ("Skill", progression.skills()),
        ("SkillLevel", {str(r["Level"]): r for r in curves.SKILL_LEVEL}),
        ("MasteryLevel", {str(r["Level"]): r for r in curves.MASTERY_LEVEL}),
        ("Mastery_Unlocks", progression.mastery_unlocks()),
        ("Pool_Checkpoints", checkpoints),
        ("Contents_Woodcutting", gathering.woodcutting()),
        ("Contents_Fishing", gathering.fishing()),
        ("Contents_Mining", gathering.mining()),
        ("Contents_Firemaking", gathering.firemaking(log_prices)),
        ("Contents_Smithing", processing.smithing()),
        ("Contents_Cooking", processing.cooking()),
        ("Contents_Farming", processing.farming()),
        ("Contents_Farming_Area", processing.farming_areas()),
    ]
    data = {}
    for schema, records in tables:
        if len(records) != EXPECTED_COUNTS[schema]:
            raise SystemExit("%s has %d records, expected %d" % (schema, len(records), EXPECTED_COUNTS[schema]))
        data[schema] = _keyed(schema, records)
    return data


def dump(obj):
    return json.dumps(obj, indent=1, ensure_ascii=False) + "\n"


def main():
    data = design_data()
    english = texts.english(data)
    outputs = [(DATA_FILE, dump(data)), (TEXT_FILE, dump(english))]
    if "--check" in sys.argv:
        stale = [path for path, text in outputs
                 if not os.path.exists(path) or open(path, encoding="utf-8").read() != text]
        if stale:
            print("out of date: " + ", ".join(os.path.relpath(p, ROOT) for p in stale))
            return 1
        print("generated files are up to date")
        return 0
    for path, text in outputs:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote %s" % os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
