#pragma once
// The one check every text passes before it becomes the player document
// (an import, the settings' paste box, a restored backup), and the bounds
// every loaded document is held to.
//
// A text is read as a stored document is loaded (bounds included), built,
// and written as the next save would write it: what the reader refuses, and
// what the save would refuse (a saved form over the size limit), is refused
// with one line naming why.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/persistence/UserDataContainer.h"
#include "platform/DateTime.h"

namespace ag::DocumentCheck {

// What a player recognises a game by.
struct Summary {
    int totalLevel = 0;  // the sum of the skill levels
    int64_t gold = 0;
    DateTime lastPlayed;  // the task's latest focus time (the empty date when none)
};

struct Result {
    std::optional<std::string> error;  // empty when the text is a document
    Summary summary;
};

Result Check(std::string_view text);

Summary Summarize(const UserDataContainer& data);

// Holds the collections of a loaded document to what the rules can make:
// the trees cut together (each tree once, at most one per woodcutting
// record) and the cooking records (one per cooking tab). Whatever is cut
// is logged. Needs the design tables.
void ApplyBounds(UserDataContainer& data);

// The members of `text` (paths such as "Task.Pets") that the document does
// not keep, so the next save drops them; at most `limit` are named.
std::vector<std::string> DroppedMembers(std::string_view text, const UserDataContainer& data, std::size_t limit = 5);

}  // namespace ag::DocumentCheck
