#pragma once
// A small design table for the item manager's equipment, food, chest and sale tests, and the
// fixture they share: a fresh game on it that captures the log and records announcements,
// view requests and the two subjects of the item manager.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "tasks/TaskTestSupport.h"
#include "core/CombatMessages.h"
#include "core/NoticeMessages.h"
#include "support/MessageRecorder.h"

namespace ag::test {

inline nlohmann::ordered_json ItemRow(const std::string& type, int price, int foodHp = 0) {
    return {{"Index", 0}, {"Price", price}, {"FoodHP", foodHp}, {"Name", ""}, {"Type", type}};
}

inline nlohmann::ordered_json EquipmentRow(const std::string& slot, float stab) {
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    for (const char* field : {"StabAttack", "SlashAttack", "Block", "RangeAttack", "MagicAttack", "Strength",
                              "RangeStrength", "Defence", "RangeDefence", "MagicDefence", "DamageReduction",
                              "MagicDamageMaxPercentage", "AtkDelay"})
        row[field] = 0.0;
    row["StabAttack"] = stab;
    row["Type"] = slot;
    row["Name"] = "";
    return row;
}

// Two rings, two kinds of arrows, a sword, a helmet (every slot record gives StabAttack), two
// foods, a chest, a log and a gem; MaxHp and the bonuses read here are summed stats.
inline std::string ItemDesignData() {
    using Json = nlohmann::ordered_json;
    Json data = Json::object();
    data["Item"] = {
        {"PiratesLostRing", ItemRow("equipment", 500)},
        {"AncientRingofSkills", ItemRow("equipment", 900)},
        {"BronzeArrows", ItemRow("equipment", 1)},
        {"IronArrows", ItemRow("equipment", 2)},
        {"BronzeSword", ItemRow("equipment", 30)},
        {"BronzeHelmet", ItemRow("equipment", 20)},
        {"IronSword", ItemRow("equipment", 40)},   // its slot names no slot type
        {"BronzeShield", ItemRow("material", 10)},  // an Equipment record, but not of kind "equipment"
        {"Shrimp", ItemRow("consumable", 5, 30)},
        {"Trout", ItemRow("consumable", 8, 50)},
        {"Bones", ItemRow("consumable", 1, 0)},
        {"TreasureChest", ItemRow("chest", 0)},
        {"ChestofWitwix", ItemRow("chest", 0)},  // no Chest record
        {"NormalLogs", ItemRow("material", 100)},
        {"Topaz", ItemRow("material", 100)},
        {"Gold", ItemRow("currency", 1)},
    };
    data["Equipment"] = {
        {"PiratesLostRing", EquipmentRow("Ring", 5)},     {"AncientRingofSkills", EquipmentRow("Ring", 7)},
        {"BronzeArrows", EquipmentRow("Ammunition", 1)},  {"IronArrows", EquipmentRow("Ammunition", 2)},
        {"BronzeSword", EquipmentRow("Weapon", 10)},      {"BronzeHelmet", EquipmentRow("Head", 3)},
        {"IronSword", EquipmentRow("99", 20)},            {"BronzeShield", EquipmentRow("Offhand", 4)},
    };
    data["Chest"] = {{"TreasureChest",
                      {{"DropProbability", 0.5},
                       {"Name", ""},
                       {"DropItems", {"Topaz", "NotAnItem", "Sapphire"}},
                       {"DropWeights", {1.0, 1.0, 2.0}},
                       {"DropPropCountMin", {2, 5, 4}},
                       {"DropPropCountMax", {6, 9, 4}}}}};
    data["Contents_Woodcutting"] = {{"NormalTree", {{"Name", "NormalTree"}, {"Reward", "NormalLogs"}}}};
    Json statuses = Json::object();
    for (const char* name : {"StabAttack", "MaxHp", "CookingHealingPercentage", "WoodcuttingGoldPercentage"})
        statuses[name] = {{"Index", 0}, {"Category", 0}, {"Name", name}, {"Format", "{0:N0}"}};
    data["Status"] = statuses;
    return data.dump();
}

inline void StartItemGame() {
    static const std::string data = ItemDesignData();
    StartGameOn(data.c_str());
}

class ItemTest : public TaskTest<StartItemGame> {
protected:
    void SetUp() override {
        TaskTest<StartItemGame>::SetUp();
        defeats.emplace();
        ItemManager& items = Items();
        equipmentChanges_ = items.ObservableEquipmentChange.Subscribe([this](const Unit&) { ++equipmentChanges; });
        foodSlots_ = items.ObservableFoodSlot.Subscribe(
            [this](const std::shared_ptr<DataItem>& food) { foodSlotEvents.push_back(food); });
    }
    void TearDown() override {
        equipmentChanges_.Dispose();
        foodSlots_.Dispose();
        defeats.reset();
        TaskTest<StartItemGame>::TearDown();
    }

    static ItemManager& Items() { return ItemManager::Instance(); }
    static DataInventory& Bag() { return ItemManager::Inventory(); }
    static DataEquipment& Worn() { return ItemManager::Equipment(); }
    static void Give(ItemType type, int64_t count) { ASSERT_TRUE(Bag().AddItem(type, count)); }
    static int64_t Held(ItemType type) { return Bag().GetItemCount(type); }
    // The item in a slot of the preset in use (null when empty).
    static std::shared_ptr<DataItem> InSlot(EquipmentSlotType slot) { return Worn().GetCurrentSlot(slot); }
    static float Stat(StatusType type) { return StatusManager::Get(type); }
    // Feeds a bonus into the player's totals through the pet source, which no rebuild clears.
    static void SetBonus(StatusType type, float value) {
        StatusManager& status = StatusManager::Instance();
        status.GetStatusCache(StatusOriginType::Pet)->Set(type, value);
        status.UpdateStatus();
    }
    // Occupies every free slot with item types none of the tests use.
    static void FillBag() { FillInventoryExcept(Bag(), UsedTypes(), 0); }
    static std::vector<ItemType> UsedTypes() {
        using I = ItemType;
        return {I::PiratesLostRing, I::AncientRingofSkills, I::BronzeArrows, I::IronArrows, I::BronzeSword,
                I::BronzeHelmet, I::IronSword, I::BronzeShield, I::Shrimp, I::Trout, I::Bones, I::TreasureChest,
                I::ChestofWitwix, I::NormalLogs, I::Topaz, I::Sapphire, I::Gold};
    }
    bool AnnouncedLack(ItemType type) const {
        for (const AnnounceMsg& m : announcements)
            if (!m.isGreen && m.itemType == type && m.msg == "Announce_InventoryLack") return true;
        return false;
    }

    int equipmentChanges = 0;
    std::vector<std::shared_ptr<DataItem>> foodSlotEvents;
    // The defeats announced since set-up.
    std::optional<test::MessageRecorder<CombatDefeated>> defeats;

private:
    Subscription equipmentChanges_;
    Subscription foodSlots_;
};

}  // namespace ag::test
