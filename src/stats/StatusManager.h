#pragma once
// Every numeric bonus of the game is a status. The manager keeps one stat sheet
// per source of bonuses (equipment, shop purchases, mastery, proficiency
// checkpoints, pets), sums the sources into the player's sheet, and derives
// the player's combat values from those sums and the combat skill levels by
// subscriptions that re-run whenever an input changes. It also answers the
// combat questions: hit chance, the attack-type modifier and the relative
// stats shown against a monster.
#include <memory>
#include <utility>
#include <vector>

#include "stats/Status.h"
#include "platform/AbstractManager.h"
#include "data/Enums.h"
#include "platform/Disposable.h"

namespace ag {

struct Equipment;
struct Apply_Status;

class StatusManager : public AbstractManager<StatusManager> {
public:
    // The player's stat sheet (Owner "Player").
    Status& PlayerStatus() { return status_; }
    const Status& PlayerStatus() const { return status_; }

    // The player's total of a stat; 0 when absent (and when no manager exists yet
    // it is created, as every reader expects the totals to be there).
    static float Get(StatusType statusType);

    void Initialize() override;
    void Dispose() override;

    // Rebuilds the sheet of one source (Pet: nothing, not even with forceUpdate);
    // with forceUpdate the player's totals are rebuilt afterwards.
    void UpdateStatusCache(StatusOriginType origin, bool forceUpdate);
    // The sheet of a source (all five exist after Initialize); null if absent.
    Status* GetStatusCache(StatusOriginType origin);
    // Rebuilds the player's totals of the summed stats from the source sheets.
    void UpdateStatus();

    // Collectors: zero every existing entry of `target`, then add the source's stats.
    void SetEquipmentStatus(Status& target);
    void SetShopStatus(Status& target);
    void SetMasteryStatus(Status& target);
    void SetProficiencyStatus(Status& target);
    // Adds one equipment record's stats to `target`; nothing for null.
    void SetEquipmentStatus(const Equipment* data, Status& target);

    // Accuracy over twice the evasion of the attacker's attack type, limited to 0..1.
    static float GetHitChance(const Status& attacker, const Status& defender);
    // (reduction shift, damage multiplier) by the two sides' attack types.
    static std::pair<float, float> GetDamageModifierByType(const Status& attacker, const Status& defender);
    // The player's values against a monster for the combat status panel; `defender` may be null.
    static float GetRelativeStatusValue(const Status& attacker, const Status* defender, StatusType statusType);

    // Re-subscribes the proficiency and mastery sources to every skill record.
    void StartObservableSkill();
    // Re-subscribes only the mastery source.
    void StartObservableSkillMastery();

private:
    static void AddStatus(Status& target, StatusType type, float value);
    static void ApplyStatusRecord(Status& target, const Apply_Status& record);
    static void ClearEntries(Status& target);
    void SubscribeDerivedStats();

    Status status_;
    // Source sheets in the order they were created (the totals add them in that order).
    std::vector<std::pair<StatusOriginType, std::unique_ptr<Status>>> cache_;
    Subscription proficiencySubscription_;
    Subscription masterySubscription_;
    CompositeDisposable subscriptions_;
};

}  // namespace ag
