#pragma once
// Woodcutting: a countdown runs for the tree's cut time; when it runs out the
// player gets the tree's logs (sometimes twice as many), by chance a special
// item, and the experience of the tree, and the next cut starts at once.
//
// With the multi-tree bonus several trees are cut together: the first one
// chosen is the main tree (the task key), the others are listed in
// DataTask::CurrentWoodcutting. All of them finish together on the slowest cut
// time, each yields its own items, and only the main tree earns experience.
// Offline time becomes a number of cuts, granted as expected amounts.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AbstractManager.h"
#include "core/ObscuredReactiveProperty.h"
#include "platform/Disposable.h"
#include "tasks/ITaskSkillManager.h"

namespace ag {

struct Contents_Woodcutting;
class DataInventory;
class DataTask;

class WoodcuttingManager : public AbstractManager<WoodcuttingManager>, public ITaskSkillManager {
public:
    ObscuredFloatReactiveProperty MaxTaskTime{5.0f};
    ObscuredFloatReactiveProperty TaskTime{5.0f};
    ObscuredIntReactiveProperty MaxCuttingCount{1};

    // Takes the task and inventory records and follows the stat totals.
    void Initialize() override;
    void Dispose() override {
        statusTotals_.Dispose();
        statusTotals_ = Subscription{};
    }

    // (int)(status WoodcuttingMultiTree) + 1 trees at once, main tree included.
    // Lowering it does not shorten the list of trees being cut.
    void UpdateMaxCuttingCount();
    // (1 + status WoodcuttingIntervalPercentage) x CutTime.
    float GetCutTime(const Contents_Woodcutting& data) const;
    // The tree is the main tree or one of the additional trees.
    bool IsProgress(const Contents_Woodcutting& data);
    bool IsProgress(const std::string& name);

    // The tree button: starts, adds, removes or restarts trees (see the .cpp).
    void TrySetTask(const Contents_Woodcutting& data);

    // Starts a new cut with the slowest time of all trees; returns the main
    // tree's record (null when the task key names no tree).
    const Contents_Woodcutting* RestartCut();
    void ResetTask() override { RestartCut(); }
    void OnTaskUpdate(float deltaTime) override;
    // Grants the items of `repeatCount` cuts of every tree being cut: random
    // draws for one cut, expected amounts from two cuts on.
    void GetReward(int32_t repeatCount, bool fromOffline, DataOfflineReward* reward);
    void TryGetOfflineReward(float offlineSec, DataOfflineReward& reward) override;

private:
    Subscription statusTotals_;
    DataTask& Task();
    DataInventory& Inventory();
    const Contents_Woodcutting* MainTree();
    // The slowest cut time of the main tree and the additional trees (0 when none exists).
    float SlowestCutTime(const Contents_Woodcutting* main);
    // Room for one more of the tree's logs (its special item is dropped when it does not fit).
    bool HasRoomFor(const Contents_Woodcutting& data);
    void GrantTree(const Contents_Woodcutting& data, int32_t repeatCount, bool fromOffline,
                   DataOfflineReward* reward);

    std::shared_ptr<DataTask> task_;
    std::shared_ptr<DataInventory> inventory_;
};

}  // namespace ag
