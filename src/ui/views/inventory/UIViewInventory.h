#pragma once
// The bank: a grid of slots (as many as the inventory's capacity) holding the
// stacks the player has, in the order the inventory first met them (Gold is
// never in the grid), the selected item's picture, name and description, and
// the panels of what can be done with it: sell (after a confirmation), equip,
// put into the food slot, open as a chest.
//
// Every panel has an amount with a slider and a number field, both clamped to
// what is held; an action with amount 0 does nothing. After an action the
// panel is filled again, or, when none of the item is left, the selection is
// cleared.
//
// Views keep what they show in plain members; the drawing reads them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObscuredReactiveProperty.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/ReactiveProperty.h"
#include "platform/UIElements.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

class DataItem;
class UIViewInventory;

// One slot of the grid; empty when `_data` is null.
class UIItemInventorySlot {
public:
    UIItemInventorySlot(UIViewInventory& parent, int index);
    ~UIItemInventorySlot() { countSubscription_.Dispose(); }
    UIItemInventorySlot(const UIItemInventorySlot&) = delete;
    UIItemInventorySlot& operator=(const UIItemInventorySlot&) = delete;

    // Shows `data` (its picture and live count), or nothing for null.
    void SetData(std::shared_ptr<DataItem> data);
    void SetSelected(bool selected) { _goSelect = selected; }
    bool HasItem() const { return _data != nullptr; }

    std::shared_ptr<DataItem> _data;
    std::optional<Image> _imageIcon;
    TextElement _textCount;
    bool _goSelect = false;
    // "bank.slot.<n>"; a click on a slot with an item selects it.
    UIButton button;

private:
    void OnClicked();

    UIViewInventory& _parent;
    Subscription countSubscription_;
    Subscription clickSubscription_;
};

// What the action panels share: the item, the amount with its slider and
// number field, the main button.
class UIItemInventoryPanel {
public:
    explicit UIItemInventoryPanel(std::string id);
    virtual ~UIItemInventoryPanel() {
        heldSubscription_.Dispose();
        disposables_.Dispose();
    }
    UIItemInventoryPanel(const UIItemInventoryPanel&) = delete;
    UIItemInventoryPanel& operator=(const UIItemInventoryPanel&) = delete;

    // Fills the panel for `type` with its initial amount, and follows what is
    // held of it: the amount stays (within what is held) and the slider's
    // handle moves to the amount's share of the new count.
    void SetItem(UIViewInventory& view, ItemType type);
    // Pieces held of the panel's item.
    int64_t Held() const;
    // Sets the amount, clamped to [0, held]; the field shows it and the slider follows.
    void SetAmount(int64_t amount);
    // The slider moved to `position` (0..1): amount = trunc(position x held).
    void OnSliderChanged(float position);
    // The number field was edited: a whole number sets the amount; anything else
    // leaves it and shows it again.
    void OnInputChanged(const std::string& text);

    std::string id;
    ItemType _itemType{};
    ObscuredIntReactiveProperty _amount{0};
    UISlider _sliderItemAmount;
    std::string _inputField;
    UIButton _btnAction;
    TextElement _textAction;

protected:
    virtual int64_t InitialAmount() const { return Held(); }
    virtual void Refill() {}
    // Runs the panel's action for `amount` (> 0).
    virtual void Act(int32_t amount) = 0;
    // The action is done: fill again, or clear the selection when none is left.
    void AfterAction();

    UIViewInventory* view_ = nullptr;
    CompositeDisposable disposables_;

private:
    void OnAction();
    void FollowHeld(ItemType type);
    bool movingSlider_ = false;
    // The stack followed, kept so its count outlives a replaced document.
    std::shared_ptr<DataItem> heldItem_;
    Subscription heldSubscription_;
};

class UIItemInventorySell : public UIItemInventoryPanel {
public:
    UIItemInventorySell();

    // The record's price per piece, and the gold the amount brings (with sale bonuses).
    TextElement _textPrice;
    TextElement _textGold;
    int64_t gold = 0;
    UIButton _btnAllButOne;
    UIButton _btnAll;
    TextElement _textAllButOne;
    TextElement _textAll;

protected:
    void Refill() override;
    void Act(int32_t amount) override;

private:
    // A confirmation still open when the panel goes must not reach it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class UIItemInventoryEquip : public UIItemInventoryPanel {
public:
    UIItemInventoryEquip();

    // The slot the item goes into ("Text_" + slot) and the item worn there now, if any.
    EquipmentSlotType slot{};
    TextElement _textSlot;
    bool isAmmunition = false;  // only ammunition shows the amount
    bool hasReplaced = false;
    std::optional<Image> _imageReplaced;
    TextElement _textReplaced;

protected:
    int64_t InitialAmount() const override;
    void Refill() override;
    void Act(int32_t amount) override;
};

class UIItemInventoryFood : public UIItemInventoryPanel {
public:
    UIItemInventoryFood();
    TextElement _textHeal;

protected:
    void Refill() override;
    void Act(int32_t amount) override;
};

class UIItemInventoryChest : public UIItemInventoryPanel {
public:
    UIItemInventoryChest();
    // Opens "ChestContents" with the chest's record.
    UIButton _btnContents;
    TextElement _textContents;

protected:
    void Act(int32_t amount) override;
};

class UIViewInventory : public SkillTaskUIView {
public:
    static constexpr int32_t kNoSelection = -1;
    static UIViewInventory* Instance() { return instance_; }

    UIViewInventory();
    ~UIViewInventory() override;

    // The slot widgets; made as the capacity grows, never removed.
    std::vector<std::unique_ptr<UIItemInventorySlot>> items;
    // The selected ItemType, -1 for none.
    IntReactiveProperty SelectedItem{kNoSelection};

    // The selection panel.
    std::optional<Image> _imageSelected;
    TextElement _textSelectedName;
    TextElement _textSelectedDesc;
    // "{used}/{capacity}" over the grid.
    TextElement _textSlots;

    // Which action panels show for the selection.
    bool _goItemSelll = false;
    bool _goItemEquip = false;
    bool _goItemFood = false;
    bool _goItemChest = false;
    UIItemInventorySell sell;
    UIItemInventoryEquip equip;
    UIItemInventoryFood food;
    UIItemInventoryChest chest;

    // Follows the capacity and the occupied slots.
    void Initialize() override;
    // Marks the slot of `type` and selects it (the panels follow).
    void Select(ItemType type);
    void ClearSelection() { SelectedItem.SetValue(kNoSelection); }
    // The slot showing `type`, or null.
    UIItemInventorySlot* SlotOf(ItemType type);

    void OnDestroy() override;

private:
    void EnsureSlots(int32_t count);
    void RefreshSlots();
    void RefreshSlotText();
    void OnSelectionChanged(int32_t selected);

    CompositeDisposable subscriptions_;
    Subscription selection_;
    static inline UIViewInventory* instance_ = nullptr;
};

}  // namespace ag
