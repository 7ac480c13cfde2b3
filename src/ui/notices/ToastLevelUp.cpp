#include "ui/notices/ToastLevelUp.h"

#include "core/persistence/UserDataContainer.h"
#include "ui/PlayerRecords.h"
#include "data/NameManager.h"
#include "platform/MessageBroker.h"

namespace ag {

namespace {

// The level the player document holds now; the message's own field may be
// behind when several levels were gained in one grant.
int32_t CurrentLevel(SkillType skill, int32_t fallback) {
    DataSkillset* skills = player::Skillset();
    return skills ? skills->GetSkill(skill).Level.Value() : fallback;
}

}  // namespace

void ToastLevelUp::Start() {
    MessageBroker::Default()
        .Receive<SkillLevelUpdate>()
        .Subscribe([this](const SkillLevelUpdate& msg) { Show(msg); })
        .AddTo(lifetime_);
}

void ToastLevelUp::OnDestroy() {
    lifetime_.Dispose();
    KillTweens();
}

void ToastLevelUp::Show(const SkillLevelUpdate& msg) {
    _skillIcon = ImageManager::GetImage(msg.skillType);
    KillTweens();

    const std::string name = LocalizeFormat(NameManager::GetName(msg.skillType));
    LocalizeFormat(_text, "Text_SkillLevelUp", name, CurrentLevel(msg.skillType, msg.level));

    auto setPosition = [this](Vector2 position) { _rect = position; };
    _tween.push_back(Tweens::Position(_rect, Vector2{_rect.x, kShownY}, kMoveSeconds, setPosition));
    // The way back starts once the banner has arrived, so it always leaves
    // from the shown place.
    Tween back = Tweens::Position(Vector2{_rect.x, kShownY}, Vector2{_rect.x, 0}, kMoveSeconds, setPosition);
    back.SetDelay(kHoldSeconds);
    _tween.push_back(back);
}

bool ToastLevelUp::IsVisible() const {
    if (_rect.y != 0) return true;
    for (const Tween& tween : _tween)
        if (tween.IsActive()) return true;
    return false;
}

void ToastLevelUp::KillTweens() {
    for (Tween& tween : _tween) tween.Kill();
    _tween.clear();
}

}  // namespace ag
