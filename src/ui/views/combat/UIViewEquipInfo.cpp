/*
 * Lists the combined stats of the worn equipment. Awake builds the lines with their types and
 * names, and Refresh only refills their values, so rows and order stay fixed. Show calls Refresh
 * before the base class displays the view, so each opening starts from the current sheet.
 */
#include "ui/views/combat/UIViewEquipInfo.h"

#include "data/EnumHelper.h"
#include "stats/StatusManager.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"

namespace ag {

AG_REGISTER_VIEW(UIViewEquipInfo, "EquipInfo");

void UIViewEquipInfo::Awake() {
    UIViewBase::Awake();
    _btnClose2.id = ViewName + ".close2";
    title = LocalizeFormat("Text_CombatEquipInfo");
    // The stats equipment gives, in the order of the Equipment fields.
    const StatusType lines[] = {StatusType::StabAttack,   StatusType::SlashAttack,  StatusType::Block,
                                StatusType::Strength,     StatusType::Defence,      StatusType::DamageReduction,
                                StatusType::RangeAttack,  StatusType::RangeStrength, StatusType::RangeDefence,
                                StatusType::MagicAttack,  StatusType::MagicDefence, StatusType::AtkDelay};
    // This appends to _items, so a second run would double the twelve lines.
    for (StatusType type : lines) {
        UIItemCombatStatus line;
        line._type = type;
        line._isColorText = true;
        LocalizeFormat(line._name, "Name_" + std::string(EnumHelper<StatusType>::GetEnumString(type)));
        _items.push_back(std::move(line));
    }
    StreamExtensions::OnClickSoundAsObservable(_btnClose2).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewEquipInfo::Refresh() {
    StatusManager* status = StatusManager::Existing();
    // Either the manager or its equipment sheet may be missing; both cases empty the lines instead
    // of leaving old numbers.
    Status* sheet = status ? status->GetStatusCache(StatusOriginType::Equipment) : nullptr;
    for (UIItemCombatStatus& line : _items) {
        if (sheet)
            line.SetView(*sheet, nullptr);
        else
            line.SetEmpty();
    }
}

void UIViewEquipInfo::Show(bool instantAction, const ViewArgs* args) {
    Refresh();
    UIViewBase::Show(instantAction, args);
}

}  // namespace ag
