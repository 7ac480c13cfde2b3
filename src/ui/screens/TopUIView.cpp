/*
 * Redraws the top bar and the band behind it whenever the task's skill or the screen changes. Both
 * components listen to the same merged signal, which carries no value, and read the current task
 * and screen when it fires. The bar folds the combat styles into Attack, whereas the band looks up
 * the task's own skill in a colour table.
 */
#include "ui/screens/TopUIView.h"

#include "data/NameManager.h"
#include "tasks/TaskManager.h"
#include "ui/screens/NavigationButtons.h"
#include "ui/screens/ScreenManager.h"
#include "util/LocalizeFormat.h"

namespace ag {

namespace {
// Fires on every change of the task's skill or of the screen.
Observable<Unit> TaskOrScreenChanges() {
    // The two streams carry different types, so both are reduced to Unit before they can be
    // merged.
    return Merge(TaskManager::Instance().ObservableTaskType().AsUnit(), ScreenManager::ObservableScreenType().AsUnit());
}
}  // namespace

SkillType TopUIView::ShownSkill(SkillType taskSkill) {
    return taskSkill == SkillType::Strength || taskSkill == SkillType::Defence ? SkillType::Attack : taskSkill;
}

void TopUIView::Start() {
    // The guard keeps a second Start from adding another gear. It hangs on the bar itself rather
    // than on a variant, so it stays when the variants switch.
    if (!settingsButton && gameObject()) {
        GameObject* gear = GameObject::Create("ButtonSettings", gameObject());
        settingsButton = gear->AddComponent<ButtonOpenView>("top.settings", "Settings");
        gear->StartComponents();
    }
    TaskOrScreenChanges().Subscribe([this](const Unit&) { Refresh(); }).AddTo(subscriptions_);
}

void TopUIView::Refresh() {
    const ScreenType screen = ScreenManager::GetScreenType();
    if (_goLobby) _goLobby->SetActive(screen == ScreenType::Lobby);
    if (_goSub) _goSub->SetActive(screen == ScreenType::Sub);
    shownSkill = ShownSkill(TaskManager::Instance().TaskType());
    _textCurrentTaskShown = screen != ScreenType::Lobby;
    // Outside the sub screen the old text is left as it was.
    if (screen == ScreenType::Sub) _textCurrentTask = LocalizeFormat(NameManager::GetOngoingName(shownSkill));
    _imageCurrentTask = ImageManager::GetImage(shownSkill);
}

// --- TopBG ---------------------------------------------------------------------------------

namespace {
// Turns byte channels into the 0 to 1 range: 0x33 is 51, and 51 / 255 gives 0.2. Alpha is fixed at
// 1.
constexpr Color Rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

// Deep, muted bands in the woodland palette, each leaning towards its skill:
// moss for trees, sea for fishing, slate for mining, ember for fire, iron for
// smithing, copper for cooking, meadow for farming, oxblood for fights.
TopBG::TopBG()
    : _skillBgData{
          {static_cast<SkillType>(0), {Rgb(0x2A, 0x33, 0x2E), Rgb(0x56, 0x62, 0x55)}},
          {SkillType::Attack, {Rgb(0x4A, 0x24, 0x22), Rgb(0xC0, 0x5A, 0x48)}},
          {SkillType::Strength, {Rgb(0x4A, 0x24, 0x22), Rgb(0xC0, 0x5A, 0x48)}},
          {SkillType::Defence, {Rgb(0x4A, 0x24, 0x22), Rgb(0xC0, 0x5A, 0x48)}},
          {SkillType::Woodcutting, {Rgb(0x27, 0x42, 0x2C), Rgb(0x7B, 0xC9, 0x5A)}},
          {SkillType::Fishing, {Rgb(0x1E, 0x3A, 0x4C), Rgb(0x6C, 0xC4, 0xF0)}},
          {SkillType::Mining, {Rgb(0x33, 0x37, 0x40), Rgb(0x9A, 0xA6, 0xB8)}},
          {SkillType::Firemaking, {Rgb(0x4C, 0x2E, 0x16), Rgb(0xF0, 0x8C, 0x30)}},
          {SkillType::Smithing, {Rgb(0x3A, 0x34, 0x30), Rgb(0xC8, 0x9C, 0x6A)}},
          {SkillType::Cooking, {Rgb(0x47, 0x30, 0x22), Rgb(0xE8, 0xA6, 0x3C)}},
          {SkillType::Farming, {Rgb(0x34, 0x40, 0x1E), Rgb(0xC6, 0xD0, 0x5C)}},
      },
      _imageBG(Rgb(0x2A, 0x33, 0x2E)),
      _imageLine(Rgb(0x56, 0x62, 0x55)) {}

void TopBG::Start() {
    TaskOrScreenChanges()
        .Subscribe([this](const Unit&) {
            auto it = _skillBgData.find(TaskManager::Instance().TaskType());
            // A task skill without an entry, for example Magic, keeps the colours last shown.
            if (it == _skillBgData.end()) return;
            _imageBG = it->second.BG;
            _imageLine = it->second.Line;
        })
        .AddTo(subscriptions_);
}

}  // namespace ag
