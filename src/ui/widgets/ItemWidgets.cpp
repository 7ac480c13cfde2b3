// The item and reward widgets: gold, inventory slots, item pictures with their
// counts, experience markers and durations.
#include "data/EnumHelper.h"
#include "data/NameManager.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageItem.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/TextGold.h"
#include "ui/widgets/TextInventory.h"
#include "ui/widgets/WidgetData.h"
#include "util/NumberText.h"
#include "util/Format.h"
#include "util/GameStaticUtils.h"
#include "ui/PlayerRecords.h"

namespace ag {

// ---- TextGold -------------------------------------------------------------------

void TextGold::Bind() {
    // Showing the gold puts no empty gold stack into the player's document:
    // until the first gold arrives the widget waits for the stack to be made.
    DataInventory& inventory = *widget_data::Data().Inventory;
    // Kept as a lambda because it runs either now or later from the add callback, which holds its
    // own copy after Bind has returned.
    auto follow = [this, &inventory] {
        inventory.GetReactiveItemCount(ItemType::Gold).Subscribe([this](int64_t gold) {
            _text.text = GameStaticUtils::ToCostString(gold);
        }).AddTo(lifetime_);
    };
    if (inventory.Items.ContainsKey(ItemType::Gold)) {
        follow();
        return;
    }
    _text.text = GameStaticUtils::ToCostString(0);
    // Other items being added are ignored; only the arrival of the gold stack starts the count
    // subscription.
    inventory.Items.ObserveAdd().Subscribe([follow](const auto& added) {
        if (added.Key == ItemType::Gold) follow();
    }).AddTo(lifetime_);
}

// ---- TextInventory --------------------------------------------------------------

void TextInventory::Bind() {
    DataInventory& inventory = *widget_data::Data().Inventory;
    auto render = [this, &inventory] { _text.text = Format("{0}/{1}", inventory.Count.Value(), inventory.Capacity.Value()); };
    render();
    // Count and capacity are merged and batched, so a frame that changes both writes the text
    // once.
    Merge(inventory.Count.AsObservable().AsUnit(), inventory.Capacity.AsObservable().AsUnit())
        .BatchFrame()
        .Subscribe([render](const Unit&) { render(); })
        .AddTo(lifetime_);
}

// ---- ImageItem ------------------------------------------------------------------

void ImageItem::SetView(ItemType item) { SetView(item, _viewType, _viewType == ImageItemViewType::Count ? count_ : _useCount); }

// `amount` is used by two view types only: Count shows it and InventoryUseCount takes it as the
// need. For the others it is ignored, and count_ and _useCount keep their values.
void ImageItem::SetView(ItemType item, ImageItemViewType viewType, int64_t amount) {
    itemType = item;
    _viewType = viewType;
    if (viewType == ImageItemViewType::Count) count_ = amount;
    if (viewType == ImageItemViewType::InventoryUseCount) _useCount = amount;
    _image = ImageManager::GetImage(item);
    if (_showName) LocalizeFormat(_textName, NameManager::GetName(item));

    // Ends the previous item's subscription first. Without this, a widget switched to Count or
    // None would still have count_ overwritten whenever the former item's stock changed.
    countSubscription_.Dispose();
    const bool followsInventory =
        viewType == ImageItemViewType::InventoryCount || viewType == ImageItemViewType::InventoryUseCount;
    // While following, the text is written only from the callback, so each change of the stock
    // passes through count_ and Render.
    if (followsInventory && player::IsLoaded()) {
        countSubscription_ = widget_data::Data().Inventory->GetReactiveItemCount(item).Subscribe([this](int64_t held) {
            count_ = held;
            Render();
        });
    } else {
        // With no player document loaded the stock reads as 0, so a need of 5 shows "0/5". Nothing
        // here retries: SetView has to be called again after loading to follow the inventory.
        if (followsInventory) count_ = 0;
        Render();
    }
}

void ImageItem::Render() {
    // Cleared on each pass so that a colour from an earlier have/need view does not stay on a
    // plain count.
    countColour.reset();
    switch (_viewType) {
        case ImageItemViewType::None:
            countVisible = false;
            _textCount.text.clear();
            return;
        case ImageItemViewType::InventoryCount:
        case ImageItemViewType::Count:
            _textCount.text = CountText(count_);
            break;
        case ImageItemViewType::InventoryUseCount:
            _textCount.text = Format("{0}/{1}", count_, _useCount);
            // Holding exactly the need counts as enough: with a need of 5, "5/5" gets
            // kEnoughColour and "4/5" gets kLackColour.
            countColour = count_ >= _useCount ? kEnoughColour : kLackColour;
            break;
    }
    countVisible = true;
}

// ---- ImageEXP -------------------------------------------------------------------

void ImageEXP::SetView(SkillExpType skillExpType, int32_t amount) {
    kind = skillExpType;
    _goSkillExp = skillExpType == SkillExpType::SkillExp;
    _goSkillMastery = skillExpType == SkillExpType::SkillMastery;
    _goSkillProficiency = skillExpType == SkillExpType::SkillProficiency;
    _goSkill = skillExpType == SkillExpType::Skill;
    // A reused marker drops the skill picture when it changes to another kind; `skill` itself
    // keeps its last value.
    if (!_goSkill) _image.reset();
    _textCount.text = Format("{0}", amount);
}

void ImageEXP::SetView(SkillType skillType, int32_t amount) {
    // The general overload sets the markers and the amount first; the skill and its picture are
    // then added on top.
    SetView(SkillExpType::Skill, amount);
    skill = skillType;
    _image = ImageManager::GetImage(skillType);
}

// ---- ImageSecond ----------------------------------------------------------------

void ImageSecond::SetView(float seconds) {
    second = seconds;
    _textCount.text = Format("{0:F1}s", seconds);
}

}  // namespace ag
