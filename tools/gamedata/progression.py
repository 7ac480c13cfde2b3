"""Stats, skills, proficiency checkpoints and mastery unlocks."""
import enums
from gathering import FISH, LOGS, ORES, TREES
from processing import CROPS

# ---------------------------------------------------------------- Status
RELATIVE = {"RelativeMeleeDamageMax", "RelativeMeleeDamageMin", "RelativeMeleeAccuracy"}
# Display formats (standard numeric format strings).
FORMATS = {
    "FinalDamageReduction": "P0", "FinalAtkDelay": "N2", "FinalHpRegenerate": "N0",
    "DamageReduction": "P0", "AtkDelay": "N2", "RelativeMeleeAccuracy": "P0",
    "MiningIntervalFlat": "N1", "WoodcuttingIntervalFlat": "N1", "HpRegenerateFlat": "N0",
}


def status_format(name):
    if name in FORMATS:
        return FORMATS[name]
    if name.endswith("Percentage"):
        return "P0"
    return "N0"


def statuses():
    out = {}
    for name, value in enums.ENUMS["StatusType"]:
        if name in RELATIVE:
            category = 98
        elif name.startswith("Final"):
            category = 1
        else:
            category = 0
        out[name] = {"Index": value, "Category": category, "Name": name, "Format": status_format(name)}
    return out


def skills():
    return {name: {"Index": value} for name, value in enums.ENUMS["SkillType"]}


# ---------------------------------------------------------------- proficiency pools
# Full pool per skill. The gathering skills fill theirs from mastery experience; cooking,
# smithing and farming earn no mastery experience from actions and fill theirs with mastery
# tokens only (1 % of the full pool per use), so their pools are smaller.
POOL_SKILLS = ["Woodcutting", "Fishing", "Mining", "Firemaking", "Cooking", "Smithing", "Farming"]
FULL_POOL = {"Woodcutting": 2000000, "Fishing": 4000000, "Mining": 2500000, "Firemaking": 2000000,
             "Cooking": 500000, "Smithing": 500000, "Farming": 500000}
THIRD = {"Woodcutting": 55, "Fishing": 50, "Mining": 55, "Firemaking": 50, "Cooking": 50,
         "Smithing": 55, "Farming": 50}
CHECKPOINT_BONUS = {
    "Woodcutting": [[("WoodcuttingMasteryPercentage", 0.05)],
                    [("WoodcuttingIntervalPercentage", -0.05)],
                    [("WoodcuttingX2Percentage", 0.05)],
                    [("WoodcuttingBirdsNestFlat", 1), ("WoodcuttingGoldPercentage", 0.1)],
                    [("WoodcuttingGoldPercentage", 0.1)]],
    "Fishing": [[("FishingMasteryPercentage", 0.05)],
                [("FishingIntervalPercentage", -0.05)],
                [("FishingX2Percentage", 0.05)],
                [("FishingSpecialMorePercentage", 0.1), ("FishingJunkSkip", 1)],
                [("FishingIntervalPercentage", -0.05)]],
    "Mining": [[("MiningMasteryPercentage", 0.05)],
               [("MiningRespawnPercentage", -0.1)],
               [("MiningHPFlat", 5), ("MiningX2Percentage", 0.05)],
               [("MiningFinishAddFlat", 1), ("MiningIntervalPercentage", -0.05)],
               [("MiningX2Percentage", 0.05)]],
    "Firemaking": [[("FiremakingMasteryPercentage", 0.05)],
                   [("FiremakingCoalPercentage", 0.05)],
                   [("FiremakingIntervalPercentage", -0.05)],
                   [("FiremakingGetPricePercentage", 1.0)],
                   [("FiremakingIntervalPercentage", -0.05)]],
    "Cooking": [[("CookingSuccessPercentage", 0.05)],
                [("CookingIntervalPercentage", -0.05)],
                [("CookingPerfectCookPercentage", 0.05)],
                [("CookingHealingPercentage", 0.1), ("MaxHp", 50)],
                [("CookingX2Percentage", 0.05)]],
    "Smithing": [[("SmithingIngredientsSkipPercentage", 0.02)],
                 [("SmithingX2Percentage", 0.03)],
                 [("SmithingIngredientsSkipPercentage", 0.03)],
                 [("SmithingX2Percentage", 0.05)],
                 [("SmithingMasteryPercentage", 0.1)]],
    "Farming": [[("FarmingMasteryPercentage", 0.05)],
                [("HpRegenerateFlat", 1)],
                [("AllSkillMasteryPercentage", 0.02)],
                [("MaxHp", 30)],
                [("FarmingMasteryPercentage", 0.1)]],
}


def checkpoint_percents(skill):
    return [10, 25, THIRD[skill], 95, 100]


def pool_checkpoints():
    """Returns (Pool_Checkpoints records, their Apply_Status records)."""
    points, bundles = {}, {}
    for skill in POOL_SKILLS:
        for i, pct in enumerate(checkpoint_percents(skill)):
            bundle_name = "%sMasteryPool%d" % (skill, pct)
            points["%s_%d" % (skill, i)] = {
                "Index": i,
                "PoolXP": FULL_POOL[skill] * pct // 100,
                "PoolPer": pct / 100.0,
                "Skill": skill,
                "Apply_Status": bundle_name,
            }
            bonus = CHECKPOINT_BONUS[skill][i]
            bundles[bundle_name] = {"Name": bundle_name, "Value": [float(v) for _, v in bonus],
                                    "Status": [s for s, _ in bonus]}
    return points, bundles


# ---------------------------------------------------------------- mastery unlocks
MASTERY_UNLOCK_LEVELS = {
    "Woodcutting": [10, 20, 30, 40, 50, 60, 70, 80, 90],
    "Fishing": [1, 25, 51, 65, 75, 99],
    "Mining": [10, 20, 30, 40, 50, 60, 70, 80, 90, 99],
    "Firemaking": [1, 10, 25, 50, 75, 90, 99],
    "Smithing": [20, 29, 40, 49, 60, 69, 80, 89, 99],
    "Farming": [16, 31, 46, 50, 61, 76, 91, 99],
}


def mastery_unlocks():
    out = {}
    for skill, levels in MASTERY_UNLOCK_LEVELS.items():
        for level in levels:
            out["%s_%d" % (skill, level)] = {"Level": level, "Skill": skill}
    return out
