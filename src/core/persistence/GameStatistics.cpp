/*
 * Keeps running totals of play by listening to the message bus and the frame scheduler, and stores
 * them as one JSON text. Start loads the stored record and subscribes handlers that write straight
 * into it; a timer and Stop both go through Save, which turns the record back into text. All of it
 * works on a single shared instance, so Start has to come before anything is counted or saved.
 * Totals held in int64_t stop at the type's maximum instead of wrapping round.
 */
#include "core/persistence/GameStatistics.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>
#include <type_traits>

#include "core/AppMessages.h"
#include "core/CombatMessages.h"
#include "core/ItemMessages.h"
#include "core/SkillMessages.h"
#include "core/persistence/DataOfflineReward.h"
#include "data/EnumHelper.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

using Json = nlohmann::json;

// Expects b to be zero or more, which the handlers below see to. The test subtracts instead of
// adding, since a + b itself could overflow: a maximum less 1, plus 5, gives the maximum.
int64_t Add(int64_t a, int64_t b) {
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    return a + b;
}

// A stored count as `T`: a value beyond the type's largest is held at the
// largest (a count that grew that far keeps counting from there); a
// negative or non-numeric one is refused with a log line and leaves `out`.
template <class T>
void ReadNumber(const Json& value, const std::string& name, T& out) {
    if (!value.is_number()) {
        PlatformLog::Warning("Statistics: \"" + name + "\" is not a number; it is left out");
        return;
    }
    // The JSON library holds a parsed integer without a minus sign as unsigned, so ordinary counts
    // take this branch. An int32_t field given 3000000000 ends at 2147483647.
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        out = n > static_cast<uint64_t>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : static_cast<T>(n);
        return;
    }
    const double n = value.is_number_integer() ? static_cast<double>(value.get<int64_t>()) : value.get<double>();
    // Written as a negated comparison so that a NaN, which fails every comparison, would be
    // refused along with the negatives.
    if (!(n >= 0)) {
        PlatformLog::Warning("Statistics: \"" + name + "\" is negative (" + value.dump() + "); it is left out");
        return;
    }
    if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(n);
    } else if (value.is_number_integer()) {
        const int64_t whole = value.get<int64_t>();
        out = whole > static_cast<int64_t>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : static_cast<T>(whole);
    } else {
        // 2^63 is the first double beyond every int64_t.
        out = n >= static_cast<double>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max() : static_cast<T>(n);
    }
}

// An absent map is no error and leaves `out` as it is. A bad entry costs only itself: {"a": 5,
// "b": -2} keeps a and logs b.
void ReadCounts(const Json& root, const char* name, std::map<std::string, int64_t>& out) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_object()) {
        PlatformLog::Warning(std::string("Statistics: \"") + name + "\" is unreadable; it starts again from nothing");
        return;
    }
    for (const auto& [key, value] : it->items()) {
        // ReadNumber leaves its target alone when it refuses a value and never stores a negative,
        // so -1 surviving the call means the entry was refused.
        int64_t count = -1;
        ReadNumber(value, std::string(name) + "." + key, count);
        if (count >= 0) out[key] = count;
    }
}

}  // namespace

StatisticsRecord StatisticsRecord::FromText(const std::string& text) {
    StatisticsRecord r;
    // With exceptions off, a broken text yields a discarded value that is not an object, so it
    // takes the same way out as valid JSON of another shape.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        PlatformLog::Warning("Statistics: the stored statistics are unreadable; they start again from nothing");
        return r;
    }
    // A missing field quietly keeps its default, so a text without it still loads. The generic
    // parameter lets one lambda fill double, int64_t and int32_t fields.
    auto number = [&root](const char* name, auto& out) {
        if (auto it = root.find(name); it != root.end()) ReadNumber(*it, name, out);
    };
    number("secondsPlayed", r.secondsPlayed);
    number("secondsCaughtUp", r.secondsCaughtUp);
    number("goldEarned", r.goldEarned);
    number("goldSpent", r.goldSpent);
    number("deaths", r.deaths);
    number("highestLevel", r.highestLevel);
    if (auto it = root.find("highestSkill"); it != root.end() && it->is_string()) r.highestSkill = it->get<std::string>();
    if (auto it = root.find("highestReachedAt"); it != root.end() && it->is_string())
        r.highestReachedAt = it->get<std::string>();
    ReadCounts(root, "actions", r.actions);
    ReadCounts(root, "itemsGained", r.itemsGained);
    ReadCounts(root, "monstersKilled", r.monstersKilled);
    return r;
}

// The names must match those FromText looks up; a name changed on one side only makes that total
// start from zero at the next load. The dump throws on text that is not valid UTF-8, which Save
// catches.
std::string StatisticsRecord::ToText() const {
    Json root = {{"secondsPlayed", secondsPlayed},   {"secondsCaughtUp", secondsCaughtUp},
                 {"actions", actions},               {"itemsGained", itemsGained},
                 {"monstersKilled", monstersKilled}, {"goldEarned", goldEarned},
                 {"goldSpent", goldSpent},           {"deaths", deaths},
                 {"highestLevel", highestLevel},     {"highestSkill", highestSkill},
                 {"highestReachedAt", highestReachedAt}};
    return root.dump();
}

// The instance lives until the program ends, which is what lets the handlers hold a reference into
// it.
GameStatistics& GameStatistics::Instance() {
    static GameStatistics instance;
    return instance;
}

// The reference is live, so its values move on as play is counted. Stop leaves the record in
// place; the next Start clears it.
const StatisticsRecord& GameStatistics::Current() { return Instance().record_; }

void GameStatistics::Start(std::shared_ptr<IKeyValueStore> store) {
    GameStatistics& self = Instance();
    // The old handlers go first, otherwise a second Start would count every message twice. The old
    // record is not saved here: counts since the last save survive a restart only if Stop ran
    // before.
    self.subscriptions_.Dispose();
    self.store_ = std::move(store);
    self.record_ = {};
    try {
        // The store must not be null. If reading throws, the record stays empty and counting
        // begins all the same.
        if (std::optional<std::string> text = self.store_->Get(StorageKey)) self.record_ = StatisticsRecord::FromText(*text);
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Statistics: reading them failed: ") + e.what());
    }
    // The handlers capture this reference, so the record may be assigned to but must stay the same
    // object while they are subscribed.
    StatisticsRecord& r = self.record_;
    MessageBroker& bus = MessageBroker::Default();
    FrameScheduler& frames = FrameScheduler::Instance();
    frames.EveryUpdate().Subscribe([&r](const float& dt) { if (dt > 0) r.secondsPlayed += dt; }).AddTo(self.subscriptions_);
    frames.Interval(SaveIntervalSeconds).Subscribe([](const int64_t&) { Save(); }).AddTo(self.subscriptions_);
    bus.Receive<SkillExpGained>()
        .Subscribe([&r](const SkillExpGained& m) {
            // The index operator creates a missing skill at 0. Each message adds 1, whatever
            // amount of experience it carries.
            int64_t& n = r.actions[EnumHelper<SkillType>::GetEnumString(m.skillType)];
            n = Add(n, 1);
        })
        .AddTo(self.subscriptions_);
    bus.Receive<AddItemMsg>()
        .Subscribe([&r](const AddItemMsg& m) {
            if (m.count <= 0) return;
            // Gold goes to its own total and never into itemsGained, so 50 gold raises goldEarned
            // by 50 and leaves the item map untouched.
            if (m.itemType == ItemType::Gold) r.goldEarned = Add(r.goldEarned, m.count);
            else {
                int64_t& n = r.itemsGained[EnumHelper<ItemType>::GetEnumString(m.itemType)];
                n = Add(n, m.count);
            }
        })
        .AddTo(self.subscriptions_);
    bus.Receive<ItemConsumed>()
        .Subscribe([&r](const ItemConsumed& m) {
            // Consumption of anything but gold is not counted.
            if (m.itemType == ItemType::Gold && m.count > 0) r.goldSpent = Add(r.goldSpent, m.count);
        })
        .AddTo(self.subscriptions_);
    bus.Receive<MonsterKilled>()
        .Subscribe([&r](const MonsterKilled& m) {
            if (m.count <= 0) return;
            int64_t& n = r.monstersKilled[m.monsterKey];
            n = Add(n, m.count);
        })
        .AddTo(self.subscriptions_);
    bus.Receive<CombatDefeated>().Subscribe([&r](const CombatDefeated&) { r.deaths = Add(r.deaths, 1); }).AddTo(self.subscriptions_);
    bus.Receive<SkillLevelUpdate>()
        .Subscribe([&r](const SkillLevelUpdate& m) {
            // Only a strictly higher level replaces the record, so the first skill to reach 20
            // keeps the place when a second one gets there. Level, skill and time are set together
            // and always describe one event.
            if (m.level <= r.highestLevel) return;
            r.highestLevel = m.level;
            r.highestSkill = EnumHelper<SkillType>::GetEnumString(m.skillType);
            r.highestReachedAt = GameUtils::GetGameTime().ToJsonText();
        })
        .AddTo(self.subscriptions_);
    bus.Receive<OfflineRewardReady>()
        .Subscribe([&r](const OfflineRewardReady& m) {
            // The message may carry no reward, hence the pointer test before the seconds are read.
            if (m.reward && m.reward->totalSec > 0) r.secondsCaughtUp += m.reward->totalSec;
        })
        .AddTo(self.subscriptions_);
}

void GameStatistics::Save() {
    GameStatistics& self = Instance();
    // Without a store, before Start or after Stop, there is nothing to write to.
    if (!self.store_) return;
    // The timer calls this during play, so a failing store is logged here and does not reach the
    // scheduler. The record stays in memory and the next save tries again with the full totals.
    try {
        self.store_->Set(StorageKey, self.record_.ToText());
        self.store_->Flush();
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Statistics: saving them failed: ") + e.what());
    }
}

void GameStatistics::Stop() {
    GameStatistics& self = Instance();
    // Saving has to come before the store is released, or the counts since the last timer save
    // would be lost. A second Stop finds no store and writes nothing.
    Save();
    self.subscriptions_.Dispose();
    self.store_.reset();
}

}  // namespace ag
