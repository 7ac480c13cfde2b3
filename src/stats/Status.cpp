/*
 * Keeps a stat sheet as a list of heap-held reactive values plus a hash index from stat number to
 * list position. Reads go through a lookup that creates nothing, while writes and subscriptions
 * create a missing entry at 0. Writing the maximum hit points or the attack delay also moves the
 * matching live value.
 */
#include "stats/Status.h"

namespace ag {
namespace {

// Upper bound first, then the lower one, so hit points never end negative:
// a negative maximum (an inverted range) gives 0.
float ClampHitPoints(float hp, float maxHp) {
    if (hp > maxHp) hp = maxHp;
    if (hp < 0.0f) hp = 0.0f;
    return hp;
}

}  // namespace

ObscuredFloatReactiveProperty* Status::Find(StatusType type) const {
    auto it = index_.find(static_cast<int32_t>(type));
    return it == index_.end() ? nullptr : entries_[it->second].second.get();
}

bool Status::Has(StatusType type) const { return Find(type) != nullptr; }

float Status::Get(StatusType type) const {
    const ObscuredFloatReactiveProperty* value = Find(type);
    return value ? value->Value() : 0.0f;
}

ObscuredFloatReactiveProperty& Status::GetReactive(StatusType type) {
    if (ObscuredFloatReactiveProperty* value = Find(type)) return *value;
    // The index is filled before the list grows, because the size at this point is the position
    // the new entry will take.
    index_.emplace(static_cast<int32_t>(type), entries_.size());
    entries_.emplace_back(type, std::make_unique<ObscuredFloatReactiveProperty>(0.0f));
    return *entries_.back().second;
}

void Status::Set(StatusType type, float value) {
    // A missing entry starts at 0, so a first FinalMaxHp of 100 with HP at 10 gives 110, limited
    // to 100.
    ObscuredFloatReactiveProperty& entry = GetReactive(type);
    if (type == StatusType::FinalMaxHp) {
        // A change of the maximum moves the current hit points by the same amount.
        const float moved = value - entry.Value() + HP.Value();
        HP.SetValue(ClampHitPoints(moved, value));
    } else if (type == StatusType::FinalAtkDelay) {
        AttackTime.SetValue(value);
    }
    // Stored last, so subscribers to the maximum or the delay find HP or AttackTime already moved.
    entry.SetValue(value);
}

Observable<Unit> Status::GetObservable(StatusType type) { return GetReactive(type).AsObservable().AsUnit(); }

void Status::ResetValue() {
    HP.SetValue(0.0f);
    Type.SetValue(0);
    AttackTime.SetValue(0.0f);
    HPRegenerateTime.SetValue(0.0f);
    for (auto& [type, value] : entries_) value->SetValue(0.0f);
}

void Status::Dispose() {
    Owner.clear();
    HP.Dispose();
    Type.Dispose();
    AttackTime.Dispose();
    HPRegenerateTime.Dispose();
    for (auto& [type, value] : entries_) value->Dispose();
    entries_.clear();
    index_.clear();
}

}  // namespace ag
