#pragma once
// Display names are localization terms built from a prefix and a member or record name.
// NameManager builds those terms (the views turn them into text with LocalizeFormat); it
// holds no state and every operation is static.
#include <string>
#include <string_view>

#include "platform/AbstractManager.h"
#include "data/DesignData.h"
#include "data/Enums.h"

namespace ag {

class NameManager : public AbstractManager<NameManager> {
public:
    static constexpr std::string_view kEmptyDesc = "Desc_Empty";
    static constexpr std::string_view kFontNormal = "Font_Normal";

    static std::string GetName(const Contents_Fishing& record);      // "Name_" + Name
    static std::string GetName(const Contents_Woodcutting& record);  // "Name_" + Name
    static std::string GetName(std::string_view name);                // "Name_" + name
    // "Name_ExtraBankSlot" / "Desc_ExtraBankSlot" for bank entries, else "Name_"/"Desc_" + Name.
    static std::string GetName(const Shop_Item& record);
    static std::string GetDesc(const Shop_Item& record);
    static std::string GetName(SkillType skill);  // "Name_Rest" for 0
    static std::string GetName(ShopTabType tab);
    static std::string GetName(FarmingTabType tab);
    static std::string GetName(ItemType item);
    static std::string GetDesc(ItemType item);
    static std::string GetOngoingName(SkillType skill);  // "Text_OngoingRest" for 0
    // A finished text: "{0}x {1}" with the dishes of one cook and the dish's localized name.
    static std::string GetLocalizedName(const Contents_Cooking& record);

    // The further conventions the views build in place.
    static std::string GetMonsterName(std::string_view monsterName);      // "Name_Monster_" + name
    static std::string GetCombatAreaName(std::string_view areaName);      // "Name_" + name
    static std::string GetDifficultyName(std::string_view difficulty);    // "Text_" + word
    static std::string GetFarmingAreaName(std::string_view category);     // "AreaName_" + category
    static std::string GetSlotName(EquipmentSlotType slot);               // "Text_" + slot
    static std::string GetMasteryUnlockDesc(const Mastery_Unlocks& record);  // "Mastery_{Skill}_{Level}"
    static std::string GetStatusName(const StatusRecord& record);         // "Name_" + Name
    static std::string GetSmithingCategoryName(std::string_view category);  // "Name_Category_" + category
};

}  // namespace ag
