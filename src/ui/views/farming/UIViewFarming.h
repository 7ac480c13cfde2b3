#pragma once
// The farming screen: one page per plot category (allotments, herbs, trees)
// in a carousel under a paged tab bar. A page lists the category's plots two
// to a row, with the four whole-category buttons and their gold fees above
// them; the compost and weird gloop shop shortcuts sit under the tab bar.
//
// A plot card shows, by the plot's state: the two unlock conditions and the
// unlock button (locked), the seed button (empty), the seed with its growth
// time and the start button (planted), the countdown and the destroy button
// (growing), or the harvest button (ready); owned plots also show their
// survival chance and the compost and gloop buttons while not growing.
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
#include "platform/UIElements.h"
#include "ui/screens/PageCarousel.h"
#include "ui/screens/SkillTaskUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {

class SkillGoal;

struct Contents_Farming;
struct Contents_Farming_Area;
class DataFarmingArea;
class MagneticScrollTab;
class MagneticScrollTabController;
class UIItemSimpleShop;
class UIViewFarmingScroller;

// The three categories in page order.
inline constexpr std::array<FarmingTabType, 3> kFarmingCategories = {FarmingTabType::Allotments,
                                                                     FarmingTabType::Herbs, FarmingTabType::Trees};

// The countdown text of a started plot with `secondsLeft` to go, and whether
// it still runs: whole minutes while one or more are left, else the whole
// seconds plus one; at one second or less it stops on 0 seconds.
struct FarmingCountdown {
    std::string text;
    bool running = false;
};
FarmingCountdown FarmingCountdownText(double secondsLeft);

// One plot card (pooled as "ItemFarming").
class UIItemFarming : public Component {
public:
    static constexpr const char* kPoolName = "ItemFarming";
    enum class State { Locked, Empty, Planted, Growing, Ready };

    const Contents_Farming_Area* _data = nullptr;
    std::string areaKey;
    State state = State::Locked;
    TextElement _textTitle;

    // Locked: the two conditions and the unlock button.
    TextElement _textLevelCondition;
    TextElement _textGoldCondition;
    bool levelMet = false;
    bool goldMet = false;
    bool _goCantUnlock = false;
    UIButton _btnUnlock;

    // Owned: the survival chance (bar and text), the compost added.
    float survival = 0.0f;
    TextElement _textSurvival;
    TextElement _textCompost;
    // The crop of a planted, growing or ready plot.
    std::optional<Image> _imageSeed;
    TextElement _textSeedName;
    TextElement _textState;
    TextElement _textTime;
    bool countdownRunning = false;
    UIButton _btnSeed;
    UIButton _btnCompost;
    UIButton _btnGloop;
    UIButton _btnStart;
    UIButton _btnDestroy;
    UIButton _btnHarvest;

    static void RegisterTemplate();

    // Shows the plot `data` of `scroller`'s page; ends what the card followed before.
    void SetView(UIViewFarmingScroller& scroller, const Contents_Farming_Area& data);
    // Fills the card again by the plot's state (buttons, texts, countdown).
    void SetUp();
    // The buttons the card shows now.
    std::vector<UIButton*> ShownButtons();

    void OnEnable() override;
    void OnDisable() override { DisposeAll(); }
    void OnDestroy() override;
    ~UIItemFarming() override { DisposeAll(); }

private:
    DataFarmingArea* Record() const;
    void Bind();
    void SetLockInfo();
    void SetSurvival();
    // Growing or ready by the plot's end time, with the state text.
    void SetGrowthState(const DataFarmingArea& record);
    void StartCountdown();
    // The countdown text; a growing card turns ready once the crop is done.
    void RenderCountdown();
    void BindButtons();
    void DisposeAll();

    UIViewFarmingScroller* scroller_ = nullptr;
    CompositeDisposable record_;
    Subscription countdown_;
    CompositeDisposable clicks_;
};

// A row of up to two plot cards.
class UIItemFarmingRow : public Component {
public:
    std::vector<UIItemFarming*> cards;

    void SetView(UIViewFarmingScroller& scroller, const std::vector<const Contents_Farming_Area*>& plots);
    // Returns every card to the pool.
    void Clear();
};

// A whole-category button with its gold fee.
class ButtonSimpleFarm : public Component {
public:
    SimpleFarmType type = SimpleFarmType::PlantAll;
    FarmingTabType category = FarmingTabType::Allotments;
    TextElement _textName;
    TextElement _textFee;
    // "farming.<Category>.<Type>"
    UIButton _button;

    void SetView(SimpleFarmType buttonType, FarmingTabType tab);

    void OnDestroy() override { click_.Dispose(); }
    ~ButtonSimpleFarm() override { click_.Dispose(); }

private:
    void OnClicked();
    Subscription click_;
};

// One category page.
class UIViewFarmingScroller : public Component {
public:
    FarmingTabType category = FarmingTabType::Allotments;
    bool filled = false;
    ButtonSimpleFarm* _btnPlantAll = nullptr;
    ButtonSimpleFarm* _btnUseCompost = nullptr;
    ButtonSimpleFarm* _btnUseWeirdGloop = nullptr;
    ButtonSimpleFarm* _btnHarvestingAll = nullptr;
    std::vector<UIItemFarmingRow*> rows;
    GameObject* _content = nullptr;

    static UIViewFarmingScroller* Create(GameObject& object);

    // Fills the page with the category's plots, two to a row.
    void SetView(FarmingTabType tab);
    // Empties the list (the cards go back to the pool).
    void Clear();
    // The cards shown now, in plot order.
    std::vector<UIItemFarming*> Cards() const;
    UIItemFarming* Card(const std::string& areaKey) const;
    std::array<ButtonSimpleFarm*, 4> Buttons() const {
        return {_btnPlantAll, _btnUseCompost, _btnUseWeirdGloop, _btnHarvestingAll};
    }
};

// The screen.
class UIViewFarming : public SkillTaskUIView {
public:
    // The header: level, the bar to the next level and the pace of the current task.
    SkillGoal* _skillGoal = nullptr;
    PageCarousel carousel;
    MagneticScrollTabController* tabBar = nullptr;
    std::vector<UIViewFarmingScroller*> _uiViewFarmingScrollerList;
    std::vector<MagneticScrollTab*> _uiItemFarmingTabs;
    std::vector<UIItemSimpleShop*> _uiItemSimpleShops;
    int _index = -1;

    static UIViewFarming* Build(GameObject& object);

    void Initialize() override;
    // Goes to page `index` (clamped to the pages): fills it when it is not
    // the shown one and empties the page shown before (except the first);
    // moves the carousel unless the change came from the pages themselves.
    void ScrollTo(int index, bool fromSwipe);
    UIViewFarmingScroller* ShownPage() const;

    void OnDestroy() override;
    ~UIViewFarming() override;

private:
    CompositeDisposable tabClicks_;
};

}  // namespace ag
