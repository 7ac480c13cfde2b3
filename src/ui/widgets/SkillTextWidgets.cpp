// The texts of a skill: experience, experience share, level, mastery,
// mastery level, proficiency and the total level.
#include "core/SkillMessages.h"
#include "data/NameManager.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "ui/widgets/TextSkillExp.h"
#include "ui/widgets/TextSkillExpRate.h"
#include "ui/widgets/TextSkillLevel.h"
#include "ui/widgets/TextSkillMastery.h"
#include "ui/widgets/TextSkillMasteryLevel.h"
#include "ui/widgets/TextSkillProficiency.h"
#include "ui/widgets/TextTotalLevel.h"
#include "ui/widgets/TextUserName.h"
#include "ui/widgets/WidgetData.h"
#include "util/Format.h"

namespace ag {

using widget_data::ProgressShare;
using widget_data::Skill;

namespace {

// Runs `onKey` with each non-empty value of `key` (the current one first).
// No task chosen yet means nothing to show, and looking up an empty key would
// put an empty mastery record into the player's document.
Subscription SubscribeKey(StringReactiveProperty& key, std::function<void(const std::string&)> onKey) {
    // An absent value becomes an empty string and is still passed on, so each callback can release
    // its subscription to the previous task before it tests the key and stops.
    return key.Subscribe([onKey = std::move(onKey)](const std::optional<std::string>& value) {
        onKey(value.value_or(std::string()));
    });
}

}  // namespace

// ---- TextSkillExp ---------------------------------------------------------------

void TextSkillExp::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType);
    // The value-initialised SkillType stands for no skill: nothing is looked up or subscribed, and
    // the text keeps what it had.
    if (skill == SkillType{}) return;
    // The emitted number serves only as a trigger; the pair shown comes from SkillManager, which
    // gives the experience within the level and the level's span.
    Skill(skill).Exp.Subscribe([this, skill](int32_t) {
        const auto [cur, span] = SkillManager::Instance().GetSkillExp(skill);
        _text.text = Format("{0}/{1}", cur, span);
    }).AddTo(untilDisabled_);
}

// ---- TextSkillExpRate -----------------------------------------------------------

void TextSkillExpRate::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType);
    if (skill == SkillType{}) return;
    Skill(skill).Exp.Subscribe([this, skill](int32_t) {
        // P0 takes the share itself, so 0.25 goes in unscaled, unlike the N0 formats below, which
        // need it multiplied by 100.
        _text.text = Format("{0:P0}", ProgressShare(SkillManager::Instance().GetSkillExp(skill)));
    }).AddTo(untilDisabled_);
}

// ---- TextSkillLevel -------------------------------------------------------------

void TextSkillLevel::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType);
    if (skill == SkillType{}) return;
    Skill(skill).Level.Subscribe([this, skill](int32_t level) {
        // `_localize` wins over `_isShowMax`: with both set, the sentence is shown without "/99".
        if (_localize) {
            const std::string skillName = LocalizeFormat(NameManager::GetName(skill));
            LocalizeFormat(_text, "Text_SkillLevel", skillName, level);
        } else if (_isShowMax) {
            _text.text = Format("{0}/99", level);
        } else {
            _text.text = Format("{0}", level);
        }
    }).AddTo(untilDisabled_);
}

// ---- TextSkillMastery -----------------------------------------------------------

void TextSkillMastery::Bind() {
    // Without a skill at this point the key is not followed at all, so later keys change nothing
    // until the next Bind.
    if (ResolveWidgetSkill(_skillType, _forceSetting) == SkillType{}) return;
    SubscribeKey(_targetKey, [this](const std::string& key) {
        // Released before the checks below, or an empty key would leave the old task's experience
        // still writing to this text.
        observableExp_.Dispose();
        // Read again for each task: the sub screen may have moved to another skill.
        const SkillType skill = ResolveWidgetSkill(_skillType, _forceSetting);
        if (key.empty() || skill == SkillType{}) return;
        // The key is captured by copy because the reference points to a temporary that ends with
        // the SubscribeKey callback.
        observableExp_ = Skill(skill).GetMastery(key).Exp.Subscribe([this, skill, key](int32_t) { Render(skill, key); });
    }).AddTo(untilDisabled_);
    // The inner subscription is replaced with each key, so it stays out of the bag; this action
    // releases whichever one is current when the bag is disposed.
    Subscription::FromAction([this] { observableExp_.Dispose(); }).AddTo(untilDisabled_);
}

void TextSkillMastery::Render(SkillType skill, const std::string& key) {
    DataSkill& record = Skill(skill);
    const std::pair<int32_t, int32_t> progress = record.GetCurrentMastery(key);
    // With 30 of 120 experience the sentence gets the level and "30/120", while the plain form
    // shows the share 0.25 as "25%".
    if (_localize) {
        LocalizeFormat(_text, "Text_SkillMastery", record.GetMastery(key).Level.Value(),
                       Format("{0}/{1}", progress.first, progress.second));
    } else {
        _text.text = Format("{0:N0}%", ProgressShare(progress) * 100.0f);
    }
}

// ---- TextSkillMasteryLevel ------------------------------------------------------

void TextSkillMasteryLevel::Bind() {
    if (ResolveWidgetSkill(_skillType) == SkillType{}) return;
    SubscribeKey(_targetKey, [this](const std::string& key) {
        observableExp_.Dispose();
        // Read again for each task: the sub screen may have moved to another skill.
        const SkillType skill = ResolveWidgetSkill(_skillType);
        if (key.empty() || skill == SkillType{}) return;
        // Experience is the trigger here too; the level is read afresh from the mastery record on
        // each emission.
        observableExp_ = Skill(skill).GetMastery(key).Exp.Subscribe([this, skill, key](int32_t) {
            LocalizeFormat(_text, "Text_MasteryLevel2", Skill(skill).GetMastery(key).Level.Value());
        });
    }).AddTo(untilDisabled_);
    Subscription::FromAction([this] { observableExp_.Dispose(); }).AddTo(untilDisabled_);
}

// ---- TextSkillProficiency -------------------------------------------------------

void TextSkillProficiency::Bind() {
    const SkillType skill = ResolveWidgetSkill(_skillType, _forceSetting);
    if (skill == SkillType{}) return;
    Skill(skill).Proficiency.Subscribe([this, skill](int32_t) {
        const std::pair<int32_t, int32_t> rate = widget_data::Data().Skillset->GetProficiencyRate(skill);
        // A pool of 150 with a cap of 600 gives 25; a cap of zero or less gives 0 instead of a
        // division by zero.
        const float percent = rate.second > 0 ? static_cast<float>(rate.first) / static_cast<float>(rate.second) * 100.0f
                                              : 0.0f;
        if (_localize) {
            LocalizeFormat(_text, "Text_SkillProficiency", Format("{0}/{1}", rate.first, rate.second),
                           Format("{0:N0}%", percent));
        } else {
            _text.text = Format("{0:N0}%", percent);
        }
    }).AddTo(untilDisabled_);
}

// ---- TextTotalLevel -------------------------------------------------------------

void TextTotalLevel::Bind() {
    // The lambda holds only `this`, so both subscriptions below keep their own copy, which
    // outlives this call.
    auto render = [this] { _text.text = Format("Lv.{0}", SkillManager::Instance().GetTotalLevel()); };
    // Filled once up front, since the streams below report changes rather than the current total.
    render();
    // A skill added to the collection changes the sum without a level-up message, so the count is
    // followed as well.
    widget_data::Data().Skillset->Skills.ObserveCountChanged().Subscribe([render](int) { render(); }).AddTo(
        untilDisabled_);
    MessageBroker::Default().Receive<SkillLevelUpdate>().Subscribe([render](const SkillLevelUpdate&) {
        render();
    }).AddTo(untilDisabled_);
}

// ---- TextUserName ---------------------------------------------------------------

void TextUserName::Bind() {
    UserDataContainer& data = widget_data::Data();
    // With no name property there is nothing to follow, and the text stays as it is.
    if (!data.UserName) return;
    data.UserName->Subscribe([this](const std::optional<std::string>& name) {
        _text.text = name.value_or(std::string());
    }).AddTo(untilDisabled_);
}

}  // namespace ag
