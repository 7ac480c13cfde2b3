#pragma once
// Pictures are resources named by a path built from a prefix and a member or record name
// ("Images/item/RawShrimp" is resources/Images/item/RawShrimp.png). ImageManager builds the
// path and loads the picture through the resource layer on every call; a path without a
// resource yields no picture. It holds no state and every operation is static.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AbstractManager.h"
#include "data/DesignData.h"
#include "data/Enums.h"

namespace ag {

// A loaded picture: its resource path and the file that holds its pixels.
struct Image {
    std::string resourcePath;
    std::string file;
    bool operator==(const Image&) const = default;
};

class ImageManager : public AbstractManager<ImageManager> {
public:
    // The picture at `resourcePath`, or none when there is no such resource.
    static std::optional<Image> Load(std::string_view resourcePath);

    static std::optional<Image> GetImage(SkillType skill);       // "Images/img_icon_Rest" for 0
    static std::optional<Image> GetImage(ItemType item);         // the inventory icon for 0
    static std::optional<Image> GetItemImage(std::string_view name);      // "Images/item/" + name
    static std::optional<Image> GetImage(std::string_view name);          // "Images/" + name
    static std::optional<Image> GetImage(const Contents_Woodcutting& record);  // the tree picture
    static std::optional<Image> GetMonsterImage(std::string_view name);
    static std::optional<Image> GetCombatAreaImage(std::string_view name);
    static std::optional<Image> GetShopImage(std::string_view name);
    static std::optional<Image> GetQuestionImage();
    static std::optional<Image> GetEquipmentSlotImage(EquipmentSlotType slot);
    // The picture of a mastery: the monster for Attack, the skill icon for the other combat
    // skills, the tree, fish, ore, log or product for the skills that have content.
    static std::optional<Image> GetImage(SkillType skill, std::string_view name);
    static std::optional<Image> GetImage(const Shop_Item& record);
    static std::optional<Image> GetImage(ShopTabType tab);
    static std::optional<Image> GetImage(FarmingTabType tab);
    static std::optional<Image> GetImage(CookingTabType tab);
    // With index below 0 the tab's default picture, else that of the cookware bought at `index`.
    static std::optional<Image> GetImage(CookingTabType tab, int32_t index);

    // The entry at `index` of the series that `key` belongs to; the shop's own lookup
    // (ShopManager::GetShopData).
    static const Shop_Item* FindShopEntry(std::string_view key, int32_t index);
};

}  // namespace ag
