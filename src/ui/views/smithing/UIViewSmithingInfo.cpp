/*
 * Shows one item's picture, name, slot and stat lines. Show takes the key from its arguments and
 * refills the view through SetView, which gets the stats from BuildLines. BuildLines has
 * StatusManager apply the Equipment record to a temporary sheet, then turns that sheet's entries
 * into text.
 */
#include "ui/views/smithing/UIViewSmithingInfo.h"

#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "stats/Status.h"
#include "stats/StatusManager.h"
#include "ui/ViewRegistration.h"
#include "util/Format.h"

namespace ag {

AG_REGISTER_VIEW(UIViewSmithingInfo, UIViewSmithingInfo::kViewName);

void UIViewSmithingInfo::Awake() {
    UIViewBase::Awake();
    LocalizeFormat(_textNoStats, "Text_SmithingInfo_NoStats");
}

void UIViewSmithingInfo::Show(bool instantAction, const ViewArgs* args) {
    // Shown again from the stack (no arguments) the view keeps its item.
    if (const auto* info = ArgsAs<SmithingInfoArgs>(args)) {
        rewardKey = info->rewardKey;
        SetView();
    }
    UIViewBase::Show(instantAction, args);
}

std::vector<UIViewSmithingInfo::StatLine> UIViewSmithingInfo::BuildLines(const std::string& rewardKey) {
    std::vector<StatLine> lines;
    const Equipment* equipment = GameData::Get<Equipment>(rewardKey);
    if (!equipment) return lines;
    // The sheet's entries come into being in the record's field order.
    Status sheet;
    StatusManager::Instance().SetEquipmentStatus(equipment, sheet);
    for (const Status::Entry& entry : sheet.Entries()) {
        const float value = entry.second->Value();
        if (value == 0.0f) continue;
        const std::string name = EnumHelper<StatusType>::GetEnumString(entry.first);
        const StatusRecord* record = GameData::Get<StatusRecord>(name);
        // A stat with no StatusRecord, or one whose Format is empty, is printed with "N0"; with no
        // record its enum string also serves as the name key.
        const std::string format = record && !record->Format.empty() ? record->Format : "N0";
        StatLine line;
        line.positive = value > 0.0f;
        // Only a positive value gets a sign here, as a negative one brings its own minus: with
        // "N0", 5 reads "+5" and -3 reads "-3".
        SetPlainText(line.text, LocalizeFormat("Name_" + (record ? record->Name : name)) + " " +
                                    (line.positive ? "+" : "") + Format("{0:" + format + "}", value));
        lines.push_back(std::move(line));
    }
    sheet.Dispose();
    return lines;
}

void UIViewSmithingInfo::SetView() {
    _imageIcon = ImageManager::GetItemImage(rewardKey);
    LocalizeFormat(_textName, "Name_" + rewardKey);
    title = _textName.text;
    // Cleared first because the view is refilled for other keys: an item without an Equipment
    // record or Type would otherwise keep the previous slot text.
    _textSlot.text.clear();
    if (const Equipment* equipment = GameData::Get<Equipment>(rewardKey); equipment && !equipment->Type.empty())
        LocalizeFormat(_textSlot, "Text_SmithingInfo_Slot", LocalizeFormat("Text_" + equipment->Type));
    _lines = BuildLines(rewardKey);
}

}  // namespace ag
