// The battle engine: monster sheets from their records, the live frame to a
// kill and to a death, regeneration and automatic eating, and the offline
// fight over its event list with and without food and with a death mid-way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/BattleManager.h"
#include "stats/StatusManager.h"
#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTestSupport.h"

namespace ag {
namespace {

// Golbin: 12 HP, hits of 0..20 (10 on average), attacks every 3 s, 5 coins, bones,
// and every drop is TinOre (2..3) or CopperOre (0, so nothing).
// Brute: the same with hits of 0..60 (30 on average).
// Warden: magic, no positive attack delay.
constexpr const char* kArena = R"json({
  "Item": {
    "Gold": {"Index": 1, "Price": 0, "FoodHP": 0, "Name": "Gold", "Type": "currency"},
    "Bones": {"Index": 2, "Price": 1, "FoodHP": 0, "Name": "Bones", "Type": "bones"},
    "Shrimp": {"Index": 3, "Price": 1, "FoodHP": 30, "Name": "Shrimp", "Type": "consumable"},
    "TinOre": {"Index": 4, "Price": 1, "FoodHP": 0, "Name": "TinOre", "Type": "ore"},
    "CopperOre": {"Index": 5, "Price": 1, "FoodHP": 0, "Name": "CopperOre", "Type": "ore"}
  },
  "Monster": {
    "Golbin": {"CombatLevel": 1, "AttackType": 0, "FinalMaxHp": 12, "DamageMax": 20, "Accuracy": 1000,
               "FinalMeleeEvasion": 0, "FinalRangeEvasion": 0, "FinalMagicEvasion": 0, "MinCoins": 5,
               "MaxCoins": 5, "DifficultyIndex": 1, "FinalAtkDelay": 3.0, "FinalDamageReduction": 0.0,
               "DropProbability": 1.0, "Name": "Golbin", "BonesName": "Bones", "Locations": "Arena",
               "DropPropCountMin": [0, 2], "DropPropCountMax": [1, 4], "DropWeights": [1.0, 1.0],
               "DropItems": ["CopperOre", "TinOre"]},
    "Brute": {"CombatLevel": 2, "AttackType": 0, "FinalMaxHp": 12, "DamageMax": 60, "Accuracy": 1000,
              "FinalMeleeEvasion": 0, "FinalRangeEvasion": 0, "FinalMagicEvasion": 0, "MinCoins": 5,
              "MaxCoins": 5, "DifficultyIndex": 2, "FinalAtkDelay": 3.0, "FinalDamageReduction": 0.0,
              "DropProbability": 1.0, "Name": "Brute", "BonesName": "Bones", "Locations": "Arena",
              "DropPropCountMin": [0, 2], "DropPropCountMax": [1, 4], "DropWeights": [1.0, 1.0],
              "DropItems": ["CopperOre", "TinOre"]},
    "Warden": {"CombatLevel": 3, "AttackType": 2, "FinalMaxHp": 250, "DamageMax": 7, "Accuracy": 300,
               "FinalMeleeEvasion": 11, "FinalRangeEvasion": 12, "FinalMagicEvasion": 13, "MinCoins": 0,
               "MaxCoins": 0, "DifficultyIndex": 3, "FinalAtkDelay": 0.0, "FinalDamageReduction": 0.25,
               "DropProbability": 0.0, "Name": "Warden", "BonesName": "", "Locations": "Arena",
               "DropPropCountMin": [], "DropPropCountMax": [], "DropWeights": [], "DropItems": []}
  },
  "SkillLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}},
  "MasteryLevel": {"1": {"Level": 1, "Exp": 0}, "2": {"Level": 2, "Exp": 100000000}}
})json";

using T = StatusType;
using test::SetStatus;

UserDataContainer& Doc() { return *UserDataManager::GetData(); }
BattleManager& Battle() { return BattleManager::Instance(); }
Status& Player() { return StatusManager::Instance().PlayerStatus(); }
int64_t Held(ItemType type) { return Doc().Inventory->GetItemCount(type); }
int32_t Exp(SkillType skill) { return Doc().Skillset->GetSkill(skill).Exp.Value(); }
int32_t TaskSkill() { return Doc().Task->CurrentSkillType.Value(); }

void RepeatDraw(double draw) {
    RandomSource::Set(std::make_shared<ScriptedRandom>(std::vector<double>{draw}, ScriptedRandom::WhenExhausted::RepeatLast));
}

void StartGame() { test::StartGameOn(kArena); }

class BattleTest : public test::TaskTest<StartGame> {
protected:
    void SetUp() override {
        test::TaskTest<StartGame>::SetUp();
        // A player who always hits for 5 every 2 s and is always hit, with 100 of 100 HP
        // and no regeneration.
        SetStatus(T::FinalMaxHp, 100);
        Player().HP.SetValue(100);
        // The minimum follows the maximum, so it is written second.
        SetStatus(T::FinalMeleeDamageMax, 5);
        SetStatus(T::FinalMeleeDamageMin, 5);
        SetStatus(T::FinalMeleeAccuracy, 1000);
        SetStatus(T::FinalMeleeEvasion, 500);
        SetStatus(T::FinalHpRegenerate, 0);
        SetStatus(T::FinalAtkDelay, 2);
        Player().HPRegenerateTime.SetValue(10);
    }

    // The monster's task with the fight set up by a frame that changes nothing.
    BattleManager::Monster& Fight(const std::string& monster) {
        TaskManager::Instance().SetTask(SkillType::Attack, monster);
        Battle().OnBattleTaskUpdate(0.0f);
        return *Battle().CurrentMonster();
    }

    void EquipFood(int64_t count) {
        Doc().Equipment->FoodSlot = std::make_shared<DataItem>(ItemType::Shrimp);
        Doc().Equipment->FoodSlot->Count.SetValue(count);
    }
    void Wear(EquipmentSlotType slot, ItemType item) {
        auto worn = std::make_shared<DataItem>(item);
        worn->Count.SetValue(1);
        Doc().Equipment->GetCurrentSlots().Set(slot, worn);
    }
    bool IsWorn(EquipmentSlotType slot) {
        const std::shared_ptr<DataItem>* worn = Doc().Equipment->GetCurrentSlots().Find(slot);
        return worn && *worn;
    }
    int64_t FoodLeft() { return Doc().Equipment->FoodSlot ? Doc().Equipment->FoodSlot->Count.Value() : 0; }

    DataOfflineReward Offline(float seconds) {
        DataOfflineReward reward(TaskSkill(), seconds);
        Battle().TryGetOfflineReward(seconds, reward);
        return reward;
    }
};

TEST_F(BattleTest, TheTaskDispatchRunsAFightWithoutARegistrationCall) {
    ASSERT_EQ(TaskSkillRegistry::FindBattle(), static_cast<ITaskBattleManager*>(&Battle()));
    BattleManager::Monster& golbin = Fight("Golbin");
    const float before = golbin.Status.AttackTime.Value();
    TaskManager::Instance().Tick(1.0f);
    EXPECT_FLOAT_EQ(golbin.Status.AttackTime.Value(), before - 1.0f);
}

TEST_F(BattleTest, MonsterSheetComesFromItsRecordAndANonPositiveDelayBecomesTheFloor) {
    BattleManager::Monster& warden = Fight("Warden");
    const Status& s = warden.Status;
    EXPECT_EQ(s.Owner, "Warden");
    EXPECT_EQ(s.Type.Value(), 2);
    EXPECT_EQ(s.Get(T::FinalMaxHp), 250.0f);
    EXPECT_EQ(s.HP.Value(), 250.0f);
    EXPECT_EQ(s.Get(T::FinalHpRegenerate), 2.5f);
    EXPECT_EQ(s.Get(T::FinalAtkDelay), 0.1f);
    EXPECT_EQ(s.AttackTime.Value(), 0.1f);
    EXPECT_EQ(s.HPRegenerateTime.Value(), 10.0f);
    for (T type : {T::FinalMeleeDamageMax, T::FinalRangeDamageMax, T::FinalMagicDamageMax}) EXPECT_EQ(s.Get(type), 7.0f);
    for (T type : {T::FinalMeleeAccuracy, T::FinalRangeAccuracy, T::FinalMagicAccuracy}) EXPECT_EQ(s.Get(type), 300.0f);
    for (T type : {T::FinalMeleeDamageMin, T::FinalRangeDamageMin, T::FinalMagicDamageMin}) EXPECT_EQ(s.Get(type), 0.0f);
    EXPECT_EQ(s.Get(T::FinalMeleeEvasion), 11.0f);
    EXPECT_EQ(s.Get(T::FinalRangeEvasion), 12.0f);
    EXPECT_EQ(s.Get(T::FinalMagicEvasion), 13.0f);
    EXPECT_EQ(s.Get(T::FinalDamageReduction), 0.25f);

    // An hour against it ends (36 000 attacks at the floor) and the player dies.
    RandomSource::Seed(7);
    EXPECT_FALSE(Offline(3600.0f).IsEmpty());
    EXPECT_EQ(TaskSkill(), 0);
    EXPECT_TRUE(PlatformLog::CapturedContains("Death: True"));
}

TEST_F(BattleTest, UnknownMonsterKeyAbandonsTheFrameAndTheOfflinePass) {
    TaskManager::Instance().SetTask(SkillType::Attack, "Nobody");
    Battle().OnBattleTaskUpdate(1.0f);
    EXPECT_EQ(Battle().CurrentMonster(), nullptr);
    EXPECT_TRUE(PlatformLog::CapturedContains("잘못된 몬스터 키 입력 Nobody"));
    EXPECT_TRUE(Offline(600.0f).IsEmpty());
    EXPECT_FALSE(PlatformLog::CapturedContains("오프라인 전투"));
}

TEST_F(BattleTest, StartBattleUsesTheLatestCombatStyleAndDropsAnotherMonster) {
    Fight("Golbin");
    Doc().Task->LatestBattleType = 3;
    Battle().StartBattle("Brute");
    EXPECT_EQ(TaskSkill(), static_cast<int32_t>(SkillType::Defence));
    EXPECT_EQ(Battle().CurrentMonster(), nullptr);
    Doc().Task->LatestBattleType = 7;  // not a combat style
    Battle().StartBattle("Golbin");
    EXPECT_EQ(TaskSkill(), static_cast<int32_t>(SkillType::Attack));
    EXPECT_EQ(*Doc().Task->CurrentTaskInfo.Value(), "Golbin");
}

TEST_F(BattleTest, LethalHitCountsTheRemainingHpRewardsAndTheMonsterDoesNotStrikeBack) {
    BattleManager::Monster& golbin = Fight("Golbin");
    std::vector<BattleManager::Monster*> published;
    auto subscription = Battle().MonsterObservable.Subscribe([&](BattleManager::Monster* m) { published.push_back(m); });
    SetStatus(T::FinalMeleeDamageMax, 30);
    SetStatus(T::FinalMeleeDamageMin, 30);
    Player().AttackTime.SetValue(0.5f);

    // hit, damage, coins, drop chance, drop pick (CopperOre), drop amount (0); nothing more may be drawn.
    auto draws = test::Script({0.3, 0.3, 0.3, 0.3, 0.3, 0.3});
    TaskManager::Instance().Tick(1.5f);  // through the task dispatch

    EXPECT_EQ(draws->Remaining(), 0u);
    EXPECT_EQ(golbin.Status.HP.Value(), -18.0f);  // left as it was until the next spawn
    EXPECT_EQ(Exp(SkillType::Attack), 4);         // 12 counted: floor(12 x 0.4)
    EXPECT_EQ(Exp(SkillType::Hitpoints), 1);      // floor(12 x 0.133): the damage dealt trains it too
    EXPECT_EQ(Player().HP.Value(), 100.0f);
    EXPECT_EQ(Player().AttackTime.Value(), 3.0f);  // 2 - (0.5 - 1.5): the overshoot lengthens the next wait
    EXPECT_EQ(Held(ItemType::Gold), 5);
    EXPECT_EQ(Held(ItemType::Bones), 1);
    EXPECT_EQ(Held(ItemType::CopperOre), 0);
    EXPECT_EQ(Battle().CurrentMonster(), nullptr);
    EXPECT_EQ(TaskSkill(), static_cast<int32_t>(SkillType::Attack));  // a kill never ends the task
    EXPECT_TRUE(PlatformLog::CapturedContains("#Battle# [공격] Player -> Golbin / Damage: 12 (Golbin 사망)"));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Battle# 전투 속행 (몬스터 사망)"));

    Battle().OnBattleTaskUpdate(0.0f);
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published[0], &golbin);
    EXPECT_EQ(published[1], nullptr);
    EXPECT_EQ(published[2], &golbin);  // the same kind again, reset
    EXPECT_EQ(golbin.Status.HP.Value(), 12.0f);
    EXPECT_EQ(golbin.Status.AttackTime.Value(), 3.0f);
    subscription.Dispose();
}

TEST_F(BattleTest, PlayerDeathRestoresHalfTheHpEndsTheTaskAndLosesTheDrawnSlot) {
    Fight("Golbin");
    Wear(EquipmentSlotType::Head, ItemType::TinOre);
    Player().HP.SetValue(10);
    Player().AttackTime.SetValue(10);

    // monster's hit, its damage (15), the lost slot (Head)
    auto draws = test::Script({0.0, 0.75, 0.0});
    Battle().OnBattleTaskUpdate(3.0f);

    EXPECT_EQ(draws->Remaining(), 0u);
    EXPECT_EQ(Player().HP.Value(), 50.0f);
    EXPECT_EQ(Player().AttackTime.Value(), 2.0f);
    EXPECT_EQ(Player().HPRegenerateTime.Value(), 10.0f);
    EXPECT_EQ(Exp(SkillType::Hitpoints), 1);  // 10 counted: floor(10 x 0.133)
    EXPECT_EQ(TaskSkill(), 0);
    EXPECT_EQ(Battle().CurrentMonster(), nullptr);
    EXPECT_FALSE(IsWorn(EquipmentSlotType::Head));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Battle# [공격] Golbin -> Player / Damage: 10 (Player 사망)"));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Battle# 전투 종료 (플레이어 사망)"));

    // Outside the fight only the idle regeneration runs.
    SetStatus(T::FinalHpRegenerate, 0.4f);
    TaskManager::Instance().Tick(10.0f);
    EXPECT_EQ(Player().HP.Value(), 51.0f);
}

TEST_F(BattleTest, RegenerationWaitsAtFullHealthAndRoundsItsAmountUp) {
    SetStatus(T::FinalHpRegenerate, 0.4f);
    Battle().OnIdleTaskUpdate(4.0f);
    EXPECT_EQ(Player().HPRegenerateTime.Value(), 10.0f);

    Player().HP.SetValue(50);
    Battle().OnIdleTaskUpdate(4.0f);
    EXPECT_EQ(Player().HPRegenerateTime.Value(), 6.0f);
    EXPECT_EQ(Player().HP.Value(), 50.0f);
    Battle().OnIdleTaskUpdate(7.0f);
    EXPECT_EQ(Player().HPRegenerateTime.Value(), 11.0f);
    EXPECT_EQ(Player().HP.Value(), 51.0f);
    EXPECT_TRUE(PlatformLog::CapturedContains("#Battle# [HP 자연회복] Player / +1 (51/100)"));

    Player().HP.SetValue(99.5f);
    Player().HPRegenerateTime.SetValue(1);
    Battle().OnIdleTaskUpdate(1.0f);
    EXPECT_EQ(Player().HP.Value(), 100.0f);  // capped at the maximum
}

TEST_F(BattleTest, AutomaticEatingNeedsTheThresholdStatAndStopsAtTheTarget) {
    Fight("Golbin");
    EquipFood(5);
    Player().HP.SetValue(30);
    SetStatus(T::AutoEatMaxHealingPercentage, 0.8f);
    SetStatus(T::AutoEatEfficiencyPercentage, 1.0f);

    Battle().OnBattleTaskUpdate(0.0f);
    EXPECT_EQ(Player().HP.Value(), 30.0f);
    EXPECT_EQ(FoodLeft(), 5);

    SetStatus(T::AutoEatMinimumThresholdPercentage, 0.1f);
    Battle().OnBattleTaskUpdate(0.0f);
    EXPECT_EQ(Player().HP.Value(), 90.0f);  // 30 -> 60 -> 90, then at or above 80
    EXPECT_EQ(FoodLeft(), 3);

    Player().HP.SetValue(10);
    EquipFood(1);
    Battle().OnBattleTaskUpdate(0.0f);
    EXPECT_EQ(Player().HP.Value(), 40.0f);
    EXPECT_EQ(Doc().Equipment->FoodSlot, nullptr);
}

TEST_F(BattleTest, OfflineUnderOneSecondRunsOneLiveFrame) {
    Fight("Golbin");
    DataOfflineReward reward = Offline(0.5f);
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_EQ(Player().AttackTime.Value(), 1.5f);
    EXPECT_FALSE(PlatformLog::CapturedContains("오프라인 전투"));
}

// 19.5 s against Golbin: player attacks at 2, 4, .., 18 (5 a hit, three per kill at 6, 12 and
// 18), each monster attacks 3 s after its spawn (10 a hit) at 3, 9 and 15: at 6, 12 and 18 the
// player's blow comes first, as in a live frame, and the monster it kills strikes no more. The
// player heals less than a point a countdown, so the countdown never runs.
struct FoodCase {
    float threshold;
    int64_t eaten;
    float hp;
};

class OfflineFoodTest : public BattleTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(OfflineFoodTest, ThreeKillsWithTheirRewardsExperienceAndFood) {
    const FoodCase c = GetParam();
    BattleManager::Monster& golbin = Fight("Golbin");
    EquipFood(5);
    SetStatus(T::AutoEatMinimumThresholdPercentage, c.threshold);
    SetStatus(T::AutoEatMaxHealingPercentage, 0.8f);
    SetStatus(T::AutoEatEfficiencyPercentage, 1.0f);
    RepeatDraw(0.5);  // every drop is 3 TinOre

    DataOfflineReward reward = Offline(19.5f);

    EXPECT_EQ(reward.monsterKey, "Golbin");
    EXPECT_EQ(reward.monsterKillCount, 3);
    std::vector<OfflineItemCounts::Entry> items(reward.rewardList.begin(), reward.rewardList.end());
    EXPECT_EQ(items, (std::vector<OfflineItemCounts::Entry>{{ItemType::Gold, 15}, {ItemType::Bones, 3}, {ItemType::TinOre, 9}}));
    EXPECT_EQ(Held(ItemType::Gold), 15);
    EXPECT_EQ(Held(ItemType::Bones), 3);
    EXPECT_EQ(Held(ItemType::TinOre), 9);

    // dealt 12 x 3 (each new monster's timers start at its spawn and its regeneration waits for a
    // hit, so none regenerates), taken 3 x 10
    ASSERT_EQ(reward.skillList.size(), 2u);
    EXPECT_EQ(reward.skillList[0].skillType, static_cast<int32_t>(SkillType::Attack));
    EXPECT_EQ(reward.skillList[0].exp, 14);
    EXPECT_EQ(reward.skillList[1].skillType, static_cast<int32_t>(SkillType::Hitpoints));
    EXPECT_EQ(reward.skillList[1].exp, 8);  // floor((36 dealt + 30 taken) x 0.133)

    EXPECT_EQ(reward.consumeList.Get(ItemType::Shrimp), c.eaten);
    EXPECT_EQ(FoodLeft(), 5 - c.eaten);
    EXPECT_EQ(Player().HP.Value(), c.hp);
    EXPECT_EQ(Player().AttackTime.Value(), 0.5f);  // the next blow at 20
    EXPECT_EQ(Player().HPRegenerateTime.Value(), 10.0f);
    EXPECT_EQ(Battle().CurrentMonster(), &golbin);
    EXPECT_EQ(golbin.Status.HP.Value(), 12.0f);
    EXPECT_EQ(golbin.Status.AttackTime.Value(), 1.5f);  // spawned at 18
    EXPECT_EQ(golbin.Status.HPRegenerateTime.Value(), 10.0f);  // at full health it waits
    EXPECT_EQ(TaskSkill(), static_cast<int32_t>(SkillType::Attack));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Battle# 오프라인 전투 19.5 진행 / Monster: Golbin, Kill: 3, Death: False"));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Battle# 공격 대미지 총량: 36, 피격 대미지 총량: 30, 사용 음식 수량: " +
                                              std::to_string(c.eaten)));
}

// Without the threshold stat nothing is eaten; with it the player eats at 70 (below 80)
// after the third hit.
INSTANTIATE_TEST_SUITE_P(Food, OfflineFoodTest,
                         ::testing::Values(FoodCase{0.0f, 0, 70.0f}, FoodCase{0.1f, 1, 100.0f}));

TEST_F(BattleTest, OfflineDeathMidWayStopsTheFightButKeepsRegeneratingAndRewardsEarlierKills) {
    BattleManager::Monster& brute = Fight("Brute");
    Wear(EquipmentSlotType::Ring, ItemType::TinOre);
    SetStatus(T::FinalHpRegenerate, 5);
    Player().AttackTime.SetValue(1.5f);
    RepeatDraw(0.5);  // the lost slot is the sixth (Ring); every drop is 3 TinOre

    // Player attacks at 1.5, 3.5, ..: kills at 5.5, 11.5 and 17.5. Each Brute hits 30 3 s after
    // its spawn: at 3, 8.5, 14.5 (the blows due at 11.5 and 17.5 come after the kill) and 20.5.
    // The regeneration counts down from the first hit: 5 at 13. The player dies at 20.5 with 15
    // left, is raised to 50 and the countdown starts afresh (next at 30.5).
    DataOfflineReward reward = Offline(25.0f);

    EXPECT_EQ(reward.monsterKillCount, 3);
    EXPECT_EQ(Held(ItemType::Gold), 15);
    EXPECT_EQ(Held(ItemType::Bones), 3);
    EXPECT_EQ(Held(ItemType::TinOre), 9);
    // The task ended at the death, so the damage dealt trains no fighting style; Hitpoints train
    // on the damage dealt and taken.
    ASSERT_EQ(reward.skillList.size(), 1u);
    EXPECT_EQ(reward.skillList[0].skillType, static_cast<int32_t>(SkillType::Hitpoints));
    EXPECT_EQ(reward.skillList[0].exp, 19);  // floor((41 dealt + 105 taken) x 0.133)
    EXPECT_EQ(Exp(SkillType::Attack), 0);
    EXPECT_EQ(TaskSkill(), 0);
    EXPECT_FALSE(IsWorn(EquipmentSlotType::Ring));
    EXPECT_EQ(Player().HP.Value(), 50.0f);
    EXPECT_EQ(Player().AttackTime.Value(), 2.0f);  // a whole delay, as after a live defeat
    EXPECT_EQ(Player().HPRegenerateTime.Value(), 5.5f);
    EXPECT_EQ(Battle().CurrentMonster(), nullptr);
    EXPECT_EQ(brute.Status.HP.Value(), 12.0f);  // not written back after the death
    EXPECT_EQ(brute.Status.AttackTime.Value(), 3.0f);
    EXPECT_TRUE(PlatformLog::CapturedContains("Monster: Brute, Kill: 3, Death: True"));
    EXPECT_TRUE(PlatformLog::CapturedContains("피격 대미지 총량: 105,"));
}

// The same 19.5 s against Golbin with regeneration, live in quarter-second frames (every event
// falls on a frame) and away in one pass or in passes of 7, 5.5 and 7 s: the same kills, hit
// points and countdowns (the experience follows from the blows; its fractions carry from run to run). At equal times the live frame's order holds (regeneration,
// the player's blow, the monster's); a regeneration countdown runs only below full health; the
// countdowns carry from pass to pass, a respawned monster's too.
TEST_F(BattleTest, AFightAwayEndsWhereTheSameFightLiveEnds) {
    struct End {
        int64_t bones;
        float hp, attackTime, regenTime, monsterHp, monsterAttackTime, monsterRegenTime;
        bool operator==(const End&) const = default;
    };
    SetStatus(T::FinalHpRegenerate, 5);
    RepeatDraw(0.5);
    const auto run = [&](const std::vector<float>& passes) {
        Battle().StopBattle();
        Player().HP.SetValue(100);
        Player().AttackTime.SetValue(2);
        Player().HPRegenerateTime.SetValue(10);
        const int64_t bones = Held(ItemType::Bones);
        BattleManager::Monster& golbin = Fight("Golbin");
        if (passes.empty())
            for (int frame = 0; frame < 78; ++frame) TaskManager::Instance().Tick(0.25f);
        for (float pass : passes) Offline(pass);
        const Status& monster = Battle().CurrentMonster() ? Battle().CurrentMonster()->Status : golbin.Status;
        return End{Held(ItemType::Bones) - bones, Player().HP.Value(), Player().AttackTime.Value(),
                   Player().HPRegenerateTime.Value(), monster.HP.Value(), monster.AttackTime.Value(),
                   monster.HPRegenerateTime.Value()};
    };
    const End live = run({});
    EXPECT_EQ(live.bones, 3);
    EXPECT_EQ(live.hp, 75.0f);  // three hits of 10, 5 regenerated at 13
    for (const std::vector<float>& passes : {std::vector<float>{19.5f}, std::vector<float>{7.0f, 5.5f, 7.0f}}) {
        const End away = run(passes);
        EXPECT_TRUE(away == live) << passes.size() << " passes: hp " << away.hp << " timers " << away.attackTime << " "
                                  << away.regenTime << " monster " << away.monsterHp << " " << away.monsterAttackTime
                                  << " " << away.monsterRegenTime;
    }
}

TEST_F(BattleTest, OfflineRecordListsOnlyTheRewardsTheInventoryTook) {
    Fight("Golbin");
    Doc().Inventory->AddItem(ItemType::Gold, 1);
    test::FillInventoryExcept(*Doc().Inventory, {ItemType::Gold, ItemType::Bones, ItemType::TinOre}, 0);
    RepeatDraw(0.5);

    DataOfflineReward reward = Offline(19.5f);

    EXPECT_EQ(reward.monsterKillCount, 3);
    std::vector<OfflineItemCounts::Entry> items(reward.rewardList.begin(), reward.rewardList.end());
    EXPECT_EQ(items, (std::vector<OfflineItemCounts::Entry>{{ItemType::Gold, 15}}));  // a held stack still grows
    EXPECT_EQ(Held(ItemType::Gold), 16);
    EXPECT_EQ(Held(ItemType::Bones), 0);
    EXPECT_EQ(Held(ItemType::TinOre), 0);
}

TEST(BattleAverageDamage, HitChanceTimesTheMiddleHitRoundedUpTwice) {
    test::ResetGame();
    Status attacker;
    Status defender;
    attacker.Set(T::FinalMeleeAccuracy, 300);
    attacker.Set(T::FinalMeleeDamageMin, 1);
    attacker.Set(T::FinalMeleeDamageMax, 10);
    defender.Set(T::FinalMeleeEvasion, 400);  // chance 0.375
    defender.Set(T::FinalDamageReduction, 0.1f);
    // ceil(0.375 x ceil(5.5 x 0.9)) = ceil(0.375 x 5) = 2
    EXPECT_EQ(BattleManager::GetAverageDamage(attacker, defender), 2);
    defender.Type.SetValue(2);  // melee against magic: (-0.25, 0.85): ceil(0.375 x ceil(0.85 x 6.325)) = 3
    EXPECT_EQ(BattleManager::GetAverageDamage(attacker, defender), 3);
    attacker.Type.SetValue(5);  // no attack type: no hit chance
    EXPECT_EQ(BattleManager::GetAverageDamage(attacker, defender), 0);
    defender.Type.SetValue(0);
    attacker.Type.SetValue(0);
    defender.Set(T::FinalDamageReduction, 3.0f);  // more than the whole hit: nothing, not a heal
    EXPECT_EQ(BattleManager::GetAverageDamage(attacker, defender), 0);
}

}  // namespace
}  // namespace ag
