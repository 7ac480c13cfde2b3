/*
 * Generates each enum class and its EnumTable from one member list, so a name, its value and its
 * text cannot disagree. EnumHelper finds a value by binary search in the table's entries and
 * returns the stored name; parsing goes the other way through a map built from the same entries.
 * The search needs ascending values, which AG_DEFINE_ENUM checks at compile time. Everything here
 * is constant data, so there is no setup order and no shared mutable state. To add a member, put
 * it in the list at the place its value demands; nothing else has to be registered.
 */
#pragma once
// Every enumeration of the game. Member names are part of the data vocabulary (design-data
// short names, saved dictionary keys, localization terms, picture paths, sound clip names),
// and ItemType/SkillType values are saved by value, so names and values here are fixed.
//
// Each enumeration is written once, as an X-macro list of (name, value); the same list
// declares the enum class and fills EnumTable<E> (names, values, count, type name) that
// EnumHelper and the parsers in EnumParse.h read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ag {

// One row of an enumeration's table. It is an aggregate of a value and a view, so whole tables can
// be built at compile time.
template <class E>
struct EnumEntry {
    // The sort key of the table: lookups compare it after a cast to int32_t, the underlying type
    // of the generated enums.
    E value;
    // Views the string literal made from the member name, so it stays valid for the whole program.
    // EnumHelper relies on this when it uses the view as a map key without copying the text.
    std::string_view name;
};

// Specialized for every enumeration below by AG_DEFINE_ENUM.
template <class E>
struct EnumTable;

namespace enum_detail {
// Compile-time check behind the binary search in EnumHelper. Strict order also rules out two
// members with the same value, so a value has at most one name and one table position.
template <class E, std::size_t N>
constexpr bool StrictlyAscending(const std::array<EnumEntry<E>, N>& entries) {
    // Compares neighbours only, which is enough because the order is transitive. Starting at 1
    // keeps i - 1 in range; for 1, 12, 12 the step at i = 2 finds 12 >= 12 and the check fails.
    for (std::size_t i = 1; i < N; ++i)
        if (static_cast<int32_t>(entries[i - 1].value) >= static_cast<int32_t>(entries[i].value)) return false;
    // Also reached without any comparison when the table has a single entry.
    return true;
}
}  // namespace enum_detail

// The comma after each member is left in place after the last one too, which C++ allows in an
// enumerator list.
#define AG_ENUM_DECLARE_MEMBER(name, value) name = value,
// Enum is not a parameter; it is the alias that AG_DEFINE_ENUM declares inside each EnumTable,
// because the member lists pass only a name and a value. The value is not needed here, since
// Enum::name already carries it. Stringizing keeps the exact case and underscores, so
// MasteryToken_Cooking is stored as that very text.
#define AG_ENUM_TABLE_ENTRY(name, value) EnumEntry<Enum>{Enum::name, #name},

// Expands the member list twice: once for the enumerators and once for the table rows. The alias
// Enum has to come before entries, because the row macro refers to it. std::to_array deduces the
// length, so the count follows the list without a number to maintain. The static_assert stands
// outside the struct, where EnumTable for this type is complete, and lacks its semicolon, so each
// use of the macro ends with one. The macro has to be used in namespace ag, where the primary
// EnumTable template and enum_detail are declared.
#define AG_DEFINE_ENUM(Type, MEMBERS)                                                       \
    enum class Type : int32_t { MEMBERS(AG_ENUM_DECLARE_MEMBER) };                          \
    template <>                                                                             \
    struct EnumTable<Type> {                                                                \
        using Enum = Type;                                                                  \
        static constexpr std::string_view typeName = #Type;                                 \
        static constexpr auto entries = std::to_array<EnumEntry<Type>>({MEMBERS(AG_ENUM_TABLE_ENTRY)}); \
    };                                                                                      \
    static_assert(enum_detail::StrictlyAscending(EnumTable<Type>::entries),                 \
                  #Type " members must be listed in strictly ascending value order")

// Skills, and the two screens Inventory and Shop that share the skill screen switch.
// Attack, Strength and Defence are the combat skills; Hitpoints gains experience in fights.
#define AG_SKILL_TYPE_MEMBERS(X) \
    X(Attack, 1) \
    X(Strength, 2) \
    X(Defence, 3) \
    X(Hitpoints, 4) \
    X(Ranged, 5) \
    X(Magic, 6) \
    X(Prayer, 7) \
    X(Slayer, 8) \
    X(Woodcutting, 9) \
    X(Fishing, 10) \
    X(Mining, 11) \
    X(Firemaking, 12) \
    X(Smithing, 13) \
    X(Cooking, 14) \
    X(Farming, 15) \
    X(Astrology, 16) \
    X(Agility, 17) \
    X(Crafting, 18) \
    X(Fletching, 19) \
    X(Herblore, 20) \
    X(Runecrafting, 21) \
    X(Summoning, 22) \
    X(Thieving, 23) \
    X(Inventory, 24) \
    X(Shop, 25) \
    X(Health, 26)
// There is no member for 0, so a value-initialized SkillType has no name and converts to the text
// "0". Values run from 1 to 26 without a gap, which puts Woodcutting, value 9, at table index 8.
// Walking AllValues also yields Inventory and Shop, which sit just before Health, so a loop meant
// for skills has to leave them out.
AG_DEFINE_ENUM(SkillType, AG_SKILL_TYPE_MEMBERS);

// Stats: the Final* values are derived, the rest are summed bonuses (see the Status records).
#define AG_STATUS_TYPE_MEMBERS(X) \
    X(FinalMeleeDamageMax, 1) \
    X(FinalMeleeDamageMin, 2) \
    X(FinalMeleeAccuracy, 3) \
    X(FinalRangeDamageMax, 4) \
    X(FinalRangeDamageMin, 5) \
    X(FinalRangeAccuracy, 6) \
    X(FinalMagicDamageMax, 7) \
    X(FinalMagicDamageMin, 8) \
    X(FinalMagicAccuracy, 9) \
    X(FinalMaxHp, 10) \
    X(FinalHpRegenerate, 11) \
    X(FinalDamageReduction, 12) \
    X(FinalMeleeEvasion, 13) \
    X(FinalRangeEvasion, 14) \
    X(FinalMagicEvasion, 15) \
    X(FinalAtkDelay, 16) \
    X(StabAttack, 17) \
    X(SlashAttack, 18) \
    X(Block, 19) \
    X(Strength, 20) \
    X(Defence, 21) \
    X(DamageReduction, 22) \
    X(MeleeDamageMaxPercentage, 23) \
    X(MeleeDamageMaxFlat, 24) \
    X(MeleeDamageMinPercentage, 25) \
    X(MeleeDamageMinFlat, 26) \
    X(MeleeAccuracyPercentage, 27) \
    X(MaxHp, 28) \
    X(HpRegeneratePercentage, 29) \
    X(HpRegenerateFlat, 30) \
    X(MeleeEvasionPercentage, 31) \
    X(AtkDelay, 32) \
    X(RangeAttack, 33) \
    X(RangeStrength, 34) \
    X(MagicAttack, 35) \
    X(MagicDamageMaxPercentage, 36) \
    X(RangeDefence, 37) \
    X(MagicDefence, 38) \
    X(AllSkillMasteryPercentage, 39) \
    X(WoodcuttingMultiTree, 40) \
    X(WoodcuttingIntervalPercentage, 41) \
    X(WoodcuttingIntervalFlat, 42) \
    X(WoodcuttingX2Percentage, 43) \
    X(WoodcuttingMasteryPercentage, 44) \
    X(WoodcuttingMasteryFlat, 45) \
    X(WoodcuttingGoldPercentage, 46) \
    X(WoodcuttingBirdsNestFlat, 47) \
    X(WoodcuttingBirdsNestPercentage, 48) \
    X(FishingIntervalPercentage, 49) \
    X(FishingX2Percentage, 50) \
    X(FishingMasteryPercentage, 51) \
    X(FishingJunkSkip, 52) \
    X(FishingSpecialMorePercentage, 53) \
    X(FiremakingIntervalPercentage, 54) \
    X(FiremakingGetPricePercentage, 55) \
    X(FiremakingMasteryPercentage, 56) \
    X(FiremakingCoalPercentage, 57) \
    X(CookingPerfectCookPercentage, 58) \
    X(CookingSuccessPercentage, 59) \
    X(CookingIntervalPercentage, 60) \
    X(CookingHealingPercentage, 61) \
    X(CookingIngredientsSkip, 62) \
    X(CookingX2Percentage, 63) \
    X(CookingMasteryPercentage, 64) \
    X(CookingSkillXPPercentage, 65) \
    X(MiningHPFlat, 66) \
    X(MiningIntervalFlat, 67) \
    X(MiningIntervalPercentage, 68) \
    X(MiningMasteryPercentage, 69) \
    X(MiningRespawnPercentage, 70) \
    X(MiningFinishAddFlat, 71) \
    X(MiningX2Percentage, 72) \
    X(SmithingX2Percentage, 73) \
    X(SmithingIngredientsSkipPercentage, 74) \
    X(SmithingMasteryPercentage, 75) \
    X(SmithingCoalPercentage, 76) \
    X(SmithingChanceSpecialPercentage, 77) \
    X(FarmingIntervalPercentage, 78) \
    X(FarmingMasteryPercentage, 79) \
    X(FarmingSurvivalPercentage, 80) \
    X(FarmingHarvestPercentage, 81) \
    X(FarmingHarvestFlat, 82) \
    X(AutoEatMinimumThresholdPercentage, 83) \
    X(AutoEatEfficiencyPercentage, 84) \
    X(AutoEatMaxHealingPercentage, 85) \
    X(ExtraEquipmentSet, 86) \
    X(CookingAutoSet, 87) \
    X(CookingAutoSwap, 88) \
    X(BarbarianFishingArea, 89) \
    X(RelativeMeleeDamageMax, 90) \
    X(RelativeMeleeDamageMin, 91) \
    X(RelativeMeleeAccuracy, 92)
// Each float field of the Equipment record has a member of the same name here, for example
// AtkDelay and RangeStrength, so renaming one side breaks the match by name. Some names also occur
// in other enums: "Strength" parses to 20 as a StatusType but to 2 as a SkillType, so the type
// argument of the parser decides the meaning. The Final members fill 1 to 16, and the values
// continue to 92 without a gap.
AG_DEFINE_ENUM(StatusType, AG_STATUS_TYPE_MEMBERS);

// Equipment slots; names equal Equipment.Type.
#define AG_EQUIPMENT_SLOT_TYPE_MEMBERS(X) \
    X(Head, 1) \
    X(Body, 2) \
    X(Legs, 3) \
    X(Boots, 4) \
    X(Gloves, 5) \
    X(Ring, 6) \
    X(Amulet, 7) \
    X(Cape, 8) \
    X(Weapon, 9) \
    X(Offhand, 10) \
    X(Ammunition, 11)
// Values start at 1, so an array indexed directly by slot needs 12 elements, with element 0
// unused. "Gloves" is a member of ShopTabType as well, with 77 there against 5 here; text from an
// Equipment record has to be parsed with this type.
AG_DEFINE_ENUM(EquipmentSlotType, AG_EQUIPMENT_SLOT_TYPE_MEMBERS);

// Shop tabs; names equal Shop_Item.Category.
#define AG_SHOP_TAB_TYPE_MEMBERS(X) \
    X(GeneralUpgrades, 1) \
    X(SkillUpgrades, 12) \
    X(Skillcapes, 54) \
    X(Gloves, 77) \
    X(Materials, 82)
// The values have wide gaps and cannot serve as tab positions: Skillcapes has value 54 but table
// index 2. Code that walks the tabs should use AllValues instead of counting from 1 to 82. The
// text "13" still parses, because integers are accepted without a membership test, so IsDefined is
// the way to tell such a value from a real tab.
AG_DEFINE_ENUM(ShopTabType, AG_SHOP_TAB_TYPE_MEMBERS);

// Kind of a purchase condition shown for a shop entry.
#define AG_SHOP_CONDITION_TYPE_MEMBERS(X) \
    X(ItemType, 1) \
    X(SkillType, 2) \
    X(ETC, 3)
// ItemType and SkillType are member names here and also names of enumerations. This works because
// the enum is scoped: outside it the member has to be written ShopConditionType::ItemType, while
// plain ItemType stays the type.
AG_DEFINE_ENUM(ShopConditionType, AG_SHOP_CONDITION_TYPE_MEMBERS);

// Which kind of experience a widget shows.
#define AG_SKILL_EXP_TYPE_MEMBERS(X) \
    X(SkillExp, 1) \
    X(SkillMastery, 2) \
    X(SkillProficiency, 3) \
    X(Skill, 4)
// Zero is not a member, so a variable of this type needs an explicit start value if it is to name
// one of the four kinds.
AG_DEFINE_ENUM(SkillExpType, AG_SKILL_EXP_TYPE_MEMBERS);

// Outcome of a proficiency-spending check.
#define AG_PROFICIENCY_USE_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(LackProficiency, 1) \
    X(LoseCheckPoint, 2) \
    X(Use, 3)
// None is 0, so a value-initialized variable holds a named member. LackProficiency and
// LoseCheckPoint are separate results, so testing for anything other than None does not amount to
// testing for Use.
AG_DEFINE_ENUM(ProficiencyUseType, AG_PROFICIENCY_USE_TYPE_MEMBERS);

// Origins whose stat contributions are cached and summed.
#define AG_STATUS_ORIGIN_TYPE_MEMBERS(X) \
    X(Equipment, 0) \
    X(Shop, 1) \
    X(Mastery, 2) \
    X(Proficiency, 3) \
    X(Pet, 4)
// The values 0 to 4 have no gap, so they can index an array of five directly. Zero is Equipment
// and not an empty state, so a value-initialized variable already names a real origin. An origin
// added at the end needs a matching increase in any array sized by hand; EnumHelper's Count
// follows the list by itself.
AG_DEFINE_ENUM(StatusOriginType, AG_STATUS_ORIGIN_TYPE_MEMBERS);

// Cookware tabs; value - 1 is the index of the tab's cooking record in the task data.
#define AG_COOKING_TAB_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(CookingFire, 1) \
    X(Furnance, 2) \
    X(Pot, 3)
// For Pot the index is 3 - 1 = 2. None would give -1, so it has to be ruled out before the
// subtraction. Text is matched letter by letter, so the second tab is found only under the
// spelling Furnance used in the list.
AG_DEFINE_ENUM(CookingTabType, AG_COOKING_TAB_TYPE_MEMBERS);

// Which cooking chance is asked for.
#define AG_COOKING_BONUS_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(SuccessChance, 1) \
    X(PerfectChance, 2) \
    X(DoubleChance, 3) \
    X(NoUseChance, 4)
// None takes 0, so the four chances start at 1, and an array that holds only them would be indexed
// by value - 1.
AG_DEFINE_ENUM(CookingBonusType, AG_COOKING_BONUS_TYPE_MEMBERS);

// Plot kinds; each value is the position (from 1) of the kind's first plot among all plots.
#define AG_FARMING_TAB_TYPE_MEMBERS(X) \
    X(Allotments, 1) \
    X(Herbs, 13) \
    X(Trees, 22)
// The difference between neighbouring values is the number of plots of a kind: 13 - 1 = 12
// allotments and 22 - 13 = 9 herb plots. The number of tree plots cannot be derived here, because
// no value follows. A plot position belongs to the last member that is not greater than it, so
// position 15 is a herb plot. Adding an allotment would shift the values of Herbs and Trees.
AG_DEFINE_ENUM(FarmingTabType, AG_FARMING_TAB_TYPE_MEMBERS);

// The four one-touch farming buttons.
#define AG_SIMPLE_FARM_TYPE_MEMBERS(X) \
    X(PlantAll, 0) \
    X(UseCompost, 1) \
    X(UseWeirdGloop, 2) \
    X(HarvestingAll, 3)
// PlantAll is 0, so there is no neutral value; a value-initialized variable already stands for
// planting. UseCompost and UseWeirdGloop are action names and do not match the item names Compost
// and WeirdGloop, so text for one enum does not parse as the other.
AG_DEFINE_ENUM(SimpleFarmType, AG_SIMPLE_FARM_TYPE_MEMBERS);

// The current top-level screen.
#define AG_SCREEN_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Lobby, 1) \
    X(Sub, 2)
// With None at 0, a value-initialized ScreenType means that no screen is set, which stays distinct
// from Lobby.
AG_DEFINE_ENUM(ScreenType, AG_SCREEN_TYPE_MEMBERS);

// What an item picture widget prints beside the picture.
#define AG_IMAGE_ITEM_VIEW_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(InventoryCount, 1) \
    X(Count, 2) \
    X(InventoryUseCount, 3)
// InventoryCount, Count and InventoryUseCount are single choices, not bits: 1 | 2 would give 3,
// which is InventoryUseCount and not a combination of the first two.
AG_DEFINE_ENUM(ImageItemViewType, AG_IMAGE_ITEM_VIEW_TYPE_MEMBERS);

// Background music clips; member names are the clip names.
#define AG_BGM_MEMBERS(X) \
    X(None, 0) \
    X(main_bgm_loop, 1) \
    X(wood_cutting_loop, 2) \
    X(fire_place_loop, 3) \
    X(fishing_loop, 4) \
    X(cooking_loop, 5) \
    X(mining_loop, 6) \
    X(black_smithing_loop, 7) \
    X(rune_craft_loop, 8) \
    X(fight_sword_hit_loop, 9) \
    X(fight_arrow_hit_loop, 10) \
    X(fight_magic_hit_loop, 11)
// The lower-case names with underscores are deliberate data: the enumerator text is the clip name,
// so bringing them into line with the other enums would change what is looked up. None has the
// text "None" like any other member, so code that turns a value into a clip name has to handle it
// first.
AG_DEFINE_ENUM(BGM, AG_BGM_MEMBERS);

// Sound-effect clips; member names are the clip names.
#define AG_SFX_MEMBERS(X) \
    X(None, 0) \
    X(button_click, 1) \
    X(coin_get, 2) \
    X(product_get, 3) \
    X(product_not_enough, 4) \
    X(tutorial_complete, 5) \
    X(level_up, 6) \
    X(tap_equip, 7) \
    X(hp_decrease, 8)
// Numbered independently of BGM: 1 is button_click here and main_bgm_loop there, so a bare integer
// does not say which clip is meant. The scoped enums keep the compiler from mixing them up without
// a cast. As in BGM, None also has a text of its own.
AG_DEFINE_ENUM(SFX, AG_SFX_MEMBERS);

// Events of a simulated offline fight (used by the battle engine).
#define AG_OFFLINE_BATTLE_EVENT_MEMBERS(X) \
    X(MonsterAttack, 0) \
    X(PlayerAttack, 1) \
    X(MonsterHPRegenerate, 2) \
    X(PlayerHPRegenerate, 3)
// All four values are real events, and 0 is MonsterAttack, so there is no spare value for "no
// event"; a caller that needs one has to track it separately. The values 0 to 3 have no gap and
// can index a four-element array directly.
AG_DEFINE_ENUM(OfflineBattleEvent, AG_OFFLINE_BATTLE_EVENT_MEMBERS);

// Ownership state shown on a shop card.
#define AG_UI_ITEM_SHOP_OWN_TYPE_MEMBERS(X) \
    X(NotShow, 0) \
    X(NotOwned, 1) \
    X(Owned, 2)
// NotShow and NotOwned are different states: the first shows no ownership at all, the second shows
// that the item is missing. A plain boolean could not replace this type.
AG_DEFINE_ENUM(UIItemShopOwnType, AG_UI_ITEM_SHOP_OWN_TYPE_MEMBERS);

// Items. Values are saved in the player document, so they never change; the gaps are
// intentional. 0 is "no item". Seeds end in "Seeds", raw fish begin with "Raw", a perfectly
// cooked dish ends in "_Perfect", mastery tokens are "MasteryToken_<Skill>", capes end in "Skillcape".
#define AG_ITEM_TYPE_MEMBERS(X) \
    X(Gold, 1) \
    X(NormalLogs, 39) \
    X(OakLogs, 40) \
    X(WillowLogs, 41) \
    X(TeakLogs, 42) \
    X(MapleLogs, 43) \
    X(MahoganyLogs, 44) \
    X(YewLogs, 45) \
    X(MagicLogs, 46) \
    X(RedwoodLogs, 47) \
    X(RawShrimp, 48) \
    X(RawSardine, 49) \
    X(RawHerring, 50) \
    X(RawTrout, 51) \
    X(RawSalmon, 52) \
    X(RawLobster, 53) \
    X(RawSwordfish, 54) \
    X(RawCrab, 55) \
    X(RawShark, 56) \
    X(RawCaveFish, 57) \
    X(RawMantaRay, 58) \
    X(RawWhale, 59) \
    X(Shrimp, 60) \
    X(Sardine, 61) \
    X(Herring, 62) \
    X(Trout, 63) \
    X(Salmon, 64) \
    X(Lobster, 65) \
    X(Swordfish, 66) \
    X(Crab, 67) \
    X(Shark, 68) \
    X(CaveFish, 69) \
    X(MantaRay, 70) \
    X(Whale, 71) \
    X(BurntCaveFish, 81) \
    X(CopperOre, 84) \
    X(TinOre, 85) \
    X(IronOre, 86) \
    X(CoalOre, 87) \
    X(SilverOre, 88) \
    X(GoldOre, 89) \
    X(MithrilOre, 90) \
    X(AdamantiteOre, 91) \
    X(RuniteOre, 92) \
    X(DragoniteOre, 93) \
    X(BronzeBar, 94) \
    X(IronBar, 95) \
    X(SteelBar, 96) \
    X(GoldBar, 97) \
    X(MithrilBar, 98) \
    X(AdamantiteBar, 99) \
    X(RuniteBar, 100) \
    X(DragoniteBar, 101) \
    X(BronzeDagger, 102) \
    X(BronzeSword, 103) \
    X(BronzeBattleaxe, 104) \
    X(Bronze2HSword, 105) \
    X(BronzeHelmet, 106) \
    X(BronzeBoots, 107) \
    X(BronzePlatelegs, 108) \
    X(BronzePlatebody, 109) \
    X(IronDagger, 110) \
    X(IronSword, 111) \
    X(IronBattleaxe, 112) \
    X(Iron2HSword, 113) \
    X(IronHelmet, 114) \
    X(IronBoots, 115) \
    X(IronPlatelegs, 116) \
    X(IronPlatebody, 117) \
    X(SteelDagger, 118) \
    X(SteelSword, 119) \
    X(SteelBattleaxe, 120) \
    X(Steel2HSword, 121) \
    X(SteelHelmet, 122) \
    X(SteelBoots, 123) \
    X(SteelPlatelegs, 124) \
    X(SteelPlatebody, 125) \
    X(MithrilDagger, 126) \
    X(MithrilSword, 127) \
    X(MithrilBattleaxe, 128) \
    X(Mithril2HSword, 129) \
    X(MithrilHelmet, 130) \
    X(MithrilBoots, 131) \
    X(MithrilPlatelegs, 132) \
    X(MithrilPlatebody, 133) \
    X(AdamantDagger, 134) \
    X(AdamantSword, 135) \
    X(AdamantBattleaxe, 136) \
    X(Adamant2HSword, 137) \
    X(AdamantHelmet, 138) \
    X(AdamantBoots, 139) \
    X(AdamantPlatelegs, 140) \
    X(AdamantPlatebody, 141) \
    X(RuneDagger, 142) \
    X(RuneSword, 143) \
    X(RuneBattleaxe, 144) \
    X(Rune2HSword, 145) \
    X(RuneHelmet, 146) \
    X(RuneBoots, 147) \
    X(RunePlatelegs, 148) \
    X(RunePlatebody, 149) \
    X(DragonDagger, 150) \
    X(DragonSword, 151) \
    X(DragonBattleaxe, 152) \
    X(Dragon2HSword, 153) \
    X(DragonHelmet, 154) \
    X(DragonBoots, 155) \
    X(DragonPlatelegs, 156) \
    X(DragonPlatebody, 157) \
    X(BirdsNest, 158) \
    X(TreasureChest, 159) \
    X(BronzeShield, 160) \
    X(IronShield, 161) \
    X(SteelShield, 162) \
    X(MithrilShield, 163) \
    X(AdamantShield, 164) \
    X(RuneShield, 165) \
    X(DragonShield, 166) \
    X(Topaz, 167) \
    X(Sapphire, 168) \
    X(Ruby, 169) \
    X(Emerald, 170) \
    X(Diamond, 171) \
    X(SilverBar, 172) \
    X(BlackDagger, 173) \
    X(BlackSword, 174) \
    X(BlackBattleaxe, 175) \
    X(Black2HSword, 176) \
    X(BlackHelmet, 177) \
    X(BlackBoots, 178) \
    X(BlackPlatelegs, 179) \
    X(BlackPlatebody, 180) \
    X(BlackShield, 181) \
    X(PotatoSeeds, 182) \
    X(OnionSeeds, 183) \
    X(CabbageSeeds, 184) \
    X(TomatoSeeds, 185) \
    X(SweetcornSeeds, 186) \
    X(StrawberrySeeds, 187) \
    X(WatermelonSeeds, 188) \
    X(SnapeGrassSeeds, 189) \
    X(Potatoes, 190) \
    X(Onions, 191) \
    X(Cabbage, 192) \
    X(Tomatoes, 193) \
    X(Sweetcorn, 194) \
    X(Strawberries, 195) \
    X(Watermelons, 196) \
    X(SnapeGrass, 197) \
    X(Compost, 198) \
    X(OakTreeSeeds, 199) \
    X(WillowTreeSeeds, 200) \
    X(MapleTreeSeeds, 201) \
    X(YewTreeSeeds, 202) \
    X(MagicTreeSeeds, 203) \
    X(AmuletofFishing, 284) \
    X(AmuletofStrength, 285) \
    X(AmuletofAccuracy, 286) \
    X(AmuletofDefence, 287) \
    X(AmuletofGlory, 288) \
    X(NormalShortbow, 289) \
    X(OakShortbow, 290) \
    X(WillowShortbow, 291) \
    X(MapleShortbow, 292) \
    X(YewShortbow, 293) \
    X(MagicShortbow, 294) \
    X(BronzeArrows, 301) \
    X(IronArrows, 302) \
    X(SteelArrows, 303) \
    X(MithrilArrows, 304) \
    X(AdamantArrows, 305) \
    X(RuneArrows, 306) \
    X(DragonArrows, 307) \
    X(BronzeArrowtips, 308) \
    X(IronArrowtips, 309) \
    X(SteelArrowtips, 310) \
    X(MithrilArrowtips, 311) \
    X(AdamantArrowtips, 312) \
    X(RuneArrowtips, 313) \
    X(DragonArrowtips, 314) \
    X(HeadlessArrows, 316) \
    X(Feathers, 317) \
    X(Bowstring, 330) \
    X(Leather, 331) \
    X(GreenDragonhide, 332) \
    X(BlueDragonhide, 333) \
    X(RedDragonhide, 334) \
    X(BlackDragonhide, 335) \
    X(CookingGloves, 374) \
    X(MiningGloves, 375) \
    X(SmithingGloves, 376) \
    X(GemGloves, 378) \
    X(ObsidianCape, 380) \
    X(AmuletofFury, 405) \
    X(AmuletofRanged, 407) \
    X(IceDagger, 408) \
    X(IceSword, 409) \
    X(IceBattleaxe, 410) \
    X(Ice2HSword, 411) \
    X(IceHelmet, 412) \
    X(IceBoots, 413) \
    X(IcePlatelegs, 414) \
    X(IcePlatebody, 415) \
    X(IceShield, 416) \
    X(IceArrows, 417) \
    X(IceShortbow, 418) \
    X(IceLongbow, 419) \
    X(RuneEssence, 427) \
    X(AirRune, 428) \
    X(MindRune, 429) \
    X(WaterRune, 430) \
    X(EarthRune, 431) \
    X(FireRune, 432) \
    X(BodyRune, 433) \
    X(ChaosRune, 434) \
    X(DeathRune, 435) \
    X(AirBattlestaff, 442) \
    X(WaterBattlestaff, 443) \
    X(EarthBattlestaff, 444) \
    X(FireBattlestaff, 445) \
    X(GreenWizardHat, 450) \
    X(GreenWizardRobes, 451) \
    X(GreenWizardBottoms, 452) \
    X(GreenWizardBoots, 453) \
    X(BlueWizardHat, 454) \
    X(BlueWizardRobes, 455) \
    X(BlueWizardBottoms, 456) \
    X(BlueWizardBoots, 457) \
    X(BlackWizardHat, 462) \
    X(BlackWizardRobes, 463) \
    X(BlackWizardBottoms, 464) \
    X(BlackWizardBoots, 465) \
    X(BronzeScimitar, 470) \
    X(IronScimitar, 471) \
    X(SteelScimitar, 472) \
    X(BlackScimitar, 473) \
    X(MithrilScimitar, 474) \
    X(AdamantScimitar, 475) \
    X(RuneScimitar, 476) \
    X(DragonScimitar, 477) \
    X(Bones, 478) \
    X(DragonBones, 479) \
    X(MagicBones, 480) \
    X(AttackSkillcape, 483) \
    X(CookingSkillcape, 484) \
    X(DefenceSkillcape, 486) \
    X(FarmingSkillcape, 487) \
    X(FiremakingSkillcape, 488) \
    X(FishingSkillcape, 489) \
    X(HPSkillcape, 491) \
    X(MiningSkillcape, 493) \
    X(SmithingSkillcape, 496) \
    X(StrengthSkillcape, 497) \
    X(WoodcuttingSkillcape, 499) \
    X(BronzeGloves, 501) \
    X(IronGloves, 502) \
    X(SteelGloves, 503) \
    X(MithrilGloves, 504) \
    X(AdamantGloves, 505) \
    X(RuneGloves, 506) \
    X(DragonGloves, 507) \
    X(CarrotSeeds, 508) \
    X(Carrot, 509) \
    X(MasteryToken_Cooking, 510) \
    X(MasteryToken_Farming, 512) \
    X(MasteryToken_Firemaking, 513) \
    X(MasteryToken_Fishing, 514) \
    X(MasteryToken_Mining, 516) \
    X(MasteryToken_Smithing, 518) \
    X(MasteryToken_Woodcutting, 520) \
    X(GarumHerb, 558) \
    X(SourweedHerb, 559) \
    X(MantalymeHerb, 560) \
    X(LemontyleHerb, 561) \
    X(OxilymeHerb, 562) \
    X(PoraxxHerb, 563) \
    X(PigtayleHerb, 564) \
    X(BarrentoeHerb, 565) \
    X(GarumSeeds, 566) \
    X(SourweedSeeds, 567) \
    X(MantalymeSeeds, 568) \
    X(LemontyleSeeds, 569) \
    X(OxilymeSeeds, 570) \
    X(PoraxxSeeds, 571) \
    X(PigtayleSeeds, 572) \
    X(BarrentoeSeeds, 573) \
    X(ChestofWitwix, 661) \
    X(OldBoot, 687) \
    X(OldHat, 688) \
    X(Seaweed, 689) \
    X(RustyKey, 690) \
    X(Shell, 691) \
    X(Rope, 692) \
    X(GlassBottle, 693) \
    X(RubberDucky, 694) \
    X(RawBlowfish, 695) \
    X(RawPoisonFish, 696) \
    X(LeapingTrout, 697) \
    X(LeapingSalmon, 698) \
    X(LeapingBroadFish, 699) \
    X(RawMagicFish, 700) \
    X(RawAnglerfish, 701) \
    X(RawFanfish, 702) \
    X(RawSeahorse, 703) \
    X(RawCarp, 704) \
    X(RawSkeletonFish, 705) \
    X(PiratesLostRing, 706) \
    X(MessageinaBottle, 707) \
    X(BarbarianGloves, 708) \
    X(AncientRingofSkills, 709) \
    X(Anglerfish, 710) \
    X(Fanfish, 711) \
    X(Seahorse, 712) \
    X(Carp, 713) \
    X(WeirdGloop, 718) \
    X(BronzeThrowingKnife, 744) \
    X(IronThrowingKnife, 745) \
    X(SteelThrowingKnife, 746) \
    X(MithrilThrowingKnife, 747) \
    X(AdamantThrowingKnife, 748) \
    X(RuneThrowingKnife, 749) \
    X(DragonThrowingKnife, 750) \
    X(HeadlessBolts, 762) \
    X(BronzeCrossbowHead, 763) \
    X(IronCrossbowHead, 764) \
    X(SteelCrossbowHead, 765) \
    X(MithrilCrossbowHead, 766) \
    X(AdamantCrossbowHead, 767) \
    X(RuneCrossbowHead, 768) \
    X(DragonCrossbowHead, 769) \
    X(BronzeJavelinHeads, 770) \
    X(IronJavelinHeads, 771) \
    X(SteelJavelinHeads, 772) \
    X(MithrilJavelinHeads, 773) \
    X(AdamantJavelinHeads, 774) \
    X(RuneJavelinHeads, 775) \
    X(DragonJavelinHeads, 776) \
    X(MaximumSkillcape, 849) \
    X(BobsRake, 850) \
    X(AmuletofMagic, 854) \
    X(EnchantedCape, 927) \
    X(EnchantedShield, 928) \
    X(AncientRingofMastery, 941) \
    X(CapeofCompletion, 942) \
    X(BagofFlour, 1049) \
    X(Bread, 1050) \
    X(RawBeef, 1051) \
    X(Beef, 1052) \
    X(RawChicken, 1053) \
    X(Chicken, 1054) \
    X(Apple, 1055) \
    X(PlainPizzaSlice, 1056) \
    X(BeefPie, 1057) \
    X(MeatPizzaSlice, 1058) \
    X(BasicSoup, 1059) \
    X(StrawberryCupcake, 1060) \
    X(HeartySoup, 1061) \
    X(CherryCupcake, 1062) \
    X(CreamCornSoup, 1063) \
    X(ApplePie, 1064) \
    X(ChickenSoup, 1065) \
    X(StrawberryCake, 1066) \
    X(CarrotCake, 1067) \
    X(Shrimp_Perfect, 1069) \
    X(Sardine_Perfect, 1070) \
    X(Herring_Perfect, 1071) \
    X(Seahorse_Perfect, 1072) \
    X(Trout_Perfect, 1073) \
    X(Salmon_Perfect, 1074) \
    X(Lobster_Perfect, 1075) \
    X(Swordfish_Perfect, 1076) \
    X(Anglerfish_Perfect, 1077) \
    X(Fanfish_Perfect, 1078) \
    X(Crab_Perfect, 1079) \
    X(Carp_Perfect, 1080) \
    X(Shark_Perfect, 1081) \
    X(CaveFish_Perfect, 1082) \
    X(MantaRay_Perfect, 1083) \
    X(Whale_Perfect, 1084) \
    X(Bread_Perfect, 1085) \
    X(Beef_Perfect, 1086) \
    X(Chicken_Perfect, 1087) \
    X(PlainPizzaSlice_Perfect, 1088) \
    X(BeefPie_Perfect, 1089) \
    X(MeatPizzaSlice_Perfect, 1090) \
    X(BasicSoup_Perfect, 1091) \
    X(StrawberryCupcake_Perfect, 1092) \
    X(HeartySoup_Perfect, 1093) \
    X(CherryCupcake_Perfect, 1094) \
    X(CreamCornSoup_Perfect, 1095) \
    X(ApplePie_Perfect, 1096) \
    X(ChickenSoup_Perfect, 1097) \
    X(StrawberryCake_Perfect, 1098) \
    X(CarrotCake_Perfect, 1099) \
    X(CherrySeeds, 1101) \
    X(Cherry, 1102) \
    X(Cheese, 1103) \
    X(Cream, 1104) \
    X(AppleTreeSeeds, 1150) \
    X(NaturesCallStaffTop, 1158) \
    X(Slingshot, 1174) \
    X(ElerineLongbow, 1175) \
    X(ElerineSpear, 1176) \
    X(BigBones, 1268)
// Table position and item value differ because of the gaps: Gold has value 1 at index 0, and
// NormalLogs has value 39 at index 1. An array indexed by value would need 1269 elements, so a map
// or the table index suits per-item data better. A new item goes where its value belongs, not at
// the end of its group: value 1068 would have to stand between CarrotCake and Shrimp_Perfect, or
// the order check fails. A number that is not in the list still survives a cast to ItemType and
// converts to its digits.
AG_DEFINE_ENUM(ItemType, AG_ITEM_TYPE_MEMBERS);

// Stops the build when a skill is added or removed, or when another member becomes the last one. A
// deliberate change to the list has to update this line too, which is the moment to look for code
// that depends on the range.
static_assert(EnumTable<SkillType>::entries.size() == 26 && EnumTable<SkillType>::entries.back().value == SkillType::Health);
// Compares the number of members and the last value with 92. Adding a stat as 93 breaks both
// halves, so both numbers have to be raised together.
static_assert(EnumTable<StatusType>::entries.size() == 92 &&
              static_cast<int32_t>(EnumTable<StatusType>::entries.back().value) == 92);
// The count and the last value are separate here because of the gaps. An item placed in a gap
// changes only the count, from 404 to 405, while one added after BigBones also changes the last
// value, 1268. Only these two figures are compared, so the values in between have to be kept
// unchanged in the list itself.
static_assert(EnumTable<ItemType>::entries.size() == 404 &&
              static_cast<int32_t>(EnumTable<ItemType>::entries.back().value) == 1268);

}  // namespace ag
