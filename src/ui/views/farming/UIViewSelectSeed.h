#pragma once
// "SelectSeed": the crops of a category the player can plant now (Farming
// level at least the crop's, its seeds held in the needed amount), one seed
// picture each. With a plot key the choice plants that plot; without one
// (the plant-all button) it plants every empty plot of the category and takes
// the plant-all fee when anything was planted. Either way the popup closes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/UIElements.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Contents_Farming;

struct SelectSeedArgs : ViewArgs {
    SelectSeedArgs(FarmingTabType category, std::string areaKey = std::string())
        : category(category), areaKey(std::move(areaKey)) {}
    FarmingTabType category;
    // Empty: plant all empty plots of the category.
    std::string areaKey;
};

class UIViewSelectSeed : public UIViewBase {
public:
    static constexpr const char* kViewName = "SelectSeed";

    // One offered crop.
    struct Choice {
        const Contents_Farming* crop = nullptr;
        std::optional<Image> image;
        TextElement name;
        TextElement held;
        // "SelectSeed.seed.<Crop>"
        UIButton button;
        Subscription click;
        ~Choice() { click.Dispose(); }
    };

    FarmingTabType category = FarmingTabType::Allotments;
    std::string areaKey;
    std::vector<std::unique_ptr<Choice>> choices;
    TextElement _textEmpty;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    void Select(const Contents_Farming& crop);
    // The choice for a crop key, or null.
    Choice* Find(const std::string& cropKey) const;

private:
    void Fill();
};

}  // namespace ag
