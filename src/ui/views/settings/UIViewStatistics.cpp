/*
 * Turns the current statistics record into a flat list of rows and rebuilds that list on the ticks
 * of a shared timer while the popup is shown. Show subscribes to the timer, Hide and OnDestroy end
 * the subscription, and Refresh clears the rows and fills them from scratch, so nothing is carried
 * over from one tick to the next. Two helpers prepare the text: one picks the duration format, the
 * other turns stored enum names into localized ones.
 */
#include "ui/views/settings/UIViewStatistics.h"

#include <algorithm>

#include "core/persistence/GameStatistics.h"
#include "data/EnumHelper.h"
#include "data/NameManager.h"
#include "platform/DateTime.h"
#include "ui/ViewRegistration.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"
#include "util/NumberText.h"
#include "util/TimeUtil.h"

namespace ag {

AG_REGISTER_VIEW(UIViewStatistics, "Statistics");

// Below one minute the seconds formatter is used; from 60 seconds on the value is passed on in
// minutes. 45.0 stays 45 seconds, while 12000.0 becomes 200 minutes, which is 3 hours and 20
// minutes.
std::string PlayedDuration(double seconds) {
    if (seconds < 60.0) return GameUtils::GetDuration_Sec(static_cast<float>(seconds));
    return GameUtils::GetTwoDuration_Min(static_cast<float>(seconds / 60.0));
}

namespace {

template <class E>
std::string EnumName(const std::string& key) {
    E value{};
    // A key that does not parse as a value of E is shown as it was stored, so its count still gets
    // a row.
    if (!EnumHelper<E>::TryParseName(key, value)) return key;
    return LocalizeFormat(NameManager::GetName(value));
}

// The counts of a map, largest first, under a heading; "None yet" when empty.
template <class NameOf>
void AddCounts(std::vector<UIViewStatistics::Row>& rows, const char* heading,
               const std::map<std::string, int64_t>& counts, NameOf nameOf) {
    rows.push_back({LocalizeFormat(heading), "", true});
    std::vector<std::pair<std::string, int64_t>> sorted(counts.begin(), counts.end());
    // The map hands over its entries ordered by key, and the stable sort keeps that order among
    // equal counts, so tied rows do not swap places from one refresh to the next.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [key, count] : sorted) rows.push_back({nameOf(key), CountText(count)});
    if (sorted.empty()) rows.push_back({LocalizeFormat("Stats_None"), ""});
}

}  // namespace

void UIViewStatistics::Awake() {
    UIViewBase::Awake();
    title = LocalizeFormat("Stats_Title");
}

void UIViewStatistics::Show(bool instantAction, const ViewArgs* args) {
    // Show can follow another Show without a Hide between them, so the earlier subscription ends
    // before the new one starts.
    refresh_.Dispose();
    // The shared second ticks at once (the first rows) and then every second.
    refresh_ = TimeUtil::IntervalRemainTime().Subscribe([this](const std::int64_t&) { Refresh(); });
    UIViewBase::Show(instantAction, args);
}

void UIViewStatistics::Hide(bool instantAction) {
    refresh_.Dispose();
    UIViewBase::Hide(instantAction);
}

void UIViewStatistics::OnDestroy() {
    refresh_.Dispose();
    UIViewBase::OnDestroy();
}

void UIViewStatistics::Refresh() {
    const StatisticsRecord& r = GameStatistics::Current();
    rows.clear();
    rows.push_back({LocalizeFormat("Stats_TimePlayed"), PlayedDuration(r.secondsPlayed)});
    rows.push_back({LocalizeFormat("Stats_TimeCaughtUp"), PlayedDuration(r.secondsCaughtUp)});
    rows.push_back({LocalizeFormat("Stats_GoldEarned"), CountText(r.goldEarned)});
    rows.push_back({LocalizeFormat("Stats_GoldSpent"), CountText(r.goldSpent)});
    rows.push_back({LocalizeFormat("Stats_Deaths"), CountText(r.deaths)});
    if (r.highestLevel > 0) {
        // The stored text is the fallback when it does not parse as a time.
        std::string when = r.highestReachedAt;
        if (auto at = DateTime::ParseJsonText(r.highestReachedAt))
            when = Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}", at->Year(), at->Month(), at->Day(), at->Hour(), at->Minute());
        rows.push_back({LocalizeFormat("Stats_HighestLevel"),
                        LocalizeFormat("Stats_HighestLevelValue", r.highestLevel, EnumName<SkillType>(r.highestSkill), when)});
    } else {
        rows.push_back({LocalizeFormat("Stats_HighestLevel"), LocalizeFormat("Stats_None")});
    }
    AddCounts(rows, "Stats_Actions", r.actions, [](const std::string& k) { return EnumName<SkillType>(k); });
    AddCounts(rows, "Stats_ItemsGained", r.itemsGained, [](const std::string& k) { return EnumName<ItemType>(k); });
    // Monster names are looked up straight from the key, without an enum in between.
    AddCounts(rows, "Stats_MonstersKilled", r.monstersKilled,
              [](const std::string& k) { return LocalizeFormat(NameManager::GetMonsterName(k)); });
}

}  // namespace ag
