/*
 * Lists the logs that can be burnt now and stores the tapped one as the selected wood. Show calls
 * SetView, which gets the records from OfferedLogs and lays them by position onto a pool of reused
 * entries. A tap goes through the entry's current data to OnSelect, which writes the key into the
 * task record and hides the popup.
 */
#include "ui/views/firemaking/UIViewSelectWood.h"

#include "core/persistence/DataInventory.h"
#include "core/persistence/DataTask.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "skills/SkillManager.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "util/Format.h"

namespace ag {

AG_REGISTER_VIEW(UIViewSelectWood, UIViewSelectWood::kViewName);

void UIViewSelectWood::Awake() {
    UIViewBase::Awake();
    title = LocalizeFormat("Text_SelectWood_Title");
    LocalizeFormat(_textEmpty, "Text_SelectWood_Empty");
}

void UIViewSelectWood::Show(bool instantAction, const ViewArgs* args) {
    // What is held changes between showings: the list is made anew each time.
    SetView();
    UIViewBase::Show(instantAction, args);
}

std::vector<const Contents_Firemaking*> UIViewSelectWood::OfferedLogs() {
    std::vector<const Contents_Firemaking*> offered;
    DataInventory* inventory = player::Inventory();
    if (!inventory) return offered;
    const int32_t level = SkillManager::Instance().GetSkillLevel(SkillType::Firemaking);
    for (const Contents_Firemaking* log : GameData::GetAll<Contents_Firemaking>()) {
        if (log->Level > level) continue;
        if (inventory->GetItemCount(log->Name) < 1) continue;
        offered.push_back(log);
    }
    return offered;
}

void UIViewSelectWood::SetView() {
    const std::vector<const Contents_Firemaking*> logs = OfferedLogs();
    // The pool only grows: going from 3 entries to 5 offered logs adds 2, and a later list of 2
    // keeps all 5 and hides the last 3.
    while (_buttons.size() < logs.size()) {
        auto entry = std::make_unique<SelectWoodEntry>();
        SelectWoodEntry* raw = entry.get();
        // Bound once per entry, not per log: the handler reads `data` at the tap, so a reused
        // entry selects the log it shows now. The raw pointer stays valid when the vector grows,
        // as only the unique_ptrs move.
        raw->clickSubscription = StreamExtensions::OnClickSoundAsObservable(raw->button).Subscribe([this, raw](const Unit&) {
            if (raw->shown && raw->data) OnSelect(*raw->data);
        });
        _buttons.push_back(std::move(entry));
    }
    DataInventory* inventory = player::Inventory();
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        SelectWoodEntry& entry = *_buttons[i];
        // Ended for hidden entries too, so no entry goes on receiving the count of a log it showed
        // before.
        entry.countSubscription.Dispose();
        entry.shown = i < logs.size();
        if (!entry.shown) {
            entry.data = nullptr;
            continue;
        }
        const Contents_Firemaking& log = *logs[i];
        entry.data = &log;
        entry.button.id = ViewName + ".item." + log.Name;
        entry.image = ImageManager::GetItemImage(log.Name);
        LocalizeFormat(entry.name, "Name_" + log.Name);
        ItemType type{};
        if (inventory && GameStaticUtils::TryParseEnum(log.Name, type)) {
            entry.countSubscription = inventory->GetReactiveItemCount(type).Subscribe(
                [&entry](int64_t held) { SetPlainText(entry.count, Format("{0:N0}", held)); });
        }
    }
}

std::vector<SelectWoodEntry*> UIViewSelectWood::ShownEntries() const {
    std::vector<SelectWoodEntry*> shown;
    for (const auto& entry : _buttons)
        if (entry->shown) shown.push_back(entry.get());
    return shown;
}

void UIViewSelectWood::OnSelect(const Contents_Firemaking& log) {
    // The firemaking screen subscribes to SelectedWood and refills itself from it. Without a task
    // record the choice is dropped, but the popup still closes.
    if (DataTask* task = player::Task()) task->SetSelectedWood(log.Name);
    Hide(false);
}

void UIViewSelectWood::DisposeEntries() {
    for (auto& entry : _buttons) {
        entry->countSubscription.Dispose();
        entry->clickSubscription.Dispose();
    }
}

void UIViewSelectWood::OnDestroy() {
    DisposeEntries();
    UIViewBase::OnDestroy();
}

}  // namespace ag
