"""Content of the processing skills (cooking, smithing) and of farming.

Every ingredient is something the game's own activities produce: fish from fishing, ores
from mining, bars from smithing, crops and fruit from farming, and the farm goods (raw
meat, flour, cheese, cream) from the Farmlands monsters and the shop's materials tab.
"""
from gathering import rate

# ---------------------------------------------------------------- cooking
# (dish, cookware tab, level, [(ingredient, count)], cook s, dishes per cook, success, perfect)
RECIPES = [
    ("Shrimp", "CookingFire", 1, [("RawShrimp", 1)], 2, 1, 0.80, 0.08),
    ("Chicken", "CookingFire", 1, [("RawChicken", 1)], 2, 1, 0.80, 0.08),
    ("Sardine", "CookingFire", 5, [("RawSardine", 1)], 2, 1, 0.78, 0.08),
    ("Beef", "CookingFire", 8, [("RawBeef", 1)], 3, 1, 0.78, 0.08),
    ("Herring", "CookingFire", 10, [("RawHerring", 1)], 3, 1, 0.76, 0.08),
    ("Seahorse", "CookingFire", 15, [("RawSeahorse", 1)], 3, 1, 0.75, 0.07),
    ("Carp", "CookingFire", 18, [("RawCarp", 1)], 3, 1, 0.75, 0.07),
    ("Trout", "CookingFire", 22, [("RawTrout", 1)], 3, 1, 0.74, 0.07),
    ("Salmon", "CookingFire", 30, [("RawSalmon", 1)], 3, 1, 0.72, 0.07),
    ("Lobster", "CookingFire", 40, [("RawLobster", 1)], 4, 1, 0.70, 0.06),
    ("Crab", "CookingFire", 45, [("RawCrab", 1)], 4, 1, 0.70, 0.06),
    ("Swordfish", "CookingFire", 50, [("RawSwordfish", 1)], 4, 1, 0.68, 0.06),
    ("Anglerfish", "CookingFire", 55, [("RawAnglerfish", 1)], 4, 1, 0.68, 0.06),
    ("Fanfish", "CookingFire", 60, [("RawFanfish", 1)], 4, 1, 0.66, 0.05),
    ("Shark", "CookingFire", 70, [("RawShark", 1)], 5, 1, 0.65, 0.05),
    ("CaveFish", "CookingFire", 76, [("RawCaveFish", 1)], 5, 1, 0.64, 0.05),
    ("MantaRay", "CookingFire", 85, [("RawMantaRay", 1)], 5, 1, 0.62, 0.05),
    ("Whale", "CookingFire", 95, [("RawWhale", 1)], 6, 1, 0.60, 0.04),
    ("Bread", "Furnance", 10, [("BagofFlour", 1)], 3, 1, 0.80, 0.08),
    ("PlainPizzaSlice", "Furnance", 25, [("BagofFlour", 1), ("Tomatoes", 2), ("Cheese", 1)], 4, 2, 0.75, 0.07),
    ("BeefPie", "Furnance", 35, [("BagofFlour", 1), ("Beef", 2)], 4, 1, 0.74, 0.07),
    ("StrawberryCupcake", "Furnance", 40, [("BagofFlour", 1), ("Strawberries", 2), ("Cream", 1)], 4, 2, 0.72, 0.07),
    ("MeatPizzaSlice", "Furnance", 45, [("BagofFlour", 1), ("Tomatoes", 2), ("Cheese", 1), ("Beef", 1)], 5, 2, 0.70, 0.06),
    ("ApplePie", "Furnance", 50, [("BagofFlour", 1), ("Apple", 3)], 5, 1, 0.70, 0.06),
    ("CherryCupcake", "Furnance", 60, [("BagofFlour", 1), ("Cherry", 3), ("Cream", 1)], 5, 2, 0.68, 0.06),
    ("StrawberryCake", "Furnance", 75, [("BagofFlour", 2), ("Strawberries", 4), ("Cream", 2)], 6, 1, 0.65, 0.05),
    ("CarrotCake", "Furnance", 85, [("BagofFlour", 2), ("Carrot", 4), ("Cream", 1), ("Cheese", 1)], 6, 1, 0.62, 0.05),
    ("BasicSoup", "Pot", 20, [("Potatoes", 2), ("Onions", 1)], 4, 1, 0.78, 0.07),
    ("HeartySoup", "Pot", 40, [("Beef", 1), ("Potatoes", 2), ("Carrot", 2)], 5, 1, 0.72, 0.06),
    ("CreamCornSoup", "Pot", 60, [("Sweetcorn", 3), ("Cream", 1), ("Onions", 1)], 5, 1, 0.68, 0.06),
    ("ChickenSoup", "Pot", 80, [("Chicken", 2), ("Carrot", 2), ("Onions", 2), ("Cabbage", 1)], 6, 1, 0.64, 0.05),
]


def cooking():
    out = {}
    for name, tab, level, ingredients, seconds, count, success, perfect in RECIPES:
        xp = int(round(rate(level) * seconds * 1.6))
        out[name] = {
            "Level": level,
            "Count": count,
            "XP": xp,
            "FailureXP": max(1, xp // 10),
            "CookTime": seconds,
            "AutoCookTime": seconds * 2,
            "NotConsumePercentage": 0.0,
            "X2Percentage": 0.02,
            "FailurePercentage": round(1.0 - success, 4),
            "PerfectPercentage": perfect,
            "SuccessPercentage": success,
            "MasterySuccessPercentage": 0.0,
            "MasteryPerfectCookPercentage": 0.0,
            "MasteryLastPerfectCookPercentage": 0.0,
            "MasteryHealingPercentage": 0.0,
            "Name": name,
            "Type": "Food",
            "Cookware": tab,
            "PerfectCookName": name + "_Perfect",
            "IngredientsCount": [c for _, c in ingredients],
            "Ingredients": [i for i, _ in ingredients],
        }
    return out


# ---------------------------------------------------------------- smithing
# Bars: (bar, level, [(ingredient, count)], exp)
BARS = [
    ("BronzeBar", 1, [("CopperOre", 1), ("TinOre", 1)], 6),
    ("IronBar", 15, [("IronOre", 1)], 12),
    ("SilverBar", 20, [("SilverOre", 1)], 14),
    ("SteelBar", 30, [("IronOre", 1), ("CoalOre", 2)], 18),
    ("GoldBar", 40, [("GoldOre", 1)], 22),
    ("MithrilBar", 50, [("MithrilOre", 1), ("CoalOre", 4)], 30),
    ("AdamantiteBar", 65, [("AdamantiteOre", 1), ("CoalOre", 6)], 42),
    ("RuniteBar", 80, [("RuniteOre", 1), ("CoalOre", 8)], 60),
    ("DragoniteBar", 90, [("DragoniteOre", 1), ("CoalOre", 10)], 85),
]

# Metal tiers: (item prefix, category, bar, base level, extra ingredient or None)
TIERS = [
    ("Bronze", "Bronze", "BronzeBar", 1, None),
    ("Iron", "Iron", "IronBar", 15, None),
    ("Steel", "Steel", "SteelBar", 30, None),
    ("Black", "Black", "SteelBar", 40, ("CoalOre", 2)),
    ("Mithril", "Mithril", "MithrilBar", 50, None),
    ("Adamant", "Adamant", "AdamantiteBar", 63, None),
    ("Rune", "Rune", "RuniteBar", 76, None),
    ("Dragon", "Dragon", "DragoniteBar", 88, None),
]

# Pieces of a tier: (suffix, level offset, bars, products per action)
PIECES = [
    ("Dagger", 0, 1, 1),
    ("Arrowtips", 1, 1, 10),
    ("ThrowingKnife", 2, 1, 5),
    ("Sword", 3, 2, 1),
    ("Gloves", 4, 1, 1),
    ("Helmet", 5, 2, 1),
    ("Scimitar", 6, 2, 1),
    ("Boots", 7, 2, 1),
    ("Shield", 8, 3, 1),
    ("Battleaxe", 9, 3, 1),
    ("2HSword", 10, 3, 1),
    ("Platebody", 11, 5, 1),
    ("Platelegs", 11, 4, 1),
]
# The black tier has no gloves and no ranged parts.
BLACK_SKIPS = {"Gloves", "Arrowtips", "ThrowingKnife"}

# Jewellery: (amulet, level, [(ingredient, count)], exp)
JEWELLERY = [
    ("AmuletofFishing", 25, [("SilverBar", 1), ("Sapphire", 1)], 40),
    ("AmuletofStrength", 35, [("SilverBar", 1), ("Ruby", 1)], 60),
    ("AmuletofAccuracy", 45, [("GoldBar", 1), ("Ruby", 1)], 85),
    ("AmuletofDefence", 55, [("GoldBar", 1), ("Emerald", 1)], 120),
    ("AmuletofGlory", 70, [("GoldBar", 2), ("Diamond", 1)], 220),
]

BAR_EXP = {bar: xp for bar, _, _, xp in BARS}


def smithing_recipes():
    """(product, category, level, ingredients, exp, seconds, count) in table order."""
    rows = []
    for bar, level, ingredients, xp in BARS:
        rows.append((bar, "Bar", level, ingredients, xp, 2, 1))
    for prefix, category, bar, base, extra in TIERS:
        for suffix, offset, bars, count in PIECES:
            if prefix == "Black" and suffix in BLACK_SKIPS:
                continue
            name = prefix + suffix
            ingredients = [(bar, bars)]
            if extra:
                ingredients.append((extra[0], extra[1] * bars))
            xp = int(round(bars * BAR_EXP[bar] * (1.5 if not extra else 1.8)))
            rows.append((name, category, base + offset, ingredients, xp, 2 + bars, count))
        if prefix == "Black":
            for name, level, ingredients, xp in JEWELLERY:
                rows.append((name, "Jewellery", level, ingredients, xp, 4, 1))
    return rows


def smithing():
    out = {}
    for name, category, level, ingredients, xp, seconds, count in smithing_recipes():
        out[name] = {
            "Level": level,
            "Count": count,
            "XP": xp,
            "Time": seconds,
            # Double output: +3 % per twenty mastery levels from mastery 29, +5 % at 99.
            "MasteryX2Percentage": 0.03,
            "MasteryLastX2Percentage": 0.05,
            # Saved materials: +2.5 % per twenty mastery levels, +5 % more at 99.
            "MasteryIngredientsSkipPercentage": 0.025,
            "MasteryIngredientsSkipPercentage_99": 0.05,
            "Name": name,
            "Type": "Smithing",
            "Category": category,
            "Reward": name,
            "IngredientsCount": [c for _, c in ingredients],
            "Ingredients": [i for i, _ in ingredients],
        }
    return out


# ---------------------------------------------------------------- farming
# (crop = product, category, seed, level, seeds per planting, grow minutes, exp, beta)
CROPS = [
    ("Potatoes", "Allotments", "PotatoSeeds", 1, 3, 10, 8, 4),
    ("Onions", "Allotments", "OnionSeeds", 5, 3, 12, 10, 4),
    ("Cabbage", "Allotments", "CabbageSeeds", 10, 3, 15, 13, 4),
    ("Tomatoes", "Allotments", "TomatoSeeds", 15, 3, 18, 17, 4),
    ("Sweetcorn", "Allotments", "SweetcornSeeds", 20, 3, 22, 22, 4),
    ("Strawberries", "Allotments", "StrawberrySeeds", 25, 3, 26, 28, 4),
    ("Carrot", "Allotments", "CarrotSeeds", 30, 3, 30, 34, 4),
    ("Watermelons", "Allotments", "WatermelonSeeds", 40, 3, 40, 48, 3),
    ("SnapeGrass", "Allotments", "SnapeGrassSeeds", 50, 3, 50, 66, 3),
    ("Cherry", "Allotments", "CherrySeeds", 60, 3, 60, 90, 3),
    ("GarumHerb", "Herbs", "GarumSeeds", 9, 2, 20, 14, 3),
    ("SourweedHerb", "Herbs", "SourweedSeeds", 20, 2, 25, 24, 3),
    ("MantalymeHerb", "Herbs", "MantalymeSeeds", 30, 2, 30, 36, 3),
    ("LemontyleHerb", "Herbs", "LemontyleSeeds", 40, 2, 40, 52, 3),
    ("OxilymeHerb", "Herbs", "OxilymeSeeds", 50, 2, 50, 72, 3),
    ("PoraxxHerb", "Herbs", "PoraxxSeeds", 60, 2, 60, 98, 3),
    ("PigtayleHerb", "Herbs", "PigtayleSeeds", 70, 2, 75, 132, 3),
    ("BarrentoeHerb", "Herbs", "BarrentoeSeeds", 80, 2, 90, 175, 3),
    ("Apple", "Trees", "AppleTreeSeeds", 15, 1, 120, 120, 12),
    ("OakLogs", "Trees", "OakTreeSeeds", 25, 1, 180, 200, 20),
    ("WillowLogs", "Trees", "WillowTreeSeeds", 35, 1, 240, 320, 20),
    ("MapleLogs", "Trees", "MapleTreeSeeds", 50, 1, 360, 520, 20),
    ("YewLogs", "Trees", "YewTreeSeeds", 65, 1, 480, 800, 20),
    ("MagicLogs", "Trees", "MagicTreeSeeds", 80, 1, 720, 1300, 20),
]

SURVIVAL = {"Allotments": 0.5, "Herbs": 0.5, "Trees": 0.6}


def farming():
    out = {}
    for name, category, seed, level, seeds, minutes, xp, beta in CROPS:
        out[name] = {
            "Level": level,
            "IngredientsCount": seeds,
            "XP": xp,
            "Time": minutes * 60,
            # Harvest = trunc(lambda * trunc(alpha * mastery + beta)): beta at mastery 1,
            # about twice as much at mastery 99 (alpha = beta / 100).
            "HarvestQuantity_beta": beta,
            "HarvestQuantity_alpha": round(beta / 100.0, 4),
            "HarvestQuantity_lambda": 1.0,
            "MasteryReceiveSeeds": 1,
            "MasteryLastReceiveSeeds": 2,
            "MasteryFailureSkip": 1,
            "SurvivalProbability": SURVIVAL[category],
            "SurvivalProbabilityPercentage": 0.1,
            "AdditionalProductionPercentage": 0.5,
            "MasteryHarvestPercentage": 0.25,
            "MasteryHarvestInterval": -0.2,
            "Name": name,
            "Type": "Crop",
            "Category": category,
            "Reward": name,
            "Ingredients": seed,
        }
    return out


# (category, plot count, [(level, price)] per plot, plots owned from the start)
PLOTS = {
    "Allotments": ([(1, 0), (1, 0), (5, 500), (10, 1500), (15, 4000), (20, 8000), (30, 15000),
                    (40, 30000), (50, 60000), (60, 120000), (70, 250000), (80, 500000)], 2),
    "Herbs": ([(9, 2000), (15, 5000), (25, 12000), (35, 25000), (45, 50000), (55, 100000),
               (65, 200000), (75, 400000), (85, 800000)], 0),
    "Trees": ([(15, 10000), (35, 80000), (55, 300000), (75, 1000000)], 0),
}


def farming_areas():
    out = {}
    enum_index = 0
    for category in ("Allotments", "Herbs", "Trees"):
        plots, owned = PLOTS[category]
        for i, (level, price) in enumerate(plots):
            enum_index += 1
            name = "%s_%d" % (category, i + 1)
            out[name] = {
                "FirstOpen": i < owned,
                "EnumIndex": enum_index,
                "Index": i,
                "Level": level,
                "Price": price,
                "Name": name,
                "Category": category,
                "Type": "Plot",
                "Currency": "Gold",
            }
    return out
