/*
 * Turns bonuses from several sources into the player's combat values in two stages. A change in a
 * source rebuilds that source's sheet through UpdateStatusCache, and UpdateStatus then adds the
 * sheets into status_. Writes to status_ set off the formulas wired in SubscribeDerivedStats, some
 * of which feed further formulas. Initialize wires the formulas and the skill watchers before it
 * fills the sheets, so the first totals already flow through to the Final stats. The combat
 * functions at the end are static and read just the two sheets they are given.
 */
#include "stats/StatusManager.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/ShopSeries.h"
#include "core/AppMessages.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataContainer.h"
#include "platform/MessageBroker.h"
#include "util/Format.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

// StatusRecord::Category value of the stats that UpdateStatus zeroes and re-adds; a record with
// another category is left untouched there.
constexpr int32_t SummedCategory = 0;

// A stat whose total is the sum of the source sheets. Stats without a design
// record are left to the formulas, like every other derived stat.
bool IsSummedStat(StatusType type) {
    // The design record is looked up by the enum's name, so a stat's record key has to match its
    // StatusType name.
    const StatusRecord* record = GameData::Get<StatusRecord>(EnumHelper<StatusType>::GetEnumString(type));
    return record && record->Category == SummedCategory;
}

// Limits a chance to 0..1. The first test is written as a negation because comparisons with NaN
// are false, so NaN takes the 0 branch too.
float Clamp01(float value) {
    if (!(value > 0.0f)) return 0.0f;  // negative, zero and NaN (no accuracy against no evasion)
    if (value > 1.0f) return 1.0f;
    return value;
}

// Builds the pattern at run time: "FinalMaxHp" with "N0" becomes "#Status# FinalMaxHp = {0:N0}",
// which Format then fills with the value.
void LogStat(const char* name, const char* format, float value) {
    GameUtils::Log(Format(std::string("#Status# ") + name + " = {0:" + format + "}", value));
}

// The level of a combat skill, read from the player's skill record (created on first use).
ObscuredIntReactiveProperty& SkillLevelOf(SkillType skill) { return UserDataManager::Document().Skillset->GetSkill(skill).Level; }

// Returned as float so that the formulas divide and multiply without integer truncation.
float Level(SkillType skill) { return static_cast<float>(SkillLevelOf(skill).Value()); }

}  // namespace

float StatusManager::Get(StatusType statusType) { return Instance().status_.Get(statusType); }

void StatusManager::Initialize() {
    status_.Owner = "Player";
    // Touches the reactive value of each stat before formulas or totals run, because UpdateStatus
    // walks the entries of this sheet while its writes trigger formulas.
    for (StatusType type : EnumHelper<StatusType>::AllValues()) status_.GetReactive(type);

    // The formulas read skill levels and so create the skill records they need. Running this first
    // lets StartObservableSkill find those records when it walks the skills.
    SubscribeDerivedStats();
    StartObservableSkill();

    DataSkillset& skillset = *UserDataManager::Document().Skillset;
    // A skill record added later has no watcher yet, so a change in the number of skills rebuilds
    // the whole set of watchers.
    skillset.Skills.ObserveCountChanged()
        .Subscribe([this](const int&) { StartObservableSkill(); })
        .AddTo(subscriptions_);

    // Passing false holds back the totals while the sheets are being filled; the single
    // UpdateStatus below then adds them up once instead of once per source.
    for (StatusOriginType origin : EnumHelper<StatusOriginType>::AllValues()) UpdateStatusCache(origin, false);
    UpdateStatus();
    // Values derived from the totals (the number of trees cut at once) follow.
    MessageBroker::Default().Publish(StatusTotalsUpdated{});
}

// Cuts the subscriptions before disposing the sheets, so that no callback can rebuild or recompute
// into a sheet that is already gone.
void StatusManager::Dispose() {
    proficiencySubscription_.Dispose();
    masterySubscription_.Dispose();
    subscriptions_.Dispose();
    status_.Dispose();
    for (auto& [origin, sheet] : cache_) sheet->Dispose();
    cache_.clear();
}

// --- Derived stats ------------------------------------------------------------------------

void StatusManager::SubscribeDerivedStats() {
    // Capturing this reference binds the lambdas to the member status_ itself, so they stay valid
    // after this method returns, for as long as the manager lives.
    Status& s = status_;
    auto stat = [&s](StatusType type) { return s.GetObservable(type); };
    // Levels are reduced to Unit so they fit in the same input list as stats; the formulas read
    // the current values themselves and use the notification just as a trigger.
    auto level = [](SkillType skill) { return SkillLevelOf(skill).AsObservable().AsUnit(); };
    // Each input delivers its current value on subscription, so every formula
    // runs once per input now and again on every change of any input.
    auto derive = [this](std::vector<Observable<Unit>> inputs, std::function<void()> compute) {
        // Each subscription holds its own copy of compute, since the parameter ends with this
        // call. A formula with five inputs therefore runs five times during set-up.
        for (const Observable<Unit>& input : inputs)
            input.Subscribe([compute](const Unit&) { compute(); }).AddTo(subscriptions_);
    };
    using T = StatusType;

    derive({stat(T::Strength), stat(T::SlashAttack), stat(T::MeleeDamageMaxPercentage), stat(T::MeleeDamageMaxFlat),
            level(SkillType::Strength)},
           [&s] {
               // SlashAttack and the Strength level count alike here. With SlashAttack 53, level
               // 10, Strength 8 and no bonuses the sum is 63, and the value is (6.3 + 2.2 + 80 /
               // 640 * 8) * 10 = 95.
               const float slashAndLevel = s.Get(T::SlashAttack) + Level(SkillType::Strength);
               const float value = (slashAndLevel / 10.0f + 2.2f + (slashAndLevel + 17.0f) / 640.0f * s.Get(T::Strength)) *
                                       10.0f * (1.0f + s.Get(T::MeleeDamageMaxPercentage)) +
                                   s.Get(T::MeleeDamageMaxFlat);
               s.Set(T::FinalMeleeDamageMax, value);
               LogStat("FinalMeleeDamageMax", "N0", s.Get(T::FinalMeleeDamageMax));
           });

    // Takes the derived maximum as an input, so a change in Strength or SlashAttack first updates
    // the maximum and then arrives here.
    derive({stat(T::FinalMeleeDamageMax), stat(T::MeleeDamageMinPercentage), stat(T::MeleeDamageMinFlat)}, [&s] {
        const float damageMax = s.Get(T::FinalMeleeDamageMax);
        const float raw = damageMax * (s.Get(T::MeleeDamageMinPercentage) + s.Get(T::MeleeDamageMaxPercentage)) + 1.0f +
                          s.Get(T::MeleeDamageMinFlat);
        // The lower limit of 1 is applied first and the maximum last, so the minimum can't exceed
        // the maximum even when that is below 1. With a maximum of 95 and percentages adding to
        // 0.2, raw is 19 + 1 = 20 and passes unchanged.
        s.Set(T::FinalMeleeDamageMin, std::fmin(std::fmax(raw, 1.0f), damageMax));
        LogStat("FinalMeleeDamageMin", "N0", s.Get(T::FinalMeleeDamageMin));
    });

    derive({stat(T::StabAttack), stat(T::MeleeAccuracyPercentage), level(SkillType::Attack)}, [&s] {
        // The constants keep the product above zero without gear: StabAttack 0 at Attack level 1
        // gives 64 * 10 = 640.
        const float value = (s.Get(T::StabAttack) + 64.0f) * (Level(SkillType::Attack) + 9.0f) *
                            (1.0f + s.Get(T::MeleeAccuracyPercentage));
        s.Set(T::FinalMeleeAccuracy, value);
        LogStat("FinalMeleeAccuracy", "N0", s.Get(T::FinalMeleeAccuracy));
    });

    derive({stat(T::MaxHp), level(SkillType::Hitpoints)}, [&s] {
        // Ten hit points per Hitpoints level, multiplied in 64 bits. The gear part is rounded down
        // on its own: MaxHp 12.7 at level 10 gives 12 + 100 = 112.
        const int64_t levelShare = static_cast<int64_t>(SkillLevelOf(SkillType::Hitpoints).Value()) * 10;
        s.Set(T::FinalMaxHp, std::floor(s.Get(T::MaxHp)) + static_cast<float>(levelShare));
        LogStat("FinalMaxHp", "N0", s.Get(T::FinalMaxHp));
    });

    derive({stat(T::FinalMaxHp), stat(T::HpRegeneratePercentage), stat(T::HpRegenerateFlat)}, [&s] {
        // The base is one hundredth of the final maximum HP, and the percentage also scales the
        // flat bonus. With 200 HP, flat 1 and percentage 0.5 the result is (2 + 1) * 1.5 = 4.5.
        const float value =
            (s.Get(T::FinalMaxHp) / 100.0f + s.Get(T::HpRegenerateFlat)) * (1.0f + s.Get(T::HpRegeneratePercentage));
        s.Set(T::FinalHpRegenerate, value);
        LogStat("FinalHpRegenerate", "N0", s.Get(T::FinalHpRegenerate));
    });

    // A plain copy, which gives GetRelativeStatusValue a Final stat to read from the defender as
    // it does for the other combat values.
    derive({stat(T::DamageReduction)}, [&s] {
        s.Set(T::FinalDamageReduction, s.Get(T::DamageReduction));
        LogStat("FinalDamageReduction", "P0", s.Get(T::FinalDamageReduction));
    });

    derive({stat(T::Block), stat(T::Defence), stat(T::MeleeEvasionPercentage), level(SkillType::Defence)}, [&s] {
        // Block is added to the Defence level, while Defence is the other factor. Level 1 without
        // gear gives 10 * 64 = 640; against an accuracy of 640 that makes a hit chance of 640 /
        // 1280 = 0.5.
        const float value = (s.Get(T::Block) + Level(SkillType::Defence) + 9.0f) * (s.Get(T::Defence) + 64.0f) *
                            (1.0f + s.Get(T::MeleeEvasionPercentage));
        s.Set(T::FinalMeleeEvasion, value);
        LogStat("FinalMeleeEvasion", "N0", s.Get(T::FinalMeleeEvasion));
    });

    derive({stat(T::AtkDelay)}, [&s] {
        const float delay = s.Get(T::AtkDelay);
        // A total below 0.1, such as 0 when no equipped item sets a delay, falls back to 4. A
        // delay of 2.4 is kept as it is.
        s.Set(T::FinalAtkDelay, delay >= 0.1f ? delay : 4.0f);
        LogStat("FinalAtkDelay", "N0", s.Get(T::FinalAtkDelay));
    });
}

// --- Sources and totals -------------------------------------------------------------------

Status* StatusManager::GetStatusCache(StatusOriginType origin) {
    // The sheets sit in a short list in creation order, so a linear search is enough and the order
    // used by the totals is preserved.
    for (auto& [type, sheet] : cache_)
        if (type == origin) return sheet.get();
    return nullptr;
}

// Creates the sheet on first use and otherwise refills the same object, so a pointer obtained from
// GetStatusCache keeps showing the current values until Dispose.
void StatusManager::UpdateStatusCache(StatusOriginType origin, bool forceUpdate) {
    Status* sheet = GetStatusCache(origin);
    if (!sheet) {
        cache_.emplace_back(origin, std::make_unique<Status>());
        // The sheet is owned through a unique_ptr, so this pointer survives a later reallocation
        // of cache_.
        sheet = cache_.back().second.get();
    }
    switch (origin) {
        case StatusOriginType::Equipment: SetEquipmentStatus(*sheet); break;
        case StatusOriginType::Shop: SetShopStatus(*sheet); break;
        case StatusOriginType::Mastery: SetMasteryStatus(*sheet); break;
        case StatusOriginType::Proficiency: SetProficiencyStatus(*sheet); break;
        // Returning here skips the totals as well. The sheet created above stays in cache_ without
        // entries and adds nothing to them.
        default: return;  // pets have no collector
    }
    // Re-adds the sheets of all sources, not just this one, because the old contribution of this
    // source can't be subtracted once its sheet has been refilled.
    if (forceUpdate) UpdateStatus();
    // The number of trees cut at once follows the shop totals, so it is
    // re-derived once they are rebuilt.
    if (origin == StatusOriginType::Shop && forceUpdate) MessageBroker::Default().Publish(StatusTotalsUpdated{});
}

// Zeroes the summed stats and adds the sheets one after another. Formulas run on the values in
// between: with 5 from equipment and 3 from the shop a stat passes through 0, 5 and 8, and the
// Final stats settle with the last write.
void StatusManager::UpdateStatus() {
    // Indexes, not iterators: every write notifies the formulas at once.
    const auto& playerEntries = status_.Entries();
    for (std::size_t i = 0; i < playerEntries.size(); ++i) {
        const StatusType type = playerEntries[i].first;
        // Stats that aren't summed must be skipped, or this pass would wipe the results the
        // formulas have written to the same sheet.
        if (IsSummedStat(type)) status_.Set(type, 0.0f);
    }
    for (std::size_t s = 0; s < cache_.size(); ++s) {
        const auto& entries = cache_[s].second->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const StatusType type = entries[i].first;
            // The same test as in the zeroing pass. A stat added here without having been zeroed
            // there would grow with every rebuild.
            if (!IsSummedStat(type)) continue;
            status_.Set(type, status_.Get(type) + entries[i].second->Value());
        }
    }
}

// Sets the values to zero instead of removing the entries, so the reactive objects and whoever
// watches them stay in place. A stat the source no longer grants simply contributes 0.
void StatusManager::ClearEntries(Status& target) {
    for (const auto& [type, value] : target.Entries()) value->SetValue(0.0f);
}

// Adds to what the sheet already holds, so two items or tiers that grant the same stat stack; this
// is why the collectors have to clear the sheet first.
void StatusManager::AddStatus(Status& target, StatusType type, float value) {
    if (target.Has(type))
        target.Set(type, target.Get(type) + value);
    else
        target.Set(type, value);
}

void StatusManager::ApplyStatusRecord(Status& target, const Apply_Status& record) {
    // Names and values are parallel lists, and the shorter one sets the limit: three names with
    // two values apply two stats.
    const std::size_t count = std::min(record.Status.size(), record.Value.size());
    for (std::size_t i = 0; i < count; ++i) {
        StatusType type{};
        // A name that isn't a StatusType is passed over, and the rest of the record still applies.
        if (!EnumHelper<StatusType>::TryParseName(record.Status[i], type)) continue;
        AddStatus(target, type, record.Value[i]);
    }
}

// Reads the slots of the currently selected preset. Clearing comes before the early return, so a
// missing preset leaves a sheet of zeros rather than the previous gear.
void StatusManager::SetEquipmentStatus(Status& target) {
    ClearEntries(target);
    DataEquipment& equipment = *UserDataManager::Document().Equipment;
    // Find yields a pointer to the stored shared_ptr, hence the two tests below: one for a missing
    // preset, one for an empty pointer.
    const std::shared_ptr<EquipmentSlots>* slots = equipment.Slots.Find(equipment.CurrentPreset.Value());
    if (!slots || !*slots) return;
    for (const auto& [slot, item] : **slots) {
        if (!item) continue;
        // An item type without an equipment record arrives as null and is ignored by the overload.
        SetEquipmentStatus(GameData::Get<Equipment>(EnumHelper<ItemType>::GetEnumString(item->Type)), target);
    }
}

void StatusManager::SetEquipmentStatus(const Equipment* data, Status& target) {
    if (!data) return;
    using T = StatusType;
    AddStatus(target, T::StabAttack, data->StabAttack);
    AddStatus(target, T::SlashAttack, data->SlashAttack);
    AddStatus(target, T::Block, data->Block);
    AddStatus(target, T::RangeAttack, data->RangeAttack);
    AddStatus(target, T::MagicAttack, data->MagicAttack);
    AddStatus(target, T::Strength, data->Strength);
    AddStatus(target, T::RangeStrength, data->RangeStrength);
    AddStatus(target, T::Defence, data->Defence);
    AddStatus(target, T::RangeDefence, data->RangeDefence);
    AddStatus(target, T::MagicDefence, data->MagicDefence);
    AddStatus(target, T::DamageReduction, data->DamageReduction);
    AddStatus(target, T::MagicDamageMaxPercentage, data->MagicDamageMaxPercentage);
    // The delay is summed like the other stats, and the formula for FinalAtkDelay works on that
    // sum.
    AddStatus(target, T::AtkDelay, data->AtkDelay);
}

// Grants stats for bought shop tiers. Rebuilding from the purchase records rather than adding the
// newest purchase means repeated calls give the same sheet.
void StatusManager::SetShopStatus(Status& target) {
    ClearEntries(target);
    // Bank slots and materials grant no stats and have no record to look up.
    auto apply = [&target](const Shop_Item& entry) {
        if (!ShopSeries::GrantsStatus(entry)) return;
        const Apply_Status* record = GameData::Get<Apply_Status>(entry.Name);
        // A purchase without usable stat data is logged and left out, and the remaining purchases
        // are still applied.
        if (!record || record->Status.empty()) {
            GameUtils::Error("Apply_Status 에러: " + entry.Name);
            return;
        }
        ApplyStatusRecord(target, *record);
    };
    for (const auto& [key, purchase] : UserDataManager::Document().ShopPurchased->ShopItems) {
        // A series record also exists once the shop has merely looked it up;
        // nothing bought grants nothing.
        if (!purchase || purchase->LastPurchasedIndex.Value() < 0) continue;
        const Shop_Item* base = GameData::Get<Shop_Item>(key);
        if (!base) continue;
        // The highest bought tier, counted from 0. With 2, the entries of the chain with Index up
        // to 2 apply; with 0, the base entry alone applies and the table needn't be searched.
        const int32_t last = purchase->LastPurchasedIndex.Value();
        if (last >= 1) {
            // The bought tier and every lower tier of the same chain.
            for (const Shop_Item* entry : GameData::GetAll<Shop_Item>())
                if (entry->Type == base->Type && entry->Shop_Index == base->Shop_Index && entry->Index <= last)
                    apply(*entry);
        } else {
            apply(*base);
        }
    }
}

void StatusManager::SetMasteryStatus(Status& target) {
    // Mastery levels grant no stats of their own; the pool checkpoints reach
    // the player through the proficiency source.
    ClearEntries(target);
}

// Adds up the pool checkpoints each skill has reached. They are cumulative: with checkpoints at
// 100 and 500, a pool of 600 grants both and a pool of exactly 100 grants the first.
void StatusManager::SetProficiencyStatus(Status& target) {
    ClearEntries(target);
    const auto& checkpoints = GameData::GetAll<Pool_Checkpoints>();
    for (const auto& [skillType, skill] : UserDataManager::Document().Skillset->Skills) {
        if (!skill) continue;
        const std::string& skillName = EnumHelper<SkillType>::GetEnumString(skillType);
        const int32_t pool = skill->Proficiency.Value();
        for (const Pool_Checkpoints* checkpoint : checkpoints) {
            // Checkpoints name their skill as text, so the comparison uses the enum's name.
            if (checkpoint->Skill != skillName || pool < checkpoint->PoolXP) continue;
            if (const Apply_Status* record = GameData::Get<Apply_Status>(checkpoint->Apply_Status))
                ApplyStatusRecord(target, *record);
        }
    }
}

// --- Source subscriptions -----------------------------------------------------------------

void StatusManager::StartObservableSkill() {
    // The old watchers have to go before new ones are made, or a level change would rebuild the
    // sheet several times.
    proficiencySubscription_.Dispose();
    masterySubscription_.Dispose();

    auto proficiency = std::make_shared<CompositeDisposable>();
    for (const auto& [type, skill] : UserDataManager::Document().Skillset->Skills) {
        if (!skill) continue;
        // Watches the level rather than the Proficiency amount that the collector reads, so a
        // rebuild happens when the level reports a value.
        skill->ProficiencyLevel.Subscribe([this](const int32_t&) { UpdateStatusCache(StatusOriginType::Proficiency, true); })
            .AddTo(*proficiency);
    }
    // The lambda shares ownership of the group, which keeps it alive after this method ends and
    // lets one Dispose release all its watchers.
    proficiencySubscription_ = Subscription::FromAction([proficiency] { proficiency->Dispose(); });

    StartObservableSkillMastery();
}

// Can be called on its own when mastery records change, without touching the proficiency watchers.
// It disposes its previous group first, so repeated calls don't pile up.
void StatusManager::StartObservableSkillMastery() {
    masterySubscription_.Dispose();
    auto mastery = std::make_shared<CompositeDisposable>();
    auto rebuild = [this] { UpdateStatusCache(StatusOriginType::Mastery, true); };
    for (const auto& [type, skill] : UserDataManager::Document().Skillset->Skills) {
        if (!skill) continue;
        // Two triggers lead to the same rebuild: a change in the number of mastery records, and a
        // level reported by one of the records present now.
        skill->Mastery.ObserveCountChanged().Subscribe([rebuild](const int&) { rebuild(); }).AddTo(*mastery);
        for (const auto& [key, record] : skill->Mastery) {
            if (!record) continue;
            record->Level.Subscribe([rebuild](const int32_t&) { rebuild(); }).AddTo(*mastery);
        }
    }
    masterySubscription_ = Subscription::FromAction([mastery] { mastery->Dispose(); });
}

// --- Combat questions ---------------------------------------------------------------------

float StatusManager::GetHitChance(const Status& attacker, const Status& defender) {
    float accuracy = 0.0f;
    float evasion = 0.0f;
    // The attacker's type alone picks the pair of stats: 0 melee, 1 range, 2 magic. Another type
    // can't hit.
    switch (attacker.Type.Value()) {
        case 0:
            accuracy = attacker.Get(StatusType::FinalMeleeAccuracy);
            evasion = defender.Get(StatusType::FinalMeleeEvasion);
            break;
        case 1:
            accuracy = attacker.Get(StatusType::FinalRangeAccuracy);
            evasion = defender.Get(StatusType::FinalRangeEvasion);
            break;
        case 2:
            accuracy = attacker.Get(StatusType::FinalMagicAccuracy);
            evasion = defender.Get(StatusType::FinalMagicEvasion);
            break;
        default: return 0.0f;
    }
    // Equal accuracy and evasion give 0.5, and accuracy of twice the evasion or more gives 1. With
    // zero evasion, a positive accuracy divides to infinity and is limited to 1.
    return Clamp01(accuracy / (evasion + evasion));
}

std::pair<float, float> StatusManager::GetDamageModifierByType(const Status& attacker, const Status& defender) {
    // [attacker][defender] -> (reduction shift, damage multiplier)
    static constexpr std::pair<float, float> table[3][3] = {
        {{0.0f, 1.0f}, {0.05f, 1.1f}, {-0.25f, 0.85f}},
        {{-0.25f, 0.85f}, {0.0f, 1.0f}, {0.15f, 1.1f}},
        {{0.25f, 1.1f}, {-0.25f, 0.85f}, {0.0f, 1.0f}},
    };
    const int32_t a = attacker.Type.Value();
    const int32_t d = defender.Type.Value();
    // Guards the table index; a type outside 0..2 on either side gets the neutral pair, which
    // changes nothing.
    if (a < 0 || a > 2 || d < 0 || d > 2) return {0.0f, 1.0f};
    return table[a][d];
}

float StatusManager::GetRelativeStatusValue(const Status& attacker, const Status* defender, StatusType statusType) {
    switch (statusType) {
        // Without a defender there is nothing to evade, so the hit is certain.
        case StatusType::RelativeMeleeAccuracy: return defender ? GetHitChance(attacker, *defender) : 1.0f;
        case StatusType::RelativeMeleeDamageMax:
        case StatusType::RelativeMeleeDamageMin: {
            const float x = attacker.Get(statusType == StatusType::RelativeMeleeDamageMax ? StatusType::FinalMeleeDamageMax
                                                                                            : StatusType::FinalMeleeDamageMin);
            if (!defender) return x;
            const auto [shift, multiplier] = GetDamageModifierByType(attacker, *defender);
            // The shift is subtracted together with the defender's reduction, and the result is
            // rounded up. Type 0 against type 2 with x 100 and reduction 0.1 gives 0.85 * (100 *
            // (1 + 0.25 - 0.1)) = 97.75, so 98.
            const float dealt =
                std::ceil(multiplier * (x * (1.0f - shift - defender->Get(StatusType::FinalDamageReduction))));
            // Shift and reduction together can exceed 1, which would make the damage negative.
            return std::fmax(0.0f, dealt);
        }
        default: return 0.0f;
    }
}

}  // namespace ag
