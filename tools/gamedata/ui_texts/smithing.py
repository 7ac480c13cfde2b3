"""Words of the smithing screen and of its equipment info popup."""

TEXTS = {
    "Text_Smithing_Held": "In bank: {0}",
    "Text_Smithing_Materials": "Materials",
    "Text_Smithing_NoMaterials": "Needs no materials",
    "Text_Smithing_DoubleChance": "Double output",
    "Text_Smithing_SkipChance": "Keep materials",
    "Text_Smithing_Craft": "Smith",
    "Text_Smithing_Info": "Stats",
    "Text_Smithing_Categories": "Categories",
    "Text_Smithing_SelectRecipe": "Choose something to smith",
    "Text_SmithingInfo_Slot": "Worn as: {0}",
    "Text_SmithingInfo_NoStats": "This item gives no combat stats.",
}
