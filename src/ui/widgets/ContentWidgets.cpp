// Widgets about one skill's content: the smithing chances of a recipe, the
// bonfire, the chosen cooking recipe and its bonus chances, and the owner's bar.
#include "core/persistence/DataCooking.h"
#include "core/persistence/DataTask.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "skills/SkillManager.h"
#include "tasks/CookingManager.h"
#include "tasks/FiremakingManager.h"
#include "tasks/SmithingManager.h"
#include "ui/widgets/ImageCookingBonus.h"
#include "ui/widgets/SliderBonfire.h"
#include "ui/widgets/SliderCustom.h"
#include "ui/widgets/TextFiremakingCampfire.h"
#include "ui/widgets/TextSelectCookingRecipe.h"
#include "ui/widgets/TextSmithingChance.h"
#include "ui/widgets/WidgetData.h"
#include "util/Format.h"
#include "util/GameUtils.h"

namespace ag {

// ---- TextSmithingDoubleChance / TextSmithingIngredientChance ----------------------

void TextSmithingChanceBase::Bind() {
    _targetKey.Subscribe([this](const std::optional<std::string>& value) {
        disposable_.Dispose();
        const std::string key = value.value_or(std::string());
        // A key that names no recipe leaves the text as it is.
        if (!GameData::Get<Contents_Smithing>(key)) return;
        disposable_ = SkillManager::Instance().ObservableMasteryLevel(SkillType::Smithing, key).Subscribe(
            [this, key](int32_t) { Render(key); });
    }).AddTo(untilDisabled_);
    Subscription::FromAction([this] { disposable_.Dispose(); }).AddTo(untilDisabled_);
}

void TextSmithingChanceBase::Render(const std::string& key) {
    const Contents_Smithing* record = GameData::Get<Contents_Smithing>(key);
    if (!record) return;
    SetPlainText(_text, Format("{0:P0}", Chance(*record)));
}

float TextSmithingDoubleChance::Chance(const Contents_Smithing& record) const {
    return SmithingManager::Instance().GetDoubleChance(record);
}

float TextSmithingIngredientChance::Chance(const Contents_Smithing& record) const {
    return SmithingManager::Instance().GetIngredientsSkipChance(record);
}

// ---- TextFiremakingCampfire -----------------------------------------------------

namespace {

// The seconds left of the stored bonfire by the game clock (negative once it went out).
float SecondsToBonfireEnd() {
    const DateTime end = widget_data::Data().Task->BonfireEndTime.Value();
    return static_cast<float>((end - GameUtils::GetGameTime()).TotalSeconds());
}

// Changes of the stored bonfire (a bonfire lit), without the current values.
Observable<Unit> BonfireChanges() {
    DataTask& task = *widget_data::Data().Task;
    return Merge(task.CurrentBonfireInfo.AsObservable().Skip(1).AsUnit(), task.BonfireEndTime.AsObservable().Skip(1).AsUnit());
}

}  // namespace

void TextFiremakingCampfire::Bind() {
    FiremakingManager& firemaking = FiremakingManager::Instance();
    auto first = std::make_shared<bool>(true);
    firemaking.BonfireTime.Subscribe([this, first](float bonfireTime) {
        // Before the first frame of a bonfire the countdown still reads 0; the
        // stored end time tells whether one burns.
        if (*first && bonfireTime == 0.0f) bonfireTime = SecondsToBonfireEnd();
        *first = false;
        Render(bonfireTime);
    }).AddTo(lifetime_);
    // The countdown runs only while logs burn: a bonfire lit meanwhile is read
    // from its stored end time while the countdown reads 0.
    BonfireChanges().Subscribe([this](const Unit&) {
        const float bonfireTime = FiremakingManager::Instance().BonfireTime.Value();
        Render(bonfireTime == 0.0f ? SecondsToBonfireEnd() : bonfireTime);
    }).AddTo(lifetime_);
}

void TextFiremakingCampfire::Render(float bonfireTime) {
    const Contents_Firemaking* record = GameData::Get<Contents_Firemaking>(FiremakingManager::Instance().GetBonfire());
    isOn = bonfireTime > 0.0f && record != nullptr;
    if (isOn) {
        if (_hasTextCampfire) LocalizeFormat(_textCampfire, "Firemaking_BonfireOn");
        if (_hasTextCampfireEffect) {
            LocalizeFormat(_textCampfireEffect, "Firemaking_BonfireEffect", Format("{0:N0}%", record->BonfireBonus * 100.0f));
            effectVisible = true;
        }
        return;
    }
    if (_hasTextCampfire) LocalizeFormat(_textCampfire, "Firemaking_BonfireOff");
    effectVisible = false;
}

// ---- SliderBonfire --------------------------------------------------------------

void SliderBonfire::Bind() {
    FiremakingManager::Instance().BonfireTime.Subscribe([this](float) { Render(); }).AddTo(untilDisabled_);
    BonfireChanges().Subscribe([this](const Unit&) { Render(); }).AddTo(untilDisabled_);
}

void SliderBonfire::Render() {
    FiremakingManager& firemaking = FiremakingManager::Instance();
    const float max = firemaking.MaxBonfireTime.Value();
    if (widget_data::Data().Task->BonfireEndTime.Value() < GameUtils::GetGameTime() || !(max > 0.0f)) {
        _slider.SetValue(0.0f);
        return;
    }
    // While no logs burn the countdown stays at 0; a burning bonfire then shows
    // its stored time left against its full duration.
    const float count = firemaking.BonfireTime.Value();
    const auto* bonfire = GameData::Get<Contents_Firemaking>(firemaking.GetBonfire());
    if (count == 0.0f && bonfire && bonfire->BonfireTime > 0) {
        _slider.SetValue(SecondsToBonfireEnd() / static_cast<float>(bonfire->BonfireTime));
        return;
    }
    _slider.SetValue(count / max);
}

// ---- TextSelectCookingRecipe ----------------------------------------------------

void TextSelectCookingRecipe::Bind() {
    DataCooking* cooking = CookingManager::Instance().GetCookingData(_cookingTabType);
    if (!cooking) return;
    Render();
    Merge(cooking->IsAutoCooking.AsObservable().AsUnit(), cooking->SelectedRecipe.AsObservable().AsUnit())
        .BatchFrame()
        .Subscribe([this](const Unit&) { Render(); })
        .AddTo(lifetime_);
}

void TextSelectCookingRecipe::Render() {
    const std::string key = CookingManager::Instance().GetCurrentRecipe(_cookingTabType);
    const Contents_Cooking* record = key.empty() ? nullptr : GameData::Get<Contents_Cooking>(key);
    if (!record) {
        LocalizeFormat(_textCurrent, "Text_SelectRecipetoCook");
        return;
    }
    _textCurrent.text = NameManager::GetLocalizedName(*record);
}

// ---- ImageCookingBonus ----------------------------------------------------------

void ImageCookingBonus::SetView(CookingBonusType type, const std::string& recipeKey) {
    bonusType = type;
    _goSuccess = type == CookingBonusType::SuccessChance;
    _goPerfect = type == CookingBonusType::PerfectChance;
    _goMultiple = type == CookingBonusType::DoubleChance;
    _goNoUse = type == CookingBonusType::NoUseChance;
    chance = CookingManager::Instance().GetChance(type, recipeKey);
    _textChance.text = Format("{0:N0}%", chance * 100.0f);
}

// ---- SliderCustom ---------------------------------------------------------------

void SliderCustom::SetView(Observable<Unit> changes, std::function<float()> valueOf) {
    changes_ = std::move(changes);
    valueOf_ = std::move(valueOf);
    Rebind();
}

void SliderCustom::Bind() {
    if (!valueOf_) return;
    changes_.Subscribe([this](const Unit&) { _slider.SetValue(valueOf_()); }).AddTo(untilDisabled_);
}

}  // namespace ag
