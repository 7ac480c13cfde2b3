#pragma once
// The firemaking screen: one panel for the chosen log and one for the bonfire.
//
// The log panel shows the chosen log (the document's SelectedWood, copied
// into `itemType`): its picture, name, how many are held, its raw burn time,
// the experience, mastery and proficiency of one burn, its mastery text and
// bar and the progress of the burn while it is the running task. The choose
// button opens "SelectWood"; the burn button starts burning the chosen log.
// The bonfire panel shows whether a bonfire burns, its effect and its bar,
// and lights one from the chosen log.
//
// Views keep what they show in plain members; the drawing reads them.
#include <cstdint>
#include <optional>
#include <string>

#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/ReactiveProperty.h"
#include "platform/UIElements.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

class SkillGoal;

struct Contents_Firemaking;
class ImageEXP;
class ImageSecond;
class SliderBonfire;
class SliderSkillMastery;
class SliderTask;
class TextFiremakingCampfire;
class TextSkillMastery;

class UIViewFiremaking : public SkillTaskUIView {
public:
    // The header: level, the bar to the next level and the pace of the current task.
    SkillGoal* _skillGoal = nullptr;
    // The chosen log's key (empty: none chosen), following DataTask.SelectedWood.
    StringReactiveProperty itemType{std::string()};

    UIButton _buttonSelectWood;  // "firemaking.selectWood": opens "SelectWood"
    UIButton _buttonBurn;        // "firemaking.burn"
    UIButton _buttonBonfire;     // "firemaking.bonfire"
    std::string _textSelectWood;
    std::string _textBurn;
    std::string _textBonfire;

    // The chosen log (none: the empty state).
    const Contents_Firemaking* log = nullptr;
    std::optional<Image> _imageLog;
    TextElement _textName;
    // "In bank: n" of the chosen log, live; empty without a log.
    TextElement _textHeld;
    int64_t heldCount = 0;
    // Without a log: the hint to choose one.
    TextElement _textHint;

    ImageEXP* _uiExp = nullptr;
    ImageEXP* _uiMasteryExp = nullptr;
    ImageEXP* _uiProficiencyExp = nullptr;
    // The log's raw burn time in seconds (0 without a log).
    ImageSecond* _imageTime = nullptr;
    // The mastery text and bar and the burn's progress, shown only with a log
    // (their object parents them so their subscriptions pause without one).
    GameObject* _goLogDetails = nullptr;
    TextSkillMastery* _textSkillMastery = nullptr;
    SliderSkillMastery* _sliderSkillMastery = nullptr;
    SliderTask* _sliderTask = nullptr;

    TextFiremakingCampfire* _textCampfire = nullptr;
    SliderBonfire* _sliderBonfire = nullptr;
    TextElement _textBonfireDesc;

    // Adds the screen and its widgets to `object`.
    static UIViewFiremaking* Build(GameObject& object);

    // Fills the screen and follows the chosen log, the task and the bonfire.
    void Initialize() override;
    void SetView();

    // Whether the chosen log is the log being burnt now.
    bool IsBurningChosenLog() const;

    void OnDestroy() override;
    ~UIViewFiremaking() override;

private:
    void FillMarkers();
    void ObserveLog(const std::string& key);
    void RefreshBurnButton();
    void OnClickBurn();
    void OnClickBonfire();
    void DisposeAll();

    Subscription selectedWood_;
    Subscription taskChanges_;
    Subscription masteryLevel_;
    Subscription heldCount_;
    CompositeDisposable clicks_;
};

}  // namespace ag
