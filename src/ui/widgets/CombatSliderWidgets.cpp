// The hit point and attack countdown bars of the player or the current monster.
#include "combat/BattleManager.h"
#include "stats/Status.h"
#include "stats/StatusManager.h"
#include "ui/widgets/SliderCombat.h"
#include "util/Format.h"

namespace ag {

namespace {

// Fires at subscription and whenever the reactive value or the stat entry changes.
template <class Reactive>
Observable<Unit> ChangesOf(Reactive& value, Status& status, StatusType type) {
    return Merge(value.AsObservable().AsUnit(), status.GetObservable(type));
}

// A whole of 0 counts as full and avoids the division: 30 of 120 gives 0.25, 5 of 0 gives 1.
float Share(float part, float whole) { return whole > 0.0f ? part / whole : 1.0f; }

}  // namespace

// The player's sheet is followed directly. Monsters come and go during a binding, so their
// subscription is held apart in monsterDisposable_ and swapped with each one.
void SliderCombatBase::Bind() {
    if (_isPlayer) {
        SubscribeStatus(StatusManager::Instance().PlayerStatus()).AddTo(untilDisabled_);
        return;
    }
    BattleManager& battle = BattleManager::Instance();
    auto showMonster = [this](BattleManager::Monster* monster) {
        // The callbacks hold the old monster's sheet by reference, so they end before anything
        // else happens.
        monsterDisposable_.Dispose();
        if (!monster) {
            RenderNone();
            return;
        }
        monsterDisposable_ = SubscribeStatus(monster->Status);
    };
    // Draws the present monster, or the empty state, without waiting for the observable to fire.
    showMonster(battle.CurrentMonster());
    battle.MonsterObservable.Subscribe(showMonster).AddTo(untilDisabled_);
    // Ties the separately held monster subscription to untilDisabled_, so disabling the widget
    // ends it too.
    Subscription::FromAction([this] { monsterDisposable_.Dispose(); }).AddTo(untilDisabled_);
}

// ---- SliderHP -------------------------------------------------------------------

Subscription SliderHP::SubscribeStatus(Status& status) {
    // The merged stream carries no value, so each firing reads both numbers afresh from the sheet,
    // which must outlive the subscription.
    return ChangesOf(status.HP, status, StatusType::FinalMaxHp).Subscribe([this, &status](const Unit&) {
        Render(status.HP.Value(), status.Get(StatusType::FinalMaxHp));
    });
}

void SliderHP::RenderNone() {
    // A full bar, the same as Share gives for 0 of 0.
    _slider.SetValue(1.0f);
    if (!_hasText) return;
    if (_isSimple)
        SetPlainText(_text, Format("{0}/{1}", 0, 0));
    else
        LocalizeFormat(_text, "Text_CurrentHP", 0, 0);
}

void SliderHP::Render(float hp, float maxHp) {
    _slider.SetValue(Share(hp, maxHp));
    if (!_hasText) return;
    if (_isSimple)
        SetPlainText(_text, Format("{0}/{1}", hp, maxHp));
    else
        LocalizeFormat(_text, "Text_CurrentHP", hp, maxHp);
}

// ---- SliderAttackDelay ----------------------------------------------------------

Subscription SliderAttackDelay::SubscribeStatus(Status& status) {
    return ChangesOf(status.AttackTime, status, StatusType::FinalAtkDelay).Subscribe([this, &status](const Unit&) {
        Render(status.AttackTime.Value(), status.Get(StatusType::FinalAtkDelay));
    });
}

void SliderAttackDelay::RenderNone() {
    _slider.SetValue(1.0f);
    if (!_hasText) return;
    if (_isSimple)
        SetPlainText(_text, "1.00s");
    else
        LocalizeFormat(_text, "Text_CurrentAttackDelay", "1.00");
}

// The bar shows the share of the delay, while the text gives the whole delay: 0.6 of 2.4 fills a
// quarter and reads "2.40s".
void SliderAttackDelay::Render(float attackTime, float delay) {
    _slider.SetValue(Share(attackTime, delay));
    if (!_hasText) return;
    if (_isSimple)
        SetPlainText(_text, Format("{0:F2}s", delay));
    else
        LocalizeFormat(_text, "Text_CurrentAttackDelay", Format("{0:F2}", delay));
}

}  // namespace ag
