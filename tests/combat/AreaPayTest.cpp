// Harder combat areas pay more an hour than easier ones, on the shipped design data, for the
// player who can win there: each area is fought an hour away by a player at the level its
// hardest monster is made for, wearing that level's metal tier, with the auto-eat tiers bought
// by then and food to spare. Experience is paid per point of damage dealt, so the hit points of
// the kills stand for it; gold is the mean coin roll of each kill.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/DataEquipment.h"
#include "combat/BattleManager.h"
#include "core/CombatMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataOfflineReward.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "items/ShopManager.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/LevelTable.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "support/GameFixture.h"
#include "tasks/TaskManager.h"

namespace ag {
namespace {

constexpr SkillType kFightSkills[] = {SkillType::Attack, SkillType::Strength, SkillType::Defence, SkillType::Hitpoints};

struct Pay {
    double exp = 0;
    double gold = 0;
};

// The metal tier meant for a player of `level`.
std::string TierFor(int32_t level) {
    const std::pair<int32_t, const char*> steps[] = {{80, "Dragon"}, {70, "Ice"},   {60, "Rune"},  {50, "Adamant"},
                                                     {40, "Mithril"}, {30, "Black"}, {20, "Steel"}, {10, "Iron"}};
    for (const auto& [from, tier] : steps)
        if (level >= from) return tier;
    return "Bronze";
}

void Wear(EquipmentSlotType slot, const std::string& name) {
    ItemType item{};
    ASSERT_TRUE(EnumHelper<ItemType>::TryParseName(name, item)) << name;
    auto worn = std::make_shared<DataItem>(item);
    worn->Count.SetValue(1);
    UserDataManager::Document().Equipment->GetCurrentSlots().Set(slot, worn);
}

struct Hour {
    bool held = false;
    int32_t kills = 0;
};

// An hour away against `monster` by a player of `level` in every fighting skill.
Hour HourAway(const std::string& monster, int32_t level) {
    test::ResetGame(7);
    test::LoadShippedDesignData();
    test::CreateRootWithMemoryStore();
    RandomSource::Seed(7);
    DataSkillset& skills = *UserDataManager::Document().Skillset;
    const auto& rows = GameData::GetAll<SkillLevel>();
    for (SkillType skill : kFightSkills)
        skills.GetSkill(skill).AddExp(rows[static_cast<std::size_t>(level - 1)]->Exp);
    const std::string tier = TierFor(level);
    Wear(EquipmentSlotType::Weapon, tier + (tier == "Ice" ? "Sword" : "Scimitar"));
    for (const auto& [slot, piece] : {std::pair{EquipmentSlotType::Head, "Helmet"}, {EquipmentSlotType::Boots, "Boots"},
                                      {EquipmentSlotType::Legs, "Platelegs"}, {EquipmentSlotType::Body, "Platebody"},
                                      {EquipmentSlotType::Offhand, "Shield"}})
        Wear(slot, tier + piece);
    DataInventory& held = *UserDataManager::Document().Inventory;
    held.CapacityPurchased.SetValue(200);
    held.InitCapacity();
    // The auto-eat tiers such a player has bought, and plenty of whale to eat.
    skills.GetSkill(SkillType::Cooking).AddExp(rows[static_cast<std::size_t>(level - 1)]->Exp);
    held.AddItem(ItemType::Gold, 10000000);
    for (const auto& [from, tier] : {std::pair{5, "AutoEatTierI"}, {30, "AutoEatTierII"}, {60, "AutoEatTierIII"}})
        if (level >= from) {
            EXPECT_TRUE(ShopManager::Instance().TryPurchaseItem(tier, 1)) << tier;
        }
    auto& food = UserDataManager::Document().Equipment->FoodSlot;
    food = std::make_shared<DataItem>(ItemType::Whale);
    food->Count.SetValue(1000000);
    TaskManager::Instance().SetTask(SkillType::Attack, monster);
    Hour hour;
    hour.held = true;
    auto defeat = MessageBroker::Default().Receive<CombatDefeated>().Subscribe(
        [&hour](const CombatDefeated&) { hour.held = false; });
    DataOfflineReward reward(static_cast<int32_t>(SkillType::Attack), 3600.0f);
    BattleManager::Instance().TryGetOfflineReward(3600.0f, reward);
    hour.kills = reward.monsterKillCount;
    defeat.Dispose();
    return hour;
}

TEST(AreaPay, EachHarderAreaPaysMoreExperienceAndGoldAnHour) {
    test::LoadShippedDesignData();
    std::vector<const Combat_Area*> areas(GameData::GetAll<Combat_Area>().begin(), GameData::GetAll<Combat_Area>().end());
    std::vector<const Monster*> monsters(GameData::GetAll<Monster>().begin(), GameData::GetAll<Monster>().end());
    Pay previous;
    std::string previousArea = "none";
    for (const Combat_Area* area : areas) {
        std::vector<const Monster*> inArea;
        int32_t level = 1;
        for (const Monster* monster : monsters) {
            if (monster->Locations != area->Name) continue;
            inArea.push_back(monster);
            // The level the monster is made for (its combat level is 1.2 times it, plus 2).
            level = std::max(level, static_cast<int32_t>(std::lround((monster->CombatLevel - 2) / 1.2)));
        }
        ASSERT_LE(level, 99) << area->Name << ": no level holds the hour";
        Pay mean;
        for (const Monster* monster : inArea) {
            const Hour hour = HourAway(monster->Name, level);
            const double coins = monster->MaxCoins > monster->MinCoins ? (monster->MinCoins + monster->MaxCoins - 1) / 2.0
                                                                       : monster->MinCoins;
            const double size = static_cast<double>(inArea.size());
            mean.exp += static_cast<double>(hour.kills) * monster->FinalMaxHp / size;
            mean.gold += static_cast<double>(hour.kills) * coins / size;
        }
        EXPECT_GT(mean.exp, previous.exp) << area->Name << " (level " << level << ") after " << previousArea;
        EXPECT_GT(mean.gold, previous.gold) << area->Name << " (level " << level << ") after " << previousArea;
        previous = mean;
        previousArea = area->Name;
    }
    test::ResetGame(7);
}

}  // namespace
}  // namespace ag
