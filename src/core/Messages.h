#pragma once
// Message records published on the event bus (MessageBroker). They are small values, copied
// on delivery and never stored; every field is set by the constructor. Handlers receive them
// as const references, so a subscriber cannot change what the next subscriber sees.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/Enums.h"
#include "platform/StoreFault.h"

namespace ag {

class UIViewBase;
class DataOfflineReward;

// The player document is loaded; published once by GameManager.
struct ManagerInitialized {};

// The view stack was emptied.
struct UIViewStackUpdate {};

// A view was made visible.
struct UIViewShow {
    explicit UIViewShow(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

// A shown view was hidden.
struct UIViewHide {
    explicit UIViewHide(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

// A view not yet on the stack was pushed on it.
struct UIViewPush {
    explicit UIViewPush(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

// The top view was removed from the stack.
struct UIViewPop {
    explicit UIViewPop(UIViewBase* uiView) : UIView(uiView) {}
    UIViewBase* UIView;
};

// Items were accepted by the inventory; `count` is the amount just added.
struct AddItemMsg {
    AddItemMsg(ItemType itemType, int32_t count) : itemType(itemType), count(count) {}
    ItemType itemType;
    int32_t count;
};

// A notice for the player. Exactly one of skillType and itemType is non-zero: the notice
// shows the item's picture when itemType is set, else the skill's. `msg` is a localization
// term, or a text shown as it is when no such term exists. isGreen marks a positive notice.
struct AnnounceMsg {
    AnnounceMsg(bool isGreen, SkillType skillType, std::string msg)
        : isGreen(isGreen), skillType(skillType), itemType(static_cast<ItemType>(0)), msg(std::move(msg)) {}
    AnnounceMsg(bool isGreen, ItemType itemType, std::string msg)
        : isGreen(isGreen), skillType(static_cast<SkillType>(0)), itemType(itemType), msg(std::move(msg)) {}
    bool isGreen;
    SkillType skillType;
    ItemType itemType;
    std::string msg;
};

// A skill reached a higher level; `level` is the new level.
struct SkillLevelUpdate {
    SkillLevelUpdate(SkillType skill, int32_t lv) : skillType(skill), level(lv) {}
    SkillType skillType;
    int32_t level;
};

// A mastery reached a higher level; `mastery` is the task key it is stored under.
struct MasteryLevelUpdate {
    MasteryLevelUpdate(SkillType skill, std::string mastery, int32_t lv)
        : skillType(skill), mastery(std::move(mastery)), level(lv) {}
    SkillType skillType;
    std::string mastery;
    int32_t level;
};

// The number of proficiency checkpoints reached changed; isUpgrade is true when proficiency
// was added, false when it was spent.
struct SkillProficiencyUpdate {
    SkillProficiencyUpdate(SkillType skill, int32_t lv, bool isUp) : skillType(skill), level(lv), isUpgrade(isUp) {}
    SkillType skillType;
    int32_t level;
    bool isUpgrade;
};

// ---- Messages of our own: rules tell the views (and each other) what happened ----

// The application went to the background or is quitting: the moment of leaving
// counts as the task's latest focus time.
struct FocusLeft {};

// The application came back after a pause: the time away is caught up.
struct FocusReturned {};

// The player's summed stat totals were rebuilt from their sources (at start and
// after a shop purchase changed them); values derived from a total follow.
struct StatusTotalsUpdated {};

// An offline catch-up produced something to show; the views open "OfflineReward".
struct OfflineRewardReady {
    explicit OfflineRewardReady(std::shared_ptr<DataOfflineReward> reward) : reward(std::move(reward)) {}
    std::shared_ptr<DataOfflineReward> reward;
};

// The player was defeated; `lostItemKey` names the equipment lost (empty when the
// drawn slot held nothing). The views open "CombatDefeat".
struct CombatDefeated {
    explicit CombatDefeated(std::string lostItemKey) : lostItemKey(std::move(lostItemKey)) {}
    std::string lostItemKey;
};

// A save of the player document did not reach permanent storage: published
// for every failed save, whichever store failed (SaveStatus::ReportFailure).
// The document stays whole in memory and the saves are retried; `detail` is
// the store's own words for the log.
struct SaveFailed {
    SaveFailed(StoreFault fault, std::string detail) : fault(fault), detail(std::move(detail)) {}
    StoreFault fault;
    std::string detail;
};

// A save succeeded after one or more failed: everything is saved again.
struct SaveRecovered {};

// ---- Messages for the player's statistics (they change nothing) ----

// A skill gained experience (one action's, or a fight's hit).
struct SkillExpGained {
    SkillExpGained(SkillType skill, int32_t exp) : skillType(skill), exp(exp) {}
    SkillType skillType;
    int32_t exp;
};

// Items left the inventory; `count` is the amount taken (positive).
struct ItemConsumed {
    ItemConsumed(ItemType itemType, int64_t count) : itemType(itemType), count(count) {}
    ItemType itemType;
    int64_t count;
};

// Monsters of one kind were killed (`count` at once after a time away).
struct MonsterKilled {
    MonsterKilled(std::string monsterKey, int32_t count) : monsterKey(std::move(monsterKey)), count(count) {}
    std::string monsterKey;
    int32_t count;
};

}  // namespace ag
