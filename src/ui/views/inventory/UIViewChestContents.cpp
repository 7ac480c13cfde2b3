/*
 * Shows what a chest can hold, one row per possible item with its count range, highest weight
 * first. Show hands the chest from its arguments to SetView, which rebuilds the rows; without a
 * chest the previous contents stay.
 */
#include "ui/views/inventory/UIViewChestContents.h"

#include <algorithm>

#include "data/DesignData.h"
#include "data/NameManager.h"
#include "ui/ViewRegistration.h"
#include "util/LocalizeFormat.h"

namespace ag {

AG_REGISTER_VIEW(UIViewChestContents, "ChestContents");

void UIViewChestContents::Show(bool instantAction, const ViewArgs* args) {
    if (const auto* a = ArgsAs<ChestContentsArgs>(args); a && a->chest) SetView(*a->chest);
    UIViewBase::Show(instantAction, args);
}

void UIViewChestContents::SetView(const Chest& chest) {
    _data = &chest;
    _imageChest = ImageManager::GetItemImage(chest.Name);
    _textName = LocalizeFormat("Name_" + chest.Name);
    title = LocalizeFormat("Text_ChestContentsTitle");
    rows.clear();
    // DropItems sets the number of rows; the other lists are matched to it by index and may be
    // shorter.
    for (std::size_t i = 0; i < chest.DropItems.size(); ++i) {
        Row row;
        row.itemKey = chest.DropItems[i];
        row.image = ImageManager::GetItemImage(row.itemKey);
        row.name = LocalizeFormat(NameManager::GetName(row.itemKey));
        // A roll draws a count from [min, max): the most it gives is max - 1
        // (exactly min when the two are equal).
        const int32_t least = i < chest.DropPropCountMin.size() ? chest.DropPropCountMin[i] : 0;
        // A missing upper bound counts as least, giving a single number. A minimum of 1 and a
        // maximum of 5 show as 1 to 4.
        const int32_t bound = i < chest.DropPropCountMax.size() ? chest.DropPropCountMax[i] : least;
        const int32_t most = std::max(least, bound - 1);
        row.count = most > least ? LocalizeFormat("Text_ChestDropRange", least, most) : std::to_string(least);
        row.weight = i < chest.DropWeights.size() ? chest.DropWeights[i] : 0.0f;
        rows.push_back(std::move(row));
    }
    // Equal weights keep the order of DropItems: weights 5, 20, 5 become 20, 5, 5.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.weight > b.weight; });
}

}  // namespace ag
