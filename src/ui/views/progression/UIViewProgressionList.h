#pragma once
// The four progression lists of the open skill, each a popup over one
// virtualised list: the mastery unlocks ("MasteryLevel"), the content unlocked
// by skill level ("SkillLevelUnlocked"), the proficiency checkpoints
// ("ProficiencyCheckPoint") and the mastery levels that the pool can buy
// ("UseProficiency"). A popup builds its records when it is shown, for the
// skill of the open skill screen; with no skill screen open it keeps what it
// showed last. Rows are recycled by the list and filled completely each time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/UIElements.h"
#include "skills/SkillLevelInfo.h"
#include "ui/UIViewBase.h"
#include "ui/widgets/VirtualList.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Mastery_Unlocks;
struct Pool_Checkpoints;
class SliderSkillMastery;
class SliderSkillProficiency;
class TextSkillMasteryLevel;
class TextSkillProficiency;

// The list mechanism the four popups share.
class UIViewProgressionList : public UIViewBase {
public:
    VirtualList scroller;
    float cellViewHeight = 84.0f;
    UIButton btnClose1;
    SkillType skillType{};

    void Awake() override;
    // Builds the list, then shows the view (the arguments are ignored).
    void Show(bool instantAction, const ViewArgs* args) override;

    // Takes the open skill screen's skill; with none the list is left as it is.
    void SetItems();
    // Reloads the rows at the top, or with `index` > 0 so that row `index` is in view.
    void ReloadData(int index);
    float GetScrollPositionForDataIndexRate(int index) const;
    // Empties the list.
    void Remove();
    void RefreshActiveCellViews() { scroller.RefreshActiveCellViews(); }

    virtual int RowCount() const = 0;

protected:
    // The class name of the rows, the start of each row's name.
    virtual const char* RowClassName() const = 0;
    virtual void Fill(SkillType skill) = 0;
    virtual void Clear() = 0;
    virtual Component* MakeRow(GameObject& object) = 0;
    virtual void FillRow(Component& row, int index) = 0;

    // "<row class>_<skill><index>", e.g. "UIItemMasteryLevel_Woodcutting3".
    std::string RowName(int index) const;
};

// ---- "MasteryLevel" -----------------------------------------------------------------

class UIViewMasteryLevel;

class UIItemMasteryLevel : public Component {
public:
    std::string rowName;
    TextElement textLevel;
    TextElement textDesc;
    const Mastery_Unlocks* data = nullptr;
    SkillType skillType{};
    UIViewMasteryLevel* owner = nullptr;

    void SetView(UIViewMasteryLevel& view, const Mastery_Unlocks& record);
};

class UIViewMasteryLevel : public UIViewProgressionList {
public:
    TextElement textSkill;
    std::vector<const Mastery_Unlocks*> datas;

    int RowCount() const override { return static_cast<int>(datas.size()); }

protected:
    const char* RowClassName() const override { return "UIItemMasteryLevel"; }
    void Fill(SkillType skill) override;
    void Clear() override { datas.clear(); }
    Component* MakeRow(GameObject& object) override;
    void FillRow(Component& row, int index) override;
};

// ---- "SkillLevelUnlocked" -----------------------------------------------------------

class UIViewSkillLevelUnlocked;

class UIItemSkillLevelUnlocked : public Component {
public:
    std::string rowName;
    TextElement textLevel;
    std::optional<Image> imageItem;
    TextElement textDesc;
    // Reached: the skill's level is at the entry's level or above (computed when filled).
    bool on = false;
    const SkillLevelInfo* data = nullptr;
    UIViewSkillLevelUnlocked* owner = nullptr;

    void SetView(UIViewSkillLevelUnlocked& view, const SkillLevelInfo& record);
};

class UIViewSkillLevelUnlocked : public UIViewProgressionList {
public:
    std::optional<Image> imageTitle;
    TextElement textTitle;
    std::vector<SkillLevelInfo> datas;

    int RowCount() const override { return static_cast<int>(datas.size()); }

protected:
    const char* RowClassName() const override { return "UIItemSkillLevelUnlocked"; }
    void Fill(SkillType skill) override;
    void Clear() override { datas.clear(); }
    Component* MakeRow(GameObject& object) override;
    void FillRow(Component& row, int index) override;
};

// ---- "ProficiencyCheckPoint" --------------------------------------------------------

class UIItemProficiencyCheckPoint : public Component {
public:
    std::string rowName;
    // "{0:N0}%" of the checkpoint's share of the pool, drawn in the on or off style.
    TextElement textPercent;
    // The bonus the checkpoint grants.
    TextElement textStatus;
    // "Text_ActiveProficiency" once reached, else "Text_RemainProficiency".
    TextElement textState;
    bool on = false;
    const Pool_Checkpoints* data = nullptr;

    // Fills the row and follows the skill's pool while it shows this record.
    void SetView(SkillType skill, const Pool_Checkpoints& record);
    void OnDestroy() override { poolSubscription_.Dispose(); }
    ~UIItemProficiencyCheckPoint() override { poolSubscription_.Dispose(); }

private:
    void Render(int32_t pool);
    Subscription poolSubscription_;
};

class UIViewProficiencyCheckPoint : public UIViewProgressionList {
public:
    UIViewProficiencyCheckPoint() { cellViewHeight = 108.0f; }
    std::vector<const Pool_Checkpoints*> datas;

    int RowCount() const override { return static_cast<int>(datas.size()); }

protected:
    const char* RowClassName() const override { return "UIItemProficiencyCheckPoint"; }
    void Fill(SkillType skill) override;
    void Clear() override { datas.clear(); }
    Component* MakeRow(GameObject& object) override;
    void FillRow(Component& row, int index) override;
};

// ---- "UseProficiency" ---------------------------------------------------------------

class UIItemUseProficiency : public Component {
public:
    std::string rowName;
    int32_t levelUpCount = 1;
    SkillType skillType{};
    std::string name;
    std::optional<Image> image;
    // The entry's name beside its mastery level.
    TextElement textName;
    TextSkillMasteryLevel* textMasteryLevel = nullptr;
    SliderSkillMastery* sliderMastery = nullptr;
    // "+{0}" with the step.
    TextElement textCount;
    // "Text_UseProficiencyToMasteryLevel" with (levels, pool experience needed).
    TextElement textCost;
    int32_t needed = 0;
    UIButton btnLevelUp;

    static UIItemUseProficiency* Build(GameObject& object);
    // Fills the row for the entry and follows its mastery experience.
    void SetView(const SkillLevelInfo& record);
    // The level-up button: refused with a notice, confirmed when a checkpoint
    // would be lost, or bought at once.
    void OnLevelUp();

    void OnDestroy() override { DisposeAll(); }
    ~UIItemUseProficiency() override { DisposeAll(); }

private:
    void Render();
    void DisposeAll();
    Subscription masterySubscription_;
    Subscription poolSubscription_;
    Subscription clickSubscription_;
};

class UIViewUseProficiency : public UIViewProgressionList {
public:
    UIButton btnToggle;
    // Entries of level 99 and above are left out while set.
    bool hideMaxLevels = false;
    SliderSkillProficiency* sliderSkillProficiency = nullptr;
    TextSkillProficiency* textSkillProficiency = nullptr;
    std::vector<SkillLevelInfo> datas;

    UIViewUseProficiency() { cellViewHeight = 96.0f; }
    static UIViewUseProficiency* Build(GameObject& object);
    void Awake() override;
    int RowCount() const override { return static_cast<int>(datas.size()); }

protected:
    const char* RowClassName() const override { return "UIItemUseProficiency"; }
    void Fill(SkillType skill) override;
    void Clear() override { datas.clear(); }
    Component* MakeRow(GameObject& object) override;
    void FillRow(Component& row, int index) override;
};

}  // namespace ag
