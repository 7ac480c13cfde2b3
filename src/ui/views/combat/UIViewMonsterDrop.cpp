/*
 * Turns a monster's design data into a picture, a guaranteed drop and a sorted list of weighted
 * drops. Show looks the monster up and SetView rebuilds everything before the view appears. Row
 * objects are kept between monsters, and shownCount marks how many of them are valid.
 */
#include "ui/views/combat/UIViewMonsterDrop.h"

#include <algorithm>
#include <tuple>

#include "data/DesignData.h"
#include "data/GameData.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"

namespace ag {

AG_REGISTER_VIEW(UIViewMonsterDrop, "MonsterDrop");

void UIViewMonsterDrop::Awake() {
    UIViewBase::Awake();
    _btnClose2.id = ViewName + ".close2";
    StreamExtensions::OnClickSoundAsObservable(_btnClose2).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewMonsterDrop::Show(bool instantAction, const ViewArgs* args) {
    if (const auto* drop = ArgsAs<MonsterDropArgs>(args)) SetView(GameData::Get<Monster>(drop->monsterKey));
    UIViewBase::Show(instantAction, args);
}

void UIViewMonsterDrop::SetView(const Monster* data) {
    _data = data;
    // Reset before the null check, so a null monster shows no rows although the old ones still
    // exist.
    shownCount = 0;
    if (!data) {
        _imageIcon.reset();
        SetPlainText(_textName, "");
        _goAlwayseLoot = false;
        _layoutTop = kListTopWithoutLoot;
        return;
    }
    _imageIcon = ImageManager::GetMonsterImage(data->Name);
    LocalizeFormat(_textName, "Name_Monster_" + data->Name);
    _goAlwayseLoot = !data->BonesName.empty();
    if (_goAlwayseLoot) {
        _imageItem = ImageManager::GetItemImage(data->BonesName);
        LocalizeFormat(_textItemName, "Name_" + data->BonesName);
    }
    _layoutTop = _goAlwayseLoot ? kListTopWithLoot : kListTopWithoutLoot;

    // (weight, item, largest amount), heaviest first; the lists may differ in length.
    // The amount is drawn from the minimum up to but excluding the maximum (the
    // minimum when they are equal), so the largest amount shown is one below it.
    std::vector<std::tuple<float, std::string, int32_t>> drops;
    // The shortest list sets the limit, so the index below is valid in all four.
    const std::size_t count = std::min({data->DropWeights.size(), data->DropItems.size(),
                                        data->DropPropCountMin.size(), data->DropPropCountMax.size()});
    // A range of 1 to 5 shows 4; an equal pair of 3 and 3 gives max(3, 2), so 3.
    for (std::size_t i = 0; i < count; ++i)
        drops.emplace_back(data->DropWeights[i], data->DropItems[i],
                           std::max(data->DropPropCountMin[i], data->DropPropCountMax[i] - 1));
    // The stable sort keeps drops of equal weight in table order.
    std::stable_sort(drops.begin(), drops.end(),
                     [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    // Rows are added but not removed: after a monster with 8 drops, one with 3 refills the first 3
    // and leaves 5 beyond shownCount.
    if (_items.size() < drops.size()) _items.resize(drops.size());
    for (const auto& [weight, item, maximum] : drops) {
        UIItemMonsterDrop& row = _items[shownCount++];
        row.itemKey = item;
        row._imageIcon = ImageManager::GetItemImage(item);
        LocalizeFormat(row._textName, "Name_" + item);
        LocalizeFormat(row._textCount, "Text_Maximum", maximum);
    }
}

}  // namespace ag
