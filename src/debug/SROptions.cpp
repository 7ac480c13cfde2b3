/*
 * Stores each edited value, and the actions later pass whatever is stored at that moment to the
 * item, skill and task managers. The three skill actions share one skill type and one amount, so
 * SetExp also decides how much AddProficiency gives. The object sits in a function-local static
 * that stays null until OnStartup fills it.
 */
#include "debug/SROptions.h"

#include "data/EnumParse.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "tasks/TaskManager.h"

namespace ag {

struct SROptions::Notifier {
    Subject<std::string> changed;
};

namespace {
std::unique_ptr<SROptions>& Instance() {
    static std::unique_ptr<SROptions> options;
    return options;
}
}  // namespace

SROptions::SROptions() : notifier_(std::make_unique<Notifier>()) {}
// Defined here, where Notifier is a complete type, because unique_ptr needs the full type to
// delete it.
SROptions::~SROptions() = default;

void SROptions::OnStartup() {
    // A repeated call keeps the existing object, so its values and subscribers survive.
    if (!Instance()) Instance() = std::make_unique<SROptions>();
}

SROptions* SROptions::Current() { return Instance().get(); }

Observable<std::string> SROptions::PropertyChanged() const { return notifier_->changed.AsObservable(); }

// Called after the value is stored, so a subscriber that reads the property back gets the new one.
// Setting an equal value is announced too.
void SROptions::Changed(const char* name) { notifier_->changed.OnNext(name); }

void SROptions::SetItemType(std::string value) {
    itemType_ = std::move(value);
    Changed("ItemType");
}

void SROptions::SetItemCount(int32_t value) {
    itemCount_ = value;
    Changed("ItemCount");
}

void SROptions::SetSkillType(ag::SkillType value) {
    skillType_ = value;
    Changed("SkillType");
}

void SROptions::SetTaskInfo(std::string value) {
    taskInfo_ = std::move(value);
    Changed("TaskInfo");
}

void SROptions::SetExp(int32_t value) {
    exp_ = value;
    Changed("Exp");
}

void SROptions::SetOfflinePlayTime(float value) {
    offlinePlayTime_ = value;
    Changed("OfflinePlayTime");
}

void SROptions::AddItem() {
    ag::ItemType type{};
    if (GameStaticUtils::TryParseEnum(itemType_, type)) ItemManager::Instance().AddItem(type, itemCount_);
}

void SROptions::AddSkillExp() { SkillManager::Instance().AddExp(skillType_, exp_); }

void SROptions::AddMasteryExp() { SkillManager::Instance().AddMasteryExp(skillType_, taskInfo_, exp_); }

void SROptions::AddProficiency() { SkillManager::Instance().AddProficiency(skillType_, exp_); }

void SROptions::OfflineTest() { TaskManager::Instance().TryGetOfflineReward(offlinePlayTime_); }

}  // namespace ag
