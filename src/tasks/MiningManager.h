#pragma once
// Mining: each completed swing yields one ore (two on a double) and costs the
// rock one hit point; a rock at zero must respawn before it can be mined
// again. Hit points and respawn timers are kept per rock in memory (not
// saved), and every depleted rock respawns in parallel while mining is the
// current task. Offline time is simulated swing by swing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "platform/ReactiveDictionary.h"
#include "tasks/ITaskSkillManager.h"

namespace ag {

struct Contents_Mining;
class DataInventory;
class DataTask;

class MiningManager : public AbstractManager<MiningManager>, public ITaskSkillManager {
public:
    template <class V>
    using RockValues = ReactiveDictionary<std::string, std::shared_ptr<V>>;

    RockValues<ObscuredIntReactiveProperty> MaxHP;
    RockValues<ObscuredIntReactiveProperty> HP;
    RockValues<ObscuredFloatReactiveProperty> RespawnTime;
    ObscuredFloatReactiveProperty MaxTaskTime{0.0f};
    ObscuredFloatReactiveProperty TaskTime{0.0f};

    void Initialize() override;
    void Dispose() override;

    // (Interval + status MiningIntervalFlat) x (1 + status MiningIntervalPercentage).
    float GetMaxTime(const Contents_Mining& data) const;
    // (1 + status MiningRespawnPercentage) x RespawnTime.
    float GetRespawnTime(const Contents_Mining& data) const;
    // HP + mastery level x MasteryHPFlat + (int)(status MiningHPFlat); 0 for an unknown rock.
    int32_t GetMaxHP(const std::string& key);

    // The rock's values, created on first access full and without respawn countdown.
    ObscuredIntReactiveProperty& GetTaskMaxHP(const std::string& key);
    ObscuredIntReactiveProperty& GetTaskHP(const std::string& key);
    ObscuredFloatReactiveProperty& GetTaskRespawnTime(const std::string& key);

    void ResetTask() override;
    // Advances respawns and the swing; true when a swing completed.
    bool UpdateSwing(float deltaTime);
    void OnTaskUpdate(float deltaTime) override { UpdateSwing(deltaTime); }
    void TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) override;

private:
    DataTask& Task();
    DataInventory& Inventory();
    const Contents_Mining* CurrentRock();
    void EnsureRock(const std::string& key);
    void AdvanceRespawns(float deltaTime);
    float DoubleChance(const Contents_Mining& data);
    void GrantSwing(const Contents_Mining& data);

    std::shared_ptr<DataTask> task_;
    std::shared_ptr<DataInventory> inventory_;
};

}  // namespace ag
