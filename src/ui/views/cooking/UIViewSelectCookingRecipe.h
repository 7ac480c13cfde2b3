#pragma once
// "SelectCookingRecipe": the recipes of one cookware tab in table order. A row
// shows the cook time, the dish, its ingredients, experience, healing value,
// name and mastery, and a lock while the cooking level is below the recipe's;
// choosing a row makes it the tab's recipe (stopping the task when the tab's
// old recipe was being cooked) and closes the popup.
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Contents_Cooking;
class ImageItem;
class SliderSkillMastery;
class TextSkillMastery;
class UIViewSelectCookingRecipe;

// Shown with the tab whose recipes are listed; without arguments the cooking
// screen's shown tab.
struct SelectCookingRecipeArgs : ViewArgs {
    explicit SelectCookingRecipeArgs(CookingTabType tab) : tab(tab) {}
    CookingTabType tab;
};

class UIItemSelectCookingRecipe : public Component {
public:
    static constexpr std::size_t kIngredientSlots = 4;

    const Contents_Cooking* _data = nullptr;
    std::optional<Image> _image;
    TextElement _textName;
    TextElement _textTime;
    TextElement _textEXP;
    TextElement _textHP;
    std::vector<ImageItem*> _imageItems;
    TextSkillMastery* _textSkillMastery = nullptr;
    SliderSkillMastery* _sliderSkillMastery = nullptr;
    bool _goLocked = false;
    TextElement _textLocked;
    // "SelectCookingRecipe.recipe.<key>"
    UIButton _btnSelect;
    TextElement _textSelect;

    static UIItemSelectCookingRecipe* Create(GameObject& object);
    void SetView(UIViewSelectCookingRecipe& view, const Contents_Cooking& data);
    std::vector<ImageItem*> ShownIngredients() const;

    void OnDestroy() override { DisposeAll(); }
    ~UIItemSelectCookingRecipe() override { DisposeAll(); }

private:
    void DisposeAll();
    Subscription level_;
    Subscription click_;
    UIViewSelectCookingRecipe* view_ = nullptr;
};

class UIViewSelectCookingRecipe : public UIViewBase {
public:
    static constexpr const char* kViewName = "SelectCookingRecipe";

    CookingTabType tab = CookingTabType::CookingFire;
    std::vector<const Contents_Cooking*> datas;
    // Rows made on demand and reused; only the first datas.size() are shown.
    std::vector<UIItemSelectCookingRecipe*> rows;
    GameObject* _content = nullptr;

    static UIViewSelectCookingRecipe* Build(GameObject& object);
    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;
    // A row was chosen.
    void Select(const Contents_Cooking& recipe);
    std::vector<UIItemSelectCookingRecipe*> ShownRows() const;

private:
    void Fill();
};

}  // namespace ag
