// The status aggregation over a small design table built here: the derived
// stats of a fresh player, the sources (equipment, shop, proficiency), the
// two-pass totals with their intermediate values, and the combat questions.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "platform/Log.h"
#include "core/persistence/DataSkillset.h"
#include "support/GameFixture.h"

namespace ag {
namespace {

// The level of a skill in the player document (the record is created on first use).
ObscuredIntReactiveProperty& LevelOf(SkillType skill) { return UserDataManager::GetData()->Skillset->GetSkill(skill).Level; }

using Json = nlohmann::ordered_json;
using T = StatusType;

// Every stat with its category: the Final* stats are derived (1), the
// relative ones 98, the rest summed (0).
Json StatusRecords() {
    Json rows = Json::object();
    for (StatusType type : EnumHelper<StatusType>::AllValues()) {
        const int value = static_cast<int>(type);
        // Relies on the numeric order of the enum: values up to 16 are the derived stats and those
        // from 90 on the relative ones. A stat added in the wrong range would get the wrong
        // category here.
        const int category = value <= 16 ? 1 : (value >= 90 ? 98 : 0);
        const std::string& name = EnumHelper<StatusType>::GetEnumString(type);
        rows[name] = {{"Index", value}, {"Category", category}, {"Name", name}, {"Format", "{0:N0}"}};
    }
    return rows;
}

// The two lists are parallel: the value at a position belongs to the stat name at the same
// position, so they need the same length.
Json ApplyStatus(std::vector<std::string> names, std::vector<float> values) {
    return {{"Name", ""}, {"Status", names}, {"Value", values}};
}

// Type and shop index together identify a chain of upgrades, and index is the tier within it,
// counted from 0. The category matters as well, since some categories have no status bundle to
// look for.
Json ShopItem(const std::string& name, const std::string& type, int shopIndex, int index,
              const std::string& category = "SkillUpgrades") {
    return {{"EnumIndex", 0},         {"Shop_Index", shopIndex},    {"Index", index},
            {"Name", name},           {"Category", category}, {"Type", type},
            {"Cost", Json::array()},  {"Spent_Currency", Json::array()},
            {"ItemCount", Json::array()}, {"Item", Json::array()}};
}

Json EquipmentRecord(float atkDelay, float stab) {
    Json record = Json::object();
    // Writes each numeric field as 0 first, so a record differs from an empty one only in the two
    // values passed in, which overwrite their zeros below.
    for (const char* field : {"StabAttack", "SlashAttack", "Block", "RangeAttack", "MagicAttack", "Strength",
                              "RangeStrength", "Defence", "RangeDefence", "MagicDefence", "DamageReduction",
                              "MagicDamageMaxPercentage", "AtkDelay"})
        record[field] = 0.0;
    record["AtkDelay"] = atkDelay;
    record["StabAttack"] = stab;
    record["Type"] = "Weapon";
    record["Name"] = "";
    return record;
}

// The tables are linked by name: a shop item looks up the bundle with its own name, a checkpoint
// the one in its Apply_Status field. Some links are broken on purpose, such as NoBundle, Missing
// and the stat NotAStat, so the tests can see that they are skipped.
Json DesignData() {
    Json data = Json::object();
    data["Status"] = StatusRecords();
    data["Apply_Status"] = {
        {"HpPool", ApplyStatus({"MaxHp"}, {50.0f})},
        {"StabPool", ApplyStatus({"StabAttack", "NotAStat", "Block"}, {2.0f, 100.0f, 3.0f})},
        {"AxeA", ApplyStatus({"WoodcuttingIntervalPercentage"}, {-0.05f})},
        {"AxeB", ApplyStatus({"WoodcuttingIntervalPercentage"}, {-0.10f})},
        {"AxeC", ApplyStatus({"WoodcuttingIntervalPercentage"}, {-0.15f})},
        {"AxeD", ApplyStatus({"WoodcuttingIntervalPercentage"}, {-0.20f})},
        {"OtherA", ApplyStatus({"WoodcuttingIntervalPercentage"}, {-1.0f})},
        {"Glove", ApplyStatus({"FishingX2Percentage"}, {0.25f})},
    };
    // AxeA to AxeD are tiers 0 to 3 of one chain. OtherA has the same type but another shop index,
    // which puts it in a chain of its own.
    data["Shop_Item"] = {
        {"AxeA", ShopItem("AxeA", "Axe", 1, 0)},     {"AxeB", ShopItem("AxeB", "Axe", 1, 1)},
        {"AxeC", ShopItem("AxeC", "Axe", 1, 2)},     {"AxeD", ShopItem("AxeD", "Axe", 1, 3)},
        {"OtherA", ShopItem("OtherA", "Axe", 2, 0)}, {"Glove", ShopItem("Glove", "Glove", 1, 0)},
        {"NoBundle", ShopItem("NoBundle", "Misc", 1, 0)},
        {"BankSlot", ShopItem("BankSlot", "Bank", 1, 0, "GeneralUpgrades")},
        {"Furnace", ShopItem("Furnace", "Materials", 1, 0, "Materials")},
    };
    // The thresholds are 100, 500 and 1000 points. The third checkpoint names a bundle that does
    // not exist.
    data["Pool_Checkpoints"] = {
        {"Woodcutting_0", {{"Index", 0}, {"PoolXP", 100}, {"PoolPer", 0.1}, {"Skill", "Woodcutting"}, {"Apply_Status", "HpPool"}}},
        {"Woodcutting_1", {{"Index", 1}, {"PoolXP", 500}, {"PoolPer", 0.5}, {"Skill", "Woodcutting"}, {"Apply_Status", "StabPool"}}},
        {"Woodcutting_2", {{"Index", 2}, {"PoolXP", 1000}, {"PoolPer", 1.0}, {"Skill", "Woodcutting"}, {"Apply_Status", "Missing"}}},
    };
    // The attack delays lie on either side of the limit: 0.05 is below the minimum and 0.1 is
    // exactly on it.
    data["Equipment"] = {{"BronzeSword", EquipmentRecord(0.05f, 0.0f)}, {"IronSword", EquipmentRecord(0.1f, 4.0f)}};
    data["Item"] = Json::object();
    return data;
}

// Gives each test a player document over the tables above. The status manager is not touched in
// SetUp: its first Instance() call does the start-up calculation, so tests can fill the document
// beforehand and capture what start-up logs.
class StatusManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The design data goes in before the root is created, so it is already there for whatever
        // start-up looks up.
        test::LoadDesignData(DesignData().dump());
        test::CreateRootWithMemoryStore();
        data = UserDataManager::GetData();
        ASSERT_NE(data, nullptr);
    }

    // The worked example's player: combat skills at level 1, Hitpoints at 10.
    void SetHitpointsLevel(int32_t level) { LevelOf(SkillType::Hitpoints).SetValue(level); }

    // The LevelOf call has to stay ahead of the lookup, as it makes sure the record exists. Find
    // then gives a pointer to the stored shared pointer, hence the two dereferences.
    DataSkill& Skill(SkillType type) {
        LevelOf(type);  // creates the record
        return **data->Skillset->Skills.Find(type);
    }

    // Replaces the whole slot set of the current preset with one that holds only this weapon. It
    // writes to the document alone; the tests follow it with a forced Equipment update.
    void Equip(ItemType item) {
        auto slots = std::make_shared<EquipmentSlots>();
        slots->Set(EquipmentSlotType::Weapon, std::make_shared<DataItem>(item));
        data->Equipment->Slots.Set(data->Equipment->CurrentPreset.Value(), slots);
    }

    // Records a purchase under the name of the chain's first item. lastIndex is the highest tier
    // bought, and -1 leaves an entry with nothing bought. The tests call it before the first
    // Instance(), so start-up already sees the purchases.
    void Buy(const std::string& seriesKey, int32_t lastIndex) {
        auto shop = std::make_shared<DataShop>(seriesKey);
        shop->LastPurchasedIndex.SetValue(lastIndex);
        shop->PurchasedAmount.SetValue(lastIndex >= 0 ? 1 : 0);
        data->ShopPurchased->ShopItems.Set(seriesKey, shop);
    }

    // Not owned: it points at the document held by UserDataManager and is set again for each test.
    UserDataContainer* data = nullptr;
};

TEST_F(StatusManagerTest, FreshPlayerGetsTheWorkedExampleValues) {
    // Set before the manager exists, so the start-up log already shows the 100 hit points checked
    // below.
    SetHitpointsLevel(10);
    PlatformLog::StartCapture();
    StatusManager& manager = StatusManager::Instance();
    PlatformLog::StopCapture();

    EXPECT_EQ(manager.PlayerStatus().Owner, "Player");
    // With no bonuses the maximum is (0.1 + 2.2) * 10 = 23. Accuracy and evasion are 64 * (1 + 9)
    // = 640 at skill level 1, hit points are 10 per Hitpoints level, and regeneration is one
    // percent of them.
    EXPECT_EQ(StatusManager::Get(T::FinalMeleeDamageMax), 23.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalMeleeDamageMin), 1.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalMeleeAccuracy), 640.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalMeleeEvasion), 640.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalMaxHp), 100.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalHpRegenerate), 1.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalAtkDelay), 4.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalDamageReduction), 0.0f);
    // Never computed for the player.
    EXPECT_EQ(StatusManager::Get(T::FinalRangeAccuracy), 0.0f);
    EXPECT_EQ(manager.PlayerStatus().Type.Value(), 0);
    // Every stat has an entry, and the player starts with full hit points.
    EXPECT_EQ(manager.PlayerStatus().Entries().size(), EnumHelper<StatusType>::Count());
    // The current hit points are a separate property, not a stat entry, so filling them at the
    // start is checked on its own.
    EXPECT_EQ(manager.PlayerStatus().HP.Value(), 100.0f);

    EXPECT_TRUE(PlatformLog::CapturedContains("#Status# FinalMeleeDamageMax = 23"));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Status# FinalMaxHp = 100"));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Status# FinalDamageReduction = 0%"));
    // All five sources exist.
    for (StatusOriginType origin : EnumHelper<StatusOriginType>::AllValues())
        EXPECT_NE(manager.GetStatusCache(origin), nullptr) << static_cast<int>(origin);
}

// Each derived stat re-runs on every one of its inputs, rising with the input
// and falling back when the input returns to its old value.
TEST_F(StatusManagerTest, DerivedStatsFollowEachOfTheirInputs) {
    SetHitpointsLevel(10);
    StatusManager& manager = StatusManager::Instance();
    Status& player = manager.PlayerStatus();
    // One input and one derived stat that depends on it. change(true) raises the input and
    // change(false) puts it back, so a case leaves nothing behind for the next.
    struct Case {
        const char* input;
        std::function<void(bool raised)> change;
        StatusType derived;
        float expected;
    };
    // Writes straight into the player's totals and bypasses the sources. That is enough to trigger
    // the derived stats, and 0 is the right value to return to because this player has no bonuses.
    auto stat = [&player](StatusType type, float value) {
        return [&player, type, value](bool raised) { player.Set(type, raised ? value : 0.0f); };
    };
    // A level goes back to its starting value, not to 0: 10 for Hitpoints and 1 for the other
    // skills.
    auto level = [](SkillType skill, int32_t value) {
        return [skill, value](bool raised) {
            LevelOf(skill).SetValue(raised ? value : (skill == SkillType::Hitpoints ? 10 : 1));
        };
    };
    // An input may feed several results, so it can appear more than once. The maximum-damage
    // percentage lifts the maximum to 23 * 1.5 = 34.5 and the minimum along with it. Extra hit
    // points of 25.7 give 125.7, floored to 125, and regeneration uses the floored value: 1.25.
    // Ten more levels of Attack or Defence double 640, as 64 * (11 + 9) = 1280.
    const Case cases[] = {
        {"Strength", stat(T::Strength, 64), T::FinalMeleeDamageMax, 41.0f},  // (0.1 + 2.2 + 18/640 * 64) * 10
        {"SlashAttack", stat(T::SlashAttack, 9), T::FinalMeleeDamageMax, 32.0f},
        {"MaxPercentage", stat(T::MeleeDamageMaxPercentage, 0.5f), T::FinalMeleeDamageMax, 34.5f},
        {"MaxPercentage", stat(T::MeleeDamageMaxPercentage, 0.5f), T::FinalMeleeDamageMin, 18.25f},  // 34.5 * 0.5 + 1
        {"MaxFlat", stat(T::MeleeDamageMaxFlat, 7), T::FinalMeleeDamageMax, 30.0f},
        {"MinPercentage", stat(T::MeleeDamageMinPercentage, 0.5f), T::FinalMeleeDamageMin, 12.5f},
        {"MinFlat", stat(T::MeleeDamageMinFlat, 100), T::FinalMeleeDamageMin, 23.0f},  // capped at the maximum
        {"StabAttack", stat(T::StabAttack, 16), T::FinalMeleeAccuracy, 800.0f},
        {"AccuracyPercentage", stat(T::MeleeAccuracyPercentage, 0.25f), T::FinalMeleeAccuracy, 800.0f},
        {"MaxHp", stat(T::MaxHp, 25.7f), T::FinalMaxHp, 125.0f},  // floored
        {"MaxHp", stat(T::MaxHp, 25.7f), T::FinalHpRegenerate, 1.25f},
        {"RegenerateFlat", stat(T::HpRegenerateFlat, 2), T::FinalHpRegenerate, 3.0f},
        {"RegeneratePercentage", stat(T::HpRegeneratePercentage, 1), T::FinalHpRegenerate, 2.0f},
        {"DamageReduction", stat(T::DamageReduction, 0.3f), T::FinalDamageReduction, 0.3f},
        {"Block", stat(T::Block, 6), T::FinalMeleeEvasion, 1024.0f},
        {"Defence", stat(T::Defence, 16), T::FinalMeleeEvasion, 800.0f},
        {"EvasionPercentage", stat(T::MeleeEvasionPercentage, 0.5f), T::FinalMeleeEvasion, 960.0f},
        {"AtkDelay", stat(T::AtkDelay, 2.5f), T::FinalAtkDelay, 2.5f},
        {"Strength level", level(SkillType::Strength, 11), T::FinalMeleeDamageMax, 33.0f},
        {"Attack level", level(SkillType::Attack, 11), T::FinalMeleeAccuracy, 1280.0f},
        {"Defence level", level(SkillType::Defence, 11), T::FinalMeleeEvasion, 1280.0f},
        {"Hitpoints level", level(SkillType::Hitpoints, 20), T::FinalMaxHp, 200.0f},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, so the last check compares with the value just before the
        // change and not with a fixed number.
        const float before = StatusManager::Get(c.derived);
        c.change(true);
        EXPECT_FLOAT_EQ(StatusManager::Get(c.derived), c.expected) << c.input;
        c.change(false);
        EXPECT_FLOAT_EQ(StatusManager::Get(c.derived), before) << c.input << " back";
    }
}

TEST_F(StatusManagerTest, ForcedUpdatePassesMaxHpThroughTheLowerValue) {
    SetHitpointsLevel(10);
    // Done before the first Instance(), so the 50 extra hit points are part of the start-up
    // totals: 100 + 50 = 150.
    Skill(SkillType::Woodcutting).Proficiency.SetValue(100);  // checkpoint 0: MaxHp +50
    StatusManager& manager = StatusManager::Instance();
    Status& player = manager.PlayerStatus();
    ASSERT_EQ(StatusManager::Get(T::FinalMaxHp), 150.0f);

    std::vector<float> maxHpSeen;
    Subscription watch = player.GetReactive(T::FinalMaxHp).Subscribe([&](const float& v) { maxHpSeen.push_back(v); });
    // Drops whatever was recorded on subscribing, so that only the forced update is left to look
    // at.
    maxHpSeen.clear();

    // Hit points below the source's share end at the share.
    player.HP.SetValue(20.0f);
    // The forced rebuild first takes the bonus away and then adds it again, so subscribers see 100
    // before 150. The current hit points follow these steps, and that is why 20, being less than
    // the bonus of 50, comes out as 50.
    manager.UpdateStatusCache(StatusOriginType::Proficiency, true);
    EXPECT_EQ(maxHpSeen, (std::vector<float>{100.0f, 150.0f}));
    EXPECT_EQ(player.HP.Value(), 50.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalMaxHp), 150.0f);

    // Full hit points stay full.
    player.HP.SetValue(150.0f);
    // Nothing is equipped, so the maximum is 150 before and after. The check is that rebuilding
    // does not cost a healthy player any hit points.
    manager.UpdateStatusCache(StatusOriginType::Equipment, true);
    EXPECT_EQ(player.HP.Value(), 150.0f);
    // The callback refers to a local vector, while the status it listens to lives on until the
    // fixture is torn down. It has to be released before the vector goes.
    watch.Dispose();
}

TEST_F(StatusManagerTest, ProficiencyCheckpointsFollowThePoolAndSkipUnknownNames) {
    DataSkill& woodcutting = Skill(SkillType::Woodcutting);
    StatusManager::Instance();
    EXPECT_EQ(StatusManager::Get(T::MaxHp), 0.0f);

    // Reaching checkpoints (the level count changes) rebuilds the source.
    woodcutting.Proficiency.SetValue(1000);
    // The pool is set before the count, because it is the change of the count that starts the
    // rebuild, which then reads the pool. 1000 points reach the three checkpoints.
    woodcutting.ProficiencyLevel.SetValue(3);
    EXPECT_EQ(StatusManager::Get(T::MaxHp), 50.0f);
    EXPECT_EQ(StatusManager::Get(T::StabAttack), 2.0f);
    // Block comes after the unknown NotAStat in its bundle. Getting 3 and not 100 shows that
    // skipping a name also skips its value and keeps the rest paired.
    EXPECT_EQ(StatusManager::Get(T::Block), 3.0f);
    EXPECT_EQ(StatusManager::Get(T::FinalMeleeAccuracy), (2.0f + 64.0f) * 10.0f);

    // Falling back below them takes the statuses away again.
    woodcutting.Proficiency.SetValue(99);
    // 99 points are one short of the first checkpoint, so no bundle applies any more.
    woodcutting.ProficiencyLevel.SetValue(0);
    EXPECT_EQ(StatusManager::Get(T::MaxHp), 0.0f);
    EXPECT_EQ(StatusManager::Get(T::StabAttack), 0.0f);
}

TEST_F(StatusManagerTest, SkillsAndMasteriesAddedLaterFeedTheSources) {
    StatusManager& manager = StatusManager::Instance();
    // A skill record created after start-up is subscribed too.
    DataSkill& woodcutting = Skill(SkillType::Woodcutting);
    woodcutting.Proficiency.SetValue(100);
    // The manager was already running when this record was made, so the rebuild only happens if
    // the manager also subscribes to skills added later.
    woodcutting.ProficiencyLevel.SetValue(1);
    EXPECT_EQ(StatusManager::Get(T::MaxHp), 50.0f);

    // A new mastery record rebuilds the totals (a stray total is reset).
    manager.PlayerStatus().Set(T::StabAttack, 7.0f);
    // The 7 written above belongs to no source. A rebuild wipes it, which makes it a marker for
    // whether adding the mastery caused one. The 50 hit points come from a source and therefore
    // return.
    woodcutting.Mastery.Add("OakTree", std::make_shared<DataSkillMastery>());
    EXPECT_EQ(StatusManager::Get(T::StabAttack), 0.0f);
    EXPECT_EQ(StatusManager::Get(T::MaxHp), 50.0f);
}

TEST_F(StatusManagerTest, AttackDelayBelowTheMinimumFallsBackToFourSeconds) {
    struct Case {
        ItemType item;
        float expected;
    };
    // The minimum itself is allowed: 0.1 is kept, while 0.05 is replaced by 4 seconds.
    for (const Case& c : {Case{ItemType::BronzeSword, 4.0f}, Case{ItemType::IronSword, 0.1f}}) {
        Equip(c.item);
        StatusManager& manager = StatusManager::Instance();
        // On the second round the manager already exists, so the forced update is what brings the
        // new weapon into the totals.
        manager.UpdateStatusCache(StatusOriginType::Equipment, true);
        EXPECT_EQ(StatusManager::Get(T::FinalAtkDelay), c.expected) << EnumHelper<ItemType>::GetEnumString(c.item);
        // The attack timer has to follow the corrected delay, not the raw value of the weapon.
        EXPECT_EQ(manager.PlayerStatus().AttackTime.Value(), c.expected);
    }
    // Taking the weapon off leaves its entries at 0.
    data->Equipment->Slots.Clear();
    StatusManager::Instance().UpdateStatusCache(StatusOriginType::Equipment, true);
    EXPECT_EQ(StatusManager::Get(T::StabAttack), 0.0f);
    // IronSword had put 4 here. The entry must still exist with value 0, so Has() cannot be used
    // to tell whether a weapon is worn.
    EXPECT_TRUE(StatusManager::Instance().GetStatusCache(StatusOriginType::Equipment)->Has(T::StabAttack));
}

// The purchases are in the document before the manager starts, so the capture around Instance()
// covers the one pass that applies them.
TEST_F(StatusManagerTest, ShopAppliesTheBoughtTierAndLowerTiersOfItsChainOnly) {
    Buy("Glove", 0);     // first entry bought: its own bundle
    Buy("AxeA", 2);      // chain bought up to index 2: tiers 0, 1, 2 (not 3, not the other chain)
    Buy("NoBundle", 0);  // no bundle: logged, skipped
    Buy("BankSlot", 0);  // bank slots and materials have none to look for: nothing logged
    Buy("Furnace", 0);
    PlatformLog::StartCapture();
    StatusManager::Instance();
    PlatformLog::StopCapture();

    EXPECT_FLOAT_EQ(StatusManager::Get(T::FishingX2Percentage), 0.25f);
    // Written as a sum of floats and not as -0.30, so the exact comparison meets the same
    // rounding. AxeD would add another -0.20 and OtherA -1, so either one slipping in would be
    // obvious.
    EXPECT_EQ(StatusManager::Get(T::WoodcuttingIntervalPercentage), -0.05f + -0.10f + -0.15f);
    EXPECT_TRUE(PlatformLog::CapturedContains("Apply_Status 에러: NoBundle"));
    // Neither item has a bundle, just like NoBundle; their category keeps them from being looked
    // up, and so from being reported.
    EXPECT_FALSE(PlatformLog::CapturedContains("BankSlot"));
    EXPECT_FALSE(PlatformLog::CapturedContains("Furnace"));
}

TEST_F(StatusManagerTest, SeriesOnlyLookedUpGrantsNothing) {
    // The entry exists but its last index is -1. Being in the purchase list is not enough: tier 0
    // must not be granted.
    Buy("Glove", -1);
    StatusManager::Instance();
    EXPECT_EQ(StatusManager::Get(T::FishingX2Percentage), 0.0f);
}

TEST_F(StatusManagerTest, PetUpdateChangesNothingEvenWhenForced) {
    StatusManager& manager = StatusManager::Instance();
    manager.PlayerStatus().Set(T::StabAttack, 7.0f);  // a total that a rebuild would reset
    // Being forced makes no difference for this source: the update neither fills it nor rebuilds
    // the totals, so the 7 survives. Only UpdateStatus() below recalculates and clears it.
    manager.UpdateStatusCache(StatusOriginType::Pet, true);
    EXPECT_EQ(StatusManager::Get(T::StabAttack), 7.0f);
    EXPECT_TRUE(manager.GetStatusCache(StatusOriginType::Pet)->Entries().empty());
    manager.UpdateStatus();
    EXPECT_EQ(StatusManager::Get(T::StabAttack), 0.0f);
}

// Works on two bare Status objects, with no manager or design data. The chance is half the ratio
// of accuracy to evasion, capped at 1: 100 against 400 gives 0.125, while 640 against 200 would
// give 1.6 and counts as 1. Zero evasion is a sure hit unless the accuracy is 0 too.
TEST(StatusCombatTest, HitChanceByAttackType) {
    struct Case {
        int32_t type;
        float accuracy, evasion, expected;
    };
    const Case cases[] = {
        {0, 640, 640, 0.5f}, {0, 640, 200, 1.0f}, {0, 640, 0, 1.0f}, {0, 0, 0, 0.0f},
        {1, 300, 300, 0.5f}, {2, 100, 400, 0.125f}, {3, 640, 640, 0.0f}, {-1, 640, 640, 0.0f},
    };
    // Both arrays are indexed by attack type, so their order has to match the type numbers 0, 1
    // and 2.
    const StatusType accuracyOf[] = {T::FinalMeleeAccuracy, T::FinalRangeAccuracy, T::FinalMagicAccuracy};
    const StatusType evasionOf[] = {T::FinalMeleeEvasion, T::FinalRangeEvasion, T::FinalMagicEvasion};
    for (const Case& c : cases) {
        Status attacker, defender;
        attacker.Type.SetValue(c.type);
        // The other pairs get values that would mean a sure hit if they were read by mistake. For
        // types 3 and -1 this applies to the three pairs alike, so the expected 0 shows that an
        // unknown type uses none of them.
        for (int i = 0; i < 3; ++i) {
            // Only the attack type's own pair may count.
            attacker.Set(accuracyOf[i], i == c.type ? c.accuracy : 1e6f);
            defender.Set(evasionOf[i], i == c.type ? c.evasion : 1.0f);
        }
        EXPECT_EQ(StatusManager::GetHitChance(attacker, defender), c.expected) << "type " << c.type;
    }
}

TEST(StatusCombatTest, AttackTypeModifierAndRelativeDamage) {
    Status attacker, defender;
    attacker.Set(T::FinalMeleeDamageMax, 10.0f);
    attacker.Set(T::FinalMeleeDamageMin, 1.0f);
    attacker.Set(T::FinalMeleeAccuracy, 640.0f);
    defender.Type.SetValue(1);
    defender.Set(T::FinalDamageReduction, 0.1f);
    defender.Set(T::FinalMeleeEvasion, 640.0f);

    // The first number is added to the defender's damage reduction, the second multiplies the
    // remaining damage. A negative first number therefore works against the reduction.
    const auto modifier = StatusManager::GetDamageModifierByType(attacker, defender);
    EXPECT_EQ(modifier, std::make_pair(0.05f, 1.1f));
    // ceil(1.1 * (10 * (1 - 0.05 - 0.1)))
    EXPECT_EQ(StatusManager::GetRelativeStatusValue(attacker, &defender, T::RelativeMeleeDamageMax), 10.0f);
    // The same steps as for the maximum: 1.1 * (1 * 0.85) = 0.935, rounded up to 1.
    EXPECT_EQ(StatusManager::GetRelativeStatusValue(attacker, &defender, T::RelativeMeleeDamageMin), 1.0f);
    EXPECT_EQ(StatusManager::GetRelativeStatusValue(attacker, &defender, T::RelativeMeleeAccuracy), 0.5f);
    // Without a monster: the player's own values, and a sure hit.
    EXPECT_EQ(StatusManager::GetRelativeStatusValue(attacker, nullptr, T::RelativeMeleeDamageMax), 10.0f);
    EXPECT_EQ(StatusManager::GetRelativeStatusValue(attacker, nullptr, T::RelativeMeleeAccuracy), 1.0f);
    // Strength is not one of the relative stats, and asking for it gives 0 and not the attacker's
    // value.
    EXPECT_EQ(StatusManager::GetRelativeStatusValue(attacker, &defender, T::Strength), 0.0f);
    // A reduction above 1 never shows negative damage.
    defender.Set(T::FinalDamageReduction, 3.0f);
    // 1 - 0.05 - 3 is negative, so the damage is held at 0.
    EXPECT_EQ(StatusManager::GetRelativeStatusValue(attacker, &defender, T::RelativeMeleeDamageMax), 0.0f);

    struct Case {
        int32_t attackerType, defenderType;
        std::pair<float, float> expected;
    };
    // Equal types are neutral, and so is a pair with a type outside 0 to 2, such as 3 or 5. The
    // order matters: 0 against 2 is a disadvantage, 2 against 0 an advantage.
    const Case table[] = {
        {0, 0, {0.0f, 1.0f}},    {0, 2, {-0.25f, 0.85f}}, {1, 0, {-0.25f, 0.85f}}, {1, 2, {0.15f, 1.1f}},
        {2, 0, {0.25f, 1.1f}},   {2, 1, {-0.25f, 0.85f}}, {2, 2, {0.0f, 1.0f}},    {3, 0, {0.0f, 1.0f}},
        {0, 5, {0.0f, 1.0f}},
    };
    for (const Case& c : table) {
        attacker.Type.SetValue(c.attackerType);
        // Only the two types change from row to row. The defender still has the reduction of 3
        // from above, which must not affect the modifier.
        defender.Type.SetValue(c.defenderType);
        EXPECT_EQ(StatusManager::GetDamageModifierByType(attacker, defender), c.expected)
            << c.attackerType << " vs " << c.defenderType;
    }
}

}  // namespace
}  // namespace ag
