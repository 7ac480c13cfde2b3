"""Content of the gathering skills: woodcutting, fishing, mining, and firemaking (which burns
what woodcutting gathers).

Pacing rule shared by all gathering skills: an action at unlock level L pays about
3 * 1.029 ** L experience per second, so the best unlocked task earns roughly 3 exp/s at
level 1, 12 exp/s at level 50 and 40 exp/s at level 90; slower tasks pay more per action.
"""


def rate(level):
    return 3.0 * 1.029 ** level


def xp_for(level, seconds):
    return max(1, int(round(rate(level) * seconds)))


# ---------------------------------------------------------------- woodcutting
# (tree, logs item, level, cut seconds, birds-nest chance)
TREES = [
    ("NormalTree", "NormalLogs", 1, 3, 0.005),
    ("OakTree", "OakLogs", 10, 4, 0.005),
    ("WillowTree", "WillowLogs", 20, 5, 0.006),
    ("TeakTree", "TeakLogs", 30, 6, 0.006),
    ("MapleTree", "MapleLogs", 40, 7, 0.007),
    ("MahoganyTree", "MahoganyLogs", 50, 8, 0.008),
    ("YewTree", "YewLogs", 60, 9, 0.009),
    ("MagicTree", "MagicLogs", 75, 11, 0.010),
    ("RedwoodTree", "RedwoodLogs", 90, 13, 0.012),
]


def woodcutting():
    out = {}
    for name, logs, level, seconds, nest in TREES:
        out[name] = {
            "Level": level,
            "Count": 1,
            "XP": xp_for(level, seconds),
            "CutTime": seconds,
            "SpecialRewardCount": 1,
            "SpecialRewardPercentage": nest,
            # Double logs: +4 % per 10 mastery levels, 36 % from mastery 90.
            "MasteryX2Percentage": 0.04,
            "MasteryIntervalFlat": 0.0,
            "Name": name,
            "Type": "Tree",
            "Reward": logs,
            "SpecialReward": "BirdsNest",
        }
    return out


# ---------------------------------------------------------------- fishing
# Junk is the same everywhere; special catches get richer further out.
JUNK = [("OldBoot", 20), ("OldHat", 15), ("Seaweed", 25), ("RustyKey", 8),
        ("Shell", 15), ("Rope", 10), ("GlassBottle", 6), ("RubberDucky", 1)]

SPECIALS = {
    "CalmShore": [("Topaz", 40), ("Sapphire", 25), ("MessageinaBottle", 10),
                  ("MasteryToken_Fishing", 20), ("TreasureChest", 5)],
    "RiverBend": [("Topaz", 30), ("Sapphire", 30), ("Ruby", 10), ("MessageinaBottle", 10),
                  ("MasteryToken_Fishing", 15), ("TreasureChest", 5)],
    "OpenSea": [("Sapphire", 30), ("Ruby", 25), ("Emerald", 15), ("PiratesLostRing", 3),
                ("MessageinaBottle", 7), ("MasteryToken_Fishing", 15), ("TreasureChest", 5)],
    "DeepOcean": [("Ruby", 25), ("Emerald", 25), ("Diamond", 10), ("PiratesLostRing", 5),
                  ("MessageinaBottle", 5), ("MasteryToken_Fishing", 20), ("TreasureChest", 10)],
    "BarbarianFishing": [("Sapphire", 25), ("Ruby", 25), ("Emerald", 20), ("Feathers", 10),
                         ("MasteryToken_Fishing", 15), ("TreasureChest", 5)],
    "SecretArea": [("Emerald", 25), ("Diamond", 20), ("AncientRingofSkills", 2),
                   ("PiratesLostRing", 8), ("MasteryToken_Fishing", 25), ("ChestofWitwix", 5),
                   ("TreasureChest", 15)],
}

# (fish item, area, level, min s, max s, strength exp per catch)
FISH = [
    ("RawShrimp", "CalmShore", 1, 3, 6, 0),
    ("RawSardine", "CalmShore", 5, 3, 7, 0),
    ("RawHerring", "CalmShore", 10, 4, 7, 0),
    ("RawSeahorse", "CalmShore", 15, 4, 8, 0),
    ("RawCarp", "RiverBend", 18, 4, 8, 0),
    ("RawTrout", "RiverBend", 22, 5, 8, 0),
    ("RawSalmon", "RiverBend", 30, 5, 9, 0),
    ("RawBlowfish", "OpenSea", 35, 5, 9, 0),
    ("RawLobster", "OpenSea", 40, 6, 10, 0),
    ("RawCrab", "OpenSea", 45, 6, 10, 0),
    ("RawSwordfish", "OpenSea", 50, 6, 11, 0),
    ("RawAnglerfish", "OpenSea", 55, 7, 11, 0),
    ("RawFanfish", "OpenSea", 60, 7, 12, 0),
    ("RawPoisonFish", "DeepOcean", 65, 7, 12, 0),
    ("RawShark", "DeepOcean", 70, 8, 13, 0),
    ("RawCaveFish", "DeepOcean", 76, 8, 14, 0),
    ("RawMantaRay", "DeepOcean", 85, 9, 15, 0),
    ("LeapingTrout", "BarbarianFishing", 40, 5, 9, 6),
    ("LeapingSalmon", "BarbarianFishing", 58, 6, 10, 10),
    ("LeapingBroadFish", "BarbarianFishing", 75, 7, 12, 16),
    ("RawMagicFish", "SecretArea", 65, 7, 12, 0),
    ("RawSkeletonFish", "SecretArea", 80, 8, 14, 0),
    ("RawWhale", "SecretArea", 95, 10, 16, 0),
]

FISHING_AREAS = ["CalmShore", "RiverBend", "OpenSea", "DeepOcean", "BarbarianFishing", "SecretArea"]


def fishing():
    out = {}
    for name, area, level, tmin, tmax, strength in FISH:
        # Deeper waters hold less fish and more of everything else.
        special = 0.03 + 0.0004 * level
        junk = 0.12 - 0.0006 * level
        barbarian = area == "BarbarianFishing"
        if barbarian:
            # Leaping fish pay strength experience and drop less junk; the skill part is lower.
            xp = int(xp_for(level, (tmin + tmax) / 2) * 0.85)
        else:
            xp = xp_for(level, (tmin + tmax) / 2)
        out[name] = {
            "Level": level,
            "Count": 1,
            "XP": xp,
            "RewardStrength": strength,
            "MinTime": tmin,
            "MaxTime": tmax,
            "MasteryJunkChance": 65,
            "MasteryAddRewardCount": 1,
            "ChanceFish": round(1.0 - special - junk, 4),
            "ChanceJunk": round(junk, 4),
            "ChanceSpecial": round(special, 4),
            # Bonus catch: +0.2 % per mastery level, about 20 % at mastery 99.
            "MasteryX2Percentage": 0.002,
            "MasterySpecialChancePercentage": 0.02,
            "Name": name,
            "Type": "Fish",
            "Locations": area,
            "Reward": name,
            "JunkObjectPercentage": [w for _, w in JUNK],
            "JunkReward": [n for n, _ in JUNK],
            "SpecialObjectPercentage": [w for _, w in SPECIALS[area]],
            "SpecialReward": [n for n, _ in SPECIALS[area]],
        }
    return out


# ---------------------------------------------------------------- mining
GEMS = [("Topaz", 45), ("Sapphire", 25), ("Ruby", 15), ("Emerald", 9), ("Diamond", 4),
        ("MasteryToken_Mining", 2)]

# (ore, level, swing s, rock hp, respawn s)
ORES = [
    ("CopperOre", 1, 3, 6, 5),
    ("TinOre", 1, 3, 6, 5),
    ("RuneEssence", 10, 3, 10, 5),
    ("IronOre", 15, 4, 8, 8),
    ("CoalOre", 30, 4, 10, 10),
    ("SilverOre", 35, 5, 10, 12),
    ("GoldOre", 40, 5, 10, 15),
    ("MithrilOre", 50, 6, 12, 20),
    ("AdamantiteOre", 65, 7, 12, 30),
    ("RuniteOre", 80, 8, 14, 45),
    ("DragoniteOre", 90, 10, 15, 60),
]


def mining():
    out = {}
    for name, level, swing, hp, respawn in ORES:
        out[name] = {
            "Level": level,
            "Count": 1,
            "XP": xp_for(level, swing),
            "HP": hp,
            "Interval": swing,
            "RespawnTime": respawn,
            "MasteryHPFlat": 1,
            "ChanceSpecial": 0.01,
            # Double ore: +2 % per started ten mastery levels, +5 % more at mastery 99.
            "MasteryX2Percentage": 0.02,
            "MasteryLastX2Percentage": 0.05,
            "Name": name,
            "Type": "Ore",
            "Reward": name,
            "SpecialObjectPercentage": [w for _, w in GEMS],
            "SpecialReward": [n for n, _ in GEMS],
        }
    return out


# ---------------------------------------------------------------- firemaking
# (logs, level, burn s, bonfire s, bonfire bonus)
LOGS = [
    ("NormalLogs", 1, 2, 600, 0.05),
    ("OakLogs", 10, 2, 700, 0.06),
    ("WillowLogs", 20, 3, 800, 0.08),
    ("TeakLogs", 30, 3, 900, 0.10),
    ("MapleLogs", 40, 4, 1000, 0.12),
    ("MahoganyLogs", 50, 4, 1200, 0.14),
    ("YewLogs", 60, 5, 1400, 0.17),
    ("MagicLogs", 75, 5, 1600, 0.20),
    ("RedwoodLogs", 90, 6, 1800, 0.25),
]


def firemaking(log_prices):
    out = {}
    tree_xp = {logs: xp_for(level, secs) for _, logs, level, secs, _ in TREES}
    for name, level, burn, bonfire, bonus in LOGS:
        out[name] = {
            "Level": level,
            "BurnTime": burn,
            # A burnt log pays 1.3 times what cutting it paid.
            "XP": int(round(tree_xp[name] * 1.3)),
            "BonfireTime": bonfire,
            "Price": log_prices[name],
            "BonfireBonus": bonus,
            "CoalPercentage": 0.08,
            # Each mastery level burns 0.3 % faster (about -30 % at mastery 99).
            "MasteryBurningInterval": -0.003,
            "MasteryAllSkillMasteryPercentage": 0.0,
            "Name": name,
            "Type": "Logs",
        }
    return out
