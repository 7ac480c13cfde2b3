#pragma once
// What exists when the game starts, in the order it is made:
//
// 0. As the program starts: every view, screen and drawing registers itself
//    (ui/ViewRegistration.h, ui/draw/DrawRegistry.h) and the battle engine
//    joins the task dispatch (combat/BattleManager.cpp).
// 1. RegisterLobbyScene: the developer options' start-up switches, and the
//    lobby scene handed to the title step, which opens it after loading the
//    design data. When it opens:
//    a. the root (GameManager::CreateRoot): the focus watcher, then the player
//       document (UserDataManager) and the message ManagerInitialized;
//    b. the stored document kept as the "offline" backup;
//    c. the canvas (UICanvas::Build): the listeners of the rules' messages, the
//       screen parts (top band, top bar, lobby with the player's summary, one
//       screen per activity with a screen, the bottom menu with one button per
//       activity in the menu; data/Activities.cpp), the notices;
//    d. the task manager, whose creation catches up on the time away.
// Every other manager is made the first time something asks for it.
namespace ag {

void RegisterLobbyScene();

}  // namespace ag
