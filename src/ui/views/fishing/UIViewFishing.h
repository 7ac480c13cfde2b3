#pragma once
// The fishing screen: a carousel of area pages, one per fishing area the
// player may visit, moved with the left and right buttons or by swiping.
//
// A page lists its area's spots as cards (locked ones show the level they
// need). Choosing an unlocked spot shows its details: the fish, the chances of
// fish, junk and special catches, the cast time range, the experience of one
// cast, the spot's mastery and the buttons that start and stop fishing there.
// The barbarian waters are listed only while the barbarian gloves are worn,
// the secret cove only once a message in a bottle was ever found (both are
// read when the screen is shown).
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
#include "ui/screens/PageCarousel.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

class SkillGoal;

class UITextShopItem;

struct Contents_Fishing;
class ImageEXP;
class SliderSkillMastery;
class SliderTask;
class TextSkillMastery;
class UIItemFishing;
class UIViewFishing;

// One spot's card, in the overview row of a page or in the row above its details.
class UIItemLockedFish {
public:
    const Contents_Fishing* _data = nullptr;
    // Whether the card belongs to the details row (else the overview row).
    bool inDetails = false;
    bool shown = false;
    bool locked = false;
    // The spot whose details are shown (highlighted in the details row).
    bool selected = false;
    std::optional<Image> _imageFish;
    TextElement _textName;
    UIButton _btnClicked;

    UIItemLockedFish() = default;
    UIItemLockedFish(const UIItemLockedFish&) = delete;
    UIItemLockedFish& operator=(const UIItemLockedFish&) = delete;
    ~UIItemLockedFish() { click_.Dispose(); }

    // Fills the card for `data` on `page`, locked unless the fishing level reaches the spot's.
    void SetView(UIItemFishing& page, const Contents_Fishing& data, bool unlocked);

private:
    void OnClicked();

    UIItemFishing* page_ = nullptr;
    Subscription click_;
};

// One area's page.
class UIItemFishing : public Component {
public:
    std::string location;
    // The spots of the area, in table order.
    std::vector<const Contents_Fishing*> spots;
    // The spot whose details are shown; null while the overview is shown.
    const Contents_Fishing* spot = nullptr;

    // Details (a chosen spot) or overview.
    bool _goFishingView = false;
    bool _goFishingConditionView = false;
    bool _goLocationView = true;
    // The chosen spot is the one being fished.
    bool selectedStyle = false;

    // The overview's line above the cards.
    TextElement _textLocationHint;
    std::optional<Image> _imageFish;
    TextElement _textName;
    TextElement _textFishChance;
    TextElement _textJunkChance;
    TextElement _textSpecialChance;
    TextElement _textTime;
    TextElement _textState;
    // Experience of one cast: skill, Strength (only for spots that train it), mastery, proficiency.
    ImageEXP* _uiExp = nullptr;
    ImageEXP* _uiStrength = nullptr;
    bool strengthShown = false;
    ImageEXP* _uiMastery = nullptr;
    ImageEXP* _uiProficiency = nullptr;
    TextSkillMastery* _textSkillMastery = nullptr;
    SliderSkillMastery* _sliderSkillMastery = nullptr;
    // The running cast, shown on the spot being fished.
    SliderTask* _sliderTask = nullptr;
    // "fishing.fish" while the chosen spot is not fished, "fishing.detail.stop" while it is.
    UIButton _btnFish;
    UIButton _btnStop;

    std::vector<std::unique_ptr<UIItemLockedFish>> _uiItemLockedFishes_Location;
    std::vector<std::unique_ptr<UIItemLockedFish>> _uiItemLockedFishes_Fishing;

    // Builds the page's widgets on `object`.
    static UIItemFishing* Create(GameObject& object);

    // Fills the page for `area` (its spots from `records`); with `key` naming one of
    // its spots (or, without a key, the spot being fished) the details are shown.
    void SetView(const std::string& area, const std::string& key);
    // Fills the page again for the same area and chosen spot.
    void Refresh();
    const std::vector<std::unique_ptr<UIItemLockedFish>>& ShownRow() const {
        return _goFishingView ? _uiItemLockedFishes_Fishing : _uiItemLockedFishes_Location;
    }

    // Set by the screen: all fishing records, read once.
    const std::vector<const Contents_Fishing*>* records = nullptr;

    void OnDestroy() override { DisposeAll(); }
    ~UIItemFishing() override { DisposeAll(); }

private:
    void FillDetails(const Contents_Fishing& data);
    void FillMarkers();
    void FillCards();
    void FillRow(std::vector<std::unique_ptr<UIItemLockedFish>>& row, bool inDetails);
    void OnFish();
    void OnStop();
    void DisposeAll();

    Subscription observeSkillLevel_;
    Subscription observeMasteryLevel_;
    Subscription fishClick_;
    Subscription stopClick_;
};

// The screen.
class UIViewFishing : public SkillTaskUIView {
public:
    // The header: level, the bar to the next level and the pace of the current task.
    SkillGoal* _skillGoal = nullptr;
    // The tool bought for the skill (or the basic one).
    UITextShopItem* _textShopItem = nullptr;
    static constexpr const char* kBarbarianArea = "BarbarianFishing";
    static constexpr const char* kSecretArea = "SecretArea";

    PageCarousel carousel;
    UIButton _btnLeft;
    UIButton _btnRight;
    // One page per area of the design data; the first areaList.size() are shown.
    std::vector<UIItemFishing*> _uiItemFishings;
    TextElement _textAreaName;
    std::vector<std::string> areaList;
    std::vector<const Contents_Fishing*> _list;
    bool isInitialized = false;
    int _index = -1;

    // Adds the screen to `object` with its buttons and its carousel.
    static UIViewFishing* Build(GameObject& object);

    // Lists the areas the player may visit, shows their pages and goes to the
    // page of the spot being fished (else the first page).
    void Initialize() override;
    // Shows page `index`; `fromChange` when the carousel itself moved there.
    void ScrollTo(int index, bool fromChange);
    void ScrollLeft();
    void ScrollRight();
    // The page shown now; null before the screen was initialized.
    UIItemFishing* CurrentPage() const;

    void OnDestroy() override;
    ~UIViewFishing() override;

private:
    void EnsurePages();
    void DisposeAll();

    CompositeDisposable subscriptions_;
    Subscription taskChanges_;
    // While the pages are laid out again, the carousel's own changes are not followed.
    bool initializing_ = false;
};

}  // namespace ag
