"""The shop: bank slots, tool series, cookware, upgrades, skill capes, gloves and materials,
with the stat bundles (Apply_Status) that the stat-granting entries carry.

A series (same Type and Shop_Index) is bought entry by entry, and a bought tier grants its
own bundle and the bundles of every lower tier of its Type, so each bundle below is the
step over the previous tier, not the running total. Every Type holds exactly one series so
that no bundle is granted by another series' purchase.
"""


def _nice(value):
    step = 10 if value < 10000 else 100 if value < 100000 else 1000
    return int(round(value / step) * step)


def bank_price(i):
    """Slot i + 11 of the inventory: 100 gold for the first, rising to about 210 000."""
    return _nice(100 + 20 * i ** 1.75)


# (name, costs [(currency, amount)], bundle [(stat, value)])
AXES = [
    ("IronAxe", [("Gold", 1000), ("Woodcutting", 5)], [("WoodcuttingIntervalPercentage", -0.05)]),
    ("SteelAxe", [("Gold", 5000), ("SteelBar", 10), ("Woodcutting", 15)], [("WoodcuttingIntervalPercentage", -0.05)]),
    ("BlackAxe", [("Gold", 15000), ("SteelBar", 20), ("CoalOre", 40), ("Woodcutting", 25)], [("WoodcuttingIntervalPercentage", -0.05)]),
    ("MithrilAxe", [("Gold", 40000), ("MithrilBar", 10), ("Woodcutting", 35)], [("WoodcuttingIntervalPercentage", -0.05)]),
    ("AdamantAxe", [("Gold", 100000), ("AdamantiteBar", 10), ("Woodcutting", 50)], [("WoodcuttingIntervalPercentage", -0.05)]),
    ("RuneAxe", [("Gold", 300000), ("RuniteBar", 10), ("Woodcutting", 65)], [("WoodcuttingIntervalPercentage", -0.05)]),
    ("DragonAxe", [("Gold", 800000), ("DragoniteBar", 10), ("Woodcutting", 80)],
     [("WoodcuttingIntervalPercentage", -0.05), ("WoodcuttingX2Percentage", 0.05)]),
]


def _tool_series(prefix_pairs, skill, stat, last_extra):
    out = []
    for (tier, bar, bars, gold, level, coal) in prefix_pairs:
        costs = [("Gold", gold)] + ([(bar, bars)] if bars else [])
        if coal:
            costs.append(("CoalOre", coal))
        costs.append((skill, level))
        out.append([tier, costs, [(stat, -0.05)]])
    out[-1][2] = out[-1][2] + last_extra
    return [tuple(x) for x in out]


# The iron tier costs gold only, so that the first tool is within an hour's reach; from steel on
# the tools take bars and tie the gathering skills to smithing.
TOOL_TIERS = [("Iron", "IronBar", 0, 1000, 5, 0), ("Steel", "SteelBar", 10, 5000, 15, 0),
              ("Black", "SteelBar", 20, 15000, 25, 40), ("Mithril", "MithrilBar", 10, 40000, 35, 0),
              ("Adamant", "AdamantiteBar", 10, 100000, 50, 0), ("Rune", "RuniteBar", 10, 300000, 65, 0),
              ("Dragon", "DragoniteBar", 10, 800000, 80, 0)]


def _named(tiers, suffix):
    return [(t + suffix,) + rest for (t,), rest in [((x[0],), x[1:]) for x in tiers]]


def tools(suffix, skill, stat, last_extra):
    series = _tool_series(TOOL_TIERS, skill, stat, last_extra)
    return [(tier + suffix, costs, bundle) for tier, costs, bundle in series]


# Each line: (Type, Category, series entries)
def lines():
    return [
        ("AutoEat", "GeneralUpgrades", [
            ("AutoEatTierI", [("Gold", 2000)],
             [("AutoEatMinimumThresholdPercentage", 0.25), ("AutoEatMaxHealingPercentage", 0.5),
              ("AutoEatEfficiencyPercentage", 0.6), ("MaxHp", 20)]),
            ("AutoEatTierII", [("Gold", 100000), ("Cooking", 30)],
             [("AutoEatMinimumThresholdPercentage", 0.1), ("AutoEatMaxHealingPercentage", 0.2),
              ("AutoEatEfficiencyPercentage", 0.2), ("MaxHp", 20)]),
            ("AutoEatTierIII", [("Gold", 2000000), ("Cooking", 60)],
             [("AutoEatMinimumThresholdPercentage", 0.1), ("AutoEatMaxHealingPercentage", 0.2),
              ("AutoEatEfficiencyPercentage", 0.2), ("MaxHp", 20)]),
        ]),
        ("Mastery", "GeneralUpgrades", [
            ("ArtofControl", [("Gold", 100000)], [("AllSkillMasteryPercentage", 0.05)]),
            ("ArtofFocus", [("Gold", 1000000)], [("AllSkillMasteryPercentage", 0.05)]),
            ("ArtofMastery", [("Gold", 5000000)], [("AllSkillMasteryPercentage", 0.10)]),
        ]),
        ("Woodcutting", "SkillUpgrades", tools("Axe", "Woodcutting", "WoodcuttingIntervalPercentage",
                                               [("WoodcuttingX2Percentage", 0.05)])),
        ("MultiTree", "SkillUpgrades", [
            ("DoubleChop", [("Gold", 50000), ("Woodcutting", 30)], [("WoodcuttingMultiTree", 1)]),
            ("TripleChop", [("Gold", 1000000), ("Woodcutting", 70)], [("WoodcuttingMultiTree", 1)]),
        ]),
        ("Fishing", "SkillUpgrades", tools("FishingRod", "Fishing", "FishingIntervalPercentage",
                                           [("FishingX2Percentage", 0.03)])),
        ("Mining", "SkillUpgrades", tools("Pickaxe", "Mining", "MiningIntervalPercentage",
                                          [("MiningX2Percentage", 0.05)])),
        ("Firemaking", "SkillUpgrades", [
            ("BasicTinderbox", [("Gold", 200)], [("FiremakingGetPricePercentage", 1.0)]),
            ("FineTinderbox", [("Gold", 20000), ("SteelBar", 10), ("Firemaking", 30)],
             [("FiremakingIntervalPercentage", -0.1), ("FiremakingCoalPercentage", 0.05), ("FiremakingGetPricePercentage", 1.0)]),
            ("MasterTinderbox", [("Gold", 300000), ("RuniteBar", 10), ("Firemaking", 70)],
             [("FiremakingIntervalPercentage", -0.1), ("FiremakingGetPricePercentage", 2.0), ("FiremakingMasteryPercentage", 0.1)]),
        ]),
        ("CookingFire", "SkillUpgrades", [
            ("NormalCookingFire", [("Gold", 100), ("NormalLogs", 20)], [("CookingSuccessPercentage", 0.03)]),
            ("OakCookingFire", [("Gold", 2000), ("OakLogs", 100), ("Cooking", 15)],
             [("CookingSuccessPercentage", 0.03), ("CookingIntervalPercentage", -0.05)]),
            ("MapleCookingFire", [("Gold", 40000), ("MapleLogs", 300), ("Cooking", 40)],
             [("CookingSuccessPercentage", 0.04), ("CookingIntervalPercentage", -0.05), ("CookingPerfectCookPercentage", 0.02)]),
            ("MagicCookingFire", [("Gold", 400000), ("MagicLogs", 500), ("Cooking", 70)],
             [("CookingSuccessPercentage", 0.05), ("CookingIntervalPercentage", -0.05), ("CookingPerfectCookPercentage", 0.03)]),
        ]),
        ("Furnace", "SkillUpgrades", [
            ("BasicFurnace", [("Gold", 5000), ("BronzeBar", 20), ("Cooking", 10)], [("CookingPerfectCookPercentage", 0.02)]),
            ("SteelFurnace", [("Gold", 50000), ("SteelBar", 50), ("Cooking", 35)],
             [("CookingPerfectCookPercentage", 0.02), ("CookingX2Percentage", 0.02)]),
            ("RuneFurnace", [("Gold", 500000), ("RuniteBar", 30), ("Cooking", 70)],
             [("CookingPerfectCookPercentage", 0.03), ("CookingX2Percentage", 0.03)]),
        ]),
        ("Pot", "SkillUpgrades", [
            ("BasicPot", [("Gold", 5000), ("IronBar", 10), ("Cooking", 20)], [("CookingHealingPercentage", 0.05)]),
            ("SteelPot", [("Gold", 40000), ("SteelBar", 40), ("Cooking", 45)],
             [("CookingHealingPercentage", 0.05), ("CookingSkillXPPercentage", 0.03)]),
            ("RunePot", [("Gold", 400000), ("RuniteBar", 25), ("Cooking", 75)],
             [("CookingHealingPercentage", 0.05), ("CookingSkillXPPercentage", 0.04)]),
        ]),
        ("Smithing", "SkillUpgrades", [
            ("ApprenticeHammer", [("Gold", 5000), ("IronBar", 20), ("Smithing", 20)],
             [("SmithingIngredientsSkipPercentage", 0.03)]),
            ("MasterHammer", [("Gold", 250000), ("RuniteBar", 10), ("Smithing", 60)],
             [("SmithingIngredientsSkipPercentage", 0.03), ("SmithingX2Percentage", 0.05)]),
        ]),
    ]


SKILLCAPES = [
    ("WoodcuttingSkillcape", "Woodcutting", [("WoodcuttingIntervalPercentage", -0.1), ("WoodcuttingBirdsNestFlat", 1)]),
    ("FishingSkillcape", "Fishing", [("FishingIntervalPercentage", -0.1), ("FishingJunkSkip", 1)]),
    ("MiningSkillcape", "Mining", [("MiningHPFlat", 10), ("MiningRespawnPercentage", -0.5)]),
    ("FiremakingSkillcape", "Firemaking", [("FiremakingIntervalPercentage", -0.1), ("FiremakingGetPricePercentage", 2.0)]),
    ("CookingSkillcape", "Cooking", [("CookingSuccessPercentage", 0.2), ("CookingPerfectCookPercentage", 0.1)]),
    ("SmithingSkillcape", "Smithing", [("SmithingIngredientsSkipPercentage", 0.1), ("SmithingX2Percentage", 0.1)]),
    ("FarmingSkillcape", "Farming", [("FarmingMasteryPercentage", 0.25), ("AllSkillMasteryPercentage", 0.02)]),
    ("AttackSkillcape", "Attack", [("MeleeAccuracyPercentage", 0.1)]),
    ("StrengthSkillcape", "Strength", [("MeleeDamageMaxPercentage", 0.1)]),
    ("DefenceSkillcape", "Defence", [("MeleeEvasionPercentage", 0.1)]),
    ("HPSkillcape", "Hitpoints", [("MaxHp", 100), ("HpRegeneratePercentage", 0.5)]),
]
MAX_CAPE_SKILLS = ["Attack", "Strength", "Defence", "Hitpoints", "Woodcutting", "Fishing", "Mining",
                   "Firemaking", "Cooking", "Smithing", "Farming"]

GLOVES = [
    ("CookingGloves", [("Gold", 50000), ("Cooking", 20)], [("CookingSuccessPercentage", 0.05)]),
    ("MiningGloves", [("Gold", 60000), ("Mining", 30)], [("MiningX2Percentage", 0.03)]),
    ("SmithingGloves", [("Gold", 80000), ("Smithing", 40)], [("SmithingIngredientsSkipPercentage", 0.03)]),
    ("GemGloves", [("Gold", 150000), ("Mining", 60)], [("MiningX2Percentage", 0.02), ("MiningRespawnPercentage", -0.1)]),
    ("BarbarianGloves", [("Gold", 250000), ("Fishing", 40), ("Strength", 30)],
     [("BarbarianFishingArea", 1), ("FishingX2Percentage", 0.02)]),
]

# (item, gold per unit bought, items per unit)
MATERIALS = [("Compost", 60, 1), ("WeirdGloop", 1500, 1), ("BagofFlour", 25, 1), ("Cheese", 40, 1),
             ("Cream", 40, 1), ("Feathers", 20, 10), ("PotatoSeeds", 30, 5), ("GarumSeeds", 200, 2)]


def _entry(enum_index, shop_index, index, name, category, type_, costs, given=()):
    return {
        "EnumIndex": enum_index,
        "Shop_Index": shop_index,
        "Index": index,
        "Name": name,
        "Category": category,
        "Type": type_,
        "Cost": [int(c) for _, c in costs],
        "Spent_Currency": [k for k, _ in costs],
        "ItemCount": [int(c) for _, c in given],
        "Item": [k for k, _ in given],
    }


def build():
    """Returns (Shop_Item records, shop Apply_Status records)."""
    shop = {}
    bundles = {}
    enum_index = 0
    for i in range(200):
        enum_index += 1
        name = "ExtraBankSlot%d" % i
        shop[name] = _entry(enum_index, 0, i, name, "GeneralUpgrades", "Bank", [("Gold", bank_price(i))])
    shop_index = 0
    for type_, category, entries in lines():
        shop_index += 1
        for i, (name, costs, bundle) in enumerate(entries):
            enum_index += 1
            shop[name] = _entry(enum_index, shop_index, i, name, category, type_, costs)
            bundles[name] = bundle
    for name, skill, bundle in SKILLCAPES:
        shop_index += 1
        enum_index += 1
        shop[name] = _entry(enum_index, shop_index, 0, name, "Skillcapes", "Skillcape",
                            [("Gold", 1000000), (skill, 99)], [(name, 1)])
        bundles[name] = bundle
    shop_index += 1
    enum_index += 1
    shop["MaximumSkillcape"] = _entry(enum_index, shop_index, 0, "MaximumSkillcape", "Skillcapes", "Skillcape",
                                      [("Gold", 10000000)] + [(s, 99) for s in MAX_CAPE_SKILLS],
                                      [("MaximumSkillcape", 1)])
    bundles["MaximumSkillcape"] = [("AllSkillMasteryPercentage", 0.1), ("MaxHp", 50)]
    for name, costs, bundle in GLOVES:
        shop_index += 1
        enum_index += 1
        shop[name] = _entry(enum_index, shop_index, 0, name, "Gloves", "Gloves", costs, [(name, 1)])
        bundles[name] = bundle
    for item, gold, count in MATERIALS:
        shop_index += 1
        enum_index += 1
        shop[item] = _entry(enum_index, shop_index, 0, item, "Materials", "Materials", [("Gold", gold)], [(item, count)])
    apply_status = {name: {"Name": name, "Value": [float(v) for _, v in b], "Status": [s for s, _ in b]}
                    for name, b in bundles.items()}
    return shop, apply_status
