/*
 * Turns one field list per schema into a plain struct and a matching ForEachField overload, so the
 * stored members and the names used to look them up come from the same text. ForEachSchema hands
 * each record type to a visitor, which can read Rec::kSchema for the schema name and then walk a
 * record's members through ForEachField. ForEachField does not visit Key, so the code that creates
 * a record has to fill Key itself. A new field needs a change in its list only, while a new schema
 * needs a list, an AG_DEFINE_RECORD and a line in ForEachSchema.
 */
#pragma once
// Typed records of the design-data table, one struct per schema.
//
// Every schema is written once as an X-macro list of (type, field) in declaration order;
// the list declares the struct's members and drives the reader and the validator
// (ForEachField visits the fields by name). Every record also carries its full key
// ("Item_Gold") in `Key`. The `Status` schema's record type is `StatusRecord`, because
// `Status` is the stat sheet of the combat layer.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ag {

using IntList = std::vector<int32_t>;
using FloatList = std::vector<float>;
using StringList = std::vector<std::string>;

// The empty braces value-initialize the member, so a field that the data leaves out reads as 0,
// false, an empty string or an empty list instead of an indeterminate value.
#define AG_DESIGN_DECLARE_FIELD(type, name) type name{};
// Stringizes the member name, so renaming a field in a list also changes the JSON key that is
// looked up. It uses the identifiers record and visit, and so works only where both are in scope,
// as in the ForEachField body of AG_DEFINE_RECORD.
#define AG_DESIGN_VISIT_FIELD(type, name) visit(#name, record.name);

// Declares `Rec` with a `Key` and the listed fields, its schema name, and
// ForEachField(record, visit) calling visit(fieldName, member) in declaration order.
#define AG_DEFINE_RECORD(Rec, SchemaName, FIELDS)                          \
    struct Rec {                                                           \
        static constexpr std::string_view kSchema = SchemaName;            \
        std::string Key;                                                   \
        FIELDS(AG_DESIGN_DECLARE_FIELD)                                    \
    };                                                                     \
    template <class R, class Visit>                                        \
        requires std::is_same_v<std::remove_const_t<R>, Rec>               \
    void ForEachField(R& record, Visit&& visit) {                          \
        FIELDS(AG_DESIGN_VISIT_FIELD)                                      \
    }

// X is the macro applied to each pair: AG_DESIGN_DECLARE_FIELD turns X(int32_t, Price) into a
// member, and AG_DESIGN_VISIT_FIELD turns the same pair into a visit("Price", record.Price) call.
// The list has no separators because both macros supply their own semicolon.
#define AG_ITEM_FIELDS(X) \
    X(int32_t, Index) X(int32_t, Price) X(int32_t, FoodHP) X(std::string, Name) X(std::string, Type)
// Expands to struct Item with kSchema "Item" and a ForEachField that visits Index, Price, FoodHP,
// Name and Type in that order. The requires clause strips const before comparing, so one overload
// serves reading from a const Item and writing to a mutable one, and it does not compete with the
// overloads of other records. The expansion ends in a function body, so no semicolon follows.
AG_DEFINE_RECORD(Item, "Item", AG_ITEM_FIELDS)

#define AG_EQUIPMENT_FIELDS(X)                                                                  \
    X(bool, IsTwoHanded) X(int32_t, SkillRequiredAttack) X(int32_t, SkillRequiredDefence)       \
    X(int32_t, SkillRequiredRange) X(int32_t, SkillRequiredMagic) X(float, StabAttack)          \
    X(float, SlashAttack) X(float, Block) X(float, RangeAttack) X(float, MagicAttack)           \
    X(float, Strength) X(float, RangeStrength) X(float, Defence) X(float, RangeDefence)         \
    X(float, MagicDefence) X(float, DamageReduction) X(float, MagicDamageMaxPercentage)         \
    X(float, AtkDelay) X(std::string, Name) X(std::string, Type) X(std::string, Status)
AG_DEFINE_RECORD(Equipment, "Equipment", AG_EQUIPMENT_FIELDS)

#define AG_CHEST_FIELDS(X)                                                                      \
    X(float, DropProbability) X(std::string, Name) X(IntList, DropPropCountMin)                 \
    X(IntList, DropPropCountMax) X(FloatList, DropWeights) X(StringList, DropItems)
AG_DEFINE_RECORD(Chest, "Chest", AG_CHEST_FIELDS)

#define AG_MONSTER_FIELDS(X)                                                                    \
    X(int32_t, CombatLevel) X(int32_t, AttackType) X(int32_t, FinalMaxHp) X(int32_t, DamageMax) \
    X(int32_t, Accuracy) X(int32_t, FinalMeleeEvasion) X(int32_t, FinalRangeEvasion)            \
    X(int32_t, FinalMagicEvasion) X(int32_t, MinCoins) X(int32_t, MaxCoins)                     \
    X(int32_t, DifficultyIndex) X(float, FinalAtkDelay) X(float, FinalDamageReduction)          \
    X(float, DropProbability) X(std::string, Name) X(std::string, BonesName)                    \
    X(std::string, Locations) X(IntList, DropPropCountMin) X(IntList, DropPropCountMax)         \
    X(FloatList, DropWeights) X(StringList, DropItems)
AG_DEFINE_RECORD(Monster, "Monster", AG_MONSTER_FIELDS)

#define AG_COMBAT_AREA_FIELDS(X) \
    X(int32_t, Index) X(std::string, Name) X(std::string, Type) X(std::string, MinDifficulty) X(std::string, MaxDifficulty)
AG_DEFINE_RECORD(Combat_Area, "Combat_Area", AG_COMBAT_AREA_FIELDS)

#define AG_SHOP_ITEM_FIELDS(X)                                                                  \
    X(int32_t, EnumIndex) X(int32_t, Shop_Index) X(int32_t, Index) X(std::string, Name)         \
    X(std::string, Category) X(std::string, Type) X(IntList, Cost) X(StringList, Spent_Currency) \
    X(IntList, ItemCount) X(StringList, Item)
AG_DEFINE_RECORD(Shop_Item, "Shop_Item", AG_SHOP_ITEM_FIELDS)

#define AG_STATUS_FIELDS(X) X(int32_t, Index) X(int32_t, Category) X(std::string, Name) X(std::string, Format)
AG_DEFINE_RECORD(StatusRecord, "Status", AG_STATUS_FIELDS)

#define AG_APPLY_STATUS_FIELDS(X) X(std::string, Name) X(FloatList, Value) X(StringList, Status)
AG_DEFINE_RECORD(Apply_Status, "Apply_Status", AG_APPLY_STATUS_FIELDS)

// `Key` of the Skill schema is a data field that shares its name with the record key;
// the record's `Key` member serves for both.
#define AG_SKILL_FIELDS(X) X(int32_t, Index)
AG_DEFINE_RECORD(Skill, "Skill", AG_SKILL_FIELDS)

#define AG_LEVEL_FIELDS(X) X(int32_t, Level) X(int32_t, Exp)
AG_DEFINE_RECORD(SkillLevel, "SkillLevel", AG_LEVEL_FIELDS)
AG_DEFINE_RECORD(MasteryLevel, "MasteryLevel", AG_LEVEL_FIELDS)

#define AG_MASTERY_UNLOCKS_FIELDS(X) X(int32_t, Level) X(std::string, Skill)
AG_DEFINE_RECORD(Mastery_Unlocks, "Mastery_Unlocks", AG_MASTERY_UNLOCKS_FIELDS)

#define AG_POOL_CHECKPOINTS_FIELDS(X) \
    X(int32_t, Index) X(int32_t, PoolXP) X(float, PoolPer) X(std::string, Skill) X(std::string, Apply_Status)
AG_DEFINE_RECORD(Pool_Checkpoints, "Pool_Checkpoints", AG_POOL_CHECKPOINTS_FIELDS)

#define AG_CONTENTS_WOODCUTTING_FIELDS(X)                                                       \
    X(int32_t, Level) X(int32_t, Count) X(int32_t, XP) X(int32_t, CutTime)                      \
    X(int32_t, SpecialRewardCount) X(float, SpecialRewardPercentage) X(float, MasteryX2Percentage) \
    X(float, MasteryIntervalFlat) X(std::string, Name) X(std::string, Type) X(std::string, Reward) \
    X(std::string, SpecialReward)
AG_DEFINE_RECORD(Contents_Woodcutting, "Contents_Woodcutting", AG_CONTENTS_WOODCUTTING_FIELDS)

#define AG_CONTENTS_FISHING_FIELDS(X)                                                           \
    X(int32_t, Level) X(int32_t, Count) X(int32_t, XP) X(int32_t, RewardStrength)               \
    X(int32_t, MinTime) X(int32_t, MaxTime) X(int32_t, MasteryJunkChance)                       \
    X(int32_t, MasteryAddRewardCount) X(float, ChanceFish) X(float, ChanceJunk)                 \
    X(float, ChanceSpecial) X(float, MasteryX2Percentage) X(float, MasterySpecialChancePercentage) \
    X(std::string, Name) X(std::string, Type) X(std::string, Locations) X(std::string, Reward)  \
    X(IntList, JunkObjectPercentage) X(StringList, JunkReward) X(IntList, SpecialObjectPercentage) \
    X(StringList, SpecialReward)
AG_DEFINE_RECORD(Contents_Fishing, "Contents_Fishing", AG_CONTENTS_FISHING_FIELDS)

#define AG_CONTENTS_MINING_FIELDS(X)                                                            \
    X(int32_t, Level) X(int32_t, Count) X(int32_t, XP) X(int32_t, HP) X(int32_t, Interval)      \
    X(int32_t, RespawnTime) X(int32_t, MasteryHPFlat) X(float, ChanceSpecial)                   \
    X(float, MasteryX2Percentage) X(float, MasteryLastX2Percentage) X(std::string, Name)        \
    X(std::string, Type) X(std::string, Reward) X(IntList, SpecialObjectPercentage)             \
    X(StringList, SpecialReward)
AG_DEFINE_RECORD(Contents_Mining, "Contents_Mining", AG_CONTENTS_MINING_FIELDS)

#define AG_CONTENTS_FIREMAKING_FIELDS(X)                                                        \
    X(int32_t, Level) X(int32_t, BurnTime) X(int32_t, XP) X(int32_t, BonfireTime)               \
    X(int32_t, Price) X(float, BonfireBonus) X(float, CoalPercentage)                           \
    X(float, MasteryBurningInterval) X(float, MasteryAllSkillMasteryPercentage)                 \
    X(std::string, Name) X(std::string, Type)
AG_DEFINE_RECORD(Contents_Firemaking, "Contents_Firemaking", AG_CONTENTS_FIREMAKING_FIELDS)

#define AG_CONTENTS_SMITHING_FIELDS(X)                                                          \
    X(int32_t, Level) X(int32_t, Count) X(int32_t, XP) X(int32_t, Time)                         \
    X(float, MasteryX2Percentage) X(float, MasteryLastX2Percentage)                             \
    X(float, MasteryIngredientsSkipPercentage) X(float, MasteryIngredientsSkipPercentage_99)    \
    X(std::string, Name) X(std::string, Type) X(std::string, Category) X(std::string, Reward)   \
    X(IntList, IngredientsCount) X(StringList, Ingredients)
AG_DEFINE_RECORD(Contents_Smithing, "Contents_Smithing", AG_CONTENTS_SMITHING_FIELDS)

#define AG_CONTENTS_COOKING_FIELDS(X)                                                           \
    X(int32_t, Level) X(int32_t, Count) X(int32_t, XP) X(int32_t, FailureXP)                    \
    X(int32_t, CookTime) X(int32_t, AutoCookTime) X(float, NotConsumePercentage)                \
    X(float, X2Percentage) X(float, FailurePercentage) X(float, PerfectPercentage)              \
    X(float, SuccessPercentage) X(float, MasterySuccessPercentage)                              \
    X(float, MasteryPerfectCookPercentage) X(float, MasteryLastPerfectCookPercentage)           \
    X(float, MasteryHealingPercentage) X(std::string, Name) X(std::string, Type)                \
    X(std::string, Cookware) X(std::string, PerfectCookName) X(IntList, IngredientsCount)       \
    X(StringList, Ingredients)
AG_DEFINE_RECORD(Contents_Cooking, "Contents_Cooking", AG_CONTENTS_COOKING_FIELDS)

#define AG_CONTENTS_FARMING_FIELDS(X)                                                           \
    X(int32_t, Level) X(int32_t, IngredientsCount) X(int32_t, XP) X(int32_t, Time)              \
    X(int32_t, HarvestQuantity_beta) X(float, HarvestQuantity_alpha) X(float, HarvestQuantity_lambda) \
    X(int32_t, MasteryReceiveSeeds) X(int32_t, MasteryLastReceiveSeeds) X(int32_t, MasteryFailureSkip) \
    X(float, SurvivalProbability) X(float, SurvivalProbabilityPercentage)                       \
    X(float, AdditionalProductionPercentage) X(float, MasteryHarvestPercentage)                 \
    X(float, MasteryHarvestInterval) X(std::string, Name) X(std::string, Type)                  \
    X(std::string, Category) X(std::string, Reward) X(std::string, Ingredients)
AG_DEFINE_RECORD(Contents_Farming, "Contents_Farming", AG_CONTENTS_FARMING_FIELDS)

#define AG_CONTENTS_FARMING_AREA_FIELDS(X)                                                      \
    X(bool, FirstOpen) X(int32_t, EnumIndex) X(int32_t, Index) X(int32_t, Level)                \
    X(int32_t, Price) X(std::string, Name) X(std::string, Category) X(std::string, Type)        \
    X(std::string, Currency)
AG_DEFINE_RECORD(Contents_Farming_Area, "Contents_Farming_Area", AG_CONTENTS_FARMING_AREA_FIELDS)

// Known to the reader but absent from the table; never requested by the game.
#define AG_BUY_ITEM_FIELDS(X)                                                                   \
    X(int32_t, Index) X(std::string, Type) X(std::string, Name) X(int32_t, Amount)              \
    X(int32_t, Increase) X(int32_t, Total_Increase) X(std::string, Currency)
AG_DEFINE_RECORD(Buy_Item, "Buy_Item", AG_BUY_ITEM_FIELDS)

// Calls visit.template operator()<Rec>() for every schema, in the table's order.
template <class Visit>
void ForEachSchema(Visit&& visit) {
    // The record type cannot be deduced because the call has no arguments, so it is passed
    // explicitly, and the template keyword is needed because visit has a dependent type. A visitor
    // therefore needs a templated call operator without parameters, such as a lambda starting with
    // []<class Rec>().
    visit.template operator()<Item>();
    // IsTwoHanded accepts a JSON boolean only; a 0 or 1 in the data leaves it false. Type holds
    // the slot as text, which has to match a member name of EquipmentSlotType to be parsed as one.
    visit.template operator()<Equipment>();
    // The four Drop lists are read separately, but a wrongly typed element becomes a default value
    // instead of being dropped, so the elements after it keep their index.
    visit.template operator()<Chest>();
    // The integer fields take whole JSON integers only: 12 is stored, while 12.5 and even 12.0
    // leave the field at 0. FinalAtkDelay, FinalDamageReduction and DropProbability are floats and
    // take either form.
    visit.template operator()<Monster>();
    // MinDifficulty and MaxDifficulty are text, so a JSON number in either leaves the string
    // empty.
    visit.template operator()<Combat_Area>();
    // This record has a member called Item, which hides the struct of that name inside Shop_Item
    // only; the Item call above still means the record type.
    visit.template operator()<Shop_Item>();
    // The type name and the schema name differ here, so a visitor has to find the data through
    // kSchema, which is "Status", and not through the spelling of the type.
    visit.template operator()<StatusRecord>();
    // Value is a float list and accepts integers too, so [5, 2.5] is read as 5.0 and 2.5.
    visit.template operator()<Apply_Status>();
    // ReadRecord fills only Index here, because Key is not in the field list. A Skill whose Key
    // was not set by its creator has no name at all.
    visit.template operator()<Skill>();
    // Shares AG_LEVEL_FIELDS with MasteryLevel, so a field added to that list appears in both
    // records.
    visit.template operator()<SkillLevel>();
    // A type of its own despite having the same members as SkillLevel; kSchema and the
    // ForEachField overload keep the two apart.
    visit.template operator()<MasteryLevel>();
    // Skill is a string member here, not a Skill record; turning it into a SkillType is a separate
    // parsing step.
    visit.template operator()<Mastery_Unlocks>();
    // PoolXP takes integers only, while PoolPer takes any JSON number.
    visit.template operator()<Pool_Checkpoints>();
    // SpecialReward is a single string in this record but a list in the fishing and mining
    // records, so code written for several of them cannot treat the member alike. A JSON list
    // given here would leave the string empty.
    visit.template operator()<Contents_Woodcutting>();
    // Two pairs of lists, one for junk and one for special rewards. The percentage lists hold
    // integers, so a fractional element is stored as 0 and keeps its place.
    visit.template operator()<Contents_Fishing>();
    // Has the special reward lists of the fishing record but not its junk lists.
    visit.template operator()<Contents_Mining>();
    // Unlike the woodcutting, fishing and mining records, this one has no Reward member, so a
    // template over the Contents records cannot rely on it.
    visit.template operator()<Contents_Firemaking>();
    // Ingredients and IngredientsCount are both lists here, which allows several ingredients in
    // one recipe.
    visit.template operator()<Contents_Smithing>();
    // Has ingredient lists like the smithing record, but no Reward; the only other item-like text
    // besides Name is PerfectCookName.
    visit.template operator()<Contents_Cooking>();
    // IngredientsCount is one integer and Ingredients one string here, in contrast to the lists of
    // the same names in smithing and cooking. HarvestQuantity_beta is an integer although alpha
    // and lambda are floats, so 0.5 would be rejected for beta only.
    visit.template operator()<Contents_Farming>();
    // FirstOpen stays false unless the data holds a JSON true.
    visit.template operator()<Contents_Farming_Area>();
    // Visited like the others, so a visitor that looks up each schema in the table has to accept
    // that this one has no entry.
    visit.template operator()<Buy_Item>();
}

}  // namespace ag
