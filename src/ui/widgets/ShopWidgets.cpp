/*
 * Shows the furthest tool the player has bought in one category, or the category's basic tool when
 * none is bought. Bind follows the purchase records of every tool series in the category, and each
 * change leads to Render, which walks the sorted shop entries again instead of updating the old
 * result. SetCategory must store the new category before it rebinds, since both Bind and Render
 * read it.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "core/persistence/DataShopPurchased.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "items/ShopManager.h"
#include "ui/widgets/UITextShopItem.h"
#include "ui/widgets/WidgetData.h"

namespace ag {

namespace {

constexpr const char* kToolsTab = "SkillUpgrades";

// The category's tool entries in Index order (table order among equals).
std::vector<const Shop_Item*> ToolEntries(const std::string& category) {
    std::vector<const Shop_Item*> entries;
    for (const Shop_Item* entry : GameData::GetAll<Shop_Item>())
        if (entry->Type == category && entry->Category == kToolsTab) entries.push_back(entry);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Shop_Item* a, const Shop_Item* b) { return a->Index < b->Index; });
    return entries;
}

}  // namespace

std::string UITextShopItem::BasicTool(const std::string& category) {
    if (category == "Woodcutting") return "BronzeAxe";
    if (category == "Fishing") return "BronzeFishingRod";
    if (category == "Mining") return "BronzePickaxe";
    return std::string();
}

void UITextShopItem::SetCategory(std::string category) {
    _category = std::move(category);
    // Bind returns early for an empty category without drawing, so the Render call after this one
    // is what clears the previous category's tool.
    Rebind();
    Render();
}

void UITextShopItem::Bind() {
    if (_category.empty()) return;
    // A purchase records the series' index, then its amount: either may be the
    // last change, so both are followed.
    DataShopPurchased& purchased = *widget_data::Data().ShopPurchased;
    // Several entries can share one base key; the set makes sure each series record is subscribed
    // to once.
    std::set<std::string> series;
    for (const Shop_Item* entry : ToolEntries(_category)) series.insert(DataShopPurchased::GetBaseKey(entry->Name));
    for (const std::string& key : series) {
        DataShop& record = purchased.GetSeries(key);
        record.LastPurchasedIndex.Subscribe([this](const int32_t&) { Render(); }).AddTo(untilDisabled_);
        record.PurchasedAmount.Subscribe([this](const int32_t&) { Render(); }).AddTo(untilDisabled_);
    }
    Render();
}

void UITextShopItem::Render() {
    current = nullptr;
    if (IsDataLoaded()) {
        const ShopManager& shop = ShopManager::Instance();
        for (const Shop_Item* entry : ToolEntries(_category)) {
            // The walk stops at the first gap. With entries 1, 2 and 4 bought but not 3, `current`
            // is entry 2.
            if (!shop.IsPurchased(*entry)) break;
            current = entry;
        }
    }
    if (current) {
        _image = ImageManager::GetImage(*current);
        // The tool's name is localized first, then inserted as the argument of the surrounding
        // text.
        LocalizeFormat(_text, "Text_Equiped", LocalizeFormat(NameManager::GetName(current->Name)));
        return;
    }
    const std::string basic = BasicTool(_category);
    // Categories without a basic tool get a blank widget, so no earlier picture or name stays
    // behind.
    if (basic.empty()) {
        _image.reset();
        SetPlainText(_text, "");
        return;
    }
    _image = ImageManager::GetShopImage(basic);
    LocalizeFormat(_text, NameManager::GetName(basic));
}

}  // namespace ag
