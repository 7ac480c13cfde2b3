/*
 * Lists the foods held in the inventory and equips the one that is clicked. Show fills the rows
 * before the base view appears; SetView pairs the foods with pooled rows, and Select reads the
 * type the clicked row holds at that moment. Row clicks stay in clicks_ for as long as the rows
 * are reused, while the count subscriptions in counts_ are renewed by SetView and dropped by Hide.
 */
#include "ui/views/combat/UIViewSelectFood.h"

#include "core/persistence/DataInventory.h"
#include "ui/PlayerRecords.h"
#include "data/EnumHelper.h"
#include "items/ItemManager.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "ui/views/combat/UIViewCombat.h"
#include "util/Format.h"

namespace ag {

AG_REGISTER_VIEW(UIViewSelectFood, "SelectFood");

void UIViewSelectFood::Awake() {
    UIViewBase::Awake();
    _btnClose2.id = ViewName + ".close2";
    title = LocalizeFormat("Text_CombatSelectFood");
    LocalizeFormat(_textEmpty, "Text_CombatNoFood");
    StreamExtensions::OnClickSoundAsObservable(_btnClose2).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewSelectFood::Show(bool instantAction, const ViewArgs* args) {
    SetView();
    UIViewBase::Show(instantAction, args);
}

void UIViewSelectFood::Hide(bool instantAction) {
    counts_.Dispose();
    UIViewBase::Hide(instantAction);
}

void UIViewSelectFood::SetView() {
    // The old count subscriptions go first, because a reused row may get another food and would
    // then show the counts of both.
    counts_.Dispose();
    shownCount = 0;
    const DataInventory* inventory = player::Inventory();
    if (!inventory) return;
    std::vector<ItemType> foods;
    for (const auto& [type, item] : inventory->Items)
        if (item && item->Count.Value() > 0 && ItemManager::IsFood(item->Type)) foods.push_back(item->Type);
    // Rows are added when there are too few and then kept; unique_ptr keeps their addresses steady
    // for the captured pointers while the vector grows. With 3 rows and 5 foods two are added;
    // with 2 foods shownCount ends at 2 and the third row stays unused.
    while (_items.size() < foods.size()) {
        auto row = std::make_unique<UIItemSelectFood>();
        UIItemSelectFood* raw = row.get();
        StreamExtensions::OnClickSoundAsObservable(row->_btnSelf)
            .Subscribe([this, raw](const Unit&) { Select(*raw); })
            .AddTo(clicks_);
        _items.push_back(std::move(row));
    }
    for (ItemType type : foods) {
        UIItemSelectFood& row = *_items[shownCount++];
        const std::string key = EnumHelper<ItemType>::GetEnumString(type);
        row._item = type;
        row._btnSelf.id = ViewName + ".item." + key;
        row._imageIcon = ImageManager::GetItemImage(key);
        LocalizeFormat(row._textHp, "Text_FoodHp", ButtonFood::FoodHeal(type));
        UIItemSelectFood* raw = &row;
        ItemManager::Instance()
            .GetReactiveItemCount(type)
            .Subscribe([raw](const int64_t& count) { SetPlainText(raw->_textCount, Format("{0:N0}", count)); })
            .AddTo(counts_);
    }
}

void UIViewSelectFood::Select(UIItemSelectFood& row) {
    ItemManager& items = ItemManager::Instance();
    items.EquipFood(row._item, items.GetItemCount(row._item));
    Hide(false);
}

}  // namespace ag
