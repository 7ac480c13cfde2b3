/*
 * Decides whether a text can become the player document and trims loaded documents to what the
 * design tables allow. Check does this by a round trip: it reads the text into a container,
 * initialises and bounds it, writes it out again, and judges the written form by its size and its
 * member names. The container built there is thrown away; only an error line and a summary come
 * out. DroppedMembers compares the same two forms, the text given and the text written, to name
 * what would be lost. Nothing here keeps state between calls.
 */
#include "core/persistence/DocumentCheck.h"

#include <algorithm>
#include <exception>
#include <set>

#include "core/persistence/DocumentLimits.h"
#include "core/persistence/JsonForm.h"
#include "core/persistence/UserDataJson.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "platform/Log.h"

namespace ag::DocumentCheck {
namespace {

using json_form::Json;

// The collection rebuilt in one step: removing entries one by one from a
// list of 100,000 would take seconds.
void KeepTreesOnce(DataTask& task) {
    // The first copy of each tree stays and the order is kept. With a limit of 3, the list A, A,
    // B, C, D becomes A, B, C and 2 are reported as dropped.
    const std::size_t limit = GameData::Count<Contents_Woodcutting>();
    std::set<std::string> seen;
    std::vector<std::string> kept;
    for (const std::string& tree : task.CurrentWoodcutting)
        if (kept.size() < limit && seen.insert(tree).second) kept.push_back(tree);
    const std::size_t dropped = static_cast<std::size_t>(task.CurrentWoodcutting.Count()) - kept.size();
    // A list already within bounds is left alone, so it is neither cleared nor refilled.
    if (dropped == 0) return;
    task.CurrentWoodcutting.Clear();
    for (std::string& tree : kept) task.CurrentWoodcutting.Add(std::move(tree));
    PlatformLog::Warning("UserData Load: " + std::to_string(dropped) +
                         " trees cut together are dropped (each tree counts once, at most " + std::to_string(limit) + ")");
}

// One record per cooking tab: tab n keeps its record at index n - 1.
void KeepOneCookingRecordPerTab(DataTask& task) {
    // The limit is the highest tab number, not the number of tabs, because a record's index comes
    // from its tab's number.
    int limit = 0;
    for (CookingTabType tab : EnumHelper<CookingTabType>::AllValues()) limit = std::max(limit, static_cast<int>(tab));
    const int dropped = task.DataCookings.Count() - limit;
    if (dropped <= 0) return;
    // Position ties a record to its tab, so only the tail may go. The shared pointers are copied
    // first, which keeps the records alive through Clear.
    std::vector<std::shared_ptr<DataCooking>> kept(task.DataCookings.begin(), task.DataCookings.begin() + limit);
    task.DataCookings.Clear();
    for (auto& record : kept) task.DataCookings.Add(std::move(record));
    PlatformLog::Warning("UserData Load: " + std::to_string(dropped) + " cooking records beyond the " +
                         std::to_string(limit) + " cooking tabs are dropped");
}

// Walks both forms side by side and names a member the written form lacks, without descending into
// it. Changed values are not reported, and arrays are compared only up to the shorter length, so
// entries cut from the end go unnamed.
void CollectDropped(const Json& read, const Json& written, const std::string& path, std::size_t limit,
                    std::vector<std::string>& out) {
    if (out.size() >= limit) return;
    if (read.is_object() && written.is_object()) {
        for (const auto& [key, value] : read.items()) {
            const std::string at = path.empty() ? key : path + "." + key;
            const auto found = written.find(key);
            if (found == written.end()) {
                // Tested again here because the loop runs on after the list has filled up.
                if (out.size() < limit) out.push_back(at);
            } else {
                CollectDropped(value, *found, at, limit, out);
            }
        }
    } else if (read.is_array() && written.is_array()) {
        for (std::size_t i = 0; i < read.size() && i < written.size(); ++i)
            CollectDropped(read[i], written[i], path + "[" + std::to_string(i) + "]", limit, out);
    }
}

// A text that names none of the document's members (`{}`, or another
// program's JSON) is no exported game: read, it would be a player no game
// makes, without even a new player's Hitpoints.
bool NamesAMember(std::string_view text, const std::string& written) {
    // Only the top level is compared, and one shared name is enough. A text that is not an object
    // is not judged here.
    const Json read = json_form::ParseText(text);
    if (!read.is_object()) return true;
    const Json members = json_form::ParseText(written);
    for (const auto& item : read.items())
        if (members.contains(item.key())) return true;
    return false;
}

}  // namespace

// Each part may be null and then leaves its default. Only skills with a record count: two records
// at levels 5 and 7 give 12.
Summary Summarize(const UserDataContainer& data) {
    Summary summary;
    if (data.Skillset)
        for (const auto& [type, skill] : data.Skillset->Skills)
            if (skill) summary.totalLevel += skill->Level.Value();
    if (data.Inventory) summary.gold = data.Inventory->GetItemCount(ItemType::Gold);
    if (data.Task) summary.lastPlayed = data.Task->LatestFocusTime.Value();
    return summary;
}

void ApplyBounds(UserDataContainer& data) {
    if (!data.Task) return;
    KeepTreesOnce(*data.Task);
    KeepOneCookingRecordPerTab(*data.Task);
}

std::vector<std::string> DroppedMembers(std::string_view text, const UserDataContainer& data, std::size_t limit) {
    std::vector<std::string> dropped;
    try {
        CollectDropped(json_form::ParseText(text), json_form::ParseText(UserDataJson::Write(data)), "", limit, dropped);
    } catch (const std::exception&) {
        // An unreadable text was refused before it got here.
    }
    // After a failed parse the list is returned with whatever it held, normally nothing.
    return dropped;
}

Result Check(std::string_view text) {
    Result result;
    // Whatever the reading, building or writing throws ends up as the error line, so a caller has
    // only the result to look at.
    try {
        std::shared_ptr<UserDataContainer> data = UserDataJson::Read(text);
        if (!data) {
            result.error = "the text is the JSON null, not a player document";
            return result;
        }
        data->Init();
        ApplyBounds(*data);
        // Written after the bounds are applied, so entries that were cut do not count towards the
        // size.
        const std::string written = UserDataJson::Write(*data);
        const std::size_t saved = written.size();
        // The summary must be taken before Dispose, as it reads the container's live properties.
        // It is filled even when the text is refused below, so error has to be looked at first.
        result.summary = Summarize(*data);
        data->Dispose();
        // A form of exactly 8,388,608 bytes still passes; one byte more is refused.
        if (saved > MaxDocumentBytes)
            result.error = "its saved form would be " + std::to_string(saved) + " bytes long, more than the limit of " +
                           std::to_string(MaxDocumentBytes);
        else if (!NamesAMember(text, written))
            result.error = "the text holds none of a player document's parts, so it is no saved game";
    } catch (const std::exception& e) {
        result.error = std::string(e.what());
    }
    return result;
}

}  // namespace ag::DocumentCheck
