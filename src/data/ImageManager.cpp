/*
 * Maps skills, items, shop entries, tabs and equipment slots to picture paths and looks each path
 * up as a resource. The overloads delegate to one another until a path reaches Load, which alone
 * asks the resource layer for the file. Tabs and masteries mostly borrow the picture of an item,
 * monster or shop entry instead of having their own. An empty result means that no picture was
 * found or that the value has no mapping, and callers cannot tell the two apart.
 */
#include "data/ImageManager.h"

#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/ShopSeries.h"
#include "platform/Resources.h"

namespace ag {

namespace {
// Nothing is put between the parts, so the prefix must end with its own slash or underscore:
// "Images/item/" and "RawShrimp" give "Images/item/RawShrimp".
std::string Path(std::string_view prefix, std::string_view name) {
    std::string path(prefix);
    path += name;
    return path;
}
}  // namespace

std::optional<Image> ImageManager::Load(std::string_view resourcePath) {
    const auto file = Resources::ImageFile(resourcePath);
    if (!file) return std::nullopt;
    // The image carries the path of the file as text; no pixels are read here.
    return Image{std::string(resourcePath), file->string()};
}

std::optional<Image> ImageManager::GetImage(SkillType skill) {
    // Zero is handled before the enum lookup because its icon has a fixed name. Other skills
    // append their enum string, so renaming a member also changes the file that is looked for.
    if (static_cast<int32_t>(skill) == 0) return Load("Images/img_icon_Rest");
    return Load(Path("Images/img_icon_", EnumHelper<SkillType>::GetEnumString(skill)));
}

std::optional<Image> ImageManager::GetImage(ItemType item) {
    if (static_cast<int32_t>(item) == 0) return Load("Images/img_icon_Inventory");
    return Load(Path("Images/item/", EnumHelper<ItemType>::GetEnumString(item)));
}

std::optional<Image> ImageManager::GetItemImage(std::string_view name) { return Load(Path("Images/item/", name)); }
std::optional<Image> ImageManager::GetImage(std::string_view name) { return Load(Path("Images/", name)); }
std::optional<Image> ImageManager::GetImage(const Contents_Woodcutting& record) { return GetItemImage(record.Name); }
std::optional<Image> ImageManager::GetMonsterImage(std::string_view name) { return Load(Path("Images/Monster/", name)); }
std::optional<Image> ImageManager::GetCombatAreaImage(std::string_view name) { return Load(Path("Images/CombatAreas/", name)); }
std::optional<Image> ImageManager::GetShopImage(std::string_view name) { return Load(Path("Images/Shop/", name)); }
std::optional<Image> ImageManager::GetQuestionImage() { return Load("Images/img_icon_questionmark"); }

std::optional<Image> ImageManager::GetEquipmentSlotImage(EquipmentSlotType slot) {
    switch (slot) {
        case EquipmentSlotType::Head: return Load("Images/img_slot_helmet");
        case EquipmentSlotType::Body: return Load("Images/img_slot_armor");
        case EquipmentSlotType::Legs: return Load("Images/img_slot_pants");
        case EquipmentSlotType::Boots: return Load("Images/img_slot_shoes");
        case EquipmentSlotType::Gloves: return Load("Images/img_slot_gloves");
        case EquipmentSlotType::Ring: return Load("Images/img_slot_ring");
        case EquipmentSlotType::Amulet: return Load("Images/img_slot_necklace");
        case EquipmentSlotType::Cape: return Load("Images/img_slot_cape");
        case EquipmentSlotType::Weapon: return Load("Images/img_slot_sword");
        case EquipmentSlotType::Offhand: return Load("Images/img_slot_shield");
        case EquipmentSlotType::Ammunition: return Load("Images/img_slot_arrow");
    }
    // Reached for a slot value outside the cases above. The switch has no default, so a new slot
    // has no picture until it gets a case.
    return std::nullopt;
}

// The choice depends on the numeric order of SkillType. Strength to Slayer and Fishing to Farming
// are tested as inclusive ranges, so a member inserted inside either range silently takes on that
// range's behaviour. Skills outside every test yield no picture.
std::optional<Image> ImageManager::GetImage(SkillType skill, std::string_view name) {
    const int32_t value = static_cast<int32_t>(skill);
    if (skill == SkillType::Attack) return GetMonsterImage(name);
    if (value >= static_cast<int32_t>(SkillType::Strength) && value <= static_cast<int32_t>(SkillType::Slayer))
        return GetImage(skill);
    // The name goes straight into the item folder here, without having to be an ItemType member as
    // it must for the skills below.
    if (skill == SkillType::Woodcutting) return GetItemImage(name);
    if (value >= static_cast<int32_t>(SkillType::Fishing) && value <= static_cast<int32_t>(SkillType::Farming)) {
        ItemType item{};
        // The name is parsed to an enum value and then turned back into a path by the ItemType
        // overload. A name that does not parse gives no picture, even if a file of that name
        // exists.
        if (!GameStaticUtils::TryParseEnum(name, item)) return std::nullopt;
        return GetImage(item);
    }
    return std::nullopt;
}

std::optional<Image> ImageManager::GetImage(const Shop_Item& record) {
    // The type is tested before the category, so a bank entry shows the inventory icon whatever
    // its category or name.
    if (record.Type == "Bank") return GetImage(static_cast<ItemType>(0));
    // Entries of these categories are pictured in the item folder, all others in the shop folder.
    if (record.Category == "Gloves" || record.Category == "Skillcapes" || record.Category == "Materials")
        return GetItemImage(record.Name);
    return GetShopImage(record.Name);
}

std::optional<Image> ImageManager::GetImage(ShopTabType tab) {
    switch (tab) {
        case ShopTabType::GeneralUpgrades: return GetImage(static_cast<ItemType>(0));
        case ShopTabType::SkillUpgrades: return Load("Images/Shop/ArtofControl");
        case ShopTabType::Skillcapes: return GetImage(ItemType::FiremakingSkillcape);
        case ShopTabType::Gloves: return GetImage(ItemType::SmithingGloves);
        case ShopTabType::Materials: return GetImage(ItemType::Feathers);
    }
    // Tabs without a case use their own enum string as the file name under "Images/Shop/".
    return GetShopImage(EnumHelper<ShopTabType>::GetEnumString(tab));
}

std::optional<Image> ImageManager::GetImage(FarmingTabType tab) {
    switch (tab) {
        case FarmingTabType::Allotments: return GetImage(ItemType::Tomatoes);
        case FarmingTabType::Herbs: return GetImage(ItemType::PigtayleHerb);
        // This picture is named by text and does not pass through ItemType, unlike the two above.
        case FarmingTabType::Trees: return GetItemImage("TeakTree");
    }
    return std::nullopt;
}

// Any negative index selects the default picture of the tab.
std::optional<Image> ImageManager::GetImage(CookingTabType tab) { return GetImage(tab, -1); }

std::optional<Image> ImageManager::GetImage(CookingTabType tab, int32_t index) {
    // Names the shop series to search. It is set only when the index is 0 or more, since negative
    // indexes return inside the switch.
    std::string_view chain;
    switch (tab) {
        case CookingTabType::CookingFire:
            if (index < 0) return GetImage(SkillType::Cooking);
            chain = "NormalCookingFire";
            break;
        case CookingTabType::Furnance:
            if (index < 0) return GetQuestionImage();
            chain = "BasicFurnace";
            break;
        case CookingTabType::Pot:
            if (index < 0) return GetQuestionImage();
            chain = "BasicPot";
            break;
        default:
            return std::nullopt;
    }
    // For example, the Pot tab with index 2 asks the "BasicPot" series for entry 2. The entry
    // found then follows the Shop_Item rules for type and category, and a null entry gives no
    // picture.
    const Shop_Item* entry = ShopSeries::GetShopData(chain, index);
    if (!entry) return std::nullopt;
    return GetImage(*entry);
}

const Shop_Item* ImageManager::FindShopEntry(std::string_view key, int32_t index) {
    return ShopSeries::GetShopData(key, index);
}

}  // namespace ag
