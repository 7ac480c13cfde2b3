#pragma once
// "MonsterDrop": a monster's drop table. The monster's picture and name, the
// bones it always drops (when it has any) and its drops by weight, highest
// first, each with the largest amount one drop can bring.
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Monster;

// Shown with: the key of the monster whose drops are listed.
struct MonsterDropArgs : ViewArgs {
    explicit MonsterDropArgs(std::string monsterKey) : monsterKey(std::move(monsterKey)) {}
    std::string monsterKey;
};

// One drop: picture, name and "up to" amount.
struct UIItemMonsterDrop {
    std::string itemKey;
    TextElement _textCount;
    std::optional<Image> _imageIcon;
    TextElement _textName;
};

class UIViewMonsterDrop : public UIViewBase {
public:
    // Where the list starts below the top, with and without the always-dropped block.
    static constexpr float kListTopWithLoot = 750.0f;
    static constexpr float kListTopWithoutLoot = 650.0f;

    UIButton _btnClose2;  // "MonsterDrop.close2"
    std::optional<Image> _imageIcon;
    TextElement _textName;
    bool _goAlwayseLoot = false;
    std::optional<Image> _imageItem;
    TextElement _textItemName;
    float _layoutTop = kListTopWithoutLoot;
    // The rows made so far; the first `shownCount` are shown.
    std::vector<UIItemMonsterDrop> _items;
    std::size_t shownCount = 0;
    const Monster* _data = nullptr;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    void SetView(const Monster* data);
};

}  // namespace ag
