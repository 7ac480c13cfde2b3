/*
 * Covers the two lookups that views use for a thing of the game: its text term from NameManager
 * and its picture from ImageManager. The name tests fill records by hand and compare the terms
 * built from their fields. The picture tests combine the shipped records, loaded once for the
 * suite, with a temporary resource folder rebuilt for each test, so a result depends on which
 * files that folder holds. Localization, Resources and GameData are shared by the process and are
 * put back after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/DataLoad.h"
#include "data/GameData.h"
#include "data/ImageManager.h"
#include "data/NameManager.h"
#include "platform/Localization.h"
#include "platform/Resources.h"

namespace ag {
namespace {

// Needs no loaded data, since the terms are joined from the fields of the records and from member
// names. The Bank entry loses its number, ExtraBankSlot17 giving Name_ExtraBankSlot, while the axe
// keeps its name whole.
TEST(NameManagerTest, TermsFollowTheConventions) {
    Shop_Item bank;
    bank.Name = "ExtraBankSlot17";
    bank.Type = "Bank";
    Shop_Item axe;
    axe.Name = "IronAxe";
    axe.Type = "Woodcutting";
    Contents_Woodcutting tree;
    tree.Name = "OakTree";
    Contents_Fishing fish;
    fish.Name = "RawShrimp";
    Mastery_Unlocks unlock;
    unlock.Skill = "Mining";
    unlock.Level = 10;

    const std::pair<std::string, std::string> cases[] = {
        {NameManager::GetName(static_cast<SkillType>(0)), "Name_Rest"},
        {NameManager::GetName(SkillType::Woodcutting), "Name_Woodcutting"},
        {NameManager::GetOngoingName(static_cast<SkillType>(0)), "Text_OngoingRest"},
        {NameManager::GetOngoingName(SkillType::Fishing), "Text_OngoingFishing"},
        {NameManager::GetName(bank), "Name_ExtraBankSlot"},
        {NameManager::GetDesc(bank), "Desc_ExtraBankSlot"},
        {NameManager::GetName(axe), "Name_IronAxe"},
        {NameManager::GetDesc(axe), "Desc_IronAxe"},
        {NameManager::GetName(ShopTabType::Skillcapes), "Name_Skillcapes"},
        {NameManager::GetName(FarmingTabType::Herbs), "Name_Herbs"},
        {NameManager::GetName(ItemType::RawShrimp), "Name_RawShrimp"},
        {NameManager::GetDesc(ItemType::Gold), "Desc_Gold"},
        {NameManager::GetName(tree), "Name_OakTree"},
        {NameManager::GetName(fish), "Name_RawShrimp"},
        {NameManager::GetName("Whatever"), "Name_Whatever"},
        {NameManager::GetMonsterName("Golbin"), "Name_Monster_Golbin"},
        {NameManager::GetDifficultyName("VeryEasy"), "Text_VeryEasy"},
        {NameManager::GetFarmingAreaName("Trees"), "AreaName_Trees"},
        {NameManager::GetSlotName(EquipmentSlotType::Offhand), "Text_Offhand"},
        {NameManager::GetMasteryUnlockDesc(unlock), "Mastery_Mining_10"},
        {NameManager::GetSmithingCategoryName("Bar"), "Name_Category_Bar"},
    };
    for (const auto& [term, expected] : cases) EXPECT_EQ(term, expected);
}

// Unlike the term functions above, GetLocalizedName returns finished text: it looks up
// Name_PlainPizzaSlice and puts the count of 2 in front as "2x ".
TEST(NameManagerTest, CookingNameCountsTheDishesOfOneCook) {
    Localization::Instance().SetTable({{"Name_PlainPizzaSlice", "Plain Pizza Slice"}});
    Contents_Cooking recipe;
    recipe.Name = "PlainPizzaSlice";
    recipe.Count = 2;
    EXPECT_EQ(NameManager::GetLocalizedName(recipe), "2x Plain Pizza Slice");
    // The localization table is a singleton, so the one-entry table would otherwise stay in place
    // for later tests.
    Localization::Instance().Reset();
}

// Pictures of a throw-away resource folder; a path is drawn when its PNG exists there.
class ImageManagerTest : public ::testing::Test {
protected:
    // Runs before the first SetUp, so the shipped data is read while Resources still has its usual
    // root. After that the records stay in memory and only the pictures come from the temporary
    // folder.
    static void SetUpTestSuite() { ASSERT_EQ(DataLoad::InitFromResources(), std::nullopt); }
    static void TearDownTestSuite() { GameData::Reset(); }

    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / "ashgrove_image_manager_test";
        // Clears what an interrupted earlier run may have left, since a stray file could turn an
        // expected "none" into a picture.
        std::filesystem::remove_all(root_);
        for (const char* path : {"Images/img_icon_Rest", "Images/img_icon_Inventory", "Images/img_icon_Cooking",
                                 "Images/img_icon_Strength", "Images/img_icon_questionmark", "Images/img_slot_helmet",
                                 "Images/img_slot_arrow", "Images/item/RawShrimp", "Images/item/NormalTree",
                                 "Images/item/CopperOre", "Images/item/WoodcuttingSkillcape",
                                 "Images/item/FiremakingSkillcape", "Images/item/Tomatoes", "Images/item/TeakTree",
                                 "Images/Monster/Golbin", "Images/CombatAreas/Farmlands", "Images/Shop/IronAxe",
                                 "Images/Shop/ArtofControl", "Images/Shop/OakCookingFire", "Images/Shop/BasicPot",
                                 "Images/Shop/SteelFurnace", "Images/Shop/GeneralUpgrades"}) {
            const auto file = root_ / (std::string(path) + ".png");
            std::filesystem::create_directories(file.parent_path());
            // The content is three letters and no real picture, so these tests cover finding a
            // file, not decoding it. The temporary stream closes at the end of the statement, so
            // the file is complete before it is looked up.
            std::ofstream(file) << "png";
        }
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        // The root is put back before the folder is deleted, so Resources does not point at a
        // folder that is gone.
        Resources::ResetRoot();
        std::filesystem::remove_all(root_);
    }

    // Turns a missing picture into the text "none", so the expectations can be plain strings and a
    // failure prints a readable path.
    static std::string PathOf(const std::optional<Image>& image) { return image ? image->resourcePath : "none"; }

    std::filesystem::path root_;
};

TEST_F(ImageManagerTest, PicturesLoadByTheirResourcePath) {
    const auto shrimp = ImageManager::GetImage(ItemType::RawShrimp);
    ASSERT_TRUE(shrimp.has_value());
    // An image carries two paths: resourcePath has no extension and is relative to the root, while
    // file is the full path with .png added.
    EXPECT_EQ(shrimp->file, (root_ / "Images/item/RawShrimp.png").string());

    // Value 0 is a case of its own for two types, giving the rest icon for a skill and the
    // inventory icon for an item. For an equipment slot, 0 and 12 give no picture at all.
    const std::pair<std::optional<Image>, const char*> cases[] = {
        {ImageManager::GetImage(static_cast<SkillType>(0)), "Images/img_icon_Rest"},
        {ImageManager::GetImage(static_cast<ItemType>(0)), "Images/img_icon_Inventory"},
        {ImageManager::GetImage(ItemType::TinOre), "none"},  // no such picture
        {ImageManager::GetImage(*GameData::Get<Contents_Woodcutting>("NormalTree")), "Images/item/NormalTree"},
        {ImageManager::GetMonsterImage("Golbin"), "Images/Monster/Golbin"},
        {ImageManager::GetCombatAreaImage("Farmlands"), "Images/CombatAreas/Farmlands"},
        {ImageManager::GetQuestionImage(), "Images/img_icon_questionmark"},
        {ImageManager::GetImage("img_icon_Cooking"), "Images/img_icon_Cooking"},
        {ImageManager::GetItemImage("../secret"), "none"},  // unsafe names name no resource
        {ImageManager::GetEquipmentSlotImage(EquipmentSlotType::Head), "Images/img_slot_helmet"},
        {ImageManager::GetEquipmentSlotImage(EquipmentSlotType::Ammunition), "Images/img_slot_arrow"},
        {ImageManager::GetEquipmentSlotImage(static_cast<EquipmentSlotType>(0)), "none"},
        {ImageManager::GetEquipmentSlotImage(static_cast<EquipmentSlotType>(12)), "none"},
    };
    for (const auto& [image, expected] : cases) EXPECT_EQ(PathOf(image), expected);
}

// The skill decides how the second argument is read: Attack takes it as a monster, Strength shows
// its own icon whatever the name, and the gathering skills take it as an item. Crafting gives
// nothing for RawShrimp although that picture exists in the folder, so the skill has the last
// word.
TEST_F(ImageManagerTest, MasteryPicturesDependOnTheSkill) {
    EXPECT_EQ(PathOf(ImageManager::GetImage(SkillType::Attack, "Golbin")), "Images/Monster/Golbin");
    EXPECT_EQ(PathOf(ImageManager::GetImage(SkillType::Strength, "Golbin")), "Images/img_icon_Strength");
    EXPECT_EQ(PathOf(ImageManager::GetImage(SkillType::Woodcutting, "NormalTree")), "Images/item/NormalTree");
    EXPECT_EQ(PathOf(ImageManager::GetImage(SkillType::Fishing, "RawShrimp")), "Images/item/RawShrimp");
    EXPECT_EQ(PathOf(ImageManager::GetImage(SkillType::Mining, "CopperOre")), "Images/item/CopperOre");
    EXPECT_EQ(PathOf(ImageManager::GetImage(SkillType::Fishing, "NotAnItem")), "none");
    EXPECT_EQ(PathOf(ImageManager::GetImage(SkillType::Crafting, "RawShrimp")), "none");
}

TEST_F(ImageManagerTest, ShopAndTabPictures) {
    // The bank slot shares the inventory icon, the axe has a picture under Images/Shop and the
    // skillcape borrows the one of its item. The records are dereferenced directly, so these names
    // have to exist in the shipped data.
    EXPECT_EQ(PathOf(ImageManager::GetImage(*GameData::Get<Shop_Item>("ExtraBankSlot17"))), "Images/img_icon_Inventory");
    EXPECT_EQ(PathOf(ImageManager::GetImage(*GameData::Get<Shop_Item>("IronAxe"))), "Images/Shop/IronAxe");
    EXPECT_EQ(PathOf(ImageManager::GetImage(*GameData::Get<Shop_Item>("WoodcuttingSkillcape"))),
              "Images/item/WoodcuttingSkillcape");
    // The folder does hold Images/Shop/GeneralUpgrades, so this shows that the tab picture is
    // chosen by rule and not by the member name.
    EXPECT_EQ(PathOf(ImageManager::GetImage(ShopTabType::GeneralUpgrades)), "Images/img_icon_Inventory");
    EXPECT_EQ(PathOf(ImageManager::GetImage(ShopTabType::SkillUpgrades)), "Images/Shop/ArtofControl");
    EXPECT_EQ(PathOf(ImageManager::GetImage(ShopTabType::Skillcapes)), "Images/item/FiremakingSkillcape");
    EXPECT_EQ(PathOf(ImageManager::GetImage(FarmingTabType::Allotments)), "Images/item/Tomatoes");
    EXPECT_EQ(PathOf(ImageManager::GetImage(FarmingTabType::Trees)), "Images/item/TeakTree");
    EXPECT_EQ(PathOf(ImageManager::GetImage(static_cast<FarmingTabType>(2))), "none");
}

// Without a tier a tab shows a general icon, and with one it shows the shop entry for that tier.
// Tiers count from 0: the pot at 0 is BasicPot and the furnace at 1 is SteelFurnace. A tier past
// the last entry gives no picture and does not fall back to the highest one.
TEST_F(ImageManagerTest, CookwarePicturesFollowTheBoughtTier) {
    EXPECT_EQ(PathOf(ImageManager::GetImage(CookingTabType::CookingFire)), "Images/img_icon_Cooking");
    EXPECT_EQ(PathOf(ImageManager::GetImage(CookingTabType::Furnance)), "Images/img_icon_questionmark");
    EXPECT_EQ(PathOf(ImageManager::GetImage(CookingTabType::CookingFire, 1)), "Images/Shop/OakCookingFire");
    EXPECT_EQ(PathOf(ImageManager::GetImage(CookingTabType::Furnance, 1)), "Images/Shop/SteelFurnace");
    EXPECT_EQ(PathOf(ImageManager::GetImage(CookingTabType::Pot, 0)), "Images/Shop/BasicPot");
    EXPECT_EQ(PathOf(ImageManager::GetImage(CookingTabType::Pot, 50)), "none");  // no such tier
    EXPECT_EQ(PathOf(ImageManager::GetImage(CookingTabType::None, 0)), "none");
    // The second argument counts steps from the named first entry, so 2 from BasicFurnace passes
    // SteelFurnace and ends at RuneFurnace. The pointers are compared, so it has to be the very
    // record that GameData holds.
    EXPECT_EQ(ImageManager::FindShopEntry("BasicFurnace", 2), GameData::Get<Shop_Item>("RuneFurnace"));
}

}  // namespace
}  // namespace ag
