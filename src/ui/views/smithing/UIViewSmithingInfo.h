#pragma once
// "SmithingInfo": what a piece of equipment gives when worn: its picture, name,
// slot and one line per stat its Equipment record grants (the stats a fresh
// stat sheet gets from that record), in the record's field order, zeros left out.
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

// Shown with the product's item key.
struct SmithingInfoArgs : ViewArgs {
    std::string rewardKey;
};

class UIViewSmithingInfo : public UIViewBase {
public:
    static constexpr const char* kViewName = "SmithingInfo";

    // One stat: "<stat name> +<value>" in the stat's own format.
    struct StatLine {
        TextElement text;
        bool positive = true;
    };

    std::string rewardKey;
    std::optional<Image> _imageIcon;
    TextElement _textName;
    // "Worn as: <slot>"; empty when the item has no Equipment record.
    TextElement _textSlot;
    std::vector<StatLine> _lines;
    // Shown when the item grants no stat.
    TextElement _textNoStats;

    void Awake() override;
    // Takes the key of the arguments when given, fills the view, then shows it.
    void Show(bool instantAction, const ViewArgs* args) override;

    // The stat lines of `rewardKey`'s Equipment record (none without one).
    static std::vector<StatLine> BuildLines(const std::string& rewardKey);

private:
    void SetView();
};

}  // namespace ag
