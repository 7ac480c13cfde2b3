#pragma once
// The lobby panel: what the player is doing, or, when resting, a suggested
// skill with a button that opens its screen. It refreshes when the lobby
// comes into view and whenever the task's skill changes while it shows.
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"

namespace ag {

class LobbyUIView : public Component {
public:
    LobbyUIView() : _buttonToRecommend("lobby.recommend") {}

    void Start() override;
    void OnDestroy() override { subscriptions_.Dispose(); }

    // The first of Woodcutting, Firemaking, Mining, Attack, Fishing below the
    // top level; Attack when all of them are at the top.
    static SkillType RecommendedSkill();

    std::optional<Image> _imageTask;
    std::string _textDoingTask;
    bool _textDoingTaskShown = false;
    std::string _textRest;
    bool _textRestShown = false;
    std::string _textRecommendTask;
    bool _textRecommendTaskShown = false;
    UIButton _buttonToRecommend;
    SkillType recommendedSkill = SkillType::Woodcutting;
    std::optional<Image> recommendedImage;
    std::string recommendedName;
    SkillType taskSkill{};

    // The skills with a screen and their levels, as of the last refresh.
    struct OverviewRow {
        SkillType skill;
        std::optional<Image> image;
        std::string name;
        int32_t level = 0;
    };
    std::vector<OverviewRow> overview;

private:
    void Refresh();
    void RefreshOverview();
    CompositeDisposable subscriptions_;
};

}  // namespace ag
