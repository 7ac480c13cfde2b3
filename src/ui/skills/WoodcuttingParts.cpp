// The woodcutting screen as the skill screen holder receives it: the screen
// object with the current-task panel on top and the card container below.
#include "ui/UICanvas.h"
#include "ui/skills/UIViewWoodcutting.h"

namespace ag {

SkillTaskUIView* CreateWoodcuttingScreen(GameObject& parent) {
    GameObject* object = GameObject::Create("UIViewWoodcutting", &parent);
    auto* screen = object->AddComponent<UIViewWoodcutting>();
    GameObject* panel = GameObject::Create("CurrentWoodcutting", object);
    screen->_currentWoodcutting = UIItemCurrentWoodcutting::Create(*panel);
    screen->content = GameObject::Create("Content", object);
    return screen;
}

}  // namespace ag
