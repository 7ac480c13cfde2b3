#include "combat/BattleManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "stats/StatusManager.h"
#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "core/CombatMessages.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "core/persistence/DataOfflineReward.h"
#include "tasks/TaskManager.h"
#include "util/Format.h"
#include "util/GameUtils.h"
#include "util/IntegerMath.h"

namespace ag {

namespace {

Status& Player() { return StatusManager::Instance().PlayerStatus(); }

DataTask* TaskRecord() {
    UserDataContainer* data = UserDataManager::GetData();
    return data ? data->Task.get() : nullptr;
}

DataEquipment* EquipmentRecord() {
    UserDataContainer* data = UserDataManager::GetData();
    return data ? data->Equipment.get() : nullptr;
}

DataInventory* InventoryRecord() {
    UserDataContainer* data = UserDataManager::GetData();
    return data ? data->Inventory.get() : nullptr;
}

// The equipped food stack, or null when the slot holds none.
DataItem* FoodStack() {
    DataEquipment* equipment = EquipmentRecord();
    if (!equipment || !equipment->FoodSlot || equipment->FoodSlot->Count.Value() <= 0) return nullptr;
    return equipment->FoodSlot.get();
}

int32_t CeilToInt32(float value) { return TruncateToInt32(std::ceil(static_cast<double>(value))); }

// Clamps as the game's float clamp does: below `low` gives `low`, else above `high` gives `high`
// (so a `low` above `high` wins when the value is below it).
float ClampLowFirst(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

struct DamageRange {
    float min = 0;
    float max = 0;
};

DamageRange DamageRangeOf(const Status& attacker) {
    switch (attacker.Type.Value()) {
        case 0: return {attacker.Get(StatusType::FinalMeleeDamageMin), attacker.Get(StatusType::FinalMeleeDamageMax)};
        case 1: return {attacker.Get(StatusType::FinalRangeDamageMin), attacker.Get(StatusType::FinalRangeDamageMax)};
        case 2: return {attacker.Get(StatusType::FinalMagicDamageMin), attacker.Get(StatusType::FinalMagicDamageMax)};
        default: return {};
    }
}

// The delay between two attacks of a sheet, never below the floor even for a
// sheet written by hand.
float AttackDelayOf(const Status& status) {
    const float delay = status.Get(StatusType::FinalAtkDelay);
    return delay > 0.0f ? delay : BattleManager::MinMonsterAttackDelay;
}

bool ParseItem(const std::string& name, ItemType& type) { return EnumHelper<ItemType>::TryParseName(name, type); }

// One attack's damage: the hit drawn with the hit chance, then the raw damage within the
// attacker's range; 0 for a miss.
float DrawDamage(const Status& attacker, const Status& defender) {
    if (!GameUtils::RandomBoolFromPercent(StatusManager::GetHitChance(attacker, defender))) return 0.0f;
    const auto [shift, multiplier] = StatusManager::GetDamageModifierByType(attacker, defender);
    const DamageRange range = DamageRangeOf(attacker);
    const float raw =
        attacker.Type.Value() >= 0 && attacker.Type.Value() <= 2 ? GameUtils::RandomRange(range.min, range.max) : 0.0f;
    return std::ceil(multiplier * (raw * (1.0f - shift - defender.Get(StatusType::FinalDamageReduction))));
}

// One kind of offline event at start, start + step, start + 2 step, ... A paused stream has no
// next event and keeps the time its next event was away; resumed, it goes on from there (the
// regeneration countdowns, which run only below full health as live ones do).
struct EventStream {
    double start = 0;
    double step = 1;
    BattleManager::OfflineBattleEvent kind{};
    int64_t index = 0;
    double left = 0;  // while paused: the time to the next event

    double Next() const { return start + static_cast<double>(index) * step; }
    bool Paused() const { return std::isinf(start); }
    void Pause(double now) {
        if (Paused()) return;
        left = Next() - now;
        start = std::numeric_limits<double>::infinity();
        index = 0;
    }
    void Resume(double now) {
        if (!Paused()) return;
        start = now + left;
        index = 0;
    }
    // The countdown's value at `end`, once every event before it has run.
    double LeftAt(double end) const { return Paused() ? left : Next() - end; }
};

}  // namespace

// ---- Monster --------------------------------------------------------------------------------

BattleManager::Monster::Monster(const std::string& key) : Key(key) {
    const ag::Monster* record = GameData::Get<ag::Monster>(key);
    if (!record) throw std::invalid_argument("잘못된 몬스터 키 입력 " + key);

    Status.Owner = key;
    Status.Type.SetValue(record->AttackType);
    const float maxHp = static_cast<float>(record->FinalMaxHp);
    Status.Set(StatusType::FinalMaxHp, maxHp);
    Status.Set(StatusType::FinalHpRegenerate, maxHp / 100.0f);
    Status.Set(StatusType::FinalAtkDelay, record->FinalAtkDelay > 0.0f ? record->FinalAtkDelay : MinMonsterAttackDelay);
    const float damageMax = static_cast<float>(record->DamageMax);
    Status.Set(StatusType::FinalMeleeDamageMax, damageMax);
    Status.Set(StatusType::FinalRangeDamageMax, damageMax);
    Status.Set(StatusType::FinalMagicDamageMax, damageMax);
    const float accuracy = static_cast<float>(record->Accuracy);
    Status.Set(StatusType::FinalMeleeAccuracy, accuracy);
    Status.Set(StatusType::FinalRangeAccuracy, accuracy);
    Status.Set(StatusType::FinalMagicAccuracy, accuracy);
    Status.Set(StatusType::FinalMeleeEvasion, static_cast<float>(record->FinalMeleeEvasion));
    Status.Set(StatusType::FinalRangeEvasion, static_cast<float>(record->FinalRangeEvasion));
    Status.Set(StatusType::FinalMagicEvasion, static_cast<float>(record->FinalMagicEvasion));
    Status.Set(StatusType::FinalDamageReduction, record->FinalDamageReduction);
}

void BattleManager::Monster::Reset() {
    Status.HP.SetValue(Status.Get(StatusType::FinalMaxHp));
    Status.AttackTime.SetValue(Status.Get(StatusType::FinalAtkDelay));
    Status.HPRegenerateTime.SetValue(HPRegenerateInterval);
}

// ---- Lifecycle and the fight's task ---------------------------------------------------------

void BattleManager::Dispose() {
    currentMonster_ = nullptr;
    MonsterObservable.OnCompleted();
    monsterCache_.clear();
}

std::string BattleManager::MonsterKey() const {
    DataTask* task = TaskRecord();
    if (!task) return {};
    const std::optional<std::string>& key = task->CurrentTaskInfo.Value();
    return key ? *key : std::string();
}

void BattleManager::StartBattle(const std::string& monsterKey) {
    if (currentMonster_ && MonsterKey() != monsterKey) currentMonster_ = nullptr;
    DataTask* task = TaskRecord();
    const int32_t latest = task ? task->LatestBattleType : 0;
    const SkillType skill = latest >= 1 && latest <= 3 ? static_cast<SkillType>(latest) : SkillType::Attack;
    TaskManager::Instance().SetTask(skill, monsterKey);
}

void BattleManager::StopBattle() {
    currentMonster_ = nullptr;
    MonsterObservable.OnNext(nullptr);
    TaskManager::Instance().SetTaskNone();
}

void BattleManager::DefeatBattle() {
    StopBattle();
    ItemManager::Instance().LostRandomEquipment();
}

BattleManager::Monster& BattleManager::SpawnMonster(const std::string& key) {
    auto it = monsterCache_.find(key);
    if (it == monsterCache_.end()) it = monsterCache_.emplace(key, std::make_unique<Monster>(key)).first;
    it->second->Reset();
    return *it->second;
}

BattleManager::Monster* BattleManager::PrepareMonster(const std::string& key) {
    // A monster left over from another task key is not the one to fight.
    if (currentMonster_ && currentMonster_->Key != key) currentMonster_ = nullptr;
    if (!currentMonster_) {
        try {
            currentMonster_ = &SpawnMonster(key);
        } catch (const std::invalid_argument& error) {
            GameUtils::LogException(error);
            return nullptr;
        }
    }
    MonsterObservable.OnNext(currentMonster_);
    return currentMonster_;
}

// ---- The live fight -------------------------------------------------------------------------

void BattleManager::OnIdleTaskUpdate(float deltaTime) { UpdateHPRegenerate(Player(), deltaTime); }

void BattleManager::OnBattleTaskUpdate(float deltaTime) {
    const std::string key = MonsterKey();
    if (key.empty()) return;
    Monster* monster = PrepareMonster(key);
    if (!monster) return;
    Status& player = Player();
    Status& enemy = monster->Status;

    UpdateHPRegenerate(player, deltaTime);
    UpdateHPRegenerate(enemy, deltaTime);
    UpdateEatFood(player);

    UpdateAttack(player, enemy, deltaTime, true);
    if (enemy.HP.Value() <= 0) {
        RewardMonster(monster->Key, 1, false, nullptr);
        currentMonster_ = nullptr;
        MonsterObservable.OnNext(nullptr);
        GameUtils::Log("#Battle# 전투 속행 (몬스터 사망)");
        return;
    }

    UpdateAttack(enemy, player, deltaTime, false);
    if (player.HP.Value() <= 0) {
        player.HP.SetValue(std::ceil(player.Get(StatusType::FinalMaxHp) * 0.5f));
        player.AttackTime.SetValue(player.Get(StatusType::FinalAtkDelay));
        player.HPRegenerateTime.SetValue(HPRegenerateInterval);
        DefeatBattle();
        GameUtils::Log("#Battle# 전투 종료 (플레이어 사망)");
    }
}

void BattleManager::UpdateAttack(Status& attacker, Status& defender, float deltaTime, bool attackerIsPlayer) {
    attacker.AttackTime.SetValue(attacker.AttackTime.Value() - deltaTime);
    if (attacker.AttackTime.Value() > 0) return;
    // The overshoot below zero lengthens the next interval.
    attacker.AttackTime.SetValue(AttackDelayOf(attacker) - attacker.AttackTime.Value());

    const float damage = DrawDamage(attacker, defender);
    if (!(damage >= 1.0f)) {
        GameUtils::Log("#Battle# [공격] " + attacker.Owner + " -> " + defender.Owner + " / Miss");
        return;
    }

    const float before = defender.HP.Value();
    defender.HP.SetValue(before - damage);
    const bool lethal = defender.HP.Value() <= 0;
    const float counted = lethal ? before : damage;
    // Hitpoints train on the damage dealt as well as on the damage taken. (On the damage taken
    // alone, a fighter who wins easily gained almost none: Hitpoints 99 lay thousands of hours
    // beyond the other combat skills.)
    if (attackerIsPlayer) SkillManager::Instance().GetBattleAttackEXP(counted, nullptr);
    SkillManager::Instance().GetBattleHitpointsEXP(counted, nullptr);

    if (lethal)
        GameUtils::Log(Format("#Battle# [공격] {0} -> {1} / Damage: {2} ({3} 사망)", attacker.Owner, defender.Owner,
                              counted, defender.Owner));
    else
        GameUtils::Log(Format("#Battle# [공격] {0} -> {1} / Damage: {2} ({3}/{4})", attacker.Owner, defender.Owner,
                              counted, defender.HP.Value(), defender.Get(StatusType::FinalMaxHp)));
}

void BattleManager::UpdateHPRegenerate(Status& target, float deltaTime) {
    const float maxHp = target.Get(StatusType::FinalMaxHp);
    const int32_t gain = CeilToInt32(target.Get(StatusType::FinalHpRegenerate));
    // The countdown does not run at full health.
    if (target.HP.Value() >= maxHp || gain < 1) return;

    target.HPRegenerateTime.SetValue(target.HPRegenerateTime.Value() - deltaTime);
    if (target.HPRegenerateTime.Value() > 0) return;
    target.HPRegenerateTime.SetValue(HPRegenerateInterval - target.HPRegenerateTime.Value());

    target.HP.SetValue(std::fmin(target.HP.Value() + static_cast<float>(gain), maxHp));
    GameUtils::Log(Format("#Battle# [HP 자연회복] {0} / +{1} ({2}/{3})", target.Owner, gain, target.HP.Value(), maxHp));
}

void BattleManager::UpdateEatFood(Status& player) {
    const DataItem* food = FoodStack();
    // The threshold stat only switches automatic eating on.
    if (!food || !(player.Get(StatusType::AutoEatMinimumThresholdPercentage) > 0.0f)) return;

    const float target = player.Get(StatusType::FinalMaxHp) * player.Get(StatusType::AutoEatMaxHealingPercentage);
    const float efficiency = player.Get(StatusType::AutoEatEfficiencyPercentage);
    const int64_t pieces = food->Count.Value();
    for (int64_t eaten = 0; eaten < pieces && player.HP.Value() < target; ++eaten) {
        if (!ItemManager::Instance().UseEquippedFood(1, efficiency)) break;
        if (!FoodStack()) break;
    }
}

// ---- Rewards --------------------------------------------------------------------------------

void BattleManager::RewardMonster(const std::string& monsterKey, int32_t count, bool fromOffline,
                                  DataOfflineReward* reward) {
    const ag::Monster* record = GameData::Get<ag::Monster>(monsterKey);
    if (!record || count < 1) return;
    MessageBroker::Default().Publish(MonsterKilled(monsterKey, count));

    DataInventory* inventory = InventoryRecord();
    auto grant = [&](ItemType type, int64_t amount) {
        if (!fromOffline) {
            ItemManager::Instance().AddItem(type, amount);
            return;
        }
        // The record reports only what the inventory took.
        if (inventory && inventory->AddItem(type, amount) && reward) reward->rewardList.Add(type, amount);
    };

    // One coin roll per kill, as each live kill rolls its own. (One roll for all the kills of a
    // catch-up paid a whole period at a single roll's luck.)
    int64_t gold = 0;
    for (int32_t kill = 0; kill < count; ++kill) {
        const int32_t coins = GameUtils::RandomRange(record->MinCoins, record->MaxCoins);
        if (coins >= 1) gold += coins;
    }
    if (gold >= 1) grant(ItemType::Gold, gold);

    ItemType bones{};
    if (ParseItem(record->BonesName, bones)) grant(bones, count);

    // Drop totals per item key, in first-drop order.
    std::vector<std::pair<std::string, int64_t>> drops;
    for (int32_t kill = 0; kill < count; ++kill) {
        if (!GameUtils::RandomBoolFromPercent(record->DropProbability)) continue;
        const int picked = GameUtils::RandomWeightedList(record->DropWeights);
        if (picked < 0) continue;
        const auto i = static_cast<std::size_t>(picked);
        if (i >= record->DropItems.size() || i >= record->DropPropCountMin.size() ||
            i >= record->DropPropCountMax.size())
            continue;
        const int32_t amount = GameUtils::RandomRange(record->DropPropCountMin[i], record->DropPropCountMax[i]);
        const std::string& item = record->DropItems[i];
        auto it = std::find_if(drops.begin(), drops.end(), [&](const auto& d) { return d.first == item; });
        if (it == drops.end()) drops.emplace_back(item, amount);
        else it->second += amount;
    }
    for (const auto& [item, total] : drops) {
        ItemType type{};
        if (total > 0 && ParseItem(item, type)) grant(type, total);
    }
}

int32_t BattleManager::GetAverageDamage(const Status& attacker, const Status& defender) {
    const float hitChance = StatusManager::GetHitChance(attacker, defender);
    if (!(hitChance > 0.0f)) return 0;
    const auto [shift, multiplier] = StatusManager::GetDamageModifierByType(attacker, defender);
    const DamageRange range = DamageRangeOf(attacker);
    const float perHit = std::ceil(
        multiplier * ((range.min + range.max) * 0.5f * (1.0f - shift - defender.Get(StatusType::FinalDamageReduction))));
    // A reduction beyond the whole hit deals nothing rather than healing the defender.
    return std::max(0, CeilToInt32(hitChance * perHit));
}

// ---- The offline fight ----------------------------------------------------------------------

void BattleManager::TryGetOfflineReward(float totalSec, DataOfflineReward& reward) {
    const std::string key = MonsterKey();
    if (key.empty()) return;
    Monster* monster = PrepareMonster(key);
    if (!monster) return;
    if (totalSec < 1) {
        OnBattleTaskUpdate(totalSec);
        return;
    }

    Status& player = Player();
    Status& enemy = monster->Status;

    // Every attack draws its hit and damage as a live attack does. (Once each attack dealt the
    // average damage rounded up, which killed 11-54 % more monsters than the live fight; the
    // averages are still what the combat screen shows.)
    const float playerDelay = AttackDelayOf(player);
    const int32_t playerRegen = CeilToInt32(player.Get(StatusType::FinalHpRegenerate));
    const float playerMaxHp = player.Get(StatusType::FinalMaxHp);
    const float monsterDelay = AttackDelayOf(enemy);
    const int32_t monsterRegen = CeilToInt32(enemy.Get(StatusType::FinalHpRegenerate));
    const float monsterMaxHp = enemy.Get(StatusType::FinalMaxHp);
    const float eatTarget = playerMaxHp * player.Get(StatusType::AutoEatMaxHealingPercentage);

    const DataItem* food = FoodStack();
    const ItemType foodType = food ? food->Type : ItemType{};
    const int64_t foodCount = food ? food->Count.Value() : 0;
    float heal = 0;
    if (food && player.Get(StatusType::AutoEatMinimumThresholdPercentage) > 0.0f) {
        const Item* item = GameData::Get<Item>(EnumHelper<ItemType>::GetEnumString(foodType));
        const float foodHp = item ? static_cast<float>(item->FoodHP) : 0.0f;
        heal = player.Get(StatusType::AutoEatEfficiencyPercentage) *
               ((1.0f + player.Get(StatusType::CookingHealingPercentage)) * foodHp);
    }
    const bool canEat = foodCount >= 1 && heal > 0.0f;

    const float playerAttackStart = player.AttackTime.Value();
    const float playerRegenStart = player.HPRegenerateTime.Value();
    const float monsterAttackStart = enemy.AttackTime.Value();
    const float monsterRegenStart = enemy.HPRegenerateTime.Value();

    // Each kind of event is already in time order, so the four streams are merged as they go; at
    // equal times the earlier stream of this list goes first, in the order of a live frame:
    // regeneration, then the player's attack, then the monster's. (With the monster first, a
    // monster that the same instant's blow kills still struck: against a monster whose delay is
    // a multiple of the player's, a new player took 3 % more damage away than live.)
    enum Stream { kPlayerRegen, kMonsterRegen, kPlayerAttack, kMonsterAttack };
    std::array<EventStream, 4> streams{{
        {playerRegenStart, HPRegenerateInterval, OfflineBattleEvent::PlayerHPRegenerate},
        {monsterRegenStart, HPRegenerateInterval, OfflineBattleEvent::MonsterHPRegenerate},
        {playerAttackStart, playerDelay, OfflineBattleEvent::PlayerAttack},
        {monsterAttackStart, monsterDelay, OfflineBattleEvent::MonsterAttack},
    }};
    const double end = totalSec;
    // A countdown that would heal less than a point never runs (as live).
    if (player.HP.Value() >= playerMaxHp || playerRegen < 1) streams[kPlayerRegen].Pause(0);
    if (enemy.HP.Value() >= monsterMaxHp || monsterRegen < 1) streams[kMonsterRegen].Pause(0);

    float hp = player.HP.Value();
    float monsterHp = enemy.HP.Value();
    int32_t kills = 0;
    bool dead = false;
    double dealt = 0;
    double taken = 0;
    int64_t eaten = 0;

    while (true) {
        EventStream* next = nullptr;
        for (EventStream& stream : streams)
            if (stream.Next() < end && (!next || stream.Next() < next->Next())) next = &stream;
        if (!next) break;
        const double now = next->Next();
        ++next->index;

        if (next->kind == OfflineBattleEvent::PlayerHPRegenerate) {
            // Regeneration goes on after the player's death.
            hp = std::fmin(hp + static_cast<float>(playerRegen), playerMaxHp);
            if (hp >= playerMaxHp) next->Pause(now);
            continue;
        }
        if (dead) continue;

        switch (next->kind) {
            case OfflineBattleEvent::MonsterHPRegenerate:
                monsterHp = std::fmin(monsterHp + static_cast<float>(monsterRegen), monsterMaxHp);
                if (monsterHp >= monsterMaxHp) next->Pause(now);
                break;
            case OfflineBattleEvent::PlayerAttack: {
                const float damage = DrawDamage(player, enemy);
                if (!(damage >= 1.0f)) break;
                if (monsterHp - damage > 0) {
                    monsterHp -= damage;
                    dealt += damage;
                    if (monsterRegen >= 1) streams[kMonsterRegen].Resume(now);
                } else {
                    // The next monster of the kind starts at full health with its own timers
                    // started afresh, as a live spawn does (its regeneration waits for a hit).
                    dealt += monsterHp;
                    ++kills;
                    monsterHp = monsterMaxHp;
                    streams[kMonsterAttack] = EventStream{now + monsterDelay, monsterDelay, OfflineBattleEvent::MonsterAttack};
                    streams[kMonsterRegen] = EventStream{std::numeric_limits<double>::infinity(), HPRegenerateInterval,
                                                         OfflineBattleEvent::MonsterHPRegenerate, 0, HPRegenerateInterval};
                }
                break;
            }
            case OfflineBattleEvent::MonsterAttack: {
                const float damage = DrawDamage(enemy, player);
                if (!(damage >= 1.0f)) break;
                const float before = hp;
                hp -= damage;
                taken += damage;
                if (playerRegen >= 1) streams[kPlayerRegen].Resume(now);
                if (hp <= 0) {
                    // Only the hit points that remained count as taken; the countdown starts
                    // afresh, as at a live defeat.
                    taken += static_cast<double>(before) - damage;
                    DefeatBattle();
                    dead = true;
                    hp = std::ceil(playerMaxHp * 0.5f);
                    streams[kPlayerRegen] = EventStream{now + HPRegenerateInterval, HPRegenerateInterval,
                                                        OfflineBattleEvent::PlayerHPRegenerate};
                    if (playerRegen < 1) streams[kPlayerRegen].Pause(now);
                }
                if (canEat) {
                    while (hp < eatTarget && eaten < foodCount) {
                        hp = ClampLowFirst(hp + heal, heal, playerMaxHp);
                        ++eaten;
                    }
                }
                if (hp >= playerMaxHp) streams[kPlayerRegen].Pause(now);
                break;
            }
            case OfflineBattleEvent::PlayerHPRegenerate: break;
        }
    }

    if (kills >= 1) {
        reward.monsterKey = key;
        reward.monsterKillCount = SaturateToInt32(int64_t{reward.monsterKillCount} + kills);
        RewardMonster(key, kills, true, &reward);
    }
    SkillManager::Instance().GetBattleAttackEXP(static_cast<float>(dealt), &reward);
    SkillManager::Instance().GetBattleHitpointsEXP(static_cast<float>(dealt + taken), &reward);
    if (eaten >= 1) {
        reward.consumeList.Add(foodType, eaten);
        ItemManager::Instance().UseEquippedFoodOffline(eaten);
    }

    // The countdowns keep the time their next events were still away at the end of the pass (a
    // defeat's equipment change may have restarted the live countdown meanwhile; a defeat leaves
    // a whole attack delay, as live). They once took the start plus the pass modulo the delay,
    // which is that time only when twice the pass is a multiple of the delay, and forgot a
    // respawned monster's fresh timers.
    player.HP.SetValue(hp);
    player.AttackTime.SetValue(dead ? playerDelay : static_cast<float>(streams[kPlayerAttack].LeftAt(end)));
    player.HPRegenerateTime.SetValue(static_cast<float>(streams[kPlayerRegen].LeftAt(end)));
    if (currentMonster_ == monster) {
        enemy.HP.SetValue(monsterHp);
        enemy.AttackTime.SetValue(static_cast<float>(streams[kMonsterAttack].LeftAt(end)));
        enemy.HPRegenerateTime.SetValue(static_cast<float>(streams[kMonsterRegen].LeftAt(end)));
    }

    // The pass's four lines, composed only when they are written (composing them was half the
    // time of a long catch-up, whose steps log nothing).
    if (QuietRoutineLines::Active()) return;
    GameUtils::Log(Format("#Battle# 오프라인 전투 {0} 진행 / Monster: {1}, Kill: {2}, Death: {3}", totalSec, key, kills,
                          dead));
    GameUtils::Log(Format("#Battle# 공격 대미지 총량: {0}, 피격 대미지 총량: {1}, 사용 음식 수량: {2}", dealt, taken, eaten));
    GameUtils::Log(Format("#Battle# 플레이어 HP: {0}, AttackTime: {1}, HPRegenerateTime: {2}", player.HP.Value(),
                          player.AttackTime.Value(), player.HPRegenerateTime.Value()));
    GameUtils::Log(Format("#Battle# 몬스터 HP: {0}, AttackTime: {1}, HPRegenerateTime: {2}", monsterHp,
                          enemy.AttackTime.Value(), enemy.HPRegenerateTime.Value()));
}

}  // namespace ag

// The battle engine joins the task dispatch as the program starts, so fights
// run as the current task in every program that links the combat library:
// its link options name this symbol, which makes the linker take this file
// from the archive even when nothing else refers to it.
extern "C" {
extern const bool ag_battle_joins_task_dispatch;
const bool ag_battle_joins_task_dispatch =
    (ag::TaskSkillRegistry::RegisterBattle([]() -> ag::ITaskBattleManager& { return ag::BattleManager::Instance(); }),
     true);
}
