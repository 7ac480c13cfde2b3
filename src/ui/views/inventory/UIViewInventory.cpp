/*
 * Fills the inventory screen from the player's held stacks and lets one selected stack be sold,
 * equipped, put in the food slot or opened. A slot click goes through Select to SelectedItem, and
 * OnSelectionChanged then decides which panels apply and hands each of them the item. Slider, text
 * field and buttons all change one shared amount, kept between 0 and what is held. The action
 * button passes that amount through OnAction to the panel's own Act, and AfterAction then refills
 * the panel or clears the selection. Inventory changes come back through the subscriptions made in
 * Initialize and FollowHeld.
 */
#include "ui/views/inventory/UIViewInventory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/persistence/DataEquipment.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataItem.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "items/ItemManager.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/common/UIViewDoubleCheck.h"
#include "ui/views/inventory/UIViewChestContents.h"
#include "util/Format.h"
#include "util/GameStaticUtils.h"

namespace ag {

namespace {

const std::string& KeyOf(ItemType type) { return EnumHelper<ItemType>::GetEnumString(type); }

// Narrows a 64-bit count for the 32-bit amount: -1 becomes 0 and 3,000,000,000 becomes
// 2,147,483,647, where a plain cast could turn a large stack into a negative amount.
int32_t ToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The description term of an item, or "Desc_Empty" when it has no text.
std::string DescriptionTerm(ItemType type) {
    const std::string term = NameManager::GetDesc(type);
    // A term that exists but has an empty text counts as missing too.
    if (HasLocalizedTerm(term) && !LocalizeFormat(term).empty()) return term;
    return std::string(NameManager::kEmptyDesc);
}

}  // namespace

// ---------------------------------------------------------------- a slot

UIItemInventorySlot::UIItemInventorySlot(UIViewInventory& parent, int index)
    : button("bank.slot." + std::to_string(index)), _parent(parent) {
    clickSubscription_ = StreamExtensions::OnClickSoundAsObservable(button).Subscribe(
        [this](const Unit&) { OnClicked(); });
}

void UIItemInventorySlot::SetData(std::shared_ptr<DataItem> data) {
    // Keeping the same stack leaves its subscription and its selection mark untouched, so a
    // refresh costs nothing for slots that did not change.
    if (data == _data) return;
    // Ends the old stack's subscription before another takes its place; otherwise its later counts
    // would still be written into this slot's text.
    countSubscription_.Dispose();
    _data = std::move(data);
    // The mark belonged to the previous stack. RefreshSlots sets it again once all slots are
    // filled.
    _goSelect = false;
    if (!_data) {
        _imageIcon.reset();
        SetPlainText(_textCount, "");
        return;
    }
    _imageIcon = ImageManager::GetImage(_data->Type);
    countSubscription_ = _data->Count.Subscribe(
        [this](const int64_t& count) { SetPlainText(_textCount, Format("{0:N0}", count)); });
}

void UIItemInventorySlot::OnClicked() {
    if (_data) _parent.Select(_data->Type);
}

// ---------------------------------------------------------------- the panels

UIItemInventoryPanel::UIItemInventoryPanel(std::string panelId)
    : id(std::move(panelId)), _sliderItemAmount(id + ".amount"), _btnAction(id + ".button") {
    // The control names are built from id because panelId has already been moved from, so id must
    // stay declared before the slider and the button. For the sell panel they are
    // "bank.sell.amount" and "bank.sell.button".
    _sliderItemAmount.OnValueChanged()
        .Subscribe([this](const float& position) {
            if (!movingSlider_) OnSliderChanged(position);
        })
        .AddTo(disposables_);
    StreamExtensions::OnClickSoundAsObservable(_btnAction).Subscribe([this](const Unit&) { OnAction(); }).AddTo(disposables_);
}

// The order matters: Held, Refill and InitialAmount all read _itemType, and the equip panel's
// InitialAmount needs the isAmmunition that its Refill has just worked out. SetAmount then calls
// Refill again, this time with the new amount.
void UIItemInventoryPanel::SetItem(UIViewInventory& view, ItemType type) {
    view_ = &view;
    _itemType = type;
    Refill();
    SetAmount(InitialAmount());
    FollowHeld(type);
}

// Follows the count of the shown stack so the amount never stays above what is left: with 80
// chosen, a drop in Held() from 100 to 50 sets the amount to 50. Without a loaded player or a
// stack of this type, nothing is followed.
void UIItemInventoryPanel::FollowHeld(ItemType type) {
    const std::shared_ptr<DataItem>* found = player::IsLoaded() ? ItemManager::Inventory().Items.Find(type) : nullptr;
    const std::shared_ptr<DataItem> stack = found ? *found : nullptr;
    if (stack == heldItem_ && stack) return;  // already followed
    heldSubscription_.Dispose();
    heldItem_ = stack;
    if (!heldItem_) return;
    heldSubscription_ = heldItem_->Count.Subscribe([this, type](const int64_t&) {
        // Setting the current amount again is enough, since SetAmount clamps it to the new count
        // and refreshes field, slider and texts.
        if (_itemType == type) SetAmount(_amount.Value());
    });
}

int64_t UIItemInventoryPanel::Held() const {
    if (!player::IsLoaded()) return 0;
    return ItemManager::Instance().GetItemCount(_itemType);
}

// The one place where amount, text field and slider are brought in line. Callers may pass values
// out of range: -1 becomes 0, and 500 with 200 held becomes 200.
void UIItemInventoryPanel::SetAmount(int64_t amount) {
    const int64_t held = Held();
    const int64_t clamped = std::clamp<int64_t>(amount, 0, held);
    _amount.SetValue(ToInt32(clamped));
    _inputField = std::to_string(_amount.Value());
    // The slider follows without setting the amount again.
    movingSlider_ = true;
    // The share is 0.25 for 50 of 200, and 0 when nothing is held, which avoids dividing by zero.
    // If this move came back through OnSliderChanged, rounding could change the amount: 7 of 10
    // gives a float just under 0.7, which would be truncated to 6.
    _sliderItemAmount.SetValue(held > 0 ? static_cast<float>(static_cast<double>(clamped) / static_cast<double>(held))
                                        : 0.0f);
    movingSlider_ = false;
    Refill();
}

void UIItemInventoryPanel::OnSliderChanged(float position) {
    const double held = static_cast<double>(Held());
    // Rounds down, so half of 5 held gives 2 and the full stack is reached only at the right end.
    // The slider itself is not written here, so it stays where the player put it.
    const double amount = std::trunc(static_cast<double>(std::clamp(position, 0.0f, 1.0f)) * held);
    const int64_t clamped = std::clamp<int64_t>(static_cast<int64_t>(amount), 0, Held());
    _amount.SetValue(ToInt32(clamped));
    _inputField = std::to_string(_amount.Value());
    Refill();
}

void UIItemInventoryPanel::OnInputChanged(const std::string& text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The end check refuses text with anything after the digits, such as "12a". A minus sign is
    // accepted, and SetAmount turns "-5" into 0.
    if (text.empty() || error == std::errc::invalid_argument || end != last) {
        // Not a whole number: the field shows the amount again (an empty field
        // stays empty while the player types).
        if (!text.empty()) _inputField = std::to_string(_amount.Value());
        return;
    }
    // A number too large for 64 bits is as much as is held.
    SetAmount(error == std::errc::result_out_of_range ? Held() : value);
}

void UIItemInventoryPanel::OnAction() {
    if (!view_ || !player::IsLoaded()) return;
    // Held is read again at the click, so Act receives at least 1 and no more than is held at that
    // moment.
    const int32_t amount = ToInt32(std::min<int64_t>(_amount.Value(), Held()));
    if (amount <= 0) return;
    Act(amount);
}

// Called once an action is done. A used-up stack clears the selection; otherwise SetItem starts
// over, which also puts the amount back to the panel's initial one.
void UIItemInventoryPanel::AfterAction() {
    if (!view_) return;
    if (Held() <= 0) {
        view_->ClearSelection();
        return;
    }
    SetItem(*view_, _itemType);
}

// Sell: all held at first; the sale waits for "DoubleCheck".
UIItemInventorySell::UIItemInventorySell() : UIItemInventoryPanel("bank.sell"), _btnAllButOne("bank.sell.allbutone"),
                                             _btnAll("bank.sell.all") {
    LocalizeFormat(_textAction, "Text_Sell");
    LocalizeFormat(_textAllButOne, "Text_SellAllButOne");
    LocalizeFormat(_textAll, "Text_SellAll");
    StreamExtensions::OnClickSoundAsObservable(_btnAllButOne)
        .Subscribe([this](const Unit&) { SetAmount(Held() - 1); })
        .AddTo(disposables_);
    StreamExtensions::OnClickSoundAsObservable(_btnAll)
        .Subscribe([this](const Unit&) { SetAmount(Held()); })
        .AddTo(disposables_);
}

// Runs on every amount change, so the total follows the slider. The price line is for one piece
// and shows 0 when the item has no design record.
void UIItemInventorySell::Refill() {
    const Item* record = GameData::Get<Item>(KeyOf(_itemType));
    LocalizeFormat(_textPrice, "Text_SellItemPrice", GameStaticUtils::ToCostString(record ? record->Price : 0));
    gold = ItemManager::Instance().GetSellGold(_itemType, _amount.Value());
    LocalizeFormat(_textGold, "Text_SellGold", GameStaticUtils::ToCostString(gold));
}

// Only opens the confirmation. Type, amount and gold are copied into the callback, so the sale
// matches what the dialog showed even if the player selects another item meanwhile.
void UIItemInventorySell::Act(int32_t amount) {
    DoubleCheckArgs args;
    args.amount = amount;
    args.itemName = LocalizeFormat(NameManager::GetName(_itemType));
    args.gold = ItemManager::Instance().GetSellGold(_itemType, amount);
    const ItemType type = _itemType;
    const int64_t sellGold = args.gold;
    std::weak_ptr<bool> alive = alive_;
    args.onSell = [this, alive, type, amount, sellGold] {
        // SellItem takes the amount as a negative change: selling 25 passes -25. It runs before
        // the check below, so a confirmed sale goes through even when the panel no longer exists.
        ItemManager::Instance().SellItem(type, -static_cast<int64_t>(amount), sellGold);
        // The panel may be gone or show another item by now; only its own item is refilled.
        if (alive.lock() && _itemType == type) AfterAction();
    };
    UIViewManager::ShowView("DoubleCheck", args);
}

// Equip: one piece, or the whole stack for ammunition.
UIItemInventoryEquip::UIItemInventoryEquip() : UIItemInventoryPanel("bank.equip") {}

// A stack of 500 pieces of ammunition starts at 500, three swords start at 1. Relies on Refill
// having run for this item first.
int64_t UIItemInventoryEquip::InitialAmount() const {
    return isAmmunition ? Held() : std::min<int64_t>(1, Held());
}

void UIItemInventoryEquip::Refill() {
    const Equipment* record = GameData::Get<Equipment>(KeyOf(_itemType));
    // Reset first, so an item without an equipment record does not keep the previous item's slot.
    // The zero value also stops the lookup of the worn piece further down.
    slot = EquipmentSlotType{};
    if (record) GameStaticUtils::TryParseEnum(record->Type, slot);
    isAmmunition = slot == EquipmentSlotType::Ammunition;
    const std::string slotName = LocalizeFormat(NameManager::GetSlotName(slot));
    LocalizeFormat(_textSlot, NameManager::GetSlotName(slot));
    LocalizeFormat(_textAction, "Text_InventoryEquipButton", slotName);
    // Cleared before the early returns below, or the piece replaced by the previously shown item
    // would stay on display.
    hasReplaced = false;
    _imageReplaced.reset();
    SetPlainText(_textReplaced, "");
    if (!player::IsLoaded() || static_cast<int32_t>(slot) == 0) return;
    std::shared_ptr<DataItem> worn = ItemManager::Equipment().GetCurrentSlot(slot);
    if (!worn) return;
    hasReplaced = true;
    _imageReplaced = ImageManager::GetImage(worn->Type);
    LocalizeFormat(_textReplaced, "Text_ReplacesItem", LocalizeFormat(NameManager::GetName(worn->Type)));
}

void UIItemInventoryEquip::Act(int32_t amount) {
    ItemManager::Instance().Equip(_itemType, amount);
    AfterAction();
}

// Food: all held into the food slot.
UIItemInventoryFood::UIItemInventoryFood() : UIItemInventoryPanel("bank.food") {
    LocalizeFormat(_textAction, "Text_EquipFood");
}

void UIItemInventoryFood::Refill() {
    const Item* record = GameData::Get<Item>(KeyOf(_itemType));
    // Healing is that of one piece; the chosen amount does not change it.
    LocalizeFormat(_textHeal, "Text_FoodHp", record ? record->FoodHP : 0);
}

void UIItemInventoryFood::Act(int32_t amount) {
    ItemManager::Instance().EquipFood(_itemType, amount);
    AfterAction();
}

// Chest: open the amount; a second button shows what the chest may hold.
UIItemInventoryChest::UIItemInventoryChest() : UIItemInventoryPanel("bank.chest"), _btnContents("bank.chest.contents") {
    LocalizeFormat(_textAction, "Text_OpenChest");
    LocalizeFormat(_textContents, "Text_ChestContents");
    StreamExtensions::OnClickSoundAsObservable(_btnContents)
        .Subscribe([this](const Unit&) {
            // Looks the chest up at the click, so it matches the item shown then. Without a design
            // record no view opens.
            if (const Chest* record = GameData::Get<Chest>(KeyOf(_itemType)))
                UIViewManager::ShowView("ChestContents", ChestContentsArgs{record});
        })
        .AddTo(disposables_);
}

void UIItemInventoryChest::Act(int32_t amount) {
    ItemManager::Instance().UseChest(_itemType, amount);
    AfterAction();
}

// ---------------------------------------------------------------- the screen

AG_REGISTER_SCREEN(UIViewInventory, Inventory);

UIViewInventory::UIViewInventory() {
    instance_ = this;
    selection_ = SelectedItem.Subscribe([this](const int32_t& selected) { OnSelectionChanged(selected); });
}

UIViewInventory::~UIViewInventory() {
    subscriptions_.Dispose();
    selection_.Dispose();
    // Another screen may have registered itself since; its pointer must not be cleared by this
    // one.
    if (instance_ == this) instance_ = nullptr;
}

void UIViewInventory::OnDestroy() {
    SkillTaskUIView::OnDestroy();
    subscriptions_.Dispose();
    selection_.Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void UIViewInventory::Initialize() {
    // Initialize runs on each showing, so the previous subscriptions go first; otherwise every
    // change would be handled once per showing.
    subscriptions_.Dispose();
    DataInventory* record = player::Inventory();
    if (!record) return;
    DataInventory& inventory = *record;
    inventory.Capacity.Subscribe([this](const int32_t& capacity) {
        EnsureSlots(capacity);
        RefreshSlotText();
    }).AddTo(subscriptions_);
    inventory.Count.Subscribe([this](const int32_t& count) {
        EnsureSlots(count);
        RefreshSlots();
    }).AddTo(subscriptions_);
    // Refilled on showing: what is held may have changed while the screen was away.
    OnSelectionChanged(SelectedItem.Value());
}

// Only adds slots and never removes any; a lower count leaves the surplus in place. Slots are held
// by pointer because their click handlers capture their address, which must survive the growth of
// the vector.
void UIViewInventory::EnsureSlots(int32_t count) {
    while (static_cast<int32_t>(items.size()) < count)
        items.push_back(std::make_unique<UIItemInventorySlot>(*this, static_cast<int>(items.size())));
}

// Packs the held stacks into the first slots in the order of Items, leaving out gold and stacks
// with a count of 0. With 3 stacks and 10 slots, the last 7 are emptied. When a stack disappears,
// those after it move up one slot.
void UIViewInventory::RefreshSlots() {
    const DataInventory* inventory = player::Inventory();
    if (!inventory) return;
    std::vector<std::shared_ptr<DataItem>> held;
    for (const auto& [type, item] : inventory->Items)
        if (item && type != ItemType::Gold && item->Count.Value() > 0) held.push_back(item);
    EnsureSlots(static_cast<int32_t>(held.size()));
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetData(i < held.size() ? held[i] : nullptr);

    // A selection that is no longer held goes; the selected slot keeps its mark.
    const int32_t selected = SelectedItem.Value();
    // Must come after the slots are filled, because SlotOf searches what they hold now.
    if (selected != kNoSelection && !SlotOf(static_cast<ItemType>(selected))) ClearSelection();
    // Reads SelectedItem again instead of using the copy above, which is out of date if the
    // selection was just cleared. Stacks that moved to another slot lost their mark in SetData and
    // get it back here.
    for (auto& slot : items) slot->SetSelected(slot->HasItem() && static_cast<int32_t>(slot->_data->Type) == SelectedItem.Value());
    RefreshSlotText();
}

void UIViewInventory::RefreshSlotText() {
    const DataInventory* inventory = player::Inventory();
    if (!inventory) return;
    LocalizeFormat(_textSlots, "Text_BankSlots", inventory->Count.Value(), inventory->Capacity.Value());
}

UIItemInventorySlot* UIViewInventory::SlotOf(ItemType type) {
    for (auto& slot : items)
        if (slot->HasItem() && slot->_data->Type == type) return slot.get();
    return nullptr;
}

void UIViewInventory::Select(ItemType type) {
    // Compares by type, so marking the new slot also unmarks the old one. The panels follow from
    // the change of SelectedItem.
    for (auto& slot : items) slot->SetSelected(slot->HasItem() && slot->_data->Type == type);
    SelectedItem.SetValue(static_cast<int32_t>(type));
}

void UIViewInventory::OnSelectionChanged(int32_t selected) {
    const ItemType type = static_cast<ItemType>(selected);
    // kNoSelection is not an item type, so it must not reach the key lookup.
    const Item* record = selected == kNoSelection ? nullptr : GameData::Get<Item>(KeyOf(type));
    if (selected == kNoSelection) {
        for (auto& slot : items) slot->SetSelected(false);
        _imageSelected = ImageManager::GetImage(std::string_view("img_icon_Inventory"));
        LocalizeFormat(_textSelectedName, "Text_ItemName");
        LocalizeFormat(_textSelectedDesc, "Text_ItemDesc");
    } else {
        _imageSelected = ImageManager::GetImage(type);
        LocalizeFormat(_textSelectedName, NameManager::GetName(type));
        LocalizeFormat(_textSelectedDesc, DescriptionTerm(type));
    }
    // The panels do not exclude each other: food with a price shows both the sell and the food
    // panel. Without a design record all four stay hidden.
    _goItemSelll = record && record->Price > 0;
    _goItemEquip = record && ItemManager::IsEquipment(type);
    _goItemFood = record && ItemManager::IsFood(type);
    _goItemChest = record && ItemManager::IsChest(type);
    // Picture, texts and panel flags are set even without a loaded player; filling the panels
    // needs the held counts.
    if (!player::IsLoaded()) return;
    if (_goItemSelll) sell.SetItem(*this, type);
    if (_goItemEquip) equip.SetItem(*this, type);
    if (_goItemFood) food.SetItem(*this, type);
    if (_goItemChest) chest.SetItem(*this, type);
}

}  // namespace ag
