"""Enumeration member names, read from the game's own header so data and code never drift."""
import os
import re

_HEADER = os.path.join(os.path.dirname(__file__), "..", "..", "src", "data", "Enums.h")


def _parse():
    text = open(_HEADER, encoding="utf-8").read()
    lists = {}
    for macro, body in re.findall(r"#define (AG_\w+_MEMBERS)\(X\)((?:.*\\\n)+.*)", text):
        members = re.findall(r"X\((\w+),\s*(-?\d+)\)", body)
        # Every X( of the list is read, so a member written another way cannot drop out unnoticed.
        assert members and len(members) == body.count("X("), macro
        lists[macro] = [(name, int(value)) for name, value in members]
    enums = {}
    for type_name, macro in re.findall(r"AG_DEFINE_ENUM\((\w+),\s*(AG_\w+)\)", text):
        enums[type_name] = lists[macro]
    return enums


ENUMS = _parse()


def names(type_name):
    return [name for name, _ in ENUMS[type_name]]


ITEMS = names("ItemType")
SKILLS = names("SkillType")
STATUSES = names("StatusType")
SLOTS = names("EquipmentSlotType")
SHOP_TABS = names("ShopTabType")
COOKING_TABS = [n for n in names("CookingTabType") if n != "None"]
FARMING_TABS = names("FarmingTabType")
