#pragma once
// "ChestContents": what a chest may give, one row per drop with its picture,
// name and the counts one roll gives, the likeliest drop first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "ui/UIViewBase.h"

namespace ag {

struct Chest;

// Shown with: the chest's design record.
struct ChestContentsArgs : ViewArgs {
    explicit ChestContentsArgs(const Chest* chest) : chest(chest) {}
    const Chest* chest = nullptr;
};

class UIViewChestContents : public UIViewBase {
public:
    struct Row {
        std::string itemKey;
        std::optional<Image> image;
        std::string name;
        // The counts one roll gives ("1", or "5 to 15").
        std::string count;
        float weight = 0.0f;
    };

    const Chest* _data = nullptr;
    std::optional<Image> _imageChest;
    std::string _textName;
    std::vector<Row> rows;

    void Show(bool instantAction, const ViewArgs* args) override;

private:
    void SetView(const Chest& chest);
};

}  // namespace ag
