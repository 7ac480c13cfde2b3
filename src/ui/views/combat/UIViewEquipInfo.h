#pragma once
// "EquipInfo": the stat lines of everything the current preset wears together
// (the equipment source sheet, without an opponent), refreshed on each show.
#include <vector>

#include "ui/UIViewBase.h"
#include "ui/views/combat/UIViewCombat.h"

namespace ag {

class UIViewEquipInfo : public UIViewBase {
public:
    UIButton _btnClose2;  // "EquipInfo.close2"
    std::vector<UIItemCombatStatus> _items;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    void Refresh();
};

}  // namespace ag
