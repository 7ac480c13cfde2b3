#pragma once
// The tool a gathering skill works with: the last of the shop's tool upgrades
// for `_category` ("Woodcutting", "Fishing" or "Mining") bought in order from
// the first, with its picture and "Text_Equiped"; while none is bought, the
// basic tool (bronze axe, fishing rod or pickaxe). Follows purchases while
// enabled.
#include <optional>
#include <string>

#include "data/ImageManager.h"
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Shop_Item;

class UITextShopItem : public BoundWidget {
public:
    std::string _category;
    std::optional<Image> _image;
    TextElement _text;
    // The bought entry shown; null for the basic tool.
    const Shop_Item* current = nullptr;

    // Sets the category and shows its tool.
    void SetCategory(std::string category);
    // The tool the category's purchases give now.
    void Render();

    // The category's basic tool ("BronzeAxe", ...), empty for another category.
    static std::string BasicTool(const std::string& category);

protected:
    void Bind() override;
};

}  // namespace ag
