// The screen parts of the canvas: the top band and bar, the lobby panel, the
// skill screens and the bottom menu, each an object with its components.
#include "data/Activities.h"
#include "data/EnumHelper.h"
#include "ui/UICanvas.h"
#include "ui/ViewRegistration.h"
#include "ui/screens/BottomUIView.h"
#include "ui/views/lobby/LobbyUIView.h"
#include "ui/screens/NavigationButtons.h"
#include "ui/screens/SkillUIView.h"
#include "ui/screens/TopUIView.h"
#include "ui/widgets/PlayerSummary.h"

namespace ag {

namespace {

// The view is added before the buttons, since the later steps store the children they create in
// its fields. What hangs under Top_Sub belongs to the sub-screen variant alone.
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
    // A braced list is evaluated from left to right, so the children are also created in this
    // order.
    view->skillButtons = {
        AddChild<ButtonMasteryLevel>(*view->_goSub, "ButtonMasteryLevel"),
        AddChild<ButtonSkillLevelUnlocked>(*view->_goSub, "ButtonSkillLevelUnlocked"),
        AddChild<ButtonUseProficiency>(*view->_goSub, "ButtonUseProficiency"),
        AddChild<ButtonProficiencyCheckPoint>(*view->_goSub, "ButtonProficiencyCheckPoint"),
    };
    view->tokenButton = AddChild<ButtonGetProficiencyToken>(*view->_goSub, "ButtonGetProficiencyToken");
}

// Fills the holder's table with one entry per skill from ScreenSkills. SkillUIView::Apply calls
// the entries without a null test, so a placeholder has to step in where no screen is made.
void BuildSkillScreens(GameObject& canvas) {
    GameObject* holder = GameObject::Create("SkillUI", &canvas);
    auto* view = holder->AddComponent<SkillUIView>();
    // The skill's number becomes part of the object's name, which keeps several placeholders under
    // the one holder apart.
    auto placeholder = [holder](SkillType skill) -> SkillTaskUIView* {
        return AddChild<PlaceholderSkillScreen>(*holder, "Placeholder_" + std::to_string(static_cast<int32_t>(skill)),
                                                skill);
    };
    // Each screen registers itself with its skill; a skill without one shows the placeholder.
    for (SkillType skill : Activities::ScreenSkills()) {
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(skill);
        // Two cases end in the placeholder: no factory is registered for the skill, or the factory
        // returns null.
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

    // The buttons are created and listed in the order of MenuSkills, and each is handed its skill
    // as it is made.
    for (SkillType skill : Activities::MenuSkills())
        view->buttons.push_back(AddChild<ButtonTask>(*menu, "Button" + EnumHelper<SkillType>::GetEnumString(skill), skill));
}

}  // namespace

// Puts the parts on one canvas in a fixed order, with the band created ahead of the bar it lies
// behind. PlayerSummary goes into the lobby object, not onto the canvas, so it is switched on and
// off together with the lobby.
void BuildScreenParts(GameObject& canvas) {
    GameObject::Create("TopBG", &canvas)->AddComponent<TopBG>();
    BuildTopBar(canvas);
    GameObject* lobby = GameObject::Create("Lobby", &canvas);
    lobby->AddComponent<LobbyUIView>();
    PlayerSummary::Build(*lobby);
    BuildSkillScreens(canvas);
    BuildBottomMenu(canvas);
}

}  // namespace ag
