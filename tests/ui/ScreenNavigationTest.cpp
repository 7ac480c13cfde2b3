// Screen switching: the access tables, the merged streams, the lobby panel and
// its recommendation, the top bar and its band, the skill screen holder and
// the navigation buttons, over the composed screen parts of the canvas.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "audio/SoundManager.h"
#include "core/NoticeMessages.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "data/NameManager.h"
#include "items/ItemManager.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "skills/SkillManager.h"
#include "support/LogLines.h"
#include "tasks/TaskManager.h"
#include "support/GameFixture.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/views/inventory/UIViewInventory.h"
#include "ui/views/shop/UIViewShop.h"
#include "ui/screens/BottomUIView.h"
#include "ui/views/lobby/LobbyUIView.h"
#include "ui/screens/NavigationButtons.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/SkillUIView.h"
#include "ui/screens/TopUIView.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

// Checks how the chosen screen, the open skill, the stored task and the skill levels reach the
// lobby, the top bar, the skill screen holder and the menu buttons. The tests change that shared
// state through ScreenManager, SkillManager and the user data, or by clicking a button, and then
// read the fields of the views, which follow without being asked to repaint. State that a view
// must start from is set before BuildScreens, and Find needs BuildScreens to have run. Clicks that
// follow one another need time to pass between them. This helper casts without a check, so tables
// can hold numbers such as -1.
constexpr SkillType Skill(int v) { return static_cast<SkillType>(v); }

class ScreenTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::LoadShippedDesignData();
        test::CreateRootWithMemoryStore();
    }

    // The screen parts under a canvas of their own, started as the canvas starts them.
    GameObject& BuildScreens() {
        // SetUp leaves this call to each test, so levels, the task or the stored sound choice can
        // be set first and the views seen starting from them. All parts are in place before
        // StartComponents runs.
        canvas = GameObject::CreateRoot(UICanvas::kName);
        BuildScreenParts(*canvas);
        canvas->StartComponents();
        return *canvas;
    }

    template <class C>
    C& Find() {
        // Needs BuildScreens first, as the canvas is null until then.
        C* c = canvas->GetComponentInChildren<C>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }

    static void SetTaskSkill(SkillType skill) {
        // Writes the stored task directly and starts nothing through TaskManager, so a test sees
        // just how the views react to the value.
        UserDataManager::GetData()->Task->CurrentSkillType.SetValue(static_cast<int32_t>(skill));
    }
    // Sets the level itself and adds no experience, so a test can jump to any number, even 120.
    // The overview test at the end uses AddExp where the way to the level matters.
    static void SetLevel(SkillType skill, int32_t level) { SkillManager::Instance().ObservableSkillLevel(skill).SetValue(level); }
    // Lets the click throttle of the previous click pass.
    static void NextClickWindow() { FrameScheduler::Instance().Tick(0.3f); }

    // Stays null in tests that never call BuildScreens, such as the holder test, which makes a
    // root object of its own.
    GameObject* canvas = nullptr;
};

TEST_F(ScreenTest, AccessTablesAtTheirBoundaries) {
    struct Case {
        int skill;
        bool access;
        bool mastery;
    };
    // The rows sit on both sides of each edge: access changes between 1 and 2, 8 and 9, 15 and 16,
    // 23 and 24. The two answers do not depend on each other: -1 has no access and yet an active
    // mastery button, while 24 and 25 can be opened without one, and from 25 to 26 only the
    // mastery answer changes.
    const Case cases[] = {{-1, false, true}, {0, true, true},   {1, true, false},   {2, false, false},
                          {8, false, false}, {9, true, true},   {15, true, true},   {16, false, false},
                          {23, false, false}, {24, true, false}, {25, true, false}, {26, true, true},
                          {27, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenManager::IsAbleToAccess(Skill(c.skill)), c.access) << c.skill;
        EXPECT_EQ(ScreenManager::IsMasteryButtonActive(Skill(c.skill)), c.mastery) << c.skill;
    }
}

TEST_F(ScreenTest, ASkillWithoutScreenIsRefusedWithAToastAndAttackOpensTheCombatScreen) {
    ScreenManager& screens = ScreenManager::Instance();
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby);
    std::vector<AnnounceMsg> toasts;
    // Subscribed before the first call, so the toast of the refusal is counted and the later size
    // check can show that opening Attack adds none.
    Subscription s = MessageBroker::Default().Receive<AnnounceMsg>().Subscribe([&](const AnnounceMsg& m) { toasts.push_back(m); });
    PlatformLog::StartCapture();

    ScreenManager::SetScreen(SkillType::Strength);
    EXPECT_EQ(test::CapturedLevel("아직 없음!"), LogLevel::Debug);
    // An assertion that stops the test, since the next lines read the first element.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts[0].isGreen);
    EXPECT_EQ(toasts[0].skillType, SkillType::Strength);
    EXPECT_EQ(toasts[0].msg, "Announce_WaitForUpdate");
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby);
    // A refusal must leave both parts of the state alone. If the skill were written before the
    // access check, the screen kind would still be Lobby here but this value would be that of
    // Strength.
    EXPECT_EQ(screens.skillType.Value(), 0);

    ScreenManager::SetScreen(SkillType::Attack);
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Sub);
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Attack);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(ScreenTest, MergedStreamsFireOncePerSourceAtSubscriptionAndOnEveryChange) {
    std::vector<ScreenType> screens;
    std::vector<SkillType> skills;
    Subscription a = ScreenManager::ObservableScreenType().Subscribe([&](const ScreenType& v) { screens.push_back(v); });
    Subscription b = ScreenManager::ObservableSkillType().Subscribe([&](const SkillType& v) { skills.push_back(v); });
    // Each stream joins two sources, and each source sends a value on subscription. A new
    // subscriber therefore gets two equal values before anything has changed, and code that reacts
    // to these streams must bear being called twice with the same value.
    EXPECT_EQ(screens, (std::vector<ScreenType>{ScreenType::Lobby, ScreenType::Lobby}));
    EXPECT_EQ(skills, (std::vector<SkillType>{Skill(0), Skill(0)}));

    // The skill changes first (still on the lobby), then the screen kind.
    ScreenManager::SetScreen(SkillType::Mining);
    // Two values came from subscribing. Writing the skill sends the unchanged kind Lobby as the
    // third, and writing the kind sends Sub as the fourth. With the two writes swapped, the third
    // value would already be Sub.
    EXPECT_EQ(screens, (std::vector<ScreenType>{ScreenType::Lobby, ScreenType::Lobby, ScreenType::Lobby, ScreenType::Sub}));
    EXPECT_EQ(skills.back(), SkillType::Mining);
    // The same skill again changes nothing.
    ScreenManager::SetScreen(SkillType::Mining);
    // Writing equal values sends nothing, so the count stays at 4.
    EXPECT_EQ(screens.size(), 4u);
}

TEST_F(ScreenTest, ScreenByViewName) {
    ScreenManager::SetScreen(SkillType::Fishing);
    ScreenManager::SetScreen(std::string("Lobby"));
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby);
    ScreenManager::SetScreen(std::string("Shop"));  // the sub screen, skill unchanged
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Sub);
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Fishing);
    ScreenManager::SetScreen(std::string("Lobby"));
    // The lobby is set again before this loop, so a name that wrongly opened the sub screen would
    // show. Names are matched exactly: a skill's name or "lobby" in lower case changes nothing.
    for (const char* other : {"Attack", "lobby", ""}) {
        ScreenManager::SetScreen(std::string(other));
        EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby) << other;
    }
}

TEST_F(ScreenTest, RecommendationWalksThePriorityList) {
    struct Case {
        std::vector<std::pair<SkillType, int32_t>> levels;
        SkillType expected;
    };
    // The walk goes Woodcutting, Firemaking, Mining, Attack, Fishing and stops at the first skill
    // below 99. So 98 in Woodcutting still recommends it, 99 passes on to Firemaking, and 120
    // counts as finished too. With all five finished, the answer falls back to Attack, not to the
    // first or last of the list.
    const Case cases[] = {
        {{}, SkillType::Woodcutting},
        {{{SkillType::Woodcutting, 98}}, SkillType::Woodcutting},
        {{{SkillType::Woodcutting, 99}}, SkillType::Firemaking},
        {{{SkillType::Woodcutting, 99}, {SkillType::Firemaking, 120}, {SkillType::Mining, 99}}, SkillType::Attack},
        {{{SkillType::Woodcutting, 99}, {SkillType::Firemaking, 99}, {SkillType::Mining, 99}, {SkillType::Attack, 99}},
         SkillType::Fishing},
        {{{SkillType::Woodcutting, 99}, {SkillType::Firemaking, 99}, {SkillType::Mining, 99}, {SkillType::Attack, 99},
          {SkillType::Fishing, 99}},
         SkillType::Attack},
    };
    for (const Case& c : cases) {
        // Levels outlive a case, so the five go back to 1 and a row needs to list just those that
        // differ. Without this, the 120 in Firemaking would carry over into the rows after it.
        for (SkillType s : {SkillType::Woodcutting, SkillType::Firemaking, SkillType::Mining, SkillType::Attack, SkillType::Fishing})
            SetLevel(s, 1);
        for (const auto& [skill, level] : c.levels) SetLevel(skill, level);
        EXPECT_EQ(LobbyUIView::RecommendedSkill(), c.expected) << EnumHelper<SkillType>::GetEnumString(c.expected);
    }
}

TEST_F(ScreenTest, LobbyRecommendsWhileRestingAndShowsTheTaskOtherwise) {
    // Set before the lobby is built, so that its first recommendation has to come from the levels:
    // Woodcutting at 99 is passed over and Firemaking is next.
    SetLevel(SkillType::Woodcutting, 99);
    BuildScreens();
    auto& lobby = Find<LobbyUIView>();
    EXPECT_TRUE(lobby.gameObject()->activeSelf());
    EXPECT_TRUE(lobby._textRestShown);
    EXPECT_TRUE(lobby._textRecommendTaskShown);
    EXPECT_FALSE(lobby._textDoingTaskShown);
    EXPECT_EQ(lobby.recommendedSkill, SkillType::Firemaking);
    // The skill's name is localized first and then put into the sentence. The expected text is
    // made by the same calls, so the check holds whatever the language tables say.
    EXPECT_EQ(lobby._textRecommendTask,
              LocalizeFormat("Text_RecommendAction", LocalizeFormat(NameManager::GetName(SkillType::Firemaking))));
    // Skill 0 stands for no task, and its image is the one for resting.
    EXPECT_EQ(lobby._imageTask, ImageManager::GetImage(Skill(0)));

    // The click opens the skill the lobby has worked out, and the lobby hides itself because the
    // screen kind is now Sub.
    lobby._buttonToRecommend.Click();
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Sub);
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Firemaking);
    EXPECT_FALSE(lobby.gameObject()->activeSelf());

    // Back on the lobby with a task running: the task shows, the suggestion hides.
    SetTaskSkill(SkillType::Mining);
    ScreenManager::SetScreen(ScreenType::Lobby);
    EXPECT_TRUE(lobby.gameObject()->activeSelf());
    EXPECT_TRUE(lobby._textDoingTaskShown);
    EXPECT_FALSE(lobby._textRestShown);
    EXPECT_FALSE(lobby._textRecommendTaskShown);
    EXPECT_FALSE(lobby._buttonToRecommend.visible);
    EXPECT_EQ(lobby._textDoingTask, LocalizeFormat("Text_OngoingMining"));
    EXPECT_EQ(lobby._imageTask, ImageManager::GetImage(SkillType::Mining));
}

TEST_F(ScreenTest, TheLobbyFollowsATaskThatStartsOrEndsWhileItIsShown) {
    BuildScreens();
    auto& lobby = Find<LobbyUIView>();
    ASSERT_TRUE(lobby._textRestShown);

    // No screen change goes with this write, so the lobby must listen to the task itself and not
    // just to the screen kind.
    SetTaskSkill(SkillType::Smithing);
    EXPECT_TRUE(lobby._textDoingTaskShown);
    EXPECT_EQ(lobby._textDoingTask, LocalizeFormat("Text_OngoingSmithing"));
    EXPECT_EQ(lobby._imageTask, ImageManager::GetImage(SkillType::Smithing));

    // The task ends on its own (no screen change): the lobby rests again.
    TaskManager::Instance().SetTaskNone();
    EXPECT_FALSE(lobby._textDoingTaskShown);
    EXPECT_TRUE(lobby._textRestShown);
    EXPECT_TRUE(lobby._buttonToRecommend.visible);
    EXPECT_EQ(lobby._imageTask, ImageManager::GetImage(Skill(0)));

    // Off the lobby it waits for the lobby to come back.
    ScreenManager::SetScreen(SkillType::Mining);
    SetTaskSkill(SkillType::Mining);
    // The hidden lobby still holds its resting state although the task is already Mining. Its
    // fields are therefore only current while it is shown.
    EXPECT_TRUE(lobby._textRestShown);
    ScreenManager::SetScreen(ScreenType::Lobby);
    EXPECT_EQ(lobby._textDoingTask, LocalizeFormat("Text_OngoingMining"));
}

TEST_F(ScreenTest, TopBarShowsFightingStylesAsAttackAndSwitchesVariants) {
    BuildScreens();
    auto& top = Find<TopUIView>();
    // One variant is active at a time: the lobby one here, the sub one as soon as a skill screen
    // opens.
    EXPECT_TRUE(top._goLobby->activeSelf());
    EXPECT_FALSE(top._goSub->activeSelf());
    EXPECT_FALSE(top._textCurrentTaskShown);

    // The task and the open screen differ on purpose. The bar must show the task, and Defence is
    // shown as Attack in its text, its image and shownSkill alike. Had the bar followed the open
    // screen, it would show Woodcutting.
    SetTaskSkill(SkillType::Defence);
    ScreenManager::SetScreen(SkillType::Woodcutting);
    EXPECT_FALSE(top._goLobby->activeSelf());
    EXPECT_TRUE(top._goSub->activeSelf());
    EXPECT_TRUE(top._textCurrentTaskShown);
    EXPECT_EQ(top.shownSkill, SkillType::Attack);
    EXPECT_EQ(top._textCurrentTask, LocalizeFormat("Text_OngoingAttack"));
    EXPECT_EQ(top._imageCurrentTask, ImageManager::GetImage(SkillType::Attack));

    // The task changing on the sub screen repaints the bar at once.
    SetTaskSkill(SkillType::Fishing);
    EXPECT_EQ(top._textCurrentTask, LocalizeFormat("Text_OngoingFishing"));
    EXPECT_EQ(top._imageCurrentTask, ImageManager::GetImage(SkillType::Fishing));
}

TEST_F(ScreenTest, TopBandTakesTheTaskSkillsColoursAndKeepsThemWithoutAnEntry) {
    BuildScreens();
    auto& band = Find<TopBG>();
    SetTaskSkill(SkillType::Fishing);
    // The lookup with at() throws if Fishing has no colours, so a missing entry cannot pass as a
    // match.
    EXPECT_EQ(band._imageBG, band._skillBgData.at(SkillType::Fishing).BG);
    EXPECT_EQ(band._imageLine, band._skillBgData.at(SkillType::Fishing).Line);
    // The last check proves something only while Ranged has no entry. If one is added to the
    // table, this stops the test and another skill without colours has to be picked.
    ASSERT_EQ(band._skillBgData.count(SkillType::Ranged), 0u);
    SetTaskSkill(SkillType::Ranged);
    EXPECT_EQ(band._imageBG, band._skillBgData.at(SkillType::Fishing).BG);
}

// A screen that counts how often it was initialized.
class CountingScreen : public SkillTaskUIView {
public:
    // Does nothing but count, so the number is exactly how often the holder called it.
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

TEST_F(ScreenTest, HolderActivatesAndInitializesOnlyTheChosenScreen) {
    GameObject* holder = GameObject::CreateRoot("SkillUI");
    auto* view = holder->AddComponent<SkillUIView>();
    std::vector<CountingScreen*> screens;
    // The table is filled by hand before StartComponents, so the holder knows all three screens
    // when it starts. Inventory is among them because the bank opens through the same table as the
    // gathering skills.
    for (SkillType skill : {SkillType::Woodcutting, SkillType::Fishing, SkillType::Inventory}) {
        screens.push_back(GameObject::Create(EnumHelper<SkillType>::GetEnumString(skill), holder)->AddComponent<CountingScreen>());
        view->_taskObject.emplace_back(skill, screens.back());
    }
    holder->StartComponents();
    EXPECT_FALSE(holder->activeSelf());  // the lobby shows

    ScreenManager::SetScreen(SkillType::Fishing);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FALSE(screens[0]->gameObject()->activeSelf());
    EXPECT_TRUE(screens[1]->gameObject()->activeSelf());
    EXPECT_FALSE(screens[2]->gameObject()->activeSelf());
    // The counts only go up from zero, so a sum of zero proves that neither of the hidden screens
    // was initialized.
    EXPECT_EQ(screens[0]->initialized + screens[2]->initialized, 0);
    EXPECT_EQ(screens[1]->initialized, 1);
    EXPECT_EQ(view->ActiveScreen(), screens[1]);

    // Back through the lobby to the same skill: the kept skill's screen again,
    // initialized once more as it comes into view.
    ScreenManager::SetScreen(ScreenType::Lobby);
    EXPECT_FALSE(holder->activeSelf());
    // Setting the kind alone leaves the skill as it was, which is why Fishing returns without
    // being named again.
    ScreenManager::SetScreen(ScreenType::Sub);
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Fishing);
    EXPECT_EQ(view->ActiveScreen(), screens[1]);
    EXPECT_EQ(screens[1]->initialized, 2);

    ScreenManager::SetScreen(SkillType::Inventory);
    EXPECT_EQ(view->ActiveScreen(), screens[2]);
    EXPECT_EQ(screens[2]->initialized, 1);
    // Moving straight from one skill to another initializes the new screen once and leaves the
    // count of the old one at 2.
    EXPECT_EQ(screens[1]->initialized, 2);

    // A skill without a screen in the table shows none.
    ScreenManager::SetScreen(SkillType::Farming);
    // ActiveScreen can thus be null while the sub screen is open, and callers have to allow for
    // that.
    EXPECT_EQ(view->ActiveScreen(), nullptr);
}

TEST_F(ScreenTest, ComposedCanvasHasAScreenForEveryAccessibleSkill) {
    // Comes before the build, so the placeholder made further down has a level other than the
    // starting one to show.
    SetLevel(SkillType::Attack, 7);
    BuildScreens();
    auto& holder = Find<SkillUIView>();
    for (SkillType skill : {SkillType::Woodcutting, SkillType::Fishing, SkillType::Mining, SkillType::Firemaking,
                            SkillType::Smithing, SkillType::Cooking, SkillType::Farming, SkillType::Attack,
                            SkillType::Inventory, SkillType::Shop})
        EXPECT_EQ(dynamic_cast<PlaceholderSkillScreen*>(holder.ScreenOf(skill)), nullptr)
            << EnumHelper<SkillType>::GetEnumString(skill) << " has no screen of its own";

    // A skill whose screen is still to come would show the placeholder.
    auto* placeholder =
        GameObject::Create("Placeholder", holder.gameObject())->AddComponent<PlaceholderSkillScreen>(SkillType::Attack);
    // Called by hand because this placeholder is only a child object and was not entered in the
    // holder's table, so choosing a skill would not bring it up.
    placeholder->Initialize();
    EXPECT_EQ(placeholder->level, 7);
    EXPECT_EQ(placeholder->levelText, LocalizeFormat("Text_Level", 7));
    EXPECT_EQ(placeholder->name, LocalizeFormat("Name_Attack_Menu"));  // the menu's name of combat
    EXPECT_EQ(placeholder->message, LocalizeFormat("Announce_WaitForUpdate"));
    EXPECT_EQ(placeholder->image, ImageManager::GetImage(SkillType::Attack));

    // The bank and the shop show their own screens.
    ScreenManager::SetScreen(SkillType::Inventory);
    // The cast gives a value only if the active screen is of that very kind, so this also shows
    // that the holder switched screens.
    EXPECT_NE(dynamic_cast<UIViewInventory*>(holder.ActiveScreen()), nullptr);
    ScreenManager::SetScreen(SkillType::Shop);
    EXPECT_NE(dynamic_cast<UIViewShop*>(holder.ActiveScreen()), nullptr);
}

TEST_F(ScreenTest, MenuButtonsNameTheirSkillsLockTheOnesWithoutScreenAndOpenScreens) {
    SetLevel(SkillType::Mining, 12);
    BuildScreens();
    BottomUIView* bottom = BottomUIView::Instance();
    ASSERT_NE(bottom, nullptr);
    // Returns a reference and so must return some button: when none matches, the failure is
    // recorded first and the front button stands in to let the test finish.
    auto button = [&](SkillType skill) -> ButtonTask& {
        for (ButtonTask* b : bottom->buttons)
            if (b->_skillType == skill) return *b;
        ADD_FAILURE();
        return *bottom->buttons.front();
    };
    // Attack takes its menu name from a key of its own, while Mining just below uses the plain
    // skill name.
    EXPECT_EQ(button(SkillType::Attack)._textSkill, LocalizeFormat("Name_Attack_Menu"));
    EXPECT_EQ(button(SkillType::Attack).button.id, "menu.attack");
    EXPECT_EQ(button(SkillType::Mining)._textSkill, LocalizeFormat("Name_Mining"));
    EXPECT_EQ(button(SkillType::Mining).level, 12);
    EXPECT_EQ(button(SkillType::Mining)._imageSkill, ImageManager::GetImage(SkillType::Mining));
    EXPECT_FALSE(button(SkillType::Mining)._lockShown);
    // Magic has no screen to open, so it is locked. The lock is a mark and does not disable the
    // button, as the click further down shows.
    EXPECT_TRUE(button(SkillType::Magic)._lockShown);

    // A level-up repaints the button.
    SetLevel(SkillType::Mining, 13);
    EXPECT_EQ(button(SkillType::Mining).level, 13);

    std::vector<AnnounceMsg> toasts;
    Subscription s = MessageBroker::Default().Receive<AnnounceMsg>().Subscribe([&](const AnnounceMsg& m) { toasts.push_back(m); });
    // The locked button still passes its click on and ends in the same refusal as a direct
    // SetScreen: one toast, and the lobby stays.
    button(SkillType::Magic).button.Click();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby);
    // Lets 0.3 seconds pass, so that the next click is not dropped by the throttle of this one.
    NextClickWindow();
    button(SkillType::Mining).button.Click();
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Sub);
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Mining);
}

TEST_F(ScreenTest, TopBarButtonsNavigate) {
    BuildScreens();
    auto& top = Find<TopUIView>();
    top._btnInventory->button.Click();
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Inventory);
    NextClickWindow();
    top._btnShop->button.Click();
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Shop);
    NextClickWindow();
    top.lobbyButton->button.Click();
    EXPECT_EQ(ScreenManager::GetScreenType(), ScreenType::Lobby);
    // Going to the lobby changes only the screen kind, so the skill is still the one opened last.
    EXPECT_EQ(ScreenManager::GetSkillType(), SkillType::Shop);
}

TEST_F(ScreenTest, SkillViewButtonsFollowTheSubScreensSkill) {
    BuildScreens();
    auto& top = Find<TopUIView>();
    // The token button is kept apart from the skillButtons list, so it is looked at first. An
    // unknown id is recorded as a failure, so the false returned for it cannot pass for a hidden
    // button.
    auto shown = [&](const char* id) {
        if (top.tokenButton->button.id == id) return top.tokenButton->button.visible;
        for (SkillViewButton* b : top.skillButtons)
            if (b->button.id == id) return b->button.visible;
        ADD_FAILURE() << id;
        return false;
    };
    struct Case {
        SkillType skill;
        bool mastery, useProficiency, checkpoint, tokens;
    };
    const Case cases[] = {
        {SkillType::Woodcutting, true, true, true, true},
        // No pool to spend on the combat screen, the bank or the shop.
        {SkillType::Attack, false, false, false, false},
        {SkillType::Inventory, false, false, false, false},
        {SkillType::Shop, false, false, false, false},
        {SkillType::Farming, true, true, true, true},
    };
    // All rows run on one canvas, so Farming at the end also shows that the buttons come back
    // after three screens that hide them.
    for (const Case& c : cases) {
        ScreenManager::SetScreen(c.skill);
        const std::string name = EnumHelper<SkillType>::GetEnumString(c.skill);
        EXPECT_EQ(shown("skill.mastery"), c.mastery) << name;
        // The unlocks button has no column of its own because it follows the mastery one.
        EXPECT_EQ(shown("skill.unlocks"), c.mastery) << name;
        EXPECT_EQ(shown("skill.useproficiency"), c.useProficiency) << name;
        EXPECT_EQ(shown("skill.checkpoint"), c.checkpoint) << name;
        EXPECT_EQ(shown("skill.tokens"), c.tokens) << name;
    }

    // Each opens its list of the open skill.
    ScreenManager::SetScreen(SkillType::Woodcutting);
    // Paired by index with top.skillButtons, so the order must be the same, and a fifth button
    // there would need a fifth name here.
    const char* const views[] = {"MasteryLevel", "SkillLevelUnlocked", "UseProficiency", "ProficiencyCheckPoint"};
    for (std::size_t i = 0; i < top.skillButtons.size(); ++i) {
        // Empties the record, so that the size of 1 below counts this click alone.
        UIViewManager::ClearRequests();
        ASSERT_EQ(top.skillButtons[i]->viewName, views[i]);
        top.skillButtons[i]->button.Click();
        ASSERT_EQ(UIViewManager::Requests().size(), 1u) << views[i];
        EXPECT_EQ(UIViewManager::Requests()[0].viewName, views[i]);
        UIViewManager::HideTop();
        // Twenty ticks of a sixtieth of a second make about 0.33 seconds, a little over the 0.3 of
        // NextClickWindow.
        for (int f = 0; f < 20; ++f) FrameScheduler::Instance().Tick(1.0f / 60.0f);  // past the click's quiet period
    }
}

TEST_F(ScreenTest, TokenButtonCountsTheBanksTokensAndClaimsThemAll) {
    BuildScreens();
    auto& token = *Find<TopUIView>().tokenButton;
    ScreenManager::SetScreen(SkillType::Woodcutting);
    EXPECT_EQ(token.tokenCount, 0);
    // Zero takes the plural text; only a count of exactly one takes the singular key.
    EXPECT_EQ(token.text, LocalizeFormat("Text_ClaimTokensinBank", 0));
    token.button.Click();  // nothing to claim

    SkillManager& skills = SkillManager::Instance();
    // Adding to the bank is enough to renew the text: 1 gives the singular, and 2 more make 3 and
    // the plural again.
    ItemManager::Instance().AddItem(skills.GetTokenItemType(SkillType::Woodcutting), 1);
    EXPECT_EQ(token.text, LocalizeFormat("Text_ClaimTokeninBank", 1)) << "one token, not 'tokens'";
    ItemManager::Instance().AddItem(skills.GetTokenItemType(SkillType::Woodcutting), 2);
    EXPECT_EQ(token.text, LocalizeFormat("Text_ClaimTokensinBank", 3));
    EXPECT_EQ(token.tokenCount, 3);
    EXPECT_EQ(token.image, ImageManager::GetImage(skills.GetTokenItemType(SkillType::Woodcutting)));
    // The click on an empty count above also counts for the throttle, so time must pass before the
    // real claim.
    NextClickWindow();
    token.button.Click();
    // One click spends all three tokens. The proficiency is only checked to have grown, so the
    // worth of a token can change without touching this test.
    EXPECT_EQ(skills.GetTokenCount(SkillType::Woodcutting), 0);
    EXPECT_EQ(token.tokenCount, 0);
    EXPECT_GT(skills.GetSkillProficiency(SkillType::Woodcutting), 0.0f);
}

TEST_F(ScreenTest, PlayPauseStoresTheChoiceAndSwitchesTheMusic) {
    // Set before the build, so the task's loop is expected to be playing from the start, together
    // with the main one.
    SetTaskSkill(SkillType::Fishing);
    BuildScreens();
    auto& play = *Find<TopUIView>().playPauseButton;
    SoundManager& sound = SoundManager::Instance();
    EXPECT_TRUE(play.isPlay);
    EXPECT_TRUE(sound.IsPlaying(BGM::main_bgm_loop));
    EXPECT_TRUE(sound.IsPlaying(BGM::fishing_loop));

    // One click has to do three things: turn the button, store the choice and silence both loops.
    // The play icon shows while paused, so it is the opposite of isPlay.
    play.button.Click();
    EXPECT_FALSE(play.isPlay);
    EXPECT_TRUE(play._goPlayShown());
    EXPECT_FALSE(UserDataManager::GetData()->PlaySound->Value());
    EXPECT_FALSE(sound.IsPlaying(BGM::main_bgm_loop));
    EXPECT_FALSE(sound.IsPlaying(BGM::fishing_loop));

    NextClickWindow();
    play.button.Click();
    EXPECT_TRUE(play.isPlay);
    EXPECT_TRUE(UserDataManager::GetData()->PlaySound->Value());
    EXPECT_TRUE(sound.IsPlaying(BGM::main_bgm_loop));
    EXPECT_TRUE(sound.IsPlaying(BGM::fishing_loop));
    // Both loops play again, but the task's loop is the one named as current.
    EXPECT_EQ(sound.CurrentBGM(), BGM::fishing_loop);
}

TEST_F(ScreenTest, PlayPauseStartsFromTheStoredChoice) {
    // Written before the button exists, since the button takes its first state from the stored
    // value.
    UserDataManager::GetData()->PlaySound->SetValue(false);
    BuildScreens();
    auto& play = *Find<TopUIView>().playPauseButton;
    EXPECT_FALSE(play.isPlay);
    // A single click must lead to playing. Had the button started from a fixed true, it would now
    // be paused.
    play.button.Click();
    EXPECT_TRUE(play.isPlay);
    EXPECT_TRUE(UserDataManager::GetData()->PlaySound->Value());
}

TEST_F(ScreenTest, TheLobbyOverviewFollowsALevelReachedWhileItIsShown) {
    BuildScreens();
    auto& lobby = Find<LobbyUIView>();
    ASSERT_TRUE(lobby.gameObject()->activeSelf());
    // Gives -1 for a skill without a row, which is no level and so fails the comparisons. The
    // lambda deduces its return type, so both returns must have the same one.
    auto row = [&lobby](SkillType skill) {
        for (const auto& r : lobby.overview)
            if (r.skill == skill) return r.level;
        return -1;
    };
    EXPECT_EQ(row(SkillType::Mining), 1);
    SkillManager::Instance().AddExp(SkillType::Mining, 500);
    // Makes sure that 500 points really raise the level. Otherwise the row could match simply by
    // never having changed.
    EXPECT_GT(SkillManager::Instance().GetSkillLevel(SkillType::Mining), 1);
    EXPECT_EQ(row(SkillType::Mining), SkillManager::Instance().GetSkillLevel(SkillType::Mining));
}

}  // namespace
}  // namespace ag
