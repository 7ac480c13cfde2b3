#pragma once
// The holder of the sub screen's screens: one per skill (and the inventory
// and shop), of which only the one of the chosen skill is active.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "ui/screens/SkillTaskUIView.h"

namespace ag {

class SkillUIView : public Component {
public:
    void Start() override;
    void OnDestroy() override { subscriptions_.Dispose(); }

    // The screen of `skill`, or null.
    SkillTaskUIView* ScreenOf(SkillType skill) const;
    // The active screen, or null.
    SkillTaskUIView* ActiveScreen() const;

    // Skill -> screen, in table order.
    std::vector<std::pair<SkillType, SkillTaskUIView*>> _taskObject;

private:
    void Apply(ScreenType screen);
    SkillTaskUIView* shown_ = nullptr;
    CompositeDisposable subscriptions_;
};

// The screen of a skill whose own screen has not been built yet: it shows the
// skill's picture, name and level and says that the screen comes in an update.
class PlaceholderSkillScreen : public SkillTaskUIView {
public:
    explicit PlaceholderSkillScreen(SkillType skill) : skillType(skill) {}

    void Initialize() override;

    SkillType skillType;
    std::optional<Image> image;
    std::string name;
    std::string message;
    // 0 for the screens that belong to no skill (bank, shop).
    int32_t level = 0;
    std::string levelText;
};

}  // namespace ag
