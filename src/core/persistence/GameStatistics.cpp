/*
 * Gathers play statistics by listening to the message bus and the frame clock, so game code need
 * not call it. Start loads the stored record and subscribes handlers that all write into the
 * single instance's record; a timer saves it at intervals, and Stop saves once more and detaches.
 * The record travels as JSON text, and damaged parts are dropped one by one on reading. Store
 * exceptions are logged and counting goes on in memory.
 */
#include "core/persistence/GameStatistics.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>

#include "core/Messages.h"
#include "core/persistence/DataOfflineReward.h"
#include "data/EnumHelper.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

using Json = nlohmann::json;

// Stops at the 64-bit maximum instead of overflowing: the maximum less 2, plus 5, gives the
// maximum. Only the upper end is guarded, so b must not be negative; the handlers below pass only
// positive counts.
int64_t Add(int64_t a, int64_t b) {
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    return a + b;
}

void ReadCounts(const Json& root, const char* name, std::map<std::string, int64_t>& out) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_object()) {
        PlatformLog::Warning(std::string("Statistics: \"") + name + "\" is unreadable; it starts again from nothing");
        return;
    }
    // Bad entries are skipped singly: of 5, -1 and "x", only the 5 is kept.
    for (const auto& [key, value] : it->items())
        if (value.is_number_integer() && value.get<int64_t>() >= 0) out[key] = value.get<int64_t>();
}

}  // namespace

StatisticsRecord StatisticsRecord::FromText(const std::string& text) {
    StatisticsRecord r;
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        PlatformLog::Warning("Statistics: the stored statistics are unreadable; they start again from nothing");
        return r;
    }
    // Fills whole and fractional members alike, taking the target type from out. A missing,
    // non-numeric or negative value leaves the member at its default.
    auto number = [&root](const char* name, auto& out) {
        auto it = root.find(name);
        if (it != root.end() && it->is_number() && it->template get<double>() >= 0)
            out = it->template get<std::remove_reference_t<decltype(out)>>();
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

std::string StatisticsRecord::ToText() const {
    Json root = {{"secondsPlayed", secondsPlayed},   {"secondsCaughtUp", secondsCaughtUp},
                 {"actions", actions},               {"itemsGained", itemsGained},
                 {"monstersKilled", monstersKilled}, {"goldEarned", goldEarned},
                 {"goldSpent", goldSpent},           {"deaths", deaths},
                 {"highestLevel", highestLevel},     {"highestSkill", highestSkill},
                 {"highestReachedAt", highestReachedAt}};
    return root.dump();
}

GameStatistics& GameStatistics::Instance() {
    static GameStatistics instance;
    return instance;
}

const StatisticsRecord& GameStatistics::Current() { return Instance().record_; }

void GameStatistics::Start(std::shared_ptr<IKeyValueStore> store) {
    GameStatistics& self = Instance();
    // Dropping the old subscriptions first means that a second Start does not count each message
    // twice.
    self.subscriptions_.Dispose();
    self.store_ = std::move(store);
    self.record_ = {};
    try {
        // The store must not be null, as it is used at once. A failed read is logged and leaves
        // the record empty, and the subscriptions are still made.
        if (std::optional<std::string> text = self.store_->Get(StorageKey)) self.record_ = StatisticsRecord::FromText(*text);
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Statistics: reading them failed: ") + e.what());
    }
    // The handlers may hold this reference because the instance is static and its record is
    // assigned in place, not moved elsewhere.
    StatisticsRecord& r = self.record_;
    MessageBroker& bus = MessageBroker::Default();
    FrameScheduler& frames = FrameScheduler::Instance();
    frames.EveryUpdate().Subscribe([&r](const float& dt) { if (dt > 0) r.secondsPlayed += dt; }).AddTo(self.subscriptions_);
    frames.Interval(SaveIntervalSeconds).Subscribe([](const int64_t&) { Save(); }).AddTo(self.subscriptions_);
    bus.Receive<SkillExpGained>()
        .Subscribe([&r](const SkillExpGained& m) {
            // Counts messages, not experience: a grant of 500 adds one action, just as a grant of
            // 5 does.
            ++r.actions[EnumHelper<SkillType>::GetEnumString(m.skillType)];
        })
        .AddTo(self.subscriptions_);
    bus.Receive<AddItemMsg>()
        .Subscribe([&r](const AddItemMsg& m) {
            if (m.count <= 0) return;
            // Gold goes to its own total and does not appear among the items gained.
            if (m.itemType == ItemType::Gold) r.goldEarned = Add(r.goldEarned, m.count);
            else {
                int64_t& n = r.itemsGained[EnumHelper<ItemType>::GetEnumString(m.itemType)];
                n = Add(n, m.count);
            }
        })
        .AddTo(self.subscriptions_);
    bus.Receive<ItemConsumed>()
        .Subscribe([&r](const ItemConsumed& m) {
            // Of the items used up, only gold is counted.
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
    bus.Receive<CombatDefeated>().Subscribe([&r](const CombatDefeated&) { ++r.deaths; }).AddTo(self.subscriptions_);
    bus.Receive<SkillLevelUpdate>()
        .Subscribe([&r](const SkillLevelUpdate& m) {
            // Ties change nothing: when the record is 40, a second skill reaching 40 leaves the
            // first skill and its time in place.
            if (m.level <= r.highestLevel) return;
            r.highestLevel = m.level;
            r.highestSkill = EnumHelper<SkillType>::GetEnumString(m.skillType);
            r.highestReachedAt = GameUtils::GetGameTime().ToJsonText();
        })
        .AddTo(self.subscriptions_);
    bus.Receive<OfflineRewardReady>()
        .Subscribe([&r](const OfflineRewardReady& m) {
            // Adds the credited time after the limit, not the whole time away, and keeps it apart
            // from secondsPlayed.
            if (m.reward && m.reward->totalSec > 0) r.secondsCaughtUp += m.reward->totalSec;
        })
        .AddTo(self.subscriptions_);
}

void GameStatistics::Save() {
    GameStatistics& self = Instance();
    // Before Start and after Stop there is no store, and the call does nothing.
    if (!self.store_) return;
    try {
        self.store_->Set(StorageKey, self.record_.ToText());
        self.store_->Flush();
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Statistics: saving them failed: ") + e.what());
    }
}

void GameStatistics::Stop() {
    GameStatistics& self = Instance();
    // Must come before the store is released, since Save returns at once without one. The record
    // itself stays readable through Current until the next Start.
    Save();
    self.subscriptions_.Dispose();
    self.store_.reset();
}

}  // namespace ag
