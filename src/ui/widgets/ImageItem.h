#pragma once
// An item's picture with, by `_viewType`, no count, the inventory count ("N0"),
// a given number, or "have/need" ("{0}/{1}" of the inventory count and
// `_useCount`) coloured "#39EC70" when the inventory holds enough, else
// "#FF8579"; and optionally the item's localized name. Inventory counts follow
// the inventory for the widget's life; each SetView replaces that subscription.
#include <cstdint>
#include <optional>
#include <string>

#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "util/LocalizeFormat.h"

namespace ag {

class ImageItem : public Component {
public:
    static constexpr const char* kEnoughColour = "#39EC70";
    static constexpr const char* kLackColour = "#FF8579";

    ImageItemViewType _viewType = ImageItemViewType::None;
    int64_t _useCount = 0;
    // Whether the widget has a name text to fill.
    bool _showName = false;

    ItemType itemType{};
    std::optional<Image> _image;
    TextElement _textCount;
    bool countVisible = false;
    // The count's colour as "#RRGGBB" (none: the text's own colour).
    std::optional<std::string> countColour;
    TextElement _textName;

    // Shows `item` with the current view settings.
    void SetView(ItemType item);
    // Shows `item` as `viewType`; `amount` is the number shown for Count and the
    // needed amount (`_useCount`) for InventoryUseCount.
    void SetView(ItemType item, ImageItemViewType viewType, int64_t amount = 0);

    void OnDestroy() override { countSubscription_.Dispose(); }
    ~ImageItem() override { countSubscription_.Dispose(); }

private:
    void Render();
    int64_t count_ = 0;
    Subscription countSubscription_;
};

}  // namespace ag
