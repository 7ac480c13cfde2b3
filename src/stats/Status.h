#pragma once
// A stat sheet: one reactive 32-bit float per StatusType (entries created on
// demand, value 0), plus current hit points, attack type and the two combat
// countdowns. The player's sheet and every monster's sheet are of this kind;
// the stat sources of StatusManager use only the map part.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "core/ObscuredReactiveProperty.h"
#include "data/Enums.h"
#include "platform/Observable.h"

namespace ag {

class Status {
public:
    std::string Owner;  // name in combat log lines: "Player" or the monster key (empty until named)
    ObscuredFloatReactiveProperty HP{10.0f};
    ObscuredIntReactiveProperty Type{0};  // 0 melee, 1 ranged, 2 magic
    ObscuredFloatReactiveProperty AttackTime{4.0f};
    ObscuredFloatReactiveProperty HPRegenerateTime{10.0f};

    Status() = default;
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    // Stores `value` (creating the entry). A new FinalMaxHp first moves HP by
    // the change of the maximum (clamped to 0..value); a new FinalAtkDelay
    // restarts AttackTime at the new delay.
    void Set(StatusType type, float value);
    // The entry's value; 0 when there is no entry (none is created).
    float Get(StatusType type) const;
    bool Has(StatusType type) const;
    // The entry's reactive value, creating it (0) if missing.
    ObscuredFloatReactiveProperty& GetReactive(StatusType type);
    // Fires at subscription and at each change of the entry (created if missing).
    Observable<Unit> GetObservable(StatusType type);

    using Entry = std::pair<StatusType, std::unique_ptr<ObscuredFloatReactiveProperty>>;
    // Every entry in the order the entries were created.
    const std::vector<Entry>& Entries() const { return entries_; }

    // Sets HP, Type, the countdowns and every entry to 0.
    void ResetValue();
    // Empties the owner, disposes every reactive value and removes all entries.
    void Dispose();

private:
    ObscuredFloatReactiveProperty* Find(StatusType type) const;

    // Creation order matters: the totals are rebuilt by walking the entries,
    // and every write notifies the derived stats at once.
    std::vector<Entry> entries_;
    std::unordered_map<int32_t, std::size_t> index_;
};

}  // namespace ag
