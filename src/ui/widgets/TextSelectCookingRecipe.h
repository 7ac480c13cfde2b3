#pragma once
// The recipe chosen on a cookware tab by its localized name, or
// "Text_SelectRecipetoCook" when none (or no record) is chosen. Follows the tab's
// automatic-cooking switch and chosen recipe, at most once per frame, for its
// lifetime.
#include "ui/widgets/BoundWidget.h"
#include "util/LocalizeFormat.h"

namespace ag {

class TextSelectCookingRecipe : public BoundWidget {
public:
    TextSelectCookingRecipe() : BoundWidget(BindTiming::OnStartOnly) {}

    CookingTabType _cookingTabType = CookingTabType::CookingFire;
    TextElement _textCurrent;

protected:
    void Bind() override;

private:
    void Render();
};

}  // namespace ag
