#pragma once
// The small buttons that move between screens and open the skill views: each
// owns its UIButton (drawn by the screen drawing, clicked by tests) and
// reacts to clicks through the click-sound stream, which also drops repeats
// within a quarter second.
#include <cstdint>
#include <optional>
#include <string>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"

namespace ag {

// A button component: subscribes its click at Start, ends with its object.
class ScreenButton : public Component {
public:
    explicit ScreenButton(std::string id) : button(std::move(id)) {}

    void Start() override;
    void OnDestroy() override { subscriptions_.Dispose(); }

    UIButton button;

protected:
    virtual void OnClick() = 0;
    // Extra subscriptions of the button (visibility, texts); runs after the
    // click subscription at Start.
    virtual void Bind() {}

    CompositeDisposable subscriptions_;
};

class ButtonLobby : public ScreenButton {
public:
    ButtonLobby() : ScreenButton("top.lobby") {}

protected:
    void OnClick() override;
};

class ButtonMenuOpen : public ScreenButton {
public:
    ButtonMenuOpen() : ScreenButton("top.menu") {}

protected:
    void OnClick() override;
};

// Opens a popup by its view name (the top bar's settings gear).
class ButtonOpenView : public ScreenButton {
public:
    ButtonOpenView(std::string id, std::string viewName) : ScreenButton(std::move(id)), viewName(std::move(viewName)) {}
    std::string viewName;

protected:
    void OnClick() override;
};

// Opens the screen of `skillType`; `top.inventory` and `top.shop` are this
// button for the two screens without a skill.
class ButtonScreen : public ScreenButton {
public:
    ButtonScreen(std::string id, SkillType skill) : ScreenButton(std::move(id)), skillType(skill) {}
    SkillType skillType;

protected:
    void OnClick() override;
};

// A skill in the bottom menu: its picture, its name, its level and a lock
// shown when the skill has no screen yet.
class ButtonTask : public ScreenButton {
public:
    explicit ButtonTask(SkillType skill);

    SkillType _skillType;
    std::optional<Image> _imageSkill;
    std::string _textSkill;
    bool _hasLock = true;      // the button has a lock picture
    bool _lockShown = false;   // the lock picture is showing
    int32_t level = 0;         // 0 while the skill has no screen

protected:
    void OnClick() override;
    void Bind() override;
};

// Switches the music on and off and keeps the choice in the player document.
class ButtonPlayPause : public ScreenButton {
public:
    ButtonPlayPause() : ScreenButton("top.playpause") {}

    bool isPlay = true;
    bool _goPlayShown() const { return !isPlay; }   // "play" shows while the music is off
    bool _goPauseShown() const { return isPlay; }

protected:
    void OnClick() override;
    void Bind() override;

private:
    void Apply();
};

// Opens a view of the sub screen's skill; shown while `IsShownFor` holds for
// the skill of the sub screen (followed on every change).
class SkillViewButton : public ScreenButton {
public:
    SkillViewButton(std::string id, std::string viewName) : ScreenButton(std::move(id)), viewName(std::move(viewName)) {}
    std::string viewName;

protected:
    void OnClick() override;
    void Bind() override;
    virtual bool IsShownFor(SkillType skill) const = 0;
};

class ButtonMasteryLevel : public SkillViewButton {
public:
    ButtonMasteryLevel() : SkillViewButton("skill.mastery", "MasteryLevel") {}

protected:
    bool IsShownFor(SkillType skill) const override;
};

class ButtonSkillLevelUnlocked : public SkillViewButton {
public:
    ButtonSkillLevelUnlocked() : SkillViewButton("skill.unlocks", "SkillLevelUnlocked") {}

protected:
    bool IsShownFor(SkillType skill) const override;
};

class ButtonUseProficiency : public SkillViewButton {
public:
    ButtonUseProficiency() : SkillViewButton("skill.useproficiency", "UseProficiency") {}

protected:
    bool IsShownFor(SkillType skill) const override;
};

class ButtonProficiencyCheckPoint : public SkillViewButton {
public:
    ButtonProficiencyCheckPoint() : SkillViewButton("skill.checkpoint", "ProficiencyCheckPoint") {}

protected:
    bool IsShownFor(SkillType skill) const override;
};

// Claims the mastery tokens of the sub screen's skill that lie in the bank.
class ButtonGetProficiencyToken : public ScreenButton {
public:
    ButtonGetProficiencyToken() : ScreenButton("skill.tokens") {}

    std::string text;
    std::optional<Image> image;
    int32_t tokenCount = 0;

    static bool IsShownFor(SkillType skill);

protected:
    void OnClick() override;
    void Bind() override;

private:
    void Follow(SkillType skill);
    Subscription countSubscription_;
};

}  // namespace ag
