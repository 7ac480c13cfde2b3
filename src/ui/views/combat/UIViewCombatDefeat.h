#pragma once
// "CombatDefeat": the player lost a fight. It names the equipment lost in the
// defeat, or says that nothing was lost.
#include <optional>
#include <string>

#include "data/ImageManager.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

// Shown with: the key of the equipment lost in the defeat, empty when the
// drawn slot held nothing.
struct CombatDefeatArgs : ViewArgs {
    explicit CombatDefeatArgs(std::string lostItemKey) : lostItemKey(std::move(lostItemKey)) {}
    std::string lostItemKey;
};

class UIViewCombatDefeat : public UIViewBase {
public:
    UIButton _btnClose2;  // "CombatDefeat.close2"
    TextElement _textDesc;
    bool _goItem = false;
    std::optional<Image> _imageIcon;
    TextElement _textName;
    std::string itemName;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    void SetView(const std::string& lostItemKey);
};

}  // namespace ag
