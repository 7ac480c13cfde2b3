"""Equipment: every wearable item with its slot and bonuses.

The player fights in melee: accuracy grows with StabAttack, the maximum hit with SlashAttack
and Strength, evasion with Block and Defence, and DamageReduction cuts every hit taken. A
weapon's AtkDelay is its attack interval in seconds (no other piece carries a delay, so the
summed value is the weapon's own). Pieces scale with the power of their tier.
"""

# Power of a metal tier; every bonus below is (factor x power), rounded.
TIER_POWER = {"Bronze": 1.0, "Iron": 1.6, "Steel": 2.4, "Black": 3.0, "Mithril": 3.8,
              "Adamant": 5.0, "Rune": 6.5, "Ice": 7.5, "Dragon": 8.5}
TIER_ORDER = ["Bronze", "Iron", "Steel", "Black", "Mithril", "Adamant", "Rune", "Ice", "Dragon"]
# Level a tier is meant for (shown as the not enforced requirement).
TIER_LEVEL = {"Bronze": 1, "Iron": 10, "Steel": 20, "Black": 30, "Mithril": 40,
              "Adamant": 50, "Rune": 60, "Ice": 70, "Dragon": 80}

# Piece: slot, two-handed, delay, {stat: factor}
PIECES = {
    "Dagger": ("Weapon", False, 2.4, {"StabAttack": 4, "SlashAttack": 2, "Strength": 1}),
    "Sword": ("Weapon", False, 3.0, {"StabAttack": 3, "SlashAttack": 4, "Strength": 2}),
    "Scimitar": ("Weapon", False, 2.8, {"StabAttack": 2, "SlashAttack": 5, "Strength": 2}),
    "Battleaxe": ("Weapon", False, 3.6, {"StabAttack": 1, "SlashAttack": 7, "Strength": 4}),
    "2HSword": ("Weapon", True, 4.2, {"StabAttack": 2, "SlashAttack": 9, "Strength": 6}),
    "Helmet": ("Head", False, 0, {"Defence": 2, "Block": 0.5, "MagicDefence": 0.5}),
    "Boots": ("Boots", False, 0, {"Defence": 1, "Block": 0.5}),
    "Gloves": ("Gloves", False, 0, {"Defence": 1, "StabAttack": 1}),
    "Platelegs": ("Legs", False, 0, {"Defence": 4, "Block": 1, "RangeDefence": 1}),
    "Platebody": ("Body", False, 0, {"Defence": 6, "Block": 1, "RangeDefence": 2}),
    "Shield": ("Offhand", False, 0, {"Defence": 4, "Block": 4, "RangeDefence": 1}),
}
# Damage reduction per tier step (tier index + 1) for the pieces that carry it.
DAMAGE_REDUCTION = {"Platebody": 0.006, "Shield": 0.004, "Platelegs": 0.003}

BASE_FACTOR = 3.0  # a bronze dagger has StabAttack 12

STAT_FIELDS = ["StabAttack", "SlashAttack", "Block", "RangeAttack", "MagicAttack", "Strength",
               "RangeStrength", "Defence", "RangeDefence", "MagicDefence", "DamageReduction",
               "MagicDamageMaxPercentage", "AtkDelay"]


def _record(name, slot, stats, two_handed=False, level=1, status=""):
    rec = {
        "IsTwoHanded": two_handed,
        "SkillRequiredAttack": level if slot == "Weapon" else 1,
        "SkillRequiredDefence": level if slot != "Weapon" else 1,
        "SkillRequiredRange": 1,
        "SkillRequiredMagic": 1,
    }
    for field in STAT_FIELDS:
        rec[field] = float(stats.get(field, 0.0))
    rec["Name"] = name
    rec["Type"] = slot
    rec["Status"] = status
    return rec


def _tier_piece(tier, piece):
    slot, two_handed, delay, factors = PIECES[piece]
    power = TIER_POWER[tier] * BASE_FACTOR
    stats = {stat: round(f * power) for stat, f in factors.items()}
    step = TIER_ORDER.index(tier) + 1
    if piece in DAMAGE_REDUCTION:
        stats["DamageReduction"] = round(DAMAGE_REDUCTION[piece] * step, 4)
    if delay:
        stats["AtkDelay"] = delay
    return _record(tier + piece, slot, stats, two_handed, TIER_LEVEL[tier])


# Items above the metal tiers and the skill gear: name -> (slot, stats, level)
SPECIAL = {
    # Amulets
    "AmuletofFishing": ("Amulet", {"Defence": 4, "Block": 2}, 20),
    "AmuletofStrength": ("Amulet", {"Strength": 10}, 30),
    "AmuletofAccuracy": ("Amulet", {"StabAttack": 14}, 40),
    "AmuletofDefence": ("Amulet", {"Defence": 18, "Block": 6}, 50),
    "AmuletofRanged": ("Amulet", {"RangeAttack": 15, "RangeStrength": 10, "Defence": 6}, 50),
    "AmuletofGlory": ("Amulet", {"StabAttack": 12, "SlashAttack": 12, "Strength": 8, "Defence": 10, "Block": 4}, 60),
    "AmuletofFury": ("Amulet", {"StabAttack": 20, "SlashAttack": 20, "Strength": 16, "Defence": 16, "Block": 8,
                                "DamageReduction": 0.02}, 80),
    # Capes
    "ObsidianCape": ("Cape", {"Defence": 24, "Block": 10, "DamageReduction": 0.02}, 60),
    "EnchantedCape": ("Cape", {"Defence": 30, "Block": 14, "MagicDefence": 20, "DamageReduction": 0.03}, 80),
    "CapeofCompletion": ("Cape", {"StabAttack": 20, "SlashAttack": 20, "Strength": 20, "Defence": 40, "Block": 20,
                                  "DamageReduction": 0.04}, 99),
    # Rings
    "PiratesLostRing": ("Ring", {"StabAttack": 6, "Strength": 4}, 30),
    "AncientRingofSkills": ("Ring", {"Defence": 10, "Block": 6}, 50),
    "AncientRingofMastery": ("Ring", {"StabAttack": 12, "SlashAttack": 12, "Strength": 10, "DamageReduction": 0.01}, 70),
    # Skill gloves: light gloves whose real worth is the shop bonus that comes with them.
    "CookingGloves": ("Gloves", {"Defence": 2}, 1),
    "MiningGloves": ("Gloves", {"Defence": 3}, 1),
    "SmithingGloves": ("Gloves", {"Defence": 4, "Block": 1}, 1),
    "GemGloves": ("Gloves", {"Defence": 4, "StabAttack": 2}, 1),
    "BarbarianGloves": ("Gloves", {"Defence": 6, "StabAttack": 4, "Strength": 2}, 1),
    # Top items
    "EnchantedShield": ("Offhand", {"Defence": 120, "Block": 120, "MagicDefence": 40, "DamageReduction": 0.05}, 90),
    "ElerineSpear": ("Weapon", {"StabAttack": 130, "SlashAttack": 250, "Strength": 170, "AtkDelay": 3.2}, 90),
}

SKILLCAPES = ["AttackSkillcape", "CookingSkillcape", "DefenceSkillcape", "FarmingSkillcape",
              "FiremakingSkillcape", "FishingSkillcape", "HPSkillcape", "MiningSkillcape",
              "SmithingSkillcape", "StrengthSkillcape", "WoodcuttingSkillcape", "MaximumSkillcape"]
CAPE_STATS = {"Defence": 20, "Block": 8, "DamageReduction": 0.01}
COMBAT_CAPE_EXTRA = {
    "AttackSkillcape": {"StabAttack": 20},
    "StrengthSkillcape": {"Strength": 20},
    "DefenceSkillcape": {"Defence": 35, "Block": 15},
    "HPSkillcape": {"DamageReduction": 0.03},
    "MaximumSkillcape": {"StabAttack": 20, "Strength": 20, "Defence": 40, "Block": 20, "DamageReduction": 0.03},
}

# Rings with no item of their own (kept for a future ring set; never reached in play).
UNREACHABLE_RINGS = {
    "RingBarrage": {"StabAttack": 10, "SlashAttack": 10},
    "RingBladeEchoes": {"SlashAttack": 16, "Strength": 8},
    "RingSpiritPower": {"Defence": 14, "Block": 8},
}


# Arrows fill the ammunition slot. The fights are melee only, so their ranged strength shows on
# the equipment screen but changes no fight.
AMMUNITION_TIERS = ["Bronze", "Iron", "Steel", "Mithril", "Adamant", "Rune", "Ice", "Dragon"]


def equipment():
    out = {}
    for tier in TIER_ORDER:
        for piece in PIECES:
            if tier == "Black" and piece == "Gloves":
                continue
            if tier == "Ice" and piece in ("Gloves", "Scimitar"):
                continue
            rec = _tier_piece(tier, piece)
            out[rec["Name"]] = rec
    for name, (slot, stats, level) in SPECIAL.items():
        out[name] = _record(name, slot, stats, level=level)
    for name in SKILLCAPES:
        stats = dict(CAPE_STATS)
        for k, v in COMBAT_CAPE_EXTRA.get(name, {}).items():
            stats[k] = stats.get(k, 0) + v
        out[name] = _record(name, "Cape", stats, level=99)
    for name, stats in UNREACHABLE_RINGS.items():
        out[name] = _record(name, "Ring", stats, level=60)
    for tier in AMMUNITION_TIERS:
        name = tier + "Arrows"
        out[name] = _record(name, "Ammunition", {"RangeStrength": round(TIER_POWER[tier] * BASE_FACTOR)})
    return out
