#pragma once
// The mining screen: one card per rock of the design data.
//
// A card shows the ore, the rock's name, the swing time, the experience of
// one swing, the rock's hit points (with the seconds until a depleted rock is
// full again; a depleted rock shows the plain ore picture), the swing in
// progress while the rock is mined, and the rock's mastery. A lock veil with
// the level needed covers rocks above the player's mining level. Clicking an
// unlocked card that is not mined yet starts mining it.
//
// Views keep what they show in plain members; the drawing reads them.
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

class UITextShopItem;

struct Contents_Mining;
class ImageEXP;
class ImageSecond;
class SliderCustom;
class SliderSkillMastery;
class SliderTask;
class TextSkillMastery;

// One rock's card.
class UIItemMining : public Component {
public:
    // The picture shown for every rock while it has no hit points.
    static constexpr const char* kDepletedPicture = "Ore";

    const Contents_Mining* _data = nullptr;
    UIButton _btnSelf;
    // Shown while this rock is the current task.
    bool _goOn1 = false;
    bool _goOn2 = false;
    std::optional<Image> _imageItem;
    TextElement _textName;
    ImageEXP* _imageSkill = nullptr;
    ImageEXP* _imageMastery = nullptr;
    ImageEXP* _imageProficiency = nullptr;
    ImageSecond* _imageTime = nullptr;
    SliderTask* _sliderTask = nullptr;
    SliderCustom* _sliderHP = nullptr;
    // "hit points/full" and, while the rock is depleted, the seconds until it is full again.
    TextElement _textHP;
    bool depleted = false;
    TextElement _textRespawn;
    TextSkillMastery* _textSkillMastery = nullptr;
    SliderSkillMastery* _sliderSkillMastery = nullptr;
    bool _goLocked = false;
    TextElement _textOpenLevel;
    // The rock key; a new key fills the card for that rock.
    StringReactiveProperty itemType{std::string()};

    // Builds the card's widgets on `object`.
    static UIItemMining* Create(GameObject& object);

    void SetItemType(const std::string& key) { itemType.SetValue(key); }
    // Fills the times and markers again (they follow statuses and mastery).
    void Refresh();
    bool IsCurrent() const { return _goOn1; }

    void Start() override;
    void OnDestroy() override { DisposeAll(); }
    ~UIItemMining() override { DisposeAll(); }

private:
    void Setup(const std::string& key);
    void RefreshCurrent();
    void RefreshHP();
    void RefreshRespawn();
    void RefreshLock(int32_t miningLevel);
    void RefreshMarkers();
    void OnClicked();
    void DisposeAll();

    CompositeDisposable rockSubscriptions_;
    Subscription itemTypeSubscription_;
    Subscription click_;
    Subscription observeMasteryLevel_;
};

// The screen.
class UIViewMining : public SkillTaskUIView {
public:
    // The header: level, the bar to the next level and the pace of the current task.
    SkillGoal* _skillGoal = nullptr;
    // The tool bought for the skill (or the basic one).
    UITextShopItem* _textShopItem = nullptr;
    // The card container; cards are its children, one per rock.
    GameObject* content = nullptr;
    std::vector<UIItemMining*> items;

    static UIViewMining* Build(GameObject& object);

    // Makes a card per rock and gives card i the key of rock i.
    void Initialize() override;
};

}  // namespace ag
