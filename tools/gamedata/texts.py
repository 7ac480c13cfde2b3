"""English texts of every term the game shows.

Names are spelled out from the member names (with the exceptions below); descriptions of
items, shop entries, checkpoints and mastery unlocks are written from the design data itself,
so a changed number changes its text too. Placeholders follow what the game passes: "{0}",
"{1}" in the order the views give the arguments.
"""
import importlib.util
import os
import re

import enums
from equipment import SKILLCAPES
from gathering import FISHING_AREAS
from processing import RECIPES

NAME_OVERRIDES = {
    "Gold": "Gold", "HPSkillcape": "Hitpoints Skillcape", "PiratesLostRing": "Pirate's Lost Ring",
    "BobsRake": "Bob's Rake", "NaturesCallStaffTop": "Nature's Call Staff Top",
    "MessageinaBottle": "Message in a Bottle", "BagofFlour": "Bag of Flour",
    "ChestofWitwix": "Chest of Witwix", "CapeofCompletion": "Cape of Completion",
    "AncientRingofSkills": "Ancient Ring of Skills", "AncientRingofMastery": "Ancient Ring of Mastery",
    "BirdsNest": "Bird's Nest", "SnapeGrass": "Snape Grass", "SnapeGrassSeeds": "Snape Grass Seeds",
    "BlackDragonhide": "Black Dragonhide", "RuneEssence": "Rune Essence",
    "CaveFish": "Cave Fish", "BurntCaveFish": "Burnt Cave Fish",
    # Skills and screens
    "Hitpoints": "Hitpoints", "Rest": "Resting", "Attack_Menu": "Combat", "Inventory": "Bank",
    "Shop": "Shop", "Health": "Health",
    # Shop tabs and plot kinds
    "GeneralUpgrades": "General", "SkillUpgrades": "Skill Upgrades", "Skillcapes": "Skill Capes",
    "Gloves": "Gloves", "Materials": "Materials",
    # Places
    "GolbinVillage": "Golbin Village", "CastleofKings": "Castle of Kings",
    "ElerineBattlegrounds": "Elerine Battlegrounds", "BarbarianFishing": "Barbarian Waters",
    "SecretArea": "The Secret Cove", "CalmShore": "Calm Shore",
}
SMALL_WORDS = {"of", "in", "a"}


def spell(name):
    """CamelCase member name -> words: "RawMantaRay" -> "Raw Manta Ray"."""
    if name in NAME_OVERRIDES:
        return NAME_OVERRIDES[name]
    if name.endswith("_Perfect"):
        return "Perfect " + spell(name[:-8])
    if name.startswith("MasteryToken_"):
        return spell(name[13:]) + " Mastery Token"
    # "of" joined to the word before it is split ("AmuletofGlory"); "in" is not, since
    # many names end in it ("Golbin", "Javelin", "Plain"): names with a joined "in"
    # word are spelled out in NAME_OVERRIDES.
    name = re.sub(r"(?<=[a-z])(of)(?=[A-Z])", r"_\1_", name)
    # Capitals in a row stay one word ("XP", "HP", "III"), with a digit right after them ("X2").
    words = re.findall(r"2H|[A-Z]+(?=[A-Z][a-z])|[A-Z][a-z]+|[A-Z]+\d*|[a-z]+|\d+", name)
    out = []
    for w in words:
        out.append(w.lower() if w.lower() in SMALL_WORDS and out else w)
    return " ".join(out).replace("2H ", "Two-handed ") if "2H" in words else " ".join(out)


def pct(v):
    return ("%+.0f%%" % (v * 100)) if abs(v * 100 - round(v * 100)) < 1e-6 else ("%+.1f%%" % (v * 100))


# How a granted stat reads; {v} is the signed amount, {p} the signed percentage.
STAT_PHRASES = {
    "AllSkillMasteryPercentage": "{p} mastery experience in every skill",
    "WoodcuttingMultiTree": "cut {n:g} more tree at once",
    "WoodcuttingIntervalPercentage": "{p} woodcutting time",
    "WoodcuttingX2Percentage": "{p} chance of double logs",
    "WoodcuttingMasteryPercentage": "{p} woodcutting mastery experience",
    "WoodcuttingGoldPercentage": "{p} gold for sold logs",
    "WoodcuttingBirdsNestFlat": "{v} bird's nest whenever one is found",
    "FishingIntervalPercentage": "{p} fishing time",
    "FishingX2Percentage": "{p} chance of a bonus catch",
    "FishingMasteryPercentage": "{p} fishing mastery experience",
    "FishingJunkSkip": "no more junk on the line",
    "FishingSpecialMorePercentage": "{p} chance of a second special catch",
    "FiremakingIntervalPercentage": "{p} burning time",
    "FiremakingGetPricePercentage": "{v} gold per second of burning",
    "FiremakingMasteryPercentage": "{p} firemaking mastery experience",
    "FiremakingCoalPercentage": "{p} chance of coal from the ashes",
    "CookingPerfectCookPercentage": "{p} chance of a perfect dish",
    "CookingSuccessPercentage": "{p} cooking success chance",
    "CookingIntervalPercentage": "{p} cooking time",
    "CookingHealingPercentage": "{p} healing from food",
    "CookingX2Percentage": "{p} chance of a double dish",
    "CookingSkillXPPercentage": "{p} cooking experience",
    "MiningHPFlat": "{v} ore in every rock",
    "MiningIntervalPercentage": "{p} mining time",
    "MiningRespawnPercentage": "{p} rock respawn time",
    "MiningX2Percentage": "{p} chance of double ore",
    "MiningMasteryPercentage": "{p} mining mastery experience",
    "MiningFinishAddFlat": "{v} coal per coal swing while away",
    "SmithingX2Percentage": "{p} chance of a double product",
    "SmithingIngredientsSkipPercentage": "{p} chance to keep the materials",
    "SmithingMasteryPercentage": "{p} smithing mastery experience",
    "FarmingMasteryPercentage": "{p} farming mastery experience",
    "AutoEatMinimumThresholdPercentage": "eats food automatically in fights",
    "AutoEatMaxHealingPercentage": "eating target {p} of your hit points",
    "AutoEatEfficiencyPercentage": "automatic eating heals {n:.0%} more",
    "MaxHp": "{v} maximum hit points",
    "HpRegenerateFlat": "{v} hit point regenerated every 10 seconds",
    "HpRegeneratePercentage": "{p} hit point regeneration",
    "MeleeAccuracyPercentage": "{p} melee accuracy",
    "MeleeDamageMaxPercentage": "{p} maximum hit",
    "MeleeEvasionPercentage": "{p} melee evasion",
    "BarbarianFishingArea": "the barbarian waters welcome you",
}


def bundle_text(bundle):
    parts = []
    for stat, value in zip(bundle["Status"], bundle["Value"]):
        phrase = STAT_PHRASES.get(stat, spell(stat) + " {v}")
        v = ("%+g" % value)
        parts.append(phrase.format(v=v, p=pct(value), n=value))
    text = "; ".join(parts)
    return text[0].upper() + text[1:] + "." if text else ""


STATUS_NAMES = {
    "FinalMeleeDamageMax": "Max Hit", "FinalMeleeDamageMin": "Min Hit", "FinalMeleeAccuracy": "Accuracy",
    "FinalRangeDamageMax": "Ranged Max Hit", "FinalRangeDamageMin": "Ranged Min Hit",
    "FinalRangeAccuracy": "Ranged Accuracy", "FinalMagicDamageMax": "Magic Max Hit",
    "FinalMagicDamageMin": "Magic Min Hit", "FinalMagicAccuracy": "Magic Accuracy",
    "FinalMaxHp": "Hit Points", "FinalHpRegenerate": "Regeneration", "FinalDamageReduction": "Damage Reduction",
    "FinalMeleeEvasion": "Melee Evasion", "FinalRangeEvasion": "Ranged Evasion", "FinalMagicEvasion": "Magic Evasion",
    "FinalAtkDelay": "Attack Interval", "AtkDelay": "Attack Interval", "MaxHp": "Bonus Hit Points",
    "RelativeMeleeDamageMax": "Max Hit vs Target", "RelativeMeleeDamageMin": "Min Hit vs Target",
    "RelativeMeleeAccuracy": "Hit Chance",
}

SKILL_DESC = {
    "Attack": "Train accuracy by fighting in the attack style.",
    "Strength": "Train your maximum hit by fighting in the strength style.",
    "Defence": "Train evasion by fighting in the defence style.",
    "Hitpoints": "Grows with the damage you take; every level adds 10 hit points.",
    "Woodcutting": "Cut trees for logs and the odd bird's nest.",
    "Fishing": "Cast at the fishing spots for fish, junk and hidden treasure.",
    "Mining": "Swing at rocks for ores and gems until they crumble.",
    "Firemaking": "Burn logs for experience, coal and a little gold; light a bonfire for more.",
    "Smithing": "Turn ores into bars, and bars into weapons, armour and jewellery.",
    "Cooking": "Cook fish, meat and farm goods into food that heals you in fights.",
    "Farming": "Plant seeds on your plots and harvest them while you do other things.",
    "Inventory": "Everything you own.",
    "Shop": "Upgrades, tools and materials for gold.",
}
ONGOING = {
    "Attack": "Fighting", "Strength": "Fighting", "Defence": "Fighting", "Woodcutting": "Cutting trees",
    "Fishing": "Fishing", "Mining": "Mining", "Firemaking": "Burning logs", "Smithing": "Smithing",
    "Cooking": "Cooking", "Farming": "Farming",
}

UI_TEXTS = {
    "Font_Normal": "DejaVuSans",
    "Name_Rest": "Resting",
    "Name_Attack_Menu": "Combat",
    "Name_CookingFire": "Cooking Fire",
    "Name_ExtraBankSlot": "Extra Bank Slot",
    "Desc_ExtraBankSlot": "One more slot in your bank.",
    "Name_BronzeAxe": "Bronze Axe",
    "Name_BronzeFishingRod": "Bronze Fishing Rod",
    "Name_BronzePickaxe": "Bronze Pickaxe",
    "Desc_Empty": "Nothing selected.",
    "Desc_PlantAll": "Plant all",
    "Desc_UseCompost": "Compost all",
    "Desc_UseWeirdGloop": "Weird gloop on all",
    "Desc_HarvestingAll": "Harvest all",
    "Text_HP": "HP",
    "Text_OngoingRest": "Resting",
    "Text_XP": "{0} XP",
    "Text_Level": "Level {0}",
    "Text_LevelLocked": "Requires level {0}",
    "Text_SkillLevel": "{0} level {1}",
    "Text_SkillLevelUp": "{0} reached level {1}!",
    "Text_SkillMastery": "Mastery {0} ({1})",
    "Text_MasteryLevel2": "Mastery {0}",
    "Text_SkillProficiency": "Mastery pool {0} ({1})",
    "Text_ActiveProficiency": "Active: reached at {0} pool experience",
    "Text_RemainProficiency": "{0} more pool experience needed (at {1})",
    "Text_UseProficiencyToMasteryLevel": "+{0} mastery levels for {1} pool experience",
    "Text_ClaimTokensinBank": "Claim {0} tokens",
    "Text_ClaimTokeninBank": "Claim {0} token",
    "Text_RecommendAction": "Why not try {0}?",
    "Text_CombatLevel": "Combat level {0}",
    "Text_CurrentHP": "HP {0}/{1}",
    "Text_CurrentAttackDelay": "Attacks every {0}s",
    "Text_FoodHp": "Heals {0}",
    "Text_Maximum": "Up to {0}",
    "Text_CombatDefeat_Desc_0": "You were defeated, but you kept all your equipment.",
    "Text_CombatDefeat_Desc_1": "You were defeated and lost this item:",
    "Text_Equiped": "Using: {0}",
    "Text_Fishing": "Fishing...",
    "Text_NotFishing": "Not fishing",
    "Text_FishValue": "Fish {0}",
    "Text_JunkValue": "Junk {0}",
    "Text_SpecialValue": "Special {0}",
    "Text_ActiveCook": "Cook ({0})",
    "Text_PassiveCook": "Auto cook ({0})",
    "Text_SelectRecipetoCook": "Select a recipe to cook",
    "Text_NeedFurnace": "Furnace needed",
    "Text_NeedPot": "Pot needed",
    "Text_PurchaseFurnace": "Buy a furnace in the shop to bake on this tab.",
    "Text_PurchasePot": "Buy a pot in the shop to make soups on this tab.",
    "Text_Smithing_CraftSec": "{0}s per action",
    "Text_Cultivating": "Growing",
    "Text_CultivationCompleted": "Ready to harvest",
    "Text_Farming_Planted": "Planted, not growing yet",
    "Text_GrowthProbability": "Survival chance {0}",
    "Text_ItemName": "Bank",
    "Text_ItemDesc": "Select an item to see what it is and what you can do with it.",
    "Text_InventoryEquipButton": "Equip ({0})",
    "Text_SellDesc": "Sell {0}?",
    "Text_SellGold": "for {0} gold",
    "Text_SellItemPrice": "{0} gold each",
    "Text_PurchaseDesc": "Buy this?",
    "Text_PurchaseMultipleDesc": "Buy {0}?",
    "Text_OfflineReward_Timer": "While you were away for {0}:",
    "Text_OfflineReward_SkillExp": "{0} +{1} XP",
    "Text_OfflineReward_SkillLevel": "{0} +{1} levels ({2} -> {3})",
    "Text_OfflineReward_Monster": "Defeated {0} x{1}",
    "Text_OfflineReward_GetItem": "{0} +{1}",
    "Text_OfflineReward_ConsumeItem": "{0} -{1}",
    "Text_Time_Hour_Simple": "{0}h",
    "Text_Time_Min_Simple": "{0}m",
    "Text_Time_Sec_Simple": "{0}s",
    "Text_TotalLevel": "Total level",
    "DurationInfo_Days": "{0}d",
    "DurationInfo_Hours": "{0}h",
    "DurationInfo_Minutes": "{0}m",
    "DurationInfo_Seconds": "{0}s",
    "Firemaking_BonfireOn": "Bonfire burning",
    "Firemaking_BonfireOff": "No bonfire",
    "Firemaking_BonfireEffect": "{0} experience",
    "Announce_InventoryLack": "Your bank is full.",
    "Announce_WaitForUpdate": "Coming in a future update!",
    "Text_OK": "OK",
    "Text_Cancel": "Cancel",
    "Text_Sell": "Sell",
    "Text_OfflineReward_Title": "Welcome back!",
    "Announce_ChooseALog": "Choose a log first (a bonfire needs 10 and only one can burn).",
    "Announce_SkipUseMaterial": "Lucky! No materials were used.",
    "Announce_MaterialLack": "Not enough materials.",
    "Announce_LackProficiency": "This uses more pool experience than you can spare: a checkpoint bonus will be lost.",
    "Announce_LackItems": "Not enough {0}.",
    "Announce_LackSkillLevels": "Your {0} level is too low.",
    "Announce_NoIngredients": "{0}: not enough ingredients.",
    "Announce_ToCookingAutomatically": "Start {0} on a tab first to cook automatically.",
    "Announce_EmptyDummy": "{0}: collect the dishes on this tab first.",
    "Announce_CantAddFarm": "No more {0} fits on this plot.",
    "Text_VeryEasy": "Very easy", "Text_Easy": "Easy", "Text_Medium": "Medium", "Text_Hard": "Hard",
    "Text_VeryHard": "Very hard",
    "AreaName_Allotments": "Allotment", "AreaName_Herbs": "Herb Patch", "AreaName_Trees": "Tree Patch",
}
# "Text_" + slot name: the word of each equipment slot.
SLOT_WORDS = {"Head": "Head", "Body": "Body", "Legs": "Legs", "Boots": "Feet", "Gloves": "Hands",
              "Ring": "Ring", "Amulet": "Neck", "Cape": "Cape", "Weapon": "Weapon", "Offhand": "Shield",
              "Ammunition": "Ammunition"}
SMITHING_CATEGORIES = {"Bar": "Bars", "Jewellery": "Jewellery"}
TAB_DESC = {
    "GeneralUpgrades": "Bank slots, automatic eating and the arts of mastery.",
    "SkillUpgrades": "Tools and workshops that make your skills faster and richer.",
    "Skillcapes": "The capes of those who reached level 99.",
    "Gloves": "Gloves for the trades.",
    "Materials": "Farm goods, compost and seeds.",
    "Allotments": "Vegetables and fruit, ready within the hour.",
    "Herbs": "Herbs grow a little slower and sell well.",
    "Trees": "Trees take hours and give logs by the dozen.",
}


SPECIFIC_DESC = {
    "Compost": "Raises a plot's survival chance by {compost}; a plot takes up to 5.",
    "WeirdGloop": "Fills a plot with compost in one go.",
    "BagofFlour": "Flour for bread, pies, pizza and cakes.",
    "Cheese": "For pizza and carrot cake.",
    "Cream": "For cupcakes, cakes and creamy soup.",
    "RawBeef": "Cook it on a fire.", "RawChicken": "Cook it on a fire.",
    "Feathers": "Light and plentiful.",
    "MessageinaBottle": "It speaks of a secret cove where whales swim.",
    "RubberDucky": "Squeak.",
    "BurntCaveFish": "Too far gone to eat.",
}


def item_desc(name, item, data):
    kind = item["Type"]
    if name in SPECIFIC_DESC:
        compost = data["Contents_Farming"]["Potatoes"]["SurvivalProbabilityPercentage"]
        return SPECIFIC_DESC[name].format(compost=pct(compost).lstrip("+"))
    crops = {c["Reward"]: c for c in data["Contents_Farming"].values()}
    if name in crops and kind != "consumable" and kind != "log":
        return "A herb; it sells well." if crops[name]["Category"] == "Herbs" else "Fresh from the farm; good in the kitchen."
    equipment = data["Equipment"].get(name)
    if kind == "equipment" and equipment:
        stats = [(f, equipment[f]) for f in ("StabAttack", "SlashAttack", "Strength", "Block", "Defence",
                                             "RangeAttack", "RangeStrength", "RangeDefence", "MagicDefence")
                 if equipment[f]]
        parts = ["%s %+g" % (spell(f), v) for f, v in stats]
        if equipment["DamageReduction"]:
            parts.append("damage reduction %s" % pct(equipment["DamageReduction"]))
        if equipment["AtkDelay"]:
            parts.append("attacks every %gs" % equipment["AtkDelay"])
        return "%s. %s." % (SLOT_WORDS[equipment["Type"]] + " slot", ", ".join(parts) if parts else "No bonuses")
    if kind == "consumable":
        return "Heals %d hit points." % item["FoodHP"]
    if kind == "chest":
        return "Open it to see what is inside."
    if kind == "currency":
        return "The coin of the realm."
    if kind == "token":
        return "Use it to add to the %s mastery pool." % spell(name[13:]).lower()
    if kind == "seed":
        return "Plant it in a farming plot."
    if kind == "log":
        return "Burn it, build with it or sell it."
    if kind == "ore":
        return "Smelt it into bars."
    if kind == "bar":
        return "Smith it into equipment."
    if kind == "gem":
        return "A precious stone; jewellers want it."
    if kind == "fish":
        cooked = name[3:] if name.startswith("Raw") else None
        if cooked and cooked in data["Contents_Cooking"]:
            return "Cook it on a cooking fire."
        return "A rare catch that only a collector would buy."
    if kind == "junk":
        return "Something the sea gave back. Sell it."
    return "A material. Sell it, or keep it for a recipe."


def mastery_text(skill, level, data):
    if skill == "Woodcutting":
        x2 = data["Contents_Woodcutting"]["NormalTree"]["MasteryX2Percentage"] * (level // 10)
        return "%s chance of double logs from this tree." % pct(x2)
    if skill == "Fishing":
        f = data["Contents_Fishing"]["RawShrimp"]
        texts = {1: "Every mastery level adds %s chance of a bonus catch." % pct(f["MasteryX2Percentage"]),
                 25: "%s chance of a bonus catch at this spot." % pct(f["MasteryX2Percentage"] * 25),
                 51: "Specials are more common: %s of the fish chance moves to specials." % pct(f["MasterySpecialChancePercentage"]).lstrip("+"),
                 65: "No more junk at this spot.",
                 75: "%s chance of a bonus catch at this spot." % pct(f["MasteryX2Percentage"] * 75),
                 99: "+%d fish with every catch." % f["MasteryAddRewardCount"]}
        return texts[level]
    if skill == "Mining":
        m = data["Contents_Mining"]["CopperOre"]
        x2 = m["MasteryX2Percentage"] * -(-level // 10) + (m["MasteryLastX2Percentage"] if level == 99 else 0)
        return "The rock holds %d more ore; %s chance of double ore." % (level * m["MasteryHPFlat"], pct(x2))
    if skill == "Firemaking":
        step = data["Contents_Firemaking"]["NormalLogs"]["MasteryBurningInterval"]
        return "Logs of this kind burn %s faster." % pct(-step * level).lstrip("+")
    if skill == "Smithing":
        s = data["Contents_Smithing"]["BronzeBar"]
        x2 = s["MasteryX2Percentage"] * max(0, (level - 9) // 20) + (s["MasteryLastX2Percentage"] if level == 99 else 0)
        skip = s["MasteryIngredientsSkipPercentage"] * (level // 20) + (s["MasteryIngredientsSkipPercentage_99"] if level == 99 else 0)
        return "%s chance of a double product; %s chance to keep the materials." % (pct(x2), pct(skip))
    if skill == "Farming":
        c = data["Contents_Farming"]["Potatoes"]
        if level == 50:
            return "The crop always survives."
        if level == 99:
            return "%s harvest, %s growing time, +%d seeds back." % (
                pct(c["MasteryHarvestPercentage"]), pct(c["MasteryHarvestInterval"]), c["MasteryLastReceiveSeeds"])
        steps = [16, 31, 46, 61, 76, 91].index(level) + 1
        return "Harvests can return up to %d seeds." % ((steps + 1) * c["MasteryReceiveSeeds"])
    return ""


def area_texts():
    """The texts of the screens, one module per area under ui_texts/ (each with a TEXTS
    dict), so each screen's words sit beside the others of its area. A term defined
    twice is an error."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ui_texts")
    merged = {}
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not name.endswith(".py") or name.startswith("_"):
            continue
        loader = importlib.util.spec_from_file_location("ui_texts_" + name[:-3], os.path.join(folder, name))
        module = importlib.util.module_from_spec(loader)
        loader.loader.exec_module(module)
        for term, text in module.TEXTS.items():
            if term in merged or term in UI_TEXTS:
                raise ValueError("text term defined twice: %s (ui_texts/%s)" % (term, name))
            merged[term] = text
    return merged


def english(data):
    t = dict(UI_TEXTS)
    t.update(area_texts())
    items = data["Item"]
    for name, item in items.items():
        t["Name_" + name] = spell(name)
        t["Desc_" + name] = item_desc(name, item, data)
    for name in enums.SKILLS:
        t["Name_" + name] = spell(name)
        t["Desc_" + name] = SKILL_DESC.get(name, "Coming in a future update.")
        t["Text_Ongoing" + name] = ONGOING.get(name, "Training " + spell(name))
    for name in enums.SHOP_TABS + enums.FARMING_TABS:
        t["Name_" + name] = spell(name)
        t["Desc_" + name] = TAB_DESC[name]
    bundles = data["Apply_Status"]
    for name, entry in data["Shop_Item"].items():
        if entry["Type"] == "Bank":
            continue
        t.setdefault("Name_" + name, spell(name))
        if name in bundles and name not in items:
            t["Desc_" + name] = bundle_text(bundles[name])
        elif name in bundles:
            t["Desc_" + name] = t["Desc_" + name] + " " + bundle_text(bundles[name])
    for point in data["Pool_Checkpoints"].values():
        t[point["Apply_Status"]] = bundle_text(bundles[point["Apply_Status"]])
    for name in data["Monster"]:
        t["Name_Monster_" + name] = spell(name)
    for name in data["Combat_Area"]:
        t["Name_" + name] = spell(name)
    for name in FISHING_AREAS:
        t["Name_" + name] = spell(name)
    for name in data["Contents_Woodcutting"]:
        t["Name_" + name] = spell(name)
    for slot in enums.SLOTS:
        t["Text_" + slot] = SLOT_WORDS[slot]
    for rec in data["Contents_Smithing"].values():
        t["Name_Category_" + rec["Category"]] = SMITHING_CATEGORIES.get(rec["Category"], rec["Category"])
    for rec in data["Mastery_Unlocks"].values():
        t["Mastery_%s_%d" % (rec["Skill"], rec["Level"])] = mastery_text(rec["Skill"], rec["Level"], data)
    for name in enums.STATUSES:
        t["Name_" + name] = STATUS_NAMES.get(name, t.get("Name_" + name, spell(name)))
    return dict(sorted(t.items()))
