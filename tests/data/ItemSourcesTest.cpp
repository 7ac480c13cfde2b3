// Every item of the shipped design data can be had in play: some task yields it, a monster or
// a chest drops it, or the shop sells it; and the shop sells nothing for less than it buys back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/DesignData.h"
#include "data/GameData.h"
#include "support/GameFixture.h"

namespace ag {
namespace {

void AddAll(std::set<std::string>& to, const std::vector<std::string>& names) { to.insert(names.begin(), names.end()); }

// The names of every item that play hands out.
std::set<std::string> Sources() {
    std::set<std::string> out = {"Gold", "CoalOre"};  // coins of every kill; coal of every burn
    for (const auto* r : GameData::GetAll<Contents_Woodcutting>()) out.insert({r->Reward, r->SpecialReward});
    for (const auto* r : GameData::GetAll<Contents_Fishing>()) {
        out.insert(r->Reward);
        AddAll(out, r->JunkReward);
        AddAll(out, r->SpecialReward);
    }
    for (const auto* r : GameData::GetAll<Contents_Mining>()) {
        out.insert(r->Reward);
        AddAll(out, r->SpecialReward);
    }
    for (const auto* r : GameData::GetAll<Contents_Smithing>()) out.insert(r->Reward);
    for (const auto* r : GameData::GetAll<Contents_Cooking>()) out.insert({r->Name, r->PerfectCookName});
    for (const auto* r : GameData::GetAll<Contents_Farming>()) out.insert({r->Reward, r->Ingredients});  // seeds back
    for (const auto* r : GameData::GetAll<Monster>()) {
        out.insert(r->BonesName);
        AddAll(out, r->DropItems);
    }
    for (const auto* r : GameData::GetAll<Chest>()) AddAll(out, r->DropItems);
    for (const auto* r : GameData::GetAll<Shop_Item>()) AddAll(out, r->Item);
    return out;
}

TEST(ItemSourcesTest, EveryShippedItemHasASource) {
    test::ResetGame();
    test::LoadShippedDesignData();
    const std::set<std::string> sources = Sources();
    std::vector<std::string> without;
    for (const Item* item : GameData::GetAll<Item>())
        if (!sources.count(item->Name)) without.push_back(item->Name);
    EXPECT_TRUE(without.empty()) << ::testing::PrintToString(without);
    test::ResetGame();
}

// Buying an entry and selling what it gives never pays more gold than the entry cost.
TEST(ItemSourcesTest, NoShopEntrySellsForMoreThanItCosts) {
    test::ResetGame();
    test::LoadShippedDesignData();
    int resold = 0;  // entries whose items sell at all (the materials)
    for (const Shop_Item* entry : GameData::GetAll<Shop_Item>()) {
        int64_t gold = 0;
        for (std::size_t i = 0; i < entry->Cost.size() && i < entry->Spent_Currency.size(); ++i)
            if (entry->Spent_Currency[i] == "Gold") gold += entry->Cost[i];
        int64_t resale = 0;
        for (std::size_t i = 0; i < entry->Item.size() && i < entry->ItemCount.size(); ++i)
            if (const Item* item = GameData::Get<Item>(entry->Item[i])) resale += int64_t{item->Price} * entry->ItemCount[i];
        if (resale > 0) ++resold;
        if (gold > 0 || resale > 0) EXPECT_LE(resale, gold) << entry->Name;
    }
    EXPECT_GT(resold, 0);
    test::ResetGame();
}

}  // namespace
}  // namespace ag
