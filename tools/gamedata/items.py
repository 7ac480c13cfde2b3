"""The item table: one record per ItemType member with its sell price, food value and kind.

Prices follow the effort behind an item: gathered goods are priced near a fifth of a gold
piece per second of the gathering that produced them, processed goods at 1.2 to 1.3 times
their materials, equipment at its bars, and rare finds by rarity. Items bought in the shop
sell for far less than they cost, so nothing can be bought and sold at a profit.
"""
import enums
from equipment import equipment
from processing import BARS, CROPS, RECIPES, smithing_recipes
from gathering import FISH, ORES, TREES

EQUIPMENT = equipment()
CHESTS = {"BirdsNest": 20, "TreasureChest": 500, "ChestofWitwix": 3000}

LOG_PRICE = {"NormalLogs": 1, "OakLogs": 4, "WillowLogs": 8, "TeakLogs": 15, "MapleLogs": 25,
             "MahoganyLogs": 40, "YewLogs": 60, "MagicLogs": 110, "RedwoodLogs": 180}
ORE_PRICE = {"CopperOre": 2, "TinOre": 2, "RuneEssence": 3, "IronOre": 6, "CoalOre": 8,
             "SilverOre": 15, "GoldOre": 25, "MithrilOre": 35, "AdamantiteOre": 70,
             "RuniteOre": 130, "DragoniteOre": 220}
GEM_PRICE = {"Topaz": 50, "Sapphire": 100, "Ruby": 200, "Emerald": 350, "Diamond": 700}
JUNK_PRICE = {"OldBoot": 1, "OldHat": 1, "Seaweed": 2, "RustyKey": 10, "Shell": 3, "Rope": 4,
              "GlassBottle": 5, "RubberDucky": 100, "BurntCaveFish": 1}
RUNE_PRICE = {"AirRune": 4, "MindRune": 4, "WaterRune": 6, "EarthRune": 6, "FireRune": 8,
              "BodyRune": 8, "ChaosRune": 25, "DeathRune": 60}
BONES_PRICE = {"Bones": 3, "BigBones": 15, "MagicBones": 60, "DragonBones": 120}
FARM_GOODS = {"RawBeef": 4, "RawChicken": 3, "BagofFlour": 5, "Cheese": 8, "Cream": 8,
              "Feathers": 1, "Leather": 12, "Bowstring": 10, "GreenDragonhide": 120,
              "BlueDragonhide": 180, "RedDragonhide": 260, "BlackDragonhide": 400,
              "Compost": 10, "WeirdGloop": 200, "HeadlessArrows": 2, "HeadlessBolts": 3}
# Ranged and magic gear: no use in melee fights, valuable loot to sell.
LOOT_PRICE = {
    "NormalShortbow": 10, "OakShortbow": 40, "WillowShortbow": 90, "MapleShortbow": 180,
    "YewShortbow": 400, "MagicShortbow": 900, "IceShortbow": 1200, "IceLongbow": 1800,
    "ElerineLongbow": 25000, "Slingshot": 6000, "NaturesCallStaffTop": 30000,
    "AirBattlestaff": 1500, "WaterBattlestaff": 2500, "EarthBattlestaff": 3500, "FireBattlestaff": 5000,
    "GreenWizardHat": 200, "GreenWizardRobes": 400, "GreenWizardBottoms": 300, "GreenWizardBoots": 150,
    "BlueWizardHat": 900, "BlueWizardRobes": 1800, "BlueWizardBottoms": 1300, "BlueWizardBoots": 700,
    "BlackWizardHat": 2500, "BlackWizardRobes": 5000, "BlackWizardBottoms": 3800, "BlackWizardBoots": 2000,
    "AmuletofMagic": 6000, "MessageinaBottle": 50,
    "BronzeArrows": 1, "IronArrows": 2, "SteelArrows": 4, "MithrilArrows": 9, "AdamantArrows": 16,
    "RuneArrows": 30, "IceArrows": 40, "DragonArrows": 65,
}
SPECIAL_EQUIPMENT_PRICE = {
    "AmuletofFishing": 400, "AmuletofStrength": 700, "AmuletofAccuracy": 1100,
    "AmuletofDefence": 1600, "AmuletofRanged": 2500, "AmuletofGlory": 4500, "AmuletofFury": 40000,
    "ObsidianCape": 8000, "EnchantedCape": 30000, "CapeofCompletion": 150000,
    "PiratesLostRing": 3000, "AncientRingofSkills": 12000, "AncientRingofMastery": 50000,
    "EnchantedShield": 80000, "ElerineSpear": 120000,
    # Skill gloves and skill capes are bought in the shop and cannot be sold.
}
ICE_PRICE_FACTOR = 420  # an ice piece sells like a rune piece and a half

# Fruit and vegetables that can be eaten raw.
RAW_FOOD = {"Apple": 8, "Cherry": 10, "Strawberries": 6, "Watermelons": 20, "Carrot": 4, "Tomatoes": 3}

# Healing of every cooked dish; the perfect dish heals a quarter more.
DISH_HP = {
    "Shrimp": 5, "Chicken": 6, "Sardine": 12, "Beef": 14, "Herring": 20, "Seahorse": 28,
    "Carp": 32, "Trout": 40, "Salmon": 55, "Lobster": 75, "Crab": 85, "Swordfish": 95,
    "Anglerfish": 105, "Fanfish": 115, "Shark": 135, "CaveFish": 150, "MantaRay": 170,
    "Whale": 200, "Bread": 30, "PlainPizzaSlice": 35, "BeefPie": 80, "StrawberryCupcake": 55,
    "MeatPizzaSlice": 60, "ApplePie": 105, "CherryCupcake": 75, "StrawberryCake": 160,
    "CarrotCake": 185, "BasicSoup": 55, "HeartySoup": 100, "CreamCornSoup": 130, "ChickenSoup": 175,
}


def fish_price(level):
    return max(2, int(round(2 + level ** 1.5 / 4)))


def _prices():
    price = {}
    price.update(LOG_PRICE)
    price.update(ORE_PRICE)
    price.update(GEM_PRICE)
    price.update(JUNK_PRICE)
    price.update(RUNE_PRICE)
    price.update(BONES_PRICE)
    price.update(FARM_GOODS)
    price.update(LOOT_PRICE)
    price.update(CHESTS)
    for name, area, level, *_ in FISH:
        price[name] = fish_price(level)
    # Bars: materials times 1.2.
    for bar, level, ingredients, xp in BARS:
        price[bar] = int(round(sum(price[i] * c for i, c in ingredients) * 1.2))
    # Smithed goods: materials times 1.3, per product.
    for name, category, level, ingredients, xp, seconds, count in smithing_recipes():
        if category == "Bar":
            continue
        cost = sum(price[i] * c for i, c in ingredients) * 1.3
        price.setdefault(name, max(1, int(round(cost / count))))
    # Ice pieces (monster loot only): by the bars a rune piece of the same kind uses.
    for name in EQUIPMENT:
        if name.startswith("Ice") and not name.endswith("Arrows"):
            rune = "Rune" + name[3:]
            price[name] = int(round(price.get(rune, 2000) * 1.5))
    price.update(SPECIAL_EQUIPMENT_PRICE)
    # Arrows fletched from arrowtips; throwing knives, crossbow and javelin heads by tier.
    tip = {"Bronze": 1, "Iron": 2, "Steel": 4, "Mithril": 9, "Adamant": 16, "Rune": 30, "Dragon": 65}
    for tier, v in tip.items():
        price.setdefault(tier + "CrossbowHead", v * 4)
        price.setdefault(tier + "JavelinHeads", v * 2)
    # Farming: seeds and produce.
    for name, category, seed, level, seeds, minutes, xp, beta in CROPS:
        produce = max(2, int(round(2 + level ** 1.4 / 3)))
        if category == "Herbs":
            produce *= 4
        if category == "Trees" and name in LOG_PRICE:
            produce = LOG_PRICE[name]
        price.setdefault(name, produce)
        seed_price = max(1, int(round(produce * beta / seeds / 3)))
        if category == "Trees":
            seed_price = int(round(produce * beta * 0.5))
        price.setdefault(seed, seed_price)
    # Dishes: ingredients times 1.5 (per dish), perfect dishes twice that.
    for dish, tab, level, ingredients, seconds, count, success, perfect in RECIPES:
        cost = sum(price.get(i, 0) for i, c in ingredients for _ in range(c))
        price[dish] = max(3, int(round(cost * 1.5 / count))) if cost else 3
    # Dishes that are ingredients of other dishes keep their own price (computed above first).
    for dish, *_ in RECIPES:
        price[dish + "_Perfect"] = price[dish] * 2
    return price


PRICES = _prices()


def kind(name):
    if name == "Gold":
        return "currency"
    if name in EQUIPMENT:
        return "equipment"
    if name in CHESTS:
        return "chest"
    if name in DISH_HP or name.endswith("_Perfect") or name in RAW_FOOD:
        return "consumable"
    if name.startswith("MasteryToken_"):
        return "token"
    if name.endswith("Seeds"):
        return "seed"
    if name in LOG_PRICE:
        return "log"
    if name in ORE_PRICE:
        return "ore"
    if name.endswith("Bar"):
        return "bar"
    if name in GEM_PRICE:
        return "gem"
    if any(name == f[0] for f in FISH):
        return "fish"
    if name in JUNK_PRICE:
        return "junk"
    return "material"


def food_hp(name):
    if name.endswith("_Perfect"):
        return int(round(DISH_HP[name[:-8]] * 1.25))
    return DISH_HP.get(name, RAW_FOOD.get(name, 0))


# Items sold only by the shop (or the shop's own rewards) cannot be sold back.
UNSELLABLE = {"Gold"} | {n for n in enums.ITEMS if n.endswith("Skillcape") or n.startswith("MasteryToken_")} \
    | {"CookingGloves", "MiningGloves", "SmithingGloves", "GemGloves", "BarbarianGloves", "BobsRake"}


def items():
    out = {}
    for value_name, value in enums.ENUMS["ItemType"]:
        name = value_name
        price = 0 if name in UNSELLABLE else PRICES.get(name)
        if price is None:
            raise SystemExit("no price for item " + name)
        out[name] = {"Index": value, "Price": int(price), "FoodHP": food_hp(name), "Name": name, "Type": kind(name)}
    return out
