// The fishing screen without a window: which area pages are listed, which
// page it opens on, the left and right buttons and the swipe, the spot cards
// of both rows with their locks, the details of a chosen spot, and the fish
// and stop buttons with every way a task ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "stats/StatusManager.h"
#include "ui/UiTestSupport.h"
#include "tasks/FishingManager.h"
#include "tasks/TaskManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/fishing/UIViewFishing.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag {
namespace {

using Areas = std::vector<std::string>;
// The areas listed without gloves or bottle, in page order. Tests use a page index from 0 to 3 to
// look up the expected area here, so the order matters.
const Areas kOpenAreas = {"CalmShore", "RiverBend", "OpenSea", "DeepOcean"};

// Builds the fishing screen alone under its own root, through the same registry that supplies
// screens by skill. SetUp leaves it unopened: the areas are listed when the screen is shown, so a
// test first puts on gloves, finds the bottle or starts a task and then calls Open.
class FishingScreenTest : public test::UiTest {
protected:
    // The factory's result is cast to the concrete view, and a wrong type ends the setup as a null
    // pointer. Components are started here, before a test can call Open.
    void SetUp() override {
        UiTest::SetUp();
        holder = GameObject::CreateRoot("ScreenHolder");
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Fishing);
        ASSERT_NE(factory, nullptr);
        screen = dynamic_cast<UIViewFishing*>((*factory)(*holder));
        ASSERT_NE(screen, nullptr);
        holder->StartComponents();
    }
    // Removes the screen before the base fixture takes down what SetUp prepared first. Several
    // tests call TearDown and SetUp themselves between cases, so the pair has to leave a state
    // from which a new screen can be built.
    void TearDown() override {
        GameObject::Destroy(holder);
        UiTest::TearDown();
    }

    // Also serves to show the screen again: a second call lists the areas anew.
    void Open() { screen->Initialize(); }
    // A reference has to be returned even when there is no current page, so the failure is
    // recorded and the first page widget stands in. The test then goes on to its other checks
    // instead of crashing on null.
    UIItemFishing& Page() {
        UIItemFishing* page = screen->CurrentPage();
        EXPECT_NE(page, nullptr);
        return page ? *page : *screen->_uiItemFishings.front();
    }
    // Finds a card by the name of its spot in the row of the details or in the row of the location
    // view. Hidden cards are skipped because cards are reused between areas and a surplus one is
    // no part of what the player sees. When nothing matches, the failure is recorded and the first
    // card returned, which needs a row that is not empty.
    static UIItemLockedFish& Card(const UIItemFishing& page, bool inDetails, const std::string& name) {
        const auto& row = inDetails ? page._uiItemLockedFishes_Fishing : page._uiItemLockedFishes_Location;
        for (const auto& card : row)
            if (card->shown && card->_data && card->_data->Name == name) return *card;
        ADD_FAILURE() << "no shown card for " << name;
        return *row.front();
    }
    // A click after the quiet period of the previous one.
    static void Click(UIButton& button) {
        FrameScheduler::Instance().Tick(0.3f);
        button.Click();
    }
    // Raises the skill through AddExp by the difference between the table's experience for the
    // level and what is already there, so it works from any lower level. With 100 present and 250
    // needed it would add 150. The level must have a row in the table, since the record is used
    // without a null check.
    static void ReachLevel(int32_t level) {
        const int32_t exp = GameData::Get<SkillLevel>(std::to_string(level))->Exp;
        SkillManager::Instance().AddExp(SkillType::Fishing, exp - UserDataManager::GetData()->Skillset->GetSkill(
                                                                      SkillType::Fishing).Exp.Value());
        ASSERT_EQ(SkillManager::Instance().GetSkillLevel(SkillType::Fishing), level);
    }
    // The gloves go into the inventory first, as equipping takes them from there. A failed ASSERT
    // leaves this helper but not the test that called it.
    void WearBarbarianGloves() {
        ASSERT_TRUE(Data().Inventory->AddItem(ItemType::BarbarianGloves, 1));
        ASSERT_TRUE(ItemManager::Instance().Equip(ItemType::BarbarianGloves, 1));
    }
    // Sets the earned mark without adding a bottle, so the secret area depends on having found one
    // and not on holding one.
    void FindBottle() { Data().Inventory->GetItem(ItemType::MessageinaBottle).IsEarned = true; }
    DataTask& Task() { return *Data().Task; }
    bool Fishing() { return Task().CurrentSkillType.Value() == static_cast<int32_t>(SkillType::Fishing); }

    GameObject* holder = nullptr;
    UIViewFishing* screen = nullptr;
};

TEST_F(FishingScreenTest, HiddenAreasAreListedByWhatIsWornAndWhatWasEverFoundWhenTheScreenIsShown) {
    struct Case {
        bool gloves;
        bool bottle;
        Areas extra;
    };
    // The four combinations of the two conditions. Where both hold, BarbarianFishing comes before
    // SecretArea, and both follow the open areas.
    for (const Case& c : {Case{false, false, {}}, Case{true, false, {"BarbarianFishing"}},
                          Case{false, true, {"SecretArea"}}, Case{true, true, {"BarbarianFishing", "SecretArea"}}}) {
        SCOPED_TRACE(testing::Message() << "gloves " << c.gloves << ", bottle " << c.bottle);
        if (c.gloves) WearBarbarianGloves();
        if (c.bottle) FindBottle();
        Open();
        Areas expected = kOpenAreas;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(screen->areaList, expected);
        EXPECT_EQ(screen->carousel.PageCount(), static_cast<int>(expected.size()));
        // There may be more page widgets than areas. With five areas, widgets 0 to 4 are active
        // and later ones are switched off.
        for (std::size_t i = 0; i < screen->_uiItemFishings.size(); ++i)
            EXPECT_EQ(screen->_uiItemFishings[i]->gameObject()->activeSelf(), i < expected.size()) << i;
        // Starts the next case from a fresh game, or the gloves and the bottle would carry over.
        // The last SetUp is matched by the TearDown that gtest calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(FishingScreenTest, GlovesPutOnWhileTheScreenIsShownListTheBarbarianWatersOnlyWhenItIsShownAgain) {
    Open();
    WearBarbarianGloves();
    // The list stays as it was when the screen opened, even though the condition for a further
    // area is now met.
    EXPECT_EQ(screen->areaList, kOpenAreas);
    // Going left from page 0 wraps to the last page. The index would be 4 instead of 3 if the new
    // area had already been counted.
    screen->ScrollLeft();
    EXPECT_EQ(screen->_index, 3) << "left from the first page goes to the last listed one";
    Open();
    EXPECT_EQ(screen->areaList.back(), "BarbarianFishing");
}

TEST_F(FishingScreenTest, TheScreenOpensOnThePageOfTheSpotBeingFished) {
    struct Case {
        const char* spot;  // null: resting
        bool gloves;
        int page;
        bool details;
    };
    // RawCarp lies on the second page and LeapingTrout on the fifth, which exists with the gloves
    // on. Without them the fished spot has no page, so the screen falls back to the first page and
    // shows no details.
    for (const Case& c : {Case{nullptr, false, 0, false}, Case{"RawCarp", false, 1, true},
                          Case{"LeapingTrout", true, 4, true}, Case{"LeapingTrout", false, 0, false}}) {
        SCOPED_TRACE(c.spot ? c.spot : "resting");
        if (c.gloves) WearBarbarianGloves();
        // The task starts before the screen opens, since the opening page is picked from the
        // running task.
        if (c.spot) TaskManager::Instance().SetTask(SkillType::Fishing, c.spot);
        Open();
        EXPECT_EQ(screen->_index, c.page);
        // The screen's index and the carousel keep their own positions, so both are checked.
        EXPECT_EQ(screen->carousel.SelectedIndex(), c.page);
        EXPECT_EQ(screen->_textAreaName.text, LocalizeFormat("Name_" + screen->areaList[c.page]));
        EXPECT_EQ(Page()._goFishingView, c.details);
        EXPECT_EQ(Page()._goLocationView, !c.details);
        if (c.details) {
            // An ASSERT, as the name is read through this pointer on the next line.
            ASSERT_NE(Page().spot, nullptr);
            EXPECT_EQ(Page().spot->Name, c.spot);
            EXPECT_TRUE(Page().selectedStyle);
            EXPECT_EQ(Page()._textState.text, LocalizeFormat("Text_Fishing"));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(FishingScreenTest, LeftAndRightGoRoundThePagesAndAPageIsShownWithoutAChosenSpot) {
    Open();
    Click(Card(Page(), false, "RawShrimp")._btnClicked);
    ASSERT_TRUE(Page()._goFishingView);

    // Starting from page 0 of four: left wraps to 3, then 2; right gives 3, wraps to 0, then 1.
    const struct {
        bool right;
        int page;
    } steps[] = {{false, 3}, {false, 2}, {true, 3}, {true, 0}, {true, 1}};
    for (const auto& step : steps) {
        Click(step.right ? screen->_btnRight : screen->_btnLeft);
        EXPECT_EQ(screen->_index, step.page);
        EXPECT_EQ(screen->carousel.SelectedIndex(), step.page) << "the carousel jumps with the buttons";
        // No frame runs after the click, so a carousel still easing towards the page would show a
        // position in between.
        EXPECT_EQ(screen->carousel.Position(), static_cast<float>(step.page));
        EXPECT_EQ(screen->_textAreaName.text, LocalizeFormat("Name_" + kOpenAreas[step.page]));
        EXPECT_EQ(Page().location, kOpenAreas[step.page]);
    }
    // Back on the first page, the spot chosen before is no longer chosen.
    Click(screen->_btnLeft);
    EXPECT_EQ(screen->_index, 0);
    // Turning to a page brings back its location view and drops the chosen spot, although the page
    // widget itself was kept.
    EXPECT_TRUE(Page()._goLocationView);
    EXPECT_EQ(Page().spot, nullptr);
}

TEST_F(FishingScreenTest, ASwipeThatSettlesOnAnotherPageShowsItAndIsIgnoredWhileTheScreenIsHidden) {
    Open();
    // Drags are measured in pages. Releasing with 0.0f settles at once, so the index can be read
    // without running a frame. 0.3 of a page falls back, while 0.7 and 0.6 go on to the next one.
    screen->carousel.Drag(0.3f);
    screen->carousel.Release(0.0f);
    EXPECT_EQ(screen->_index, 0) << "a short swipe snaps back";

    screen->carousel.Drag(0.7f);
    EXPECT_EQ(screen->_index, 0) << "nothing changes while the pages move";
    screen->carousel.Release(0.0f);
    EXPECT_EQ(screen->_index, 1);
    EXPECT_EQ(screen->_textAreaName.text, LocalizeFormat("Name_RiverBend"));
    EXPECT_EQ(Page().location, "RiverBend");

    // An eased settle shows the page once it has arrived.
    screen->carousel.Drag(0.6f);
    screen->carousel.Release();
    // Release without an argument eases, so the index is still 1 until the half second below has
    // passed.
    EXPECT_EQ(screen->_index, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(screen->_index, 2);

    screen->SetActive(false);
    // The carousel moves to page 0, but a hidden screen does not take the page over and its index
    // stays at 2.
    screen->carousel.ScrollTo(0, 0.0f);
    EXPECT_EQ(screen->_index, 2);
}

TEST_F(FishingScreenTest, SpotCardsShowTheirNameOrTheLevelTheyNeedAndFollowTheLevel) {
    Open();
    UIItemFishing& page = Page();
    ASSERT_EQ(page.spots.size(), 4u);
    EXPECT_EQ(Card(page, false, "RawShrimp")._textName.text, LocalizeFormat("Name_RawShrimp"));
    EXPECT_FALSE(Card(page, false, "RawShrimp").locked);
    EXPECT_EQ(Card(page, false, "RawShrimp")._btnClicked.id, "fishing.spot.RawShrimp");
    // The image is optional, and the next check reads through it.
    ASSERT_NE(Card(page, false, "RawShrimp")._imageFish, std::nullopt);
    EXPECT_EQ(Card(page, false, "RawShrimp")._imageFish->resourcePath, "Images/item/RawShrimp");
    UIItemLockedFish& sardine = Card(page, false, "RawSardine");
    EXPECT_TRUE(sardine.locked);
    // The location row and the details row word the same level differently: Text_LevelLocked here,
    // Text_Level in the other row.
    EXPECT_EQ(sardine._textName.text, LocalizeFormat("Text_LevelLocked", 5));
    EXPECT_EQ(Card(page, true, "RawSardine")._textName.text, LocalizeFormat("Text_Level", 5));

    // A locked spot cannot be chosen; reaching its level opens it without reopening the screen.
    Click(sardine._btnClicked);
    EXPECT_TRUE(page._goLocationView);
    // Nothing reopens or refreshes the screen here; the cards have to react to the level itself.
    // Level 5 is exactly what RawSardine needs, so reaching the limit is enough, while RawHerring
    // stays locked.
    ReachLevel(5);
    EXPECT_FALSE(Card(page, false, "RawSardine").locked);
    EXPECT_EQ(Card(page, false, "RawSardine")._textName.text, LocalizeFormat("Name_RawSardine"));
    EXPECT_TRUE(Card(page, false, "RawHerring").locked);
    Click(Card(page, false, "RawSardine")._btnClicked);
    EXPECT_TRUE(page._goFishingView);
    ASSERT_NE(page.spot, nullptr);
    EXPECT_EQ(page.spot->Name, "RawSardine");
    // Choosing in the location row also marks the matching card of the details row, and no longer
    // the one beside it.
    EXPECT_TRUE(Card(page, true, "RawSardine").selected);
    EXPECT_FALSE(Card(page, true, "RawShrimp").selected);

    // The details row chooses as well.
    Click(Card(page, true, "RawShrimp")._btnClicked);
    EXPECT_EQ(page.spot->Name, "RawShrimp");
}

TEST_F(FishingScreenTest, TheDetailsShowChancesTimesAndWhatOneCastEarns) {
    // Both come before Open: the gloves so that page 4 is listed, the level so that the cards
    // clicked below are unlocked.
    ReachLevel(40);
    WearBarbarianGloves();
    Open();
    struct Case {
        int page;
        const char* spot;
        float junkSkip;
        const char* time;
        const char* fish;
        const char* junk;
        int strength;  // 0: no Strength marker
    };
    // The first two cases differ in the junk skip alone. At 1.0 the 12% of junk goes over to the
    // fish, 85% plus 12% being 97%, and the remaining 3% is untouched. The times are those with
    // the interval status of -0.1: 2.70 and 5.40 are nine tenths of 3 and 6.
    for (const Case& c : {Case{0, "RawShrimp", 0.0f, "2.70s~5.40s", "85%", "12%", 0},
                          Case{0, "RawShrimp", 1.0f, "2.70s~5.40s", "97%", "0%", 0},
                          Case{4, "LeapingTrout", 0.0f, "4.50s~8.10s", "86%", "10%", 6}}) {
        SCOPED_TRACE(c.spot);
        screen->ScrollTo(c.page, false);
        UIItemFishing& page = Page();
        Click(Card(page, false, c.spot)._btnClicked);
        ASSERT_TRUE(page._goFishingView);
        // Statuses are set between frames (a frame sums them again), then the page is filled.
        StatusManager::Instance().PlayerStatus().Set(StatusType::FishingIntervalPercentage, -0.1f);
        // The click above runs a frame, so a status set before it would be summed away. For the
        // same reason no frame may run between here and the checks below.
        StatusManager::Instance().PlayerStatus().Set(StatusType::FishingJunkSkip, c.junkSkip);
        page.Refresh();
        const Contents_Fishing& spot = *GameData::Get<Contents_Fishing>(c.spot);
        EXPECT_EQ(page._textName.text, LocalizeFormat(std::string("Name_") + c.spot));
        EXPECT_EQ(page._textTime.text, c.time);
        EXPECT_EQ(page._textFishChance.text, LocalizeFormat("Text_FishValue", c.fish));
        EXPECT_EQ(page._textJunkChance.text, LocalizeFormat("Text_JunkValue", c.junk));
        EXPECT_EQ(page._textState.text, LocalizeFormat("Text_NotFishing"));
        EXPECT_EQ(page._uiExp->_textCount.text, std::to_string(spot.XP));
        // A spot without Strength experience hides the marker, so its skill and count are read
        // just for the cases that show it.
        EXPECT_EQ(page.strengthShown, c.strength > 0);
        if (c.strength > 0) {
            EXPECT_EQ(page._uiStrength->skill, SkillType::Strength);
            EXPECT_EQ(page._uiStrength->_textCount.text, std::to_string(c.strength));
        }
        // Mastery is expected over the average cast.
        SkillManager& skills = SkillManager::Instance();
        // Computed after the statuses are set, so that the expected amount rests on the same
        // shortened average time as the page.
        const int32_t mastery =
            skills.GetMateryEXP(SkillType::Fishing, c.spot, FishingManager::Instance().GetAverageTime(spot));
        EXPECT_EQ(page._uiMastery->_textCount.text, std::to_string(mastery));
        EXPECT_EQ(page._uiProficiency->_textCount.text,
                  std::to_string(skills.GetProficiencyEXP(SkillType::Fishing, mastery)));
        EXPECT_EQ(page._textSkillMastery->_targetKey.Value(), std::optional<std::string>(c.spot));
        EXPECT_EQ(page._sliderSkillMastery->_targetKey.Value(), std::optional<std::string>(c.spot));
        EXPECT_TRUE(page._btnFish.visible);
        EXPECT_FALSE(page._btnStop.visible);
    }
}

TEST_F(FishingScreenTest, FishAndStopButtonsStartAndEndTheTaskAndTheDetailsFollowEveryStop) {
    Open();
    UIItemFishing& page = Page();
    Click(Card(page, false, "RawShrimp")._btnClicked);
    Click(page._btnFish);
    ASSERT_TRUE(Fishing());
    EXPECT_EQ(Task().CurrentTaskInfo.Value(), std::optional<std::string>("RawShrimp"));
    EXPECT_TRUE(page.selectedStyle);
    EXPECT_EQ(page._textState.text, LocalizeFormat("Text_Fishing"));
    EXPECT_FALSE(page._btnFish.visible);
    EXPECT_TRUE(page._btnStop.visible);
    EXPECT_EQ(page._sliderTask->_targetKey, "RawShrimp");
    // The screen decides for itself whether its task is running, so this is checked next to the
    // page's own buttons.
    EXPECT_TRUE(screen->IsOwnTaskRunning());

    Click(page._btnStop);
    EXPECT_FALSE(Fishing());
    EXPECT_TRUE(page._goFishingView) << "the details stay on the spot";
    EXPECT_TRUE(page._btnFish.visible);
    EXPECT_FALSE(page._btnStop.visible);
    EXPECT_EQ(page._textState.text, LocalizeFormat("Text_NotFishing"));

    // The screen's Stop button, or a task ended by the rules, turns the details back as well.
    for (const bool byScreenButton : {true, false}) {
        SCOPED_TRACE(byScreenButton ? "Stop button" : "task ended elsewhere");
        Click(page._btnFish);
        ASSERT_TRUE(Fishing());
        if (byScreenButton)
            Click(screen->_btnStop);
        else
            TaskManager::Instance().SetTaskNone();
        EXPECT_FALSE(Fishing());
        EXPECT_TRUE(page._btnFish.visible);
        EXPECT_FALSE(page._btnStop.visible);
        EXPECT_FALSE(page.selectedStyle);
    }
}

TEST_F(FishingScreenTest, AMasteryLevelOfTheChosenSpotRefreshesItsMarkersOnceAtTheEndOfTheFrame) {
    Open();
    UIItemFishing& page = Page();
    Click(Card(page, false, "RawShrimp")._btnClicked);
    // A copy, because the widget's text is replaced later.
    const std::string before = page._uiMastery->_textCount.text;
    Data().Skillset->GetSkill(SkillType::Fishing).GetMastery("RawShrimp").SetLevel(40);
    EXPECT_EQ(page._uiMastery->_textCount.text, before) << "not before the frame ends";
    // A frame of zero length runs the work left for the end of the frame without letting fishing
    // time pass.
    FrameScheduler::Instance().Tick(0.0f);
    const float average = FishingManager::Instance().GetAverageTime(*GameData::Get<Contents_Fishing>("RawShrimp"));
    EXPECT_EQ(page._uiMastery->_textCount.text,
              std::to_string(SkillManager::Instance().GetMateryEXP(SkillType::Fishing, "RawShrimp", average)));
    // Guards against a match that comes from level 40 giving the same amount as before.
    EXPECT_NE(page._uiMastery->_textCount.text, before);
}

TEST_F(FishingScreenTest, TheFirstPageIsFilledAnewWhenItStandsForAnotherAreaAndItsSurplusCardsHide) {
    // Only for this test: the secret area comes first in the table.
    const std::vector<const Contents_Fishing*> all = GameData::GetAll<Contents_Fishing>();
    // Borrowed pointers to the table's records, put in a new order: SecretArea first, then
    // CalmShore.
    std::vector<const Contents_Fishing*> list;
    for (const Contents_Fishing* record : all)
        if (record->Locations == "SecretArea") list.push_back(record);
    for (const Contents_Fishing* record : all)
        if (record->Locations == "CalmShore") list.push_back(record);
    // Replaces the list of this one screen object, before it opens; the design data stay as they
    // are.
    screen->_list = list;

    Open();
    // SecretArea is first in the list but still needs the bottle, so the first page stands for
    // CalmShore.
    ASSERT_EQ(screen->areaList, Areas({"CalmShore"}));
    EXPECT_EQ(Page().location, "CalmShore");
    FindBottle();
    Open();
    ASSERT_EQ(screen->areaList, Areas({"SecretArea", "CalmShore"}));
    // Still page 0, so the same widget has to drop CalmShore and take on SecretArea.
    ASSERT_EQ(screen->_index, 0);
    UIItemFishing& page = Page();
    EXPECT_EQ(page.location, "SecretArea");
    int shown = 0;
    for (const auto& card : page._uiItemLockedFishes_Location) {
        // CalmShore filled four cards and SecretArea needs three. The surplus card stays in the
        // row but is hidden, so its data are not compared.
        if (!card->shown) continue;
        ++shown;
        EXPECT_EQ(card->_data->Locations, "SecretArea");
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(page._uiItemLockedFishes_Location.size(), 4u) << "the cards of the earlier area are reused";
}

}  // namespace
}  // namespace ag
