#pragma once
// The cooking screen: one page per cookware tab (cooking fire, furnace, pot)
// in a carousel, with a tab button for each above it.
//
// A tab button shows the name and picture of the cookware bought for its tab
// (or what the tab still needs). A page shows the tab's chosen recipe: its
// picture and name, healing value, ingredients, chance badges, experience,
// mastery, the cook's progress, the tab's dish stack and the manual and
// automatic start buttons; the furnace and pot pages show what to buy instead
// until their cookware is bought. The perfect-cook switch sits beside the tabs.
//
// Views keep what they show in plain members; the drawing reads them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/ReactiveProperty.h"
#include "platform/UIElements.h"
#include "ui/screens/PageCarousel.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

class SkillGoal;

struct Contents_Cooking;
class ImageCookingBonus;
class ImageEXP;
class ImageItem;
class SliderSkillMastery;
class SliderTask;
class TextSelectCookingRecipe;
class TextSkillMastery;
class UIViewCooking;

// The widget id word of a tab ("CookingFire", "Furnance", "Pot").
std::string CookingTabId(CookingTabType tab);

// A tab button: the cookware's name and picture by the last bought index of
// the tab's series, following every change of it.
class TabCooking : public Component {
public:
    CookingTabType _cookingTabType = CookingTabType::CookingFire;
    UIViewCooking* _uiViewCooking = nullptr;
    // The highlight of the shown tab.
    bool _goOn = false;
    bool _goOff = true;
    std::optional<Image> _image;
    TextElement _textName;
    // "cooking.tab.<tab>"
    UIButton _button;

    void SetView(UIViewCooking& screen, CookingTabType tab);
    void SetOnOff(bool on) {
        _goOn = on;
        _goOff = !on;
    }

    void OnDestroy() override { DisposeAll(); }
    ~TabCooking() override { DisposeAll(); }

private:
    void Render(int32_t index);
    void DisposeAll();

    Subscription index_;
    Subscription click_;
};

// A start button of a tab: manual ("Text_ActiveCook") or automatic
// ("Text_PassiveCook"), with the recipe's cook time in its caption.
class ButtonStartCook : public Component {
public:
    CookingTabType _cookingTabType = CookingTabType::CookingFire;
    bool isAuto = false;
    TextElement _textButton;
    // "cooking.<tab>.cook" or "cooking.<tab>.auto"
    UIButton _button;

    void SetView(CookingTabType tab);
    // Renders the caption again (the tab's recipe changed).
    void Refresh() { Render(); }

    void OnDestroy() override { DisposeAll(); }
    ~ButtonStartCook() override { DisposeAll(); }

private:
    void Render();
    void OnClicked();
    void DisposeAll();

    Subscription auto_;
    Subscription click_;
};

// The perfect-cook switch: toggles DataTask.PerfectCooking between 1 and 0.
class ButtonPerfectCook : public Component {
public:
    bool _goOn = false;
    bool _goOff = true;
    TextElement _text;
    // "cooking.perfect"
    UIButton _button;

    void Bind();

    void OnDestroy() override { DisposeAll(); }
    ~ButtonPerfectCook() override { DisposeAll(); }

private:
    void DisposeAll();
    Subscription value_;
    Subscription click_;
};

// The stack of dishes kept on a tab: shown while both the dish and its count
// are set; tapping it moves the stack into the inventory when there is room.
class UIItemCookingStack : public Component {
public:
    CookingTabType _cookingTabType = CookingTabType::CookingFire;
    bool shown = false;
    std::optional<Image> _image;
    TextElement _textCount;
    TextElement _textLabel;
    // "cooking.<tab>.stack"
    UIButton _button;

    void SetView(CookingTabType tab);

    void OnDestroy() override { DisposeAll(); }
    ~UIItemCookingStack() override { DisposeAll(); }

private:
    void Render();
    void DisposeAll();
    Subscription changes_;
    Subscription click_;
};

// One tab's page.
class UIItemCooking : public Component {
public:
    static constexpr std::size_t kIngredientSlots = 4;

    CookingTabType _cookingTabType = CookingTabType::CookingFire;
    // The shown recipe (null: none chosen).
    const Contents_Cooking* recipe = nullptr;
    std::optional<Image> _selectedRecipe;
    // The empty recipe frame, shown while no recipe is chosen.
    bool _selectedRecipeEmpty = true;
    std::vector<ImageItem*> _imageItems;
    bool _goNoIngredients = false;
    TextElement _textNoIngredients;
    // The page, or in its place the description of what to buy.
    bool _goCooking = true;
    bool _goDesc = false;
    TextElement _textDesc;
    // Shown while this recipe is the current task.
    bool _goCurrentCooking = false;
    TextElement _textCurrentCooking;
    // The start buttons, or the auto-cooking state in their place.
    bool _defaultTask = true;
    bool _autoTask = false;
    TextElement _textAutoTask;
    // Shown only while cooking is the current task.
    bool _buttonStartAutoCookShown = false;
    ButtonStartCook* _buttonStartCook = nullptr;
    ButtonStartCook* _buttonStartAutoCook = nullptr;
    // "cooking.<tab>.recipe": opens "SelectCookingRecipe" for the tab.
    UIButton _buttonSelectRecipe;
    TextElement _textSelectRecipe;
    TextElement _uiHP;
    bool hpShown = false;
    ImageCookingBonus* imageCookingSuccess = nullptr;
    ImageCookingBonus* imageCookingPerfect = nullptr;
    ImageCookingBonus* imageCookingMultiple = nullptr;
    ImageCookingBonus* imageCookingNoUse = nullptr;
    bool chancesShown = false;
    UIItemCookingStack* _uiItemCookingStack = nullptr;
    // Made on the first filling (see SetView).
    TextSelectCookingRecipe* _textRecipeName = nullptr;
    TextSkillMastery* _textSkillMastery = nullptr;
    SliderSkillMastery* _sliderSkillMastery = nullptr;
    SliderTask* _sliderTask = nullptr;
    ImageEXP* _uiExp = nullptr;
    ImageEXP* _uiMasteryExp = nullptr;
    ImageEXP* _uiProficiencyExp = nullptr;

    // Builds the page's child objects and widgets for `tab` on `object`.
    static UIItemCooking* Create(GameObject& object, CookingTabType tab);

    // Fills the page for its tab and follows the tab's recipe and auto switch.
    void SetView(CookingTabType tab);
    // Visible ingredient pictures, in recipe order.
    std::vector<ImageItem*> ShownIngredients() const;

    void OnDestroy() override { DisposeAll(); }
    ~UIItemCooking() override { DisposeAll(); }

private:
    void HideAll();
    void Fill();
    void FillRecipe(const Contents_Cooking* shown);
    void RefreshTaskState();
    void FillExperience();
    void DisposeAll();

    Subscription tabIndex_;
    Subscription recipeChanges_;
    Subscription taskChanges_;
    Subscription masteryLevel_;
    Subscription selectClick_;
};

// The screen.
class UIViewCooking : public SkillTaskUIView {
public:
    // The header: level, the bar to the next level and the pace of the current task.
    SkillGoal* _skillGoal = nullptr;
    static inline UIViewCooking* Instance = nullptr;

    // The shown tab (a CookingTabType value).
    IntReactiveProperty CurrentTab{static_cast<int32_t>(CookingTabType::CookingFire)};
    PageCarousel carousel;
    std::vector<UIItemCooking*> _uiItemCooking;
    std::vector<TabCooking*> _tabCookings;
    ButtonPerfectCook* _buttonPerfectCook = nullptr;
    bool isInitialized = false;
    // Whether the screen is drawn now (swipes only count while it is).
    bool IsShown() const;

    // Adds the screen, its three pages and tab buttons to `object`.
    static UIViewCooking* Build(GameObject& object);

    void Initialize() override;
    // Goes to page `index` (tab index + 1): fills it when it differs from the
    // shown tab (or `force`), and moves the carousel unless the change came
    // from a swipe.
    void ScrollTo(int index, bool fromChange, bool force = false);
    // A tab button was clicked.
    void OnTabClicked(CookingTabType tab);

    void OnDestroy() override;
    ~UIViewCooking() override;
};

}  // namespace ag
