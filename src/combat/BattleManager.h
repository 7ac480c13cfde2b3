#pragma once
// The battle engine. A fight is the current task when the task's skill is
// Attack, Strength or Defence and the task key names a monster. The player and
// the monster attack each other on their own timers, both regenerate hit
// points every 10 seconds and the player eats equipped food automatically.
// A kill pays coins, bones and drops and the next monster of the same kind
// appears in the next frame; the player's death ends the task and destroys the
// item of one random equipment slot. The time the game was closed is fought in
// one pass over a time-ordered list of events with average damage.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "stats/Status.h"
#include "platform/AbstractManager.h"
#include "platform/Observable.h"
#include "tasks/ITaskSkillManager.h"

namespace ag {

class DataOfflineReward;

class BattleManager : public AbstractManager<BattleManager>, public ITaskBattleManager {
public:
    // One monster kind: its stat sheet built from the design record. Created on
    // first use and kept (reset) for every later fight against the kind.
    class Monster {
    public:
        // Throws std::invalid_argument for a key without a Monster record. A
        // record whose attack delay is not positive attacks every 0.1 s.
        explicit Monster(const std::string& key);
        Monster(const Monster&) = delete;
        Monster& operator=(const Monster&) = delete;

        // Full hit points, a full attack delay and a full regeneration countdown.
        void Reset();

        std::string Key;
        ag::Status Status;
    };

    // The order of the offline events' kinds; also the order in which events
    // at exactly the same time are handled.
    enum class OfflineBattleEvent { MonsterAttack = 0, PlayerAttack = 1, MonsterHPRegenerate = 2, PlayerHPRegenerate = 3 };

    // A monster record's attack delay that is not positive is replaced by this,
    // the player's own floor, so no fight attacks endlessly.
    static constexpr float MinMonsterAttackDelay = 0.1f;
    static constexpr float HPRegenerateInterval = 10.0f;

    void Dispose() override;

    // The current task key (the monster fought), empty when there is none.
    std::string MonsterKey() const;
    // The monster being fought, or null between a kill and the next frame and outside fights.
    Monster* CurrentMonster() const { return currentMonster_; }
    // Carries the current monster (null for none); published every frame of a fight.
    Subject<Monster*> MonsterObservable;

    // Fights `monsterKey` with the latest combat style (Attack when none was chosen).
    void StartBattle(const std::string& monsterKey);
    // Ends the fight and the task.
    void StopBattle();
    // Ends the fight and loses the item of one random equipment slot.
    void DefeatBattle();

    void OnIdleTaskUpdate(float deltaTime) override;
    void OnBattleTaskUpdate(float deltaTime) override;
    void TryGetOfflineReward(float totalSec, DataOfflineReward& reward) override;

    // The damage one attack deals on average: hit chance times the damage of
    // the middle of the attacker's range, rounded up at both steps.
    static int32_t GetAverageDamage(const ag::Status& attacker, const ag::Status& defender);

private:
    Monster& SpawnMonster(const std::string& key);
    // Finds or spawns the current monster and publishes it; null (logged) for a bad key.
    Monster* PrepareMonster(const std::string& key);
    void UpdateAttack(ag::Status& attacker, ag::Status& defender, float deltaTime, bool attackerIsPlayer);
    void UpdateHPRegenerate(ag::Status& target, float deltaTime);
    void UpdateEatFood(ag::Status& player);
    void RewardMonster(const std::string& monsterKey, int32_t count, bool fromOffline, DataOfflineReward* reward);

    std::map<std::string, std::unique_ptr<Monster>> monsterCache_;
    Monster* currentMonster_ = nullptr;
};

}  // namespace ag
