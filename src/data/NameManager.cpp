/*
 * Builds the text keys under which names and descriptions are looked up, by joining a fixed prefix
 * to a record name or enum string. The functions return keys that the caller still has to
 * translate, except the one for cooking recipes, which returns finished text. No key is checked
 * for existence here, so a renamed record or enum member changes its key without any error.
 */
#include "data/NameManager.h"

#include "data/EnumHelper.h"
#include "util/LocalizeFormat.h"

namespace ag {

namespace {
// Adds no separator, so each prefix brings its own underscore where one is wanted.
std::string Term(std::string_view prefix, std::string_view name) {
    std::string term(prefix);
    term += name;
    return term;
}
constexpr std::string_view kBankType = "Bank";
constexpr std::string_view kBankName = "ExtraBankSlot";
}  // namespace

std::string NameManager::GetName(const Contents_Fishing& record) { return Term("Name_", record.Name); }
std::string NameManager::GetName(const Contents_Woodcutting& record) { return Term("Name_", record.Name); }
std::string NameManager::GetName(std::string_view name) { return Term("Name_", name); }

std::string NameManager::GetName(const Shop_Item& record) {
    // All bank entries share one key, "Name_ExtraBankSlot", whatever their record name. The view
    // avoids copying the name, and Term copies it before returning.
    return Term("Name_", record.Type == kBankType ? kBankName : std::string_view(record.Name));
}

std::string NameManager::GetDesc(const Shop_Item& record) {
    // Must follow the same bank rule as GetName, so that title and description stay a pair.
    return Term("Desc_", record.Type == kBankType ? kBankName : std::string_view(record.Name));
}

std::string NameManager::GetName(SkillType skill) {
    // Zero stands for resting and has a fixed key, as in GetOngoingName.
    if (static_cast<int32_t>(skill) == 0) return "Name_Rest";
    return Term("Name_", EnumHelper<SkillType>::GetEnumString(skill));
}

std::string NameManager::GetName(ShopTabType tab) { return Term("Name_", EnumHelper<ShopTabType>::GetEnumString(tab)); }
std::string NameManager::GetName(FarmingTabType tab) { return Term("Name_", EnumHelper<FarmingTabType>::GetEnumString(tab)); }
std::string NameManager::GetName(ItemType item) { return Term("Name_", EnumHelper<ItemType>::GetEnumString(item)); }
std::string NameManager::GetDesc(ItemType item) { return Term("Desc_", EnumHelper<ItemType>::GetEnumString(item)); }

std::string NameManager::GetOngoingName(SkillType skill) {
    if (static_cast<int32_t>(skill) == 0) return "Text_OngoingRest";
    // This prefix has no trailing underscore: the enum string "Fishing" gives
    // "Text_OngoingFishing".
    return Term("Text_Ongoing", EnumHelper<SkillType>::GetEnumString(skill));
}

std::string NameManager::GetLocalizedName(const Contents_Cooking& record) {
    // The dishes of one cook are the recipe's Count (CookingManager.GetRewardCount).
    return Format("{0}x {1}", record.Count, LocalizeFormat(Term("Name_", record.Name)));
}

std::string NameManager::GetMonsterName(std::string_view monsterName) { return Term("Name_Monster_", monsterName); }
// Areas share the plain "Name_" prefix with items, so an area and an item of the same name would
// get the same key. Monsters have a prefix of their own.
std::string NameManager::GetCombatAreaName(std::string_view areaName) { return Term("Name_", areaName); }
std::string NameManager::GetDifficultyName(std::string_view difficulty) { return Term("Text_", difficulty); }
std::string NameManager::GetFarmingAreaName(std::string_view category) { return Term("AreaName_", category); }
std::string NameManager::GetSlotName(EquipmentSlotType slot) {
    return Term("Text_", EnumHelper<EquipmentSlotType>::GetEnumString(slot));
}
std::string NameManager::GetMasteryUnlockDesc(const Mastery_Unlocks& record) {
    // The key is made of skill and level, not of a record name: Skill "Fishing" at Level 20 gives
    // "Mastery_Fishing_20". Two unlocks of one skill at the same level would share a text.
    return "Mastery_" + record.Skill + "_" + std::to_string(record.Level);
}
std::string NameManager::GetStatusName(const StatusRecord& record) { return Term("Name_", record.Name); }
std::string NameManager::GetSmithingCategoryName(std::string_view category) { return Term("Name_Category_", category); }

}  // namespace ag
