#pragma once
// The smithing screen: the detail panel of the selected recipe on top, the
// category button, and the list of the chosen category's recipes below it;
// the category panel opens over the list.
//
// A recipe row shows the product's picture and name, or the level it needs
// while the Smithing level is below it; clicking an unlocked row selects the
// recipe (stopping another recipe that is being smithed). The detail panel
// shows what one action makes and needs (held over needed, in the on and off
// colours, live), its time, experience, mastery, the double and skip chances,
// the craft button and, for equipment, the info button that opens
// "SmithingInfo".
//
// Views keep what they show in plain members; the drawing reads them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/ReactiveProperty.h"
#include "platform/UIElements.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

class SkillGoal;

struct Contents_Smithing;
class ImageEXP;
class SliderSkillMastery;
class SliderTask;
class TextSkillMastery;
class TextSmithingDoubleChance;
class TextSmithingIngredientChance;
class UIViewSmithing;

// One recipe row ("smithing.recipe.<recipe>").
class UIItemSmithing {
public:
    const Contents_Smithing* _data = nullptr;
    UIButton _btnSelf;
    std::optional<Image> _imageIcon;
    // The product's name, or "Text_Level" with the level needed while locked.
    TextElement _textName;
    bool locked = false;
    // The row of the selected recipe.
    bool _goOn = false;
    // The row of the recipe being smithed now.
    bool crafting = false;
    bool shown = false;

    void SetView(const Contents_Smithing& data, int32_t smithingLevel);
    void SetLock(int32_t smithingLevel);

    Subscription clickSubscription;
};

// One category button of the category panel ("smithing.category.<category>").
class UIItemSmithingCategory {
public:
    std::string category;
    UIButton _btnSelf;
    std::optional<Image> _imageIcon;  // the product of the category's first recipe
    TextElement _textName;            // "Name_Category_<category>"

    Subscription clickSubscription;
};

// One material of the selected recipe: held over needed per action, in the
// on colour while enough is held, else in the off colour; follows the inventory.
class UIItemSmithingMaterial {
public:
    static constexpr const char* _colorOn = "#39EC70";
    static constexpr const char* _colorOff = "#FF8579";

    std::string key;
    std::optional<Image> _imageIcon;
    TextElement _textName;
    TextElement _textCount;
    int64_t held = 0;
    int64_t needed = 0;
    bool enough = false;
    bool shown = false;

    // Shows `materialKey` with `amount` needed; keys that name no item show 0 held.
    void SetView(const std::string& materialKey, int64_t amount);
    void Hide();
    const char* Colour() const { return enough ? _colorOn : _colorOff; }

    Subscription countSubscription;

private:
    void Render();
};

class UIViewSmithing : public SkillTaskUIView {
public:
    // The header: level, the bar to the next level and the pace of the current task.
    SkillGoal* _skillGoal = nullptr;
    static constexpr const char* kFirstCategory = "Bar";
    static constexpr const char* kFirstRecipe = "BronzeBar";

    // The screen shown now (none while it is not built).
    static UIViewSmithing* Instance() { return instance_; }

    StringReactiveProperty selectedCategory{std::string(kFirstCategory)};
    StringReactiveProperty selectedItem{std::string(kFirstRecipe)};

    // ---- the category panel
    UIButton _btnCategory;  // "smithing.categories": opens the panel
    std::optional<Image> _imageCategory;
    TextElement _textCategory;
    bool categoryPanelShown = false;
    bool categoriesBuilt = false;
    std::vector<std::unique_ptr<UIItemSmithingCategory>> _categoryItems;
    UIButton _btnCloseCategory1;  // "smithing.categories.close"
    UIButton _btnCloseCategory2;  // "smithing.categories.close2": the veil around the panel
    std::string _textCategoryTitle;

    // ---- the recipe list of the chosen category
    std::vector<std::unique_ptr<UIItemSmithing>> _items;

    // ---- the detail panel of `selectedItem`
    const Contents_Smithing* selected = nullptr;
    TextElement _textName;   // "{0}x {1}": products per action and the product's name
    // Without a valid selection: the line asking for one (empty otherwise).
    TextElement _textEmpty;
    TextElement _textCount;  // "In bank: n" of the product, live
    TextElement _textTime;   // "Text_Smithing_CraftSec" with the time ("F2")
    std::optional<Image> _imageIcon;
    std::vector<std::unique_ptr<UIItemSmithingMaterial>> _materialItems;
    TextElement _textMaterials;
    ImageEXP* _uiExp = nullptr;
    ImageEXP* _uiMasteryExp = nullptr;
    ImageEXP* _uiProficiencyExp = nullptr;
    // Parents the mastery text and bar, the task bar and the two chances,
    // which pause without a selection.
    GameObject* _goDetails = nullptr;
    TextSkillMastery* _textSkillMastery = nullptr;
    SliderSkillMastery* _sliderSkillMastery = nullptr;
    SliderTask* _sliderTask = nullptr;
    TextSmithingDoubleChance* _textDoubleChance = nullptr;
    TextSmithingIngredientChance* _textIngredientsSkipChance = nullptr;
    std::string _textDoubleLabel;
    std::string _textSkipLabel;
    UIButton _btnInfo;   // "smithing.info": shown for equipment
    UIButton _btnCraft;  // "smithing.craft"
    std::string _textInfo;
    std::string _textCraft;

    // Adds the screen and its widgets to `object`.
    static UIViewSmithing* Build(GameObject& object);

    // Takes the running recipe as the selection, fills the screen and follows
    // the task, the selection and the category.
    void Initialize() override;
    // Fills the detail panel for `selectedItem`.
    void SetView();
    // Rebuilds the recipe list for `selectedCategory`.
    void SetList();

    void OpenCategoryPanel();
    void CloseCategoryPanel() { categoryPanelShown = false; }
    void SelectCategory(const std::string& category);
    // A row click: nothing while locked; stops another recipe being smithed; selects.
    void OnClickRecipe(const Contents_Smithing& recipe);
    void OnClickCraft();

    bool IsCraftingSelected() const;
    std::vector<UIItemSmithing*> ShownItems() const;

    void OnDestroy() override;
    ~UIViewSmithing() override;

private:
    void BuildCategories();
    void FillMarkers();
    void RefreshRowStates();
    void DisposeAll();

    static inline UIViewSmithing* instance_ = nullptr;

    Subscription selectionChanges_;
    Subscription categoryChanges_;
    Subscription levelChanges_;
    Subscription masteryLevel_;
    Subscription productCount_;
    CompositeDisposable clicks_;
};

}  // namespace ag
