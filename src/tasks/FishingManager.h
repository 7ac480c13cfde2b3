#pragma once
// Fishing: every cast lasts a random time between the spot's shortest and
// longest cast; each catch is the spot's fish, junk or a special item. The
// catch of the running cast is drawn in advance, so the task stops before a
// catch the inventory has no room for. Offline time uses the average cast and
// the expected amounts of each kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "tasks/ITaskSkillManager.h"

namespace ag {

struct Contents_Fishing;
class DataInventory;
class DataTask;

class FishingManager : public AbstractManager<FishingManager>, public ITaskSkillManager {
public:
    // An item design name and a count; empty when the name is empty or the count is 0.
    struct Catch {
        std::string name;
        int64_t count = 0;
        bool IsEmpty() const { return name.empty() || count == 0; }
    };

    ObscuredFloatReactiveProperty MaxTaskTime{5.0f};
    ObscuredFloatReactiveProperty TaskTime{5.0f};

    void Initialize() override;

    // (1 + status FishingIntervalPercentage) x MinTime (or MaxTime).
    float GetMinTime(const Contents_Fishing& data) const;
    float GetMaxTime(const Contents_Fishing& data) const;
    float GetAverageTime(const Contents_Fishing& data) const;
    // A uniform cast length in [min, max); 5 without a spot.
    float GetRandomTime(const Contents_Fishing* data) const;
    // Weights of fish, junk and special for the player.
    std::vector<float> GetChances(const Contents_Fishing& data);
    // Draws one catch; also sets or clears the additional special item.
    Catch GetRandomReward(const Contents_Fishing& data);

    // Starts a new cast of random length; returns the spot (null when the task
    // key names none). A catch drawn at another spot is dropped, so the first
    // catch at a new spot is of that spot.
    const Contents_Fishing* RestartCast();
    void ResetTask() override { RestartCast(); }
    void OnTaskUpdate(float deltaTime) override;
    // Grants the stored catch (drawing it first when there is none).
    void GetReward(bool fromOffline);
    void TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) override;

    const Catch& NextItem() const { return nextItem_; }
    const Catch& NextAdditionalItem() const { return nextAdditionalItem_; }

private:
    DataTask& Task();
    DataInventory& Inventory();
    const Contents_Fishing* CurrentSpot();
    bool CanStore(const Catch& item);

    std::shared_ptr<DataTask> task_;
    std::shared_ptr<DataInventory> inventory_;
    Catch nextItem_;
    Catch nextAdditionalItem_;
    // The spot the stored catch was drawn at.
    std::string nextItemSpot_;
};

}  // namespace ag
