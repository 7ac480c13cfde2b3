#pragma once
// The popup "Statistics": what the player has done, from the counts kept
// beside the document (time played and caught up, actions per skill, items
// gained, gold, monsters killed, deaths, the highest level and when).
#include <string>
#include <vector>

#include "platform/Disposable.h"
#include "ui/UIViewBase.h"

namespace ag {

// A time played as the statistics show it ("45s", "3h 20m").
std::string PlayedDuration(double seconds);

class UIViewStatistics : public UIViewBase {
public:
    static constexpr const char* kViewName = "Statistics";

    // One line: a name and its value; a heading has no value.
    struct Row {
        std::string name;
        std::string value;
        bool heading = false;
    };

    void Awake() override;
    // Shows the live counts, refreshed every second while shown.
    void Show(bool instantAction, const ViewArgs* args) override;
    void Hide(bool instantAction) override;
    void OnDestroy() override;
    // Rebuilds the rows from the live counts.
    void Refresh();

    std::vector<Row> rows;

private:
    Subscription refresh_;
};

}  // namespace ag
