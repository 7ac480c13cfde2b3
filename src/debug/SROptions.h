#pragma once
// The developer options: a handful of values and actions that feed items,
// experience, proficiency and simulated time away into the running game, for
// trying a state without playing for hours. One object exists, made once at
// start (OnStartup) and reached through Current; the developer panel edits its
// values and presses its actions. Every setter raises PropertyChanged with the
// property's name. The values are not saved.
#include <memory>
#include <string>

#include "data/Enums.h"
#include "platform/Observable.h"

namespace ag {

class SROptions {
public:
    // Makes the single options object (once) and holds it as Current.
    static void OnStartup();
    // The options object, or null before OnStartup.
    static SROptions* Current();

    const std::string& ItemType() const { return itemType_; }
    int32_t ItemCount() const { return itemCount_; }
    ag::SkillType SkillType() const { return skillType_; }
    const std::string& TaskInfo() const { return taskInfo_; }
    int32_t Exp() const { return exp_; }
    float OfflinePlayTime() const { return offlinePlayTime_; }

    void SetItemType(std::string value);
    void SetItemCount(int32_t value);
    void SetSkillType(ag::SkillType value);
    void SetTaskInfo(std::string value);
    void SetExp(int32_t value);
    void SetOfflinePlayTime(float value);

    // Adds ItemCount of the item named ItemType; nothing when the name is no item type.
    void AddItem();
    void AddSkillExp();
    void AddMasteryExp();
    void AddProficiency();
    // Simulates OfflinePlayTime seconds of the current task; the offline reward
    // view shows what was gained.
    void OfflineTest();

    // The name of every property as it is set.
    Observable<std::string> PropertyChanged() const;

    SROptions();
    ~SROptions();

private:
    void Changed(const char* name);

    std::string itemType_;
    int32_t itemCount_ = 1;
    ag::SkillType skillType_ = ag::SkillType::Attack;
    std::string taskInfo_;
    int32_t exp_ = 1000;
    float offlinePlayTime_ = 3600.0f;
    struct Notifier;
    std::unique_ptr<Notifier> notifier_;
};

}  // namespace ag
