#pragma once
// The shared lifecycle of the widgets that show one value of the player
// document or of a manager and stay current by subscribing to it.
//
// Start binds (unless the widget binds only on later enablings); a binding
// makes its subscriptions in `untilDisabled_`, which OnDisable disposes and
// OnEnable re-creates by binding again once the player document is loaded.
// Subscriptions for the widget's whole life go in `lifetime_` and end in
// OnDestroy (or with the widget).
#include "data/Enums.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"

namespace ag {

class BoundWidget : public Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Disposes the until-disabled subscriptions and binds again (no-op while the
    // player document is not loaded).
    void Rebind();

protected:
    enum class BindTiming {
        OnStartAndEnable,  // bind at start and on every later enabling
        OnEnableOnly,      // bind only on enablings after the start (and when the owner asks)
        OnStartOnly,       // bind once at start; its subscriptions last for the lifetime
    };
    explicit BoundWidget(BindTiming timing = BindTiming::OnStartAndEnable) : timing_(timing) {}

    // Makes the widget's subscriptions and renders.
    virtual void Bind() = 0;

    // True once the player document has been loaded.
    static bool IsDataLoaded();

    CompositeDisposable untilDisabled_;
    CompositeDisposable lifetime_;

private:
    BindTiming timing_;
};

// A bound widget about one skill: `_skillType` (0: the current sub screen's
// skill) and the owner's setter, which binds the widget again.
class SkillBoundWidget : public BoundWidget {
public:
    SkillType _skillType{};

    void SetSkillType(SkillType skill) {
        _skillType = skill;
        Rebind();
    }

protected:
    using BoundWidget::BoundWidget;
};

// `skill` when it is set; otherwise 0 with `forceSetting`, else the skill of the
// current sub screen.
SkillType ResolveWidgetSkill(SkillType skill, bool forceSetting = false);

}  // namespace ag
