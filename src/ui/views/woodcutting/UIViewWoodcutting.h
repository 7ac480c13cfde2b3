#pragma once
// The woodcutting screen: one card per tree of the design data and, above
// them, the panel of what is being cut.
//
// A card shows the tree's cut time, name, experience, mastery text and bar,
// a lock veil while the woodcutting level is below the tree's level, and a
// marker while the tree is being cut; clicking an unlocked card chooses the
// tree (start, add, remove or restart, as the woodcutting manager decides).
// The panel shows, while woodcutting is the current task, the logs and the
// expected mastery of every tree being cut, the slowest cut time and the main
// tree's experience and proficiency.
//
// Views keep what they show in plain members; the drawing reads them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Contents_Woodcutting;
class DataTask;
class ImageEXP;
class ImageItem;
class ImageSecond;
class SkillGoal;
class SliderSkillMastery;
class SliderTask;
class TextSkillMastery;
class UITextShopItem;
class UIViewWoodcutting;

// One tree's card.
class UIItemWoodcutting : public Component {
public:
    const Contents_Woodcutting* _data = nullptr;
    std::optional<Image> _imageWood;
    TextElement _textLockedLevel;
    TextElement _textName;
    TextElement _textSecond;
    TextElement _textEXP;
    TextSkillMastery* _textSkillMastery = nullptr;
    SliderSkillMastery* _sliderSkillMastery = nullptr;
    UIButton _btnClicked;
    UIViewWoodcutting* _uiViewWoodcutting = nullptr;

    // Builds the card's child objects and widgets on `object`.
    static UIItemWoodcutting* Create(GameObject& object);

    // Fills the card for `data`, owned by `screen`.
    void SetView(UIViewWoodcutting& screen, const Contents_Woodcutting& data);
    // The lock veil: the woodcutting level is below the tree's level.
    bool IsLocked() const { return locked_; }
    // The marker of a tree being cut.
    bool IsCutting() const { return cutting_; }

    void OnDestroy() override { DisposeAll(); }
    ~UIItemWoodcutting() override { DisposeAll(); }

private:
    void SetLockInfo(int32_t woodcuttingLevel);
    void OnClicked();
    void DisposeAll();

    bool locked_ = false;
    bool cutting_ = false;
    Subscription observeSkillLevel_;
    Subscription clickSubscription_;
};

// The panel of the trees being cut.
class UIItemCurrentWoodcutting : public Component {
public:
    ImageEXP* _uiExp = nullptr;
    ImageEXP* _uiProficiencyExps = nullptr;
    ImageSecond* _uiSecond = nullptr;
    // One item picture and one mastery marker per tree slot (slot 0: the main tree).
    std::vector<ImageItem*> _uiItems;
    std::vector<ImageEXP*> _uiMasteryExps;
    // The tree picture and name of each slot, beside its logs.
    std::vector<std::optional<Image>> slotTreeImages;
    std::vector<TextElement> slotTreeNames;
    // "Text_OngoingWoodcutting" while cutting, else the skill's description.
    TextElement _textState;
    // The objects shown only while cutting: they hold the cut's progress bar,
    // whose subscription pauses while the panel is idle.
    std::vector<GameObject*> _goProgress;
    // The progress of the cut, shown while cutting.
    SliderTask* _sliderTask = nullptr;
    // The task record of the loaded document, read at every refresh.
    DataTask* _dataTask = nullptr;

    // Builds the panel's child objects and widgets on `object`.
    static UIItemCurrentWoodcutting* Create(GameObject& object);

    void SetView();
    bool IsCutting() const { return cutting_; }
    // Slots shown now (item pictures with their mastery markers), in tree order.
    int VisibleSlotCount() const;

    void OnDestroy() override { observeMasteryLevel_.Dispose(); }
    ~UIItemCurrentWoodcutting() override { observeMasteryLevel_.Dispose(); }

private:
    void EnsureSlots(std::size_t count);
    void ShowSlot(std::size_t index, bool shown);
    // Fills slot `index` for `tree`; returns the tree's expected mastery experience of one cut.
    int32_t FillSlot(std::size_t index, const Contents_Woodcutting& tree);
    void ObserveMainTreeMastery(const std::string& mainTree);

    bool cutting_ = false;
    Subscription observeMasteryLevel_;
};

// The screen.
class UIViewWoodcutting : public SkillTaskUIView {
public:
    UIItemCurrentWoodcutting* _currentWoodcutting = nullptr;
    // The header: level, the bar to the next and the pace of the trees being cut.
    SkillGoal* _skillGoal = nullptr;
    // The axe in use.
    UITextShopItem* _textShopItem = nullptr;
    // The card container; cards are its children, made on demand and reused.
    GameObject* content = nullptr;
    std::vector<UIItemWoodcutting*> items;

    // Adds the screen, its current-task panel and its card container to `object`.
    static UIViewWoodcutting* Build(GameObject& object);

    // Fills the screen and follows the task key and the trees cut together.
    void Initialize() override;
    void SetView();
    void Refresh() { SetView(); }

    void OnDestroy() override { disposable.Dispose(); }
    ~UIViewWoodcutting() override { disposable.Dispose(); }

private:
    Subscription disposable;
};

}  // namespace ag
