#pragma once
// Firemaking: logs of the chosen kind burn one at a time; each burn uses one
// log and pays experience, a little gold and sometimes coal. A bonfire, lit
// from the same kind of log, raises the skill experience of burns until its
// end time on the game clock (which runs on while the game is closed).
// Offline time becomes burns for as long as logs are held.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"
#include "platform/ReactiveProperty.h"
#include "tasks/ITaskSkillManager.h"

namespace ag {

struct Contents_Firemaking;
class DataInventory;
class DataTask;

class FiremakingManager : public AbstractManager<FiremakingManager>, public ITaskSkillManager {
public:
    // Logs that must be held (not used up) to light a bonfire.
    static constexpr int64_t BonfireLogRequirement = 10;

    ObscuredFloatReactiveProperty MaxTaskTime{5.0f};
    ObscuredFloatReactiveProperty TaskTime{5.0f};
    ObscuredFloatReactiveProperty MaxBonfireTime{5.0f};
    // Seconds left of the bonfire as counted by the tick; 0 when none burns.
    ObscuredFloatReactiveProperty BonfireTime{5.0f};

    void Initialize() override;

    // (MasteryBurningInterval x mastery level + status FiremakingIntervalPercentage + 1) x BurnTime.
    float GetBurnTime(const Contents_Firemaking& log);
    // CoalPercentage + status FiremakingCoalPercentage.
    float GetCoalChance(const Contents_Firemaking& log) const;

    // Starts a new burn of the current log; returns its record (null when none).
    const Contents_Firemaking* RestartBurn();
    void ResetTask() override { RestartBurn(); }
    void OnTaskUpdate(float deltaTime) override;
    // Uses `repeatCount` logs when that many are held (otherwise nothing) and
    // enters them in the record's used-up list.
    void ConsumeLog(ItemType itemType, int32_t repeatCount, DataOfflineReward* reward);
    // Coal and gold of `count` burns: drawn for one burn, expected from two on.
    void GetReward(const Contents_Firemaking& log, int32_t count, DataOfflineReward* reward);
    void TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) override;

    // Lights a bonfire of log `key` until now + its BonfireTime.
    void StartBonfire(const std::string& key);
    // The bonfire button: with a chosen log and no bonfire burning, lights one
    // when enough logs are held, else answers "Announce_LackItems" with the log's
    // name; without a chosen log or while one burns it answers "Announce_ChooseALog".
    void TryStartBonfire();
    // The burn button: starts burning the chosen log when one is held, else answers
    // "Announce_LackItems" with its name ("Announce_ChooseALog" when none is chosen).
    void TryStartBurning();
    // The log of the last bonfire lit.
    std::string GetBonfire();
    StringReactiveProperty& ObservableBonfire();

private:
    DataTask& Task();
    DataInventory& Inventory();
    const Contents_Firemaking* CurrentLog();
    // Whether at least one log of `log` is held; `logType` is its item.
    bool HoldsLog(const Contents_Firemaking& log, ItemType& logType);
    void AdvanceBonfireClock(float deltaTime);
    void AnnounceChooseALog();
    void AddGold(int64_t gold, DataOfflineReward* reward);
    // Adds `gold` to the coins carried between burns and takes the whole coins out.
    int64_t TakeWholeGold(double gold);

    std::shared_ptr<DataTask> task_;
    std::shared_ptr<DataInventory> inventory_;
    double goldCarry_ = 0;
};

}  // namespace ag
