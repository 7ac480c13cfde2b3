#pragma once
// The top bar (a lobby and a sub-screen variant) with the current task, and
// the band behind it coloured after the task's skill.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "util/GameUtils.h"

namespace ag {

class ButtonGetProficiencyToken;
class ButtonLobby;
class ButtonMenuOpen;
class ButtonOpenView;
class ButtonPlayPause;
class ButtonScreen;
class SkillViewButton;

class TopUIView : public Component {
public:
    void Start() override;
    void OnDestroy() override { subscriptions_.Dispose(); }

    // Fighting in the Strength or Defence style shows as Attack.
    static SkillType ShownSkill(SkillType taskSkill);

    GameObject* _goLobby = nullptr;
    GameObject* _goSub = nullptr;
    std::optional<Image> _imageCurrentTask;
    std::string _textCurrentTask;
    bool _textCurrentTaskShown = false;
    SkillType shownSkill{};

    // The bar's buttons (components on its children), for the drawing.
    ButtonScreen* _btnShop = nullptr;
    ButtonScreen* _btnInventory = nullptr;
    ButtonLobby* lobbyButton = nullptr;
    ButtonMenuOpen* menuButton = nullptr;
    ButtonPlayPause* playPauseButton = nullptr;
    // The settings gear, in both variants (made by Start).
    ButtonOpenView* settingsButton = nullptr;
    // The sub screen's skill views, in bar order, and the token claim.
    std::vector<SkillViewButton*> skillButtons;
    ButtonGetProficiencyToken* tokenButton = nullptr;

private:
    void Refresh();
    CompositeDisposable subscriptions_;
};

struct BGData {
    Color BG;
    Color Line;
};

class TopBG : public Component {
public:
    TopBG();
    void Start() override;
    void OnDestroy() override { subscriptions_.Dispose(); }

    std::map<SkillType, BGData> _skillBgData;
    Color _imageBG;
    Color _imageLine;

private:
    CompositeDisposable subscriptions_;
};

}  // namespace ag
