// What exists when the game starts, in the order it is made (ui/Composition.h
// tells the order; the parts of the canvas are built here).
#include "ui/Composition.h"

#include "core/GameManager.h"
#include "core/SceneTitle.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataManager.h"
#include "data/Activities.h"
#include "data/EnumHelper.h"
#include "debug/SROptions.h"
#include "platform/Log.h"
#include "tasks/TaskManager.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/notices/SaveFailureNotice.h"
#include "ui/notices/ToastLevelUp.h"
#include "ui/notices/ToastNotice.h"
#include "ui/screens/BottomUIView.h"
#include "ui/screens/NavigationButtons.h"
#include "ui/screens/SkillUIView.h"
#include "ui/screens/TopUIView.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/lobby/LobbyUIView.h"
#include "ui/widgets/PlayerSummary.h"
#include "util/LocalizeFormat.h"

namespace ag {

namespace {

void BuildTopBar(GameObject& canvas) {
    GameObject* top = GameObject::Create("Top", &canvas);
    auto* view = top->AddComponent<TopUIView>();
    view->_goLobby = GameObject::Create("Top_Lobby", top);
    view->_goSub = GameObject::Create("Top_Sub", top);

    // Both variants share the music switch, the bank and the shop.
    GameObject* shared = GameObject::Create("Top_Buttons", top);
    view->playPauseButton = AddChild<ButtonPlayPause>(*shared, "ButtonPlayPause");
    view->_btnInventory = AddChild<ButtonScreen>(*shared, "ButtonInventory", "top.inventory", SkillType::Inventory);
    view->_btnShop = AddChild<ButtonScreen>(*shared, "ButtonShop", "top.shop", SkillType::Shop);

    view->lobbyButton = AddChild<ButtonLobby>(*view->_goSub, "ButtonLobby");
    view->menuButton = AddChild<ButtonMenuOpen>(*view->_goSub, "ButtonMenuOpen");
    view->skillButtons = {
        AddChild<ButtonMasteryLevel>(*view->_goSub, "ButtonMasteryLevel"),
        AddChild<ButtonSkillLevelUnlocked>(*view->_goSub, "ButtonSkillLevelUnlocked"),
        AddChild<ButtonUseProficiency>(*view->_goSub, "ButtonUseProficiency"),
        AddChild<ButtonProficiencyCheckPoint>(*view->_goSub, "ButtonProficiencyCheckPoint"),
    };
    view->tokenButton = AddChild<ButtonGetProficiencyToken>(*view->_goSub, "ButtonGetProficiencyToken");
}

void BuildSkillScreens(GameObject& canvas) {
    GameObject* holder = GameObject::Create("SkillUI", &canvas);
    auto* view = holder->AddComponent<SkillUIView>();
    auto placeholder = [holder](SkillType skill) -> SkillTaskUIView* {
        return AddChild<PlaceholderSkillScreen>(*holder, "Placeholder_" + std::to_string(static_cast<int32_t>(skill)),
                                                skill);
    };
    // Each screen registers itself with its skill; a skill without one shows the placeholder.
    for (SkillType skill : Activities::ScreenSkills()) {
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(skill);
        SkillTaskUIView* screen = factory ? (*factory)(*holder) : nullptr;
        view->_taskObject.emplace_back(skill, screen ? screen : placeholder(skill));
    }
}

void BuildBottomMenu(GameObject& canvas) {
    GameObject* bottom = GameObject::Create(BottomUIView::kObjectName, &canvas);
    auto* view = bottom->AddComponent<BottomUIView>();
    GameObject* menu = GameObject::Create("Menu", bottom);
    view->_sliderBottomMenu = menu->AddComponent<SliderBottomMenu>();
    // The menu starts open, as the lobby shows it.
    view->_sliderBottomMenu->_slider.SetValue(view->_sliderBottomMenu->_slider.maxValue);

    for (SkillType skill : Activities::MenuSkills())
        view->buttons.push_back(AddChild<ButtonTask>(*menu, "Button" + EnumHelper<SkillType>::GetEnumString(skill), skill));
}

}  // namespace

// The top band and bar, the lobby panel, the skill screens and the bottom menu.
void BuildScreenParts(GameObject& canvas) {
    GameObject::Create("TopBG", &canvas)->AddComponent<TopBG>();
    BuildTopBar(canvas);
    GameObject* lobby = GameObject::Create("Lobby", &canvas);
    lobby->AddComponent<LobbyUIView>();
    PlayerSummary::Build(*lobby);
    BuildSkillScreens(canvas);
    BuildBottomMenu(canvas);
}

// The notice list under the top bar, the level-up banner above the top, the
// notice of failing saves.
void BuildNoticeParts(GameObject& canvas) {
    ToastNoticeItem::RegisterTemplate();

    GameObject* notices = GameObject::Create("ToastNotice", &canvas);
    auto* list = notices->AddComponent<ToastNotice>();
    list->_contents = GameObject::Create("Contents", notices);

    GameObject* banner = GameObject::Create("ToastLevelUp", &canvas);
    banner->AddComponent<ToastLevelUp>();

    GameObject::Create("SaveFailureNotice", &canvas)->AddComponent<SaveFailureNotice>();
}

GameObject* UICanvas::Build() {
    if (GameObject* existing = Get()) return existing;
    GameObject* canvas = GameObject::CreateRoot(kName);
    ListenToRuleMessages(*canvas);
    BuildScreenParts(*canvas);
    BuildNoticeParts(*canvas);
    canvas->StartComponents();
    return canvas;
}

namespace {

// A saved game that could not be read was kept aside and a new one started:
// the player, who may see no terminal, is told where the old one went.
void TellOfKeptAside() {
    const std::optional<UserDataManager::KeptAside> kept = UserDataManager::TakeKeptAside();
    if (!kept) return;
    CheckArgs args;
    args.descText = LocalizeFormat(kept->file ? "Start_KeptAsideFile" : "Start_KeptAsideRecord", kept->where);
    args.onlyOK = true;
    UIViewManager::ShowView("Check", args);
}

}  // namespace

void RegisterLobbyScene() {
    SROptions::OnStartup();
    SceneLoad::RegisterScene("SceneLobby", [] {
        GameManager::CreateRoot();
        PlatformLog::Info("SceneLobby: root created, managers initialized");
        // The document as loaded, before the catch-up on the time away changes it.
        SaveBackups::KeepStored("offline");
        // The lobby's views ask for the managers whose values they show; the
        // task manager is among the first, and creating it catches up on the
        // time away (its offline reward view needs the canvas).
        UICanvas::Build();
        TaskManager::Instance();
        TellOfKeptAside();
    });
}

}  // namespace ag
