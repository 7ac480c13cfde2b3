#pragma once
// "SelectFood": every food the inventory holds, in inventory order, with its
// count and heal; choosing one equips the whole stack and closes the view.
#include <memory>
#include <optional>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

// One food of the inventory.
struct UIItemSelectFood {
    ItemType _item{};
    UIButton _btnSelf;  // "SelectFood.item.<Item>"
    std::optional<Image> _imageIcon;
    TextElement _textCount;
    TextElement _textHp;
};

class UIViewSelectFood : public UIViewBase {
public:
    UIButton _btnClose2;  // "SelectFood.close2"
    // The rows made so far; the first `shownCount` are shown.
    std::vector<std::unique_ptr<UIItemSelectFood>> _items;
    std::size_t shownCount = 0;
    // Shown when the inventory holds no food.
    TextElement _textEmpty;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    void Hide(bool instantAction) override;
    void SetView();

private:
    void Select(UIItemSelectFood& row);
    CompositeDisposable counts_;
    CompositeDisposable clicks_;
};

}  // namespace ag
