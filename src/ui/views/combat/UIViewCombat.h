#pragma once
// The combat screen: three pages on a paged tab bar.
//
//   page 0, the areas: one row per combat area with monsters; a click folds
//           out its monsters (picture, name, combat level, hit points, a drop
//           table button and a fight button).
//   page 1, the fight: the monster's and the player's pictures, names, hit
//           point and attack bars, the stop and drop table buttons, the three
//           combat styles, the food button and the stat lines of both sheets.
//   page 2, the equipment: the current preset's slots (a click opens the
//           tooltip with the item's stat lines and unequip), the preset
//           buttons and the equipment summary ("EquipInfo").
//
// Choosing a monster scrolls to the fight; stopping it or a defeat scrolls
// back to the areas. Views keep what they show in plain members.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/UIElements.h"
#include "stats/Status.h"
#include "ui/screens/PageCarousel.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Combat_Area;
struct Monster;
class DataItem;
class MagneticScrollTabController;
class SliderAttackDelay;
class SliderHP;
class UIViewCombat;

// A page of the carousel.
class UICombat : public Component {
public:
    virtual void SetView() {}
};

// ------------------------------------------------------------ the areas

// One monster of a folded-out area.
class UIItemCombatAreaMonster : public Component {
public:
    const Monster* _data = nullptr;
    UIButton _btnReward;  // "combat.monster.<Name>.drops"
    UIButton _btnCombat;  // "combat.monster.<Name>"
    std::optional<Image> _imageIcon;
    TextElement _textName;
    TextElement _textLevel;
    TextElement _textHp;

    void SetView(const Monster& data);
    void OnDestroy() override { clicks_.Dispose(); }
    ~UIItemCombatAreaMonster() override { clicks_.Dispose(); }

private:
    void OnClickCombat();
    CompositeDisposable clicks_;
};

// One combat area; its panel of monsters folds out on a click.
class UIItemCombatArea : public Component {
public:
    // The fold-out panel's height: rows of 200 plus 125 of frame.
    static constexpr float kMonsterRowHeight = 200.0f;
    static constexpr float kPanelFrameHeight = 125.0f;
    static constexpr float kFoldSeconds = 0.3f;

    const Combat_Area* _data = nullptr;
    UIButton _btnSelf;  // "combat.area.<Name>"
    std::optional<Image> _imageIcon;
    TextElement _textName;
    TextElement _textDifficulty_0;
    TextElement _textDifficulty_1;
    Color _imageDifficulty_0 = kNeutral;
    Color _imageDifficulty_1 = kNeutral;
    Color _colorVeryEasy{0.36f, 0.80f, 0.42f, 1.0f};
    Color _colorEasy{0.60f, 0.84f, 0.32f, 1.0f};
    Color _colorMedium{0.95f, 0.76f, 0.25f, 1.0f};
    Color _colorHard{0.95f, 0.47f, 0.22f, 1.0f};
    Color _colorVeryHard{0.88f, 0.25f, 0.25f, 1.0f};
    static constexpr Color kNeutral{0.70f, 0.70f, 0.66f, 1.0f};

    // The monster rows, made on the first fold-out, under `content`.
    GameObject* content = nullptr;
    std::vector<UIItemCombatAreaMonster*> items;
    bool _isPanelInitialized = false;
    bool _isExpanded = false;
    // The panel's current height (tweened) and the height it folds to.
    float panelHeight = 0.0f;
    float panelTarget = 0.0f;

    void SetView(const Combat_Area& data);
    void Toggle();
    // The colour of a difficulty's picture; other names keep `current`.
    Color DifficultyColour(const std::string& difficulty, Color current) const;

    void OnDestroy() override { Release(); }
    ~UIItemCombatArea() override { Release(); }

private:
    void Release();
    Subscription click_;
    Tween fold_;
};

// Page 0: the areas that have monsters, in table order.
class UICombatAreaList : public UICombat {
public:
    GameObject* content = nullptr;
    std::vector<UIItemCombatArea*> items;
    bool isInitialized = false;

    void SetView() override;
};

// ------------------------------------------------------------ stat lines

// One stat line: the stat's name and its value, coloured by sign when asked.
struct UIItemCombatStatus {
    static constexpr Color kColorPlus{0.1294118f, 0.7921569f, 0.3333333f, 1.0f};
    static constexpr Color kColorMinus{1.0f, 0.3921569f, 0.3333333f, 1.0f};

    StatusType _type{};
    TextElement _name;
    TextElement _text;
    bool _isColorText = false;
    Color _colorOrigin{0.95f, 0.92f, 0.85f, 1.0f};
    Color colour = _colorOrigin;

    // The line of `main` against `other` (null: no opponent).
    void SetView(const Status& main, const Status* other);
    // The line without a sheet: 0 in the stat's format.
    void SetEmpty();
    // The stat's value formatted with its record's format ("N0", "P0", ...).
    static std::string FormatValue(StatusType type, float value);
    // The colour of a value by its sign.
    static Color ColourBySign(float value, Color origin);
};

// The stat lines of the player against the current monster (`_isPlayer`), or
// of the monster against the player. Refreshed when shown, on every value of
// the monster stream and on every equipment change.
class UICombatStatus : public Component {
public:
    bool _isPlayer = false;
    std::vector<UIItemCombatStatus> _items;

    // Lines of `types`; `coloured` marks the lines coloured by sign.
    void SetLines(const std::vector<StatusType>& types, const std::vector<StatusType>& coloured);
    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Dispose(); }
    void OnDestroy() override { subscriptions_.Dispose(); }

private:
    void Subscribe();
    bool started_ = false;
    CompositeDisposable subscriptions_;
};

// ------------------------------------------------------------ buttons

// A combat style (Attack, Strength or Defence); marked while it is trained.
class ButtonCombatSkill : public Component {
public:
    SkillType _skillType = SkillType::Attack;
    UIButton _btnSelf;  // "combat.style.<Skill>"
    bool _goOn = false;
    std::optional<Image> _imageIcon;
    TextElement _textName;

    void Setup(SkillType skill);
    void OnEnable() override;
    void OnDisable() override { task_.Dispose(); }
    void OnDestroy() override { Release(); }
    ~ButtonCombatSkill() override { Release(); }

private:
    void Release() {
        task_.Dispose();
        click_.Dispose();
    }
    Subscription task_;
    Subscription click_;
};

// An equipment preset; shown while unlocked, marked while current.
class ButtonEquipmentPreset : public Component {
public:
    int32_t _index = 0;
    UIButton _btnSelf;  // "combat.preset.<n>"
    bool _goOn = false;
    bool shown = false;
    TextElement _textName;

    void Setup(int32_t index);
    void Refresh();
    void OnEnable() override;
    void OnDisable() override { values_.Dispose(); }
    void OnDestroy() override { Release(); }
    ~ButtonEquipmentPreset() override { Release(); }

private:
    void Release() {
        values_.Dispose();
        click_.Dispose();
    }
    CompositeDisposable values_;
    Subscription click_;
};

// The equipped food: picture, count and heal; a click eats one piece, or opens
// "SelectFood" without food; the find button always opens it.
class ButtonFood : public Component {
public:
    UIButton _btnSelf;  // "combat.food"
    UIButton _btnFind;  // "combat.food.find"
    std::optional<Image> _imageIcon;
    TextElement _textCount;
    TextElement _textHp;
    bool _goFood = false;
    bool _goEmpty = true;
    std::optional<ItemType> _prevType;

    void Refresh();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { Unbind(); }
    void OnDestroy() override { Release(); }
    ~ButtonFood() override { Release(); }

    // The heal of one piece of `type` at full efficiency, as shown.
    static int32_t FoodHeal(ItemType type);

private:
    void Bind();
    void Unbind() {
        slot_.Dispose();
        count_.Dispose();
    }
    void Release() {
        Unbind();
        clicks_.Dispose();
    }
    bool started_ = false;
    Subscription slot_;
    Subscription count_;
    CompositeDisposable clicks_;
};

// ------------------------------------------------------------ equipment

// One equipment slot of the current preset.
class UIItemCombatEquipment {
public:
    EquipmentSlotType _type{};
    UIButton _btnSelf;  // "combat.slot.<Slot>"
    bool _goEquip = false;
    bool _goAmount = false;  // the amount shows for the stackable slot
    std::optional<Image> _imageIcon;
    TextElement _textSlot;
    TextElement _textCount;
    std::shared_ptr<DataItem> _data;

    void SetView(const std::shared_ptr<DataItem>& item);
    ~UIItemCombatEquipment() { _disposed.Dispose(); }

    Subscription _disposed;
    Subscription click;
    std::optional<ItemType> shownType;
};

// The tooltip of an equipped item: its name, its non-zero stat lines and unequip.
class UITooltipEquipment {
public:
    static constexpr std::size_t kLines = 13;

    bool shown = false;
    TextElement _textName;
    std::array<TextElement, kLines> _textStatusItems;
    std::array<Color, kLines> _colors{};
    std::array<bool, kLines> _shownLines{};
    UIButton _btnUnequip;  // "combat.tooltip.unequip"
    UIButton _btnClose;    // "combat.tooltip.close"
    std::shared_ptr<DataItem> _data;
    std::optional<EquipmentSlotType> _slot;
    Status _status;

    void SetView(const std::shared_ptr<DataItem>& item, EquipmentSlotType slot);
    void Hide() { shown = false; }
    int ShownLineCount() const;
};

// Page 2's equipment panel: the slots, the tooltip and the summary button.
class UICombatEquipment : public Component {
public:
    UIButton _btnEquipInfo;  // "combat.equipinfo"
    std::vector<std::unique_ptr<UIItemCombatEquipment>> _items;
    UITooltipEquipment _tooltip;

    void Refresh();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { change_.Dispose(); }
    void OnDestroy() override { Release(); }
    ~UICombatEquipment() override { Release(); }

private:
    void Build();
    void Release() {
        change_.Dispose();
        clicks_.Dispose();
        _items.clear();
    }
    bool started_ = false;
    Subscription change_;
    CompositeDisposable clicks_;
};

// ------------------------------------------------------------ the fight

// Page 1: the field of the fight.
class UICombatField : public UICombat {
public:
    std::optional<Image> _imageAreaIcon;
    TextElement _textAreaName;
    std::optional<Image> _imageMonsterIcon;
    TextElement _textMonsterName;
    std::optional<Image> _imagePlayerIcon;
    TextElement _textPlayerName;
    UIButton _btnReward;  // "combat.field.drops"
    UIButton _btnShowEquipmentStatus;  // "combat.field.equipinfo"
    // The bars (widgets on child objects).
    SliderHP* monsterHp = nullptr;
    SliderAttackDelay* monsterAttack = nullptr;
    SliderHP* playerHp = nullptr;
    SliderAttackDelay* playerAttack = nullptr;
    UICombatStatus* playerStatus = nullptr;
    UICombatStatus* monsterStatus = nullptr;
    std::array<ButtonCombatSkill*, 3> styles{};
    ButtonFood* food = nullptr;
    // The monster the field shows (null: none).
    const Monster* shownMonster = nullptr;

    static UICombatField* Create(GameObject& object);
    void Refresh(const Monster* record);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { monster_.Dispose(); }
    void OnDestroy() override { Release(); }
    ~UICombatField() override { Release(); }

private:
    void Subscribe();
    void Release() {
        monster_.Dispose();
        clicks_.Dispose();
    }
    bool started_ = false;
    Subscription monster_;
    CompositeDisposable clicks_;
};

// Page 2.
class UICombatEquipmentPage : public UICombat {
public:
    UICombatEquipment* equipment = nullptr;
    std::vector<ButtonEquipmentPreset*> presets;
    UICombatStatus* playerStatus = nullptr;
};

// ------------------------------------------------------------ the screen

class UIViewCombat : public SkillTaskUIView {
public:
    static constexpr int kPageCount = 3;
    // The screen while it exists (the rows scroll it).
    static UIViewCombat* Instance;

    PageCarousel ScrollRect;
    MagneticScrollTabController* TabController = nullptr;
    std::vector<UICombat*> pages;
    UICombatAreaList* areaList = nullptr;
    UICombatField* field = nullptr;
    UICombatEquipmentPage* equipmentPage = nullptr;
    // Shown while a combat task runs.
    bool btnCombat = false;
    bool isInitialized = false;
    int _index = -1;

    static UIViewCombat* Build(GameObject& object);

    void Initialize() override;
    void ScrollTo(int index, bool fromChange);
    void OnSelectionChange();
    void OnScrolling();
    // Whether the screen is shown (the rules scroll it only then).
    bool IsActive() const;
    int CurrentPage() const { return ScrollRect.SelectedIndex(); }

    void OnDestroy() override;
    ~UIViewCombat() override;

private:
    void Release();
    Subscription taskType_;
    CompositeDisposable lifetime_;
};

}  // namespace ag
