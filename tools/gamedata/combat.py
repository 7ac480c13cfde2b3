"""Monsters, combat areas and chests.

Monsters are designed against a model player of the same difficulty D (1..99): Attack,
Strength and Defence at D, Hitpoints lagging behind, and the metal tier meant for D worn in
every slot. From that player the generator derives each monster's numbers so that:
  - the player hits it about 75 % of the time at D 1 and about 60 % at D 99,
  - a kill takes about 5 s at D 1 and about 25 s at D 99 (plus the monster's own armour),
  - one kill costs the player about 10 % (early) to 22 % (late) of the maximum hit points,
    which is what food and regeneration must make up.
The player's ranged and magic evasion are always 0, so ranged and magic monsters hit every
time; their damage is scaled down so that their expected damage per second matches.
"""
import math

from equipment import TIER_ORDER, equipment

_EQUIPMENT = equipment()


def gear_tier(d):
    steps = [(80, "Dragon"), (70, "Ice"), (60, "Rune"), (50, "Adamant"), (40, "Mithril"),
             (30, "Black"), (20, "Steel"), (10, "Iron"), (1, "Bronze")]
    for level, tier in steps:
        if d >= level:
            return tier
    return "Bronze"


def hitpoints_level(d):
    return max(1, round(0.55 * d - 2))


def bonus_hp(d):
    """Maximum hit points from the auto-eat upgrades a player of difficulty d has bought."""
    return (20 if d >= 5 else 0) + (20 if d >= 30 else 0) + (20 if d >= 60 else 0)


def player(d):
    """Stat sheet of the model player at difficulty d."""
    tier = gear_tier(d)
    weapon = tier + ("Sword" if tier == "Ice" else "Scimitar")
    pieces = [weapon] + [tier + p for p in ("Helmet", "Boots", "Gloves", "Platelegs", "Platebody", "Shield")]
    if d <= 3:
        pieces = []  # a new player fights the first golbins with bare hands
    total = {}
    for name in pieces:
        rec = _EQUIPMENT.get(name)
        if not rec:
            continue
        for k, v in rec.items():
            if isinstance(v, float):
                total[k] = total.get(k, 0.0) + v
    slash, stab, strength = total.get("SlashAttack", 0), total.get("StabAttack", 0), total.get("Strength", 0)
    dmax = ((slash + d) / 10 + 2.2 + (slash + d + 17) / 640 * strength) * 10
    return {
        "dmax": dmax,
        "acc": (stab + 64) * (d + 9),
        "eva": (total.get("Block", 0) + d + 9) * (total.get("Defence", 0) + 64),
        "delay": total.get("AtkDelay", 4.0) or 4.0,
        "dr": total.get("DamageReduction", 0.0),
        "hp": 10 * hitpoints_level(d) + bonus_hp(d),
    }


# Attack type: 0 melee, 1 ranged, 2 magic. Damage factor of each type against the melee
# player: (multiplier, reduction shift).
TYPE_MOD = {0: (1.0, 0.0), 1: (0.85, -0.25), 2: (1.1, 0.25)}
# Player (melee) against a defender of each type.
PLAYER_MOD = {0: (1.0, 0.0), 1: (1.1, 0.05), 2: (0.85, -0.25)}


def expected_hit(dmax, mult, shift, dr):
    """Mean of ceil(mult * x * (1 - shift - dr)) for x uniform in [0, dmax)."""
    k = mult * (1 - shift - dr)
    return k * dmax / 2 + 0.5 if dmax > 0 else 0.0


# Areas in order of difficulty: (area, min word, max word, monsters)
# monster: (name, difficulty, attack type, delay, damage reduction, bones, drops, armour)
# drops: [(item, weight, min, max exclusive)]
AREAS = [
    ("GolbinVillage", "VeryEasy", "Easy", [
        ("Golbin", 1, 0, 3.2, 0.0, "Bones", [("CopperOre", 30, 1, 3), ("TinOre", 30, 1, 3), ("BronzeDagger", 10, 1, 2),
                                             ("PotatoSeeds", 20, 1, 4), ("BronzeHelmet", 6, 1, 2), ("BronzeArrows", 4, 5, 16)]),
        ("GolbinScout", 3, 0, 2.6, 0.0, "Bones", [("BronzeArrows", 30, 5, 21), ("Feathers", 25, 3, 11), ("OnionSeeds", 20, 1, 4),
                                                  ("BronzeBoots", 10, 1, 2), ("NormalShortbow", 5, 1, 2), ("BronzeBar", 10, 1, 3), ("BronzeCrossbowHead", 4, 1, 4), ("BronzeJavelinHeads", 4, 2, 8), ("HeadlessArrows", 8, 5, 21)]),
        ("GolbinBrute", 5, 0, 3.8, 0.0, "Bones", [("CopperOre", 25, 2, 6), ("TinOre", 25, 2, 6), ("BronzeBattleaxe", 10, 1, 2), ("GarumSeeds", 15, 1, 3),
                                                   ("CabbageSeeds", 15, 1, 3), ("Topaz", 5, 1, 2)]),
        ("GolbinChief", 8, 0, 3.4, 0.01, "Bones", [("IronOre", 25, 1, 4), ("BronzeScimitar", 15, 1, 2), ("BronzeShield", 15, 1, 2),
                                                   ("IronDagger", 10, 1, 2), ("TomatoSeeds", 20, 1, 4), ("TreasureChest", 2, 1, 2),
                                                   ("Topaz", 8, 1, 2), ("Apple", 10, 1, 4)]),
    ]),
    ("Farmlands", "Easy", "Easy", [
        ("Chicken", 9, 0, 3.0, 0.0, "Bones", [("RawChicken", 60, 1, 2), ("Feathers", 40, 5, 16)]),
        ("Cow", 11, 0, 3.6, 0.01, "Bones", [("RawBeef", 55, 1, 2), ("Leather", 25, 1, 2), ("Cream", 20, 1, 3)]),
        ("Farmer", 13, 0, 3.2, 0.01, "Bones", [("BagofFlour", 25, 1, 4), ("Cheese", 15, 1, 3), ("PotatoSeeds", 12, 2, 6),
                                               ("OnionSeeds", 10, 2, 6), ("CabbageSeeds", 10, 2, 5), ("TomatoSeeds", 10, 1, 5),
                                               ("SweetcornSeeds", 8, 1, 4), ("StrawberrySeeds", 6, 1, 3), ("CarrotSeeds", 4, 1, 3), ("BobsRake", 2, 1, 2), ("Strawberries", 12, 1, 4)]),
        ("Scarecrow", 16, 2, 3.4, 0.02, "", [("StrawberrySeeds", 20, 1, 4), ("CarrotSeeds", 20, 1, 4), ("SweetcornSeeds", 20, 1, 4),
                                             ("WatermelonSeeds", 10, 1, 3), ("AppleTreeSeeds", 5, 1, 2), ("BagofFlour", 25, 1, 3)]),
    ]),
    ("Graveyard", "Easy", "Medium", [
        ("Zombie", 19, 0, 3.8, 0.02, "Bones", [("IronSword", 15, 1, 2), ("IronHelmet", 15, 1, 2), ("IronPlatelegs", 8, 1, 2),
                                               ("IronBar", 25, 1, 4), ("BodyRune", 20, 3, 11), ("SourweedSeeds", 17, 1, 3)]),
        ("Skeleton", 22, 1, 2.8, 0.02, "Bones", [("IronArrows", 35, 10, 31), ("IronShield", 12, 1, 2), ("OakShortbow", 8, 1, 2),
                                                 ("SteelArrowtips", 20, 5, 16), ("BodyRune", 25, 3, 11), ("IronCrossbowHead", 6, 1, 4), ("IronJavelinHeads", 6, 2, 8), ("HeadlessBolts", 8, 5, 16)]),
        ("Ghost", 25, 2, 3.6, 0.03, "", [("MindRune", 25, 5, 16), ("ChaosRune", 20, 2, 8), ("WaterRune", 25, 5, 16),
                                         ("Sapphire", 15, 1, 2), ("MasteryToken_Firemaking", 5, 1, 2), ("MantalymeSeeds", 10, 1, 3), ("AirRune", 25, 5, 16)]),
    ]),
    ("SandyShores", "Medium", "Medium", [
        ("SandCrab", 28, 0, 4.0, 0.06, "", [("RawCrab", 40, 1, 3), ("RawLobster", 25, 1, 3), ("Shell", 25, 1, 4), ("Seaweed", 10, 1, 5)]),
        ("Seagull", 30, 1, 2.6, 0.0, "Bones", [("Feathers", 50, 10, 31), ("RawSardine", 25, 1, 4), ("RawHerring", 25, 1, 4)]),
        ("Pirate", 34, 0, 3.0, 0.03, "Bones", [("SteelScimitar", 15, 1, 2), ("SteelBar", 20, 1, 4), ("Rope", 15, 1, 3),
                                               ("MessageinaBottle", 8, 1, 2), ("GlassBottle", 20, 1, 3), ("TreasureChest", 6, 1, 2),
                                               ("PiratesLostRing", 1, 1, 2), ("Sapphire", 15, 1, 2), ("SteelArrows", 15, 10, 31), ("SteelCrossbowHead", 6, 1, 4), ("SteelJavelinHeads", 6, 2, 8), ("WillowShortbow", 6, 1, 2), ("Lobster", 12, 1, 3)]),
        ("PirateCaptain", 38, 0, 3.2, 0.04, "Bones", [("BlackScimitar", 15, 1, 2), ("BlackHelmet", 12, 1, 2), ("TreasureChest", 12, 1, 2),
                                                      ("PiratesLostRing", 3, 1, 2), ("Ruby", 18, 1, 2), ("GoldBar", 20, 1, 4),
                                                      ("MessageinaBottle", 10, 1, 2), ("MasteryToken_Cooking", 10, 1, 2)]),
    ]),
    ("WetForest", "Medium", "Hard", [
        ("BogToad", 40, 2, 3.4, 0.03, "Bones", [("SourweedSeeds", 25, 1, 4), ("MantalymeSeeds", 20, 1, 3), ("SnapeGrassSeeds", 20, 1, 3),
                                                ("WaterRune", 25, 5, 16), ("Emerald", 10, 1, 2)]),
        ("ForestSpider", 43, 0, 2.6, 0.02, "", [("OakTreeSeeds", 25, 1, 2), ("WillowTreeSeeds", 20, 1, 2), ("LemontyleSeeds", 20, 1, 3),
                                                ("Rope", 25, 1, 4), ("MasteryToken_Woodcutting", 10, 1, 2)]),
        ("Treant", 47, 0, 4.2, 0.08, "", [("MahoganyLogs", 30, 5, 16), ("YewLogs", 20, 3, 9), ("WillowTreeSeeds", 15, 1, 2),
                                          ("MapleTreeSeeds", 12, 1, 2), ("EarthRune", 13, 5, 16), ("MasteryToken_Farming", 10, 1, 2)]),
    ]),
    ("BanditHideout", "Medium", "Hard", [
        ("Bandit", 49, 0, 3.0, 0.04, "Bones", [("BlackSword", 15, 1, 2), ("BlackPlatelegs", 10, 1, 2), ("MithrilBar", 20, 1, 4),
                                               ("Ruby", 15, 1, 2), ("TreasureChest", 8, 1, 2), ("OxilymeSeeds", 15, 1, 3),
                                               ("MithrilArrows", 17, 10, 31), ("Swordfish", 12, 1, 3)]),
        ("BanditArcher", 51, 1, 2.6, 0.03, "Bones", [("MithrilArrows", 30, 10, 41), ("MapleShortbow", 10, 1, 2), ("Bowstring", 20, 2, 6),
                                                     ("MithrilArrowtips", 25, 10, 31), ("Emerald", 15, 1, 2), ("MithrilCrossbowHead", 8, 1, 4), ("MithrilJavelinHeads", 8, 2, 8)]),
        ("BanditMage", 53, 2, 3.6, 0.02, "Bones", [("FireRune", 30, 10, 31), ("ChaosRune", 25, 5, 16), ("GreenWizardHat", 12, 1, 2),
                                                   ("GreenWizardRobes", 10, 1, 2), ("AirBattlestaff", 5, 1, 2), ("Emerald", 18, 1, 2), ("GreenWizardBoots", 10, 1, 2), ("GreenWizardBottoms", 10, 1, 2)]),
        ("BanditLeader", 56, 0, 3.2, 0.06, "Bones", [("MithrilPlatebody", 10, 1, 2), ("MithrilScimitar", 15, 1, 2), ("TreasureChest", 15, 1, 2),
                                                     ("AmuletofStrength", 5, 1, 2), ("Diamond", 8, 1, 2), ("AdamantiteBar", 20, 1, 3),
                                                     ("MasteryToken_Smithing", 12, 1, 2), ("PoraxxSeeds", 15, 1, 3)]),
    ]),
    ("GiantDungeon", "Hard", "Hard", [
        ("HillGiant", 58, 0, 4.0, 0.06, "BigBones", [("AdamantSword", 12, 1, 2), ("AdamantHelmet", 12, 1, 2), ("CoalOre", 30, 5, 21),
                                                     ("PoraxxSeeds", 20, 1, 3), ("MapleTreeSeeds", 10, 1, 2), ("EarthRune", 16, 10, 31), ("AdamantArrows", 15, 10, 31), ("AdamantCrossbowHead", 6, 1, 4), ("AdamantJavelinHeads", 6, 2, 8), ("Shark", 12, 1, 3)]),
        ("MossGiant", 61, 0, 4.2, 0.07, "BigBones", [("AdamantBattleaxe", 12, 1, 2), ("AdamantPlatelegs", 10, 1, 2), ("PigtayleSeeds", 20, 1, 3),
                                                     ("YewTreeSeeds", 8, 1, 2), ("EarthRune", 25, 10, 31),
                                                     ("AdamantiteOre", 25, 2, 6)]),
        ("FireGiant", 65, 2, 3.8, 0.08, "BigBones", [("FireRune", 25, 20, 61), ("AdamantPlatebody", 10, 1, 2), ("RuniteOre", 15, 1, 4),
                                                     ("ObsidianCape", 3, 1, 2), ("Diamond", 12, 1, 2), ("BarrentoeSeeds", 15, 1, 3),
                                                     ("RedDragonhide", 20, 1, 3), ("YewShortbow", 6, 1, 2), ("BurntCaveFish", 10, 1, 4)]),
    ]),
    ("IcyHills", "Hard", "VeryHard", [
        ("IceWolf", 66, 0, 2.6, 0.05, "Bones", [("IceArrows", 30, 10, 31), ("Leather", 30, 2, 6), ("IceDagger", 15, 1, 2),
                                                ("BlueDragonhide", 15, 1, 3), ("MasteryToken_Fishing", 10, 1, 2)]),
        ("Yeti", 69, 0, 4.0, 0.09, "BigBones", [("IceBattleaxe", 12, 1, 2), ("IceHelmet", 12, 1, 2), ("IceBoots", 12, 1, 2),
                                                ("RawWhale", 10, 1, 3), ("Diamond", 14, 1, 2), ("RuniteBar", 20, 1, 3),
                                                ("MagicTreeSeeds", 4, 1, 2), ("MasteryToken_Mining", 16, 1, 2)]),
        ("IceWarrior", 72, 0, 3.2, 0.1, "Bones", [("IceSword", 14, 1, 2), ("IcePlatelegs", 10, 1, 2), ("IceShield", 10, 1, 2),
                                                  ("Ice2HSword", 8, 1, 2), ("IceShortbow", 8, 1, 2), ("RuniteOre", 25, 2, 5),
                                                  ("TreasureChest", 15, 1, 2), ("IceLongbow", 10, 1, 2), ("MantaRay", 12, 1, 3)]),
        ("FrostMage", 75, 2, 3.6, 0.05, "MagicBones", [("WaterRune", 25, 20, 61), ("DeathRune", 20, 5, 16), ("IcePlatebody", 10, 1, 2),
                                                       ("WaterBattlestaff", 10, 1, 2), ("BlueWizardHat", 12, 1, 2),
                                                       ("BlueWizardRobes", 10, 1, 2), ("AmuletofRanged", 5, 1, 2), ("BlueWizardBottoms", 8, 1, 2)]),
    ]),
    ("CastleofKings", "VeryHard", "VeryHard", [
        ("CastleGuard", 77, 0, 3.0, 0.1, "Bones", [("RuneSword", 15, 1, 2), ("RuneHelmet", 15, 1, 2), ("RuniteBar", 25, 1, 4),
                                                   ("AmuletofDefence", 5, 1, 2), ("CherrySeeds", 20, 1, 3), ("TreasureChest", 20, 1, 2), ("RuneArrows", 15, 10, 31), ("RuneCrossbowHead", 6, 1, 4), ("RuneJavelinHeads", 6, 2, 8), ("Whale", 10, 1, 3)]),
        ("Knight", 80, 0, 3.4, 0.12, "Bones", [("RunePlatelegs", 12, 1, 2), ("RuneShield", 12, 1, 2), ("RuneScimitar", 12, 1, 2),
                                               ("AmuletofAccuracy", 6, 1, 2), ("AmuletofGlory", 3, 1, 2), ("Diamond", 25, 1, 3),
                                               ("MasteryToken_Smithing", 15, 1, 2), ("BlueWizardBoots", 15, 1, 2)]),
        ("KingsChampion", 83, 0, 3.2, 0.14, "BigBones", [("RunePlatebody", 12, 1, 2), ("Rune2HSword", 12, 1, 2), ("AmuletofGlory", 6, 1, 2),
                                                         ("AncientRingofSkills", 3, 1, 2), ("ChestofWitwix", 2, 1, 2), ("TreasureChest", 30, 1, 3),
                                                         ("DragoniteOre", 25, 1, 3), ("MasteryToken_Cooking", 10, 1, 2)]),
    ]),
    ("WizardTower", "VeryHard", "VeryHard", [
        ("Apprentice", 84, 2, 3.4, 0.04, "MagicBones", [("BlackWizardHat", 12, 1, 2), ("BlackWizardBoots", 12, 1, 2), ("DeathRune", 30, 5, 21),
                                                        ("EarthBattlestaff", 10, 1, 2), ("ChaosRune", 30, 10, 31), ("RuneEssence", 6, 20, 51)]),
        ("Warlock", 86, 2, 3.6, 0.06, "MagicBones", [("BlackWizardRobes", 10, 1, 2), ("BlackWizardBottoms", 10, 1, 2), ("FireBattlestaff", 10, 1, 2),
                                                     ("DeathRune", 30, 10, 31), ("AmuletofMagic", 5, 1, 2), ("MasteryToken_Firemaking", 15, 1, 2),
                                                     ("NaturesCallStaffTop", 2, 1, 2), ("MagicTreeSeeds", 8, 1, 2), ("GreenDragonhide", 10, 1, 3), ("MagicShortbow", 4, 1, 2)]),
        ("Archmage", 88, 2, 3.8, 0.08, "MagicBones", [("EnchantedCape", 3, 1, 2), ("AmuletofMagic", 8, 1, 2), ("DeathRune", 30, 20, 61),
                                                      ("ChestofWitwix", 3, 1, 2), ("MasteryToken_Farming", 16, 1, 2), ("BarrentoeSeeds", 20, 1, 4),
                                                      ("Diamond", 20, 1, 3)]),
    ]),
    ("DragonValley", "VeryHard", "VeryHard", [
        ("GreenDragon", 90, 2, 3.6, 0.12, "DragonBones", [("GreenDragonhide", 40, 1, 4), ("DragonDagger", 8, 1, 2), ("DragonHelmet", 6, 1, 2),
                                                          ("DragoniteOre", 25, 2, 6), ("DragonArrowtips", 15, 10, 31), ("YewTreeSeeds", 6, 1, 2)]),
        ("RedDragon", 93, 2, 3.4, 0.14, "DragonBones", [("RedDragonhide", 40, 1, 4), ("DragonSword", 6, 1, 2), ("DragonBoots", 6, 1, 2),
                                                        ("DragonGloves", 6, 1, 2), ("DragoniteBar", 20, 1, 4), ("MagicTreeSeeds", 8, 1, 2),
                                                        ("DragonArrows", 14, 10, 31)]),
        ("BlackDragon", 95, 2, 3.2, 0.16, "DragonBones", [("BlackDragonhide", 40, 1, 4), ("DragonPlatelegs", 4, 1, 2), ("DragonShield", 4, 1, 2),
                                                          ("DragonBattleaxe", 5, 1, 2), ("AmuletofFury", 2, 1, 2), ("DragoniteBar", 25, 2, 5),
                                                          ("ChestofWitwix", 5, 1, 2), ("DragonThrowingKnife", 15, 5, 16)]),
    ]),
    ("ElerineBattlegrounds", "VeryHard", "VeryHard", [
        ("ElerineWarrior", 96, 0, 3.0, 0.16, "BigBones", [("DragonPlatebody", 4, 1, 2), ("Dragon2HSword", 5, 1, 2), ("DragonScimitar", 6, 1, 2),
                                                          ("ElerineSpear", 1, 1, 2), ("ChestofWitwix", 8, 1, 2), ("DragoniteBar", 30, 2, 5),
                                                          ("AncientRingofMastery", 1, 1, 2), ("TreasureChest", 45, 1, 4)]),
        ("ElerineArcher", 97, 1, 2.6, 0.12, "BigBones", [("ElerineLongbow", 2, 1, 2), ("Slingshot", 6, 1, 2), ("DragonArrows", 40, 20, 61),
                                                         ("ChestofWitwix", 8, 1, 2), ("DragonCrossbowHead", 20, 1, 6), ("DragonJavelinHeads", 24, 5, 16)]),
        ("ElerineKnight", 98, 0, 3.4, 0.2, "BigBones", [("EnchantedShield", 1, 1, 2), ("DragonPlatelegs", 6, 1, 2), ("DragonShield", 6, 1, 2),
                                                        ("CapeofCompletion", 1, 1, 2), ("ChestofWitwix", 10, 1, 2), ("DragoniteBar", 40, 3, 7),
                                                        ("AncientRingofMastery", 2, 1, 2), ("AmuletofFury", 4, 1, 2), ("MasteryToken_Woodcutting", 30, 1, 3)]),
        ("ElerineMage", 99, 2, 3.8, 0.12, "MagicBones", [("NaturesCallStaffTop", 4, 1, 2), ("EnchantedCape", 5, 1, 2), ("DeathRune", 40, 30, 91),
                                                         ("ChestofWitwix", 12, 1, 2), ("AncientRingofMastery", 2, 1, 2), ("AmuletofFury", 4, 1, 2),
                                                         ("MasteryToken_Farming", 33, 1, 3)]),
    ]),
]


def targets(d):
    """Design intents at difficulty d: player hit chance, seconds per kill, share of the
    player's hit points lost per kill, monster hit chance against the melee player."""
    f = (d - 1) / 98.0
    return {"player_hit": 0.75 - 0.15 * f, "ttk": 5 + 20 * f, "loss": 0.10 + 0.12 * f, "monster_hit": 0.30}


def coins(d):
    return 1 + 0.4 * d ** 1.45


# Late areas where the targets alone would pay their own model player less an hour than the
# area before pays its one (the player's damage grows slowly once the dragon tier is worn, while
# evasion and armour keep rising): (evasion factor, coin factor) of their monsters, so that each
# harder area pays more experience and gold an hour than the one before.
AREA_PAY = {
    "CastleofKings": (0.95, 1.1),
    "WizardTower": (1.0, 1.4),
    "DragonValley": (0.85, 1.3),
    "ElerineBattlegrounds": (0.72, 1.4),
}


def design_monster(name, d, attack_type, delay, dr, bones, drops, area, index):
    p = player(d)
    t = targets(d)
    evasion_factor, coin_factor = AREA_PAY.get(area, (1.0, 1.0))
    evasion = p["acc"] / (2 * t["player_hit"]) * evasion_factor
    pm, ps = PLAYER_MOD[attack_type]
    player_hit = expected_hit(p["dmax"], pm, ps, dr) * t["player_hit"]  # per attack (min damage 1 ignored)
    player_dps = player_hit / p["delay"]
    hp = player_dps * t["ttk"]
    accuracy = 2 * t["monster_hit"] * p["eva"]
    hit_chance = t["monster_hit"] if attack_type == 0 else 1.0
    monster_dps = t["loss"] * p["hp"] / t["ttk"]
    per_hit = monster_dps * delay / hit_chance
    mm, ms = TYPE_MOD[attack_type]
    k = mm * (1 - ms - p["dr"])
    damage_max = max(2, round(2 * max(per_hit - 0.5, 0.5) / k))
    c = coins(d) * coin_factor
    return {
        "CombatLevel": round(d * 1.2) + 2,
        "AttackType": attack_type,
        "FinalMaxHp": max(10, int(round(hp / 5.0) * 5)),
        "DamageMax": damage_max,
        "Accuracy": int(round(accuracy, -1)),
        "FinalMeleeEvasion": int(round(evasion, -1)),
        "FinalRangeEvasion": int(round(evasion * (1.2 if attack_type == 2 else 0.9), -1)),
        "FinalMagicEvasion": int(round(evasion * (0.8 if attack_type == 0 else 1.1), -1)),
        "MinCoins": max(1, int(round(0.6 * c))),
        "MaxCoins": int(round(1.4 * c)) + 1,
        "DifficultyIndex": index,
        "FinalAtkDelay": delay,
        "FinalDamageReduction": dr,
        "DropProbability": round(min(0.6, 0.3 + 0.003 * d), 3),
        "Name": name,
        "BonesName": bones,
        "Locations": area,
        "DropPropCountMin": [lo for _, _, lo, _ in drops],
        "DropPropCountMax": [hi for _, _, _, hi in drops],
        "DropWeights": [float(w) for _, w, _, _ in drops],
        "DropItems": [item for item, _, _, _ in drops],
    }


# The golbins of the first area are fought by new players: Hitpoints 10 (100 hit points, 1
# regenerated every 10 s), nothing else trained, no equipment and no food. Away from the game
# every monster attack that can hit takes at least 1 hit point, so they attack slowly (one
# attack or less per regeneration tick and a bit) and weakly, and live they hit seldom enough
# that such a player holds an hour against each of them; they differ in how long a kill takes.
FIRST_FIGHTS = {
    "Golbin": {"FinalAtkDelay": 10.0, "DamageMax": 2, "Accuracy": 380},
    "GolbinScout": {"FinalAtkDelay": 9.0, "DamageMax": 2, "Accuracy": 460},
    "GolbinBrute": {"FinalAtkDelay": 8.5, "DamageMax": 2, "Accuracy": 800},
    "GolbinChief": {"FinalAtkDelay": 8.0, "DamageMax": 2, "Accuracy": 800},
}


def monsters():
    out = {}
    index = 0
    for area, _, _, mons in AREAS:
        for name, d, attack_type, delay, dr, bones, drops in mons:
            index += 1
            out[name] = design_monster(name, d, attack_type, delay, dr, bones, drops, area, index)
            out[name].update(FIRST_FIGHTS.get(name, {}))
    return out


def combat_areas():
    out = {}
    for i, (area, lo, hi, _) in enumerate(AREAS):
        out[area] = {"Index": i, "Name": area, "Type": "Combat", "MinDifficulty": lo, "MaxDifficulty": hi}
    return out


# ---------------------------------------------------------------- chests
# (chest, drop probability, [(item, weight, min, max exclusive)])
CHESTS = [
    ("BirdsNest", 1.0, [("OakTreeSeeds", 18, 1, 2), ("WillowTreeSeeds", 14, 1, 2), ("MapleTreeSeeds", 9, 1, 2),
                        ("YewTreeSeeds", 5, 1, 2), ("MagicTreeSeeds", 2, 1, 2), ("AppleTreeSeeds", 12, 1, 2),
                        ("CherrySeeds", 8, 1, 3), ("StrawberrySeeds", 10, 1, 4), ("MasteryToken_Woodcutting", 12, 1, 2),
                        ("Feathers", 10, 5, 16)]),
    ("TreasureChest", 1.0, [("Gold", 30, 200, 2001), ("Sapphire", 14, 1, 3), ("Ruby", 10, 1, 3), ("Emerald", 7, 1, 2),
                            ("Diamond", 3, 1, 2), ("MasteryToken_Cooking", 6, 1, 2), ("MasteryToken_Smithing", 6, 1, 2),
                            ("MasteryToken_Farming", 6, 1, 2), ("MasteryToken_Firemaking", 6, 1, 2),
                            ("MasteryToken_Mining", 6, 1, 2), ("WeirdGloop", 6, 1, 2)]),
    ("ChestofWitwix", 1.0, [("Gold", 25, 5000, 20001), ("Diamond", 15, 1, 4), ("AmuletofGlory", 8, 1, 2),
                            ("AncientRingofSkills", 5, 1, 2), ("AncientRingofMastery", 2, 1, 2), ("WeirdGloop", 10, 1, 4),
                            ("MasteryToken_Cooking", 7, 1, 3), ("MasteryToken_Smithing", 7, 1, 3),
                            ("MasteryToken_Farming", 7, 1, 3), ("MasteryToken_Firemaking", 7, 1, 3),
                            ("EnchantedCape", 2, 1, 2), ("MagicTreeSeeds", 5, 1, 3)]),
]


def chests():
    out = {}
    for name, probability, drops in CHESTS:
        out[name] = {
            "DropProbability": probability,
            "Name": name,
            "DropPropCountMin": [lo for _, _, lo, _ in drops],
            "DropPropCountMax": [hi for _, _, _, hi in drops],
            "DropWeights": [float(w) for _, w, _, _ in drops],
            "DropItems": [item for item, _, _, _ in drops],
        }
    return out


def balance_rows():
    """(monster, d, player hit chance, seconds per kill, hp lost per kill, player hp)."""
    rows = []
    mons = monsters()
    for area, _, _, ms in AREAS:
        for name, d, attack_type, delay, dr, _, _ in ms:
            m = mons[name]
            p = player(d)
            hit = min(1.0, p["acc"] / (2 * m["FinalMeleeEvasion"]))
            pm, ps = PLAYER_MOD[attack_type]
            per = max(1.0, expected_hit(p["dmax"], pm, ps, m["FinalDamageReduction"]))
            ttk = m["FinalMaxHp"] / (hit * per / p["delay"])
            mh = min(1.0, m["Accuracy"] / (2 * p["eva"])) if attack_type == 0 else 1.0
            mm, ms_ = TYPE_MOD[attack_type]
            taken = mh * expected_hit(m["DamageMax"], mm, ms_, p["dr"]) / delay * ttk
            rows.append((area, name, d, hit, ttk, taken, p["hp"], (m["MinCoins"] + m["MaxCoins"] - 1) / 2))
    return rows
