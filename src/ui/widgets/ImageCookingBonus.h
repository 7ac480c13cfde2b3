#pragma once
// One cooking bonus chance of a recipe: the bonus kind's marker and "{0:N0}%".
#include <string>

#include "data/Enums.h"
#include "platform/GameObject.h"
#include "util/LocalizeFormat.h"

namespace ag {

class ImageCookingBonus : public Component {
public:
    CookingBonusType bonusType{};
    bool _goSuccess = false;
    bool _goPerfect = false;
    bool _goMultiple = false;
    bool _goNoUse = false;
    float chance = 0.0f;
    TextElement _textChance;

    void SetView(CookingBonusType type, const std::string& recipeKey);
};

}  // namespace ag
