// The mining screen without a window: a card per rock with its lock, clicks
// that start only an unlocked rock that is not mined yet, the hit-point bar
// and the plain ore picture of a depleted rock until it respawns, and cards
// that follow tasks changed elsewhere and the rock's mastery.
#include <gtest/gtest.h>

#include <string>

#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "skills/SkillManager.h"
#include "tasks/MiningManager.h"
#include "tasks/TaskManager.h"
#include "ui/UiTestSupport.h"
#include "ui/ViewRegistration.h"
#include "ui/views/mining/UIViewMining.h"
#include "ui/widgets/ImageEXP.h"
#include "ui/widgets/ImageSecond.h"
#include "ui/widgets/SliderCustom.h"
#include "ui/widgets/SliderSkillMastery.h"
#include "ui/widgets/SkillGoal.h"
#include "ui/widgets/SliderTask.h"
#include "ui/widgets/TextSkillMastery.h"

namespace ag {
namespace {

// Plays the mining screen by clicking rock cards and passing time, then compares the cards with
// the task document and the managers. A click goes from the card to the current task, the task's
// swings lower the rock's hit points, and the cards follow those values without being reopened.
// Time moves in two ways: a frame tick, which Click uses, and a direct tick of the task manager,
// which Swing uses. Both advance a running task, so a test that measures time must count both.
class MiningScreenTest : public test::UiTest {
protected:
    // The base class comes first because the screen reads the game data as it is built. Tests
    // change tasks and levels only after Initialize, so they see the cards react.
    void SetUp() override {
        UiTest::SetUp();
        holder = GameObject::CreateRoot("ScreenHolder");
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Mining);
        ASSERT_NE(factory, nullptr);
        screen = dynamic_cast<UIViewMining*>((*factory)(*holder));
        ASSERT_NE(screen, nullptr);
        holder->StartComponents();
        screen->Initialize();
    }
    // The screen goes before the base class takes down what it observes.
    void TearDown() override {
        GameObject::Destroy(holder);
        UiTest::TearDown();
    }

    // Must return some card because it returns a reference. For an unknown rock it records a
    // failure and hands out the first card, so the test goes on and fails instead of crashing;
    // this needs at least one card.
    UIItemMining& Card(const std::string& rock) {
        for (UIItemMining* card : screen->items)
            if (card->_data && card->_data->Name == rock) return *card;
        ADD_FAILURE() << "no card for " << rock;
        return *screen->items.front();
    }
    // A click after the quiet period of the previous one.
    void Click(const std::string& rock) {
        // This frame also takes 0.3 s off the running task's swing.
        FrameScheduler::Instance().Tick(0.3f);
        Card(rock)._btnSelf.Click();
    }
    DataTask& Task() { return *Data().Task; }
    // No current task key reads as an empty string.
    std::string TaskKey() { return Task().CurrentTaskInfo.Value().value_or(std::string()); }
    static MiningManager& Rocks() { return MiningManager::Instance(); }
    // Advances the current task by whole swings of `seconds` each.
    static void Swing(float seconds, int times = 1) {
        // One tick is a whole swing only if `seconds` equals the rock's swing time, 3 s for
        // copper. Smaller values pass part of a swing, and on a depleted rock the time goes to its
        // respawn.
        for (int i = 0; i < times; ++i) TaskManager::Instance().Tick(seconds);
    }

    GameObject* holder = nullptr;
    UIViewMining* screen = nullptr;
};

TEST_F(MiningScreenTest, OneCardPerRockInTableOrderWithItsTextsAndTheLockOfItsLevel) {
    const auto& rocks = GameData::GetAll<Contents_Mining>();
    ASSERT_EQ(screen->items.size(), rocks.size());
    // Compares pointers: each card holds the table's own record, in the table's order.
    for (std::size_t i = 0; i < rocks.size(); ++i) EXPECT_EQ(screen->items[i]->_data, rocks[i]);

    UIItemMining& copper = Card("CopperOre");
    EXPECT_EQ(copper._btnSelf.id, "mining.rock.CopperOre");
    EXPECT_EQ(copper._textName.text, LocalizeFormat("Name_CopperOre"));
    EXPECT_EQ(copper._imageTime->_textCount.text, "3.0s");
    EXPECT_EQ(copper._imageSkill->_textCount.text, std::to_string(copper._data->XP));
    // The expected texts come from the same manager calls with copper's 3 s swing, and the
    // proficiency is worked out from the mastery gain, not from the time.
    const int32_t mastery = SkillManager::Instance().GetMateryEXP(SkillType::Mining, "CopperOre", 3.0f);
    EXPECT_EQ(copper._imageMastery->_textCount.text, std::to_string(mastery));
    EXPECT_EQ(copper._imageProficiency->_textCount.text,
              std::to_string(SkillManager::Instance().GetProficiencyEXP(SkillType::Mining, mastery)));
    EXPECT_EQ(copper._textSkillMastery->_targetKey.Value(), std::optional<std::string>("CopperOre"));
    EXPECT_EQ(copper._sliderSkillMastery->_targetKey.Value(), std::optional<std::string>("CopperOre"));
    ASSERT_TRUE(copper._imageItem.has_value());
    EXPECT_EQ(copper._imageItem->resourcePath, "Images/item/CopperOre");
    EXPECT_FALSE(copper._goLocked);
    EXPECT_FLOAT_EQ(copper._sliderHP->value(), 1.0f);

    // A locked rock ignores clicks; reaching its level opens it without reopening the screen.
    UIItemMining& essence = Card("RuneEssence");
    EXPECT_TRUE(essence._goLocked);
    EXPECT_EQ(essence._textOpenLevel.text, LocalizeFormat("Text_Level", 10));
    Click("RuneEssence");
    // 0 means that no skill is running, so the click on the locked rock started nothing.
    EXPECT_EQ(Task().CurrentSkillType.Value(), 0);
    // Sets the observable level the cards watch. Level 10 is exactly what this rock asks for, so
    // the limit itself counts as open, while iron still stays locked.
    SkillManager::Instance().ObservableSkillLevel(SkillType::Mining).SetValue(10);
    EXPECT_FALSE(essence._goLocked);
    EXPECT_TRUE(Card("IronOre")._goLocked);
    Click("RuneEssence");
    EXPECT_EQ(TaskKey(), "RuneEssence");
}

TEST_F(MiningScreenTest, AClickStartsOnlyARockThatIsNotAlreadyTheTask) {
    Click("CopperOre");
    ASSERT_EQ(Task().CurrentSkillType.Value(), static_cast<int32_t>(SkillType::Mining));
    EXPECT_EQ(TaskKey(), "CopperOre");
    EXPECT_TRUE(Card("CopperOre").IsCurrent());
    EXPECT_TRUE(Card("CopperOre")._goOn2);
    EXPECT_EQ(Card("CopperOre")._sliderTask->_targetKey, "CopperOre");
    EXPECT_TRUE(screen->IsOwnTaskRunning());

    // Clicking the rock being mined keeps its swing going.
    Swing(1.0f);
    // The time left counts down. After 1 s of a 3 s swing it is 2 s, and the frame inside Click
    // brings it to 1.7 s; a restarted swing would be near 3 s again.
    const float left = Rocks().TaskTime.Value();
    Click("CopperOre");  // after a frame of 0.3 s
    EXPECT_NEAR(Rocks().TaskTime.Value(), left - 0.3f, 1e-4f);
    EXPECT_GT(Card("CopperOre")._sliderTask->value(), 0.0f);
    // Progress belongs to the card of the current task only; the others stay at 0.
    EXPECT_EQ(Card("TinOre")._sliderTask->value(), 0.0f);

    Click("TinOre");
    EXPECT_EQ(TaskKey(), "TinOre");
    EXPECT_TRUE(Card("TinOre").IsCurrent());
    EXPECT_FALSE(Card("CopperOre").IsCurrent());

    // The screen's Stop button returns to resting.
    FrameScheduler::Instance().Tick(0.3f);
    // Click takes only rock names, so the quiet period is waited out by hand before this button.
    screen->_btnStop.Click();
    EXPECT_EQ(Task().CurrentSkillType.Value(), 0);
    EXPECT_FALSE(Card("TinOre").IsCurrent());
    EXPECT_FALSE(screen->IsOwnTaskRunning());
}

// The header's pace is what mining gives over whole rounds of the rock: its
// hit points in swings, then its respawn.
TEST_F(MiningScreenTest, TheExperiencePerHourCountsTheRocksRespawn) {
    Click("CopperOre");
    const Contents_Mining* rock = GameData::Get<Contents_Mining>("CopperOre");
    ASSERT_NE(rock, nullptr);
    ASSERT_GT(Rocks().GetRespawnTime(*rock), 0.0f);
    // For a rock with 4 hit points, 3 s swings and a 5 s respawn this would be 4 x 3 + 5 = 17 s.
    // Leaving out the respawn would make the pace too high.
    const float round = static_cast<float>(Rocks().GetMaxHP("CopperOre")) * Rocks().MaxTaskTime.Value() +
                        Rocks().GetRespawnTime(*rock);
    // Works out the figures now, with the copper task running; the pace is empty without a value,
    // which the next line checks.
    screen->_skillGoal->Refresh();
    ASSERT_TRUE(screen->_skillGoal->figures.expPerHour);
    const double shown = *screen->_skillGoal->figures.expPerHour;

    // Reads the experience anew at each call, so the same lambda serves before and after the
    // round.
    auto exp = [this] { return Data().Skillset->GetSkill(SkillType::Mining).Exp.Value(); };
    const int32_t before = exp();
    // One round from a full rock (the rock's mastery, and with it its hit
    // points, may grow at the respawn).
    const float seconds = round;
    // Small steps carry the task through every swing and the respawn in turn. Rounding in `t` may
    // add one step, but that falls into the next swing and earns nothing.
    for (float t = 0.0f; t < seconds; t += 0.05f) TaskManager::Instance().Tick(0.05f);
    // Scales the gain of one round to an hour of 3600 s.
    const double measured = static_cast<double>(exp() - before) * 3600.0 / seconds;
    EXPECT_NEAR(shown, measured, measured * 0.01);
}

TEST_F(MiningScreenTest, ADepletedRockShowsThePlainOrePictureAndItsRespawnUntilItIsFullAgain) {
    Click("CopperOre");
    UIItemMining& copper = Card("CopperOre");
    const int32_t full = Rocks().GetTaskMaxHP("CopperOre").Value();
    // With a single hit point the first swing would already deplete the rock, and the step in
    // between could not be checked.
    ASSERT_GT(full, 1);
    EXPECT_EQ(copper._textHP.text, std::to_string(full) + "/" + std::to_string(full));

    Swing(3.0f);
    EXPECT_EQ(copper._textHP.text, std::to_string(full - 1) + "/" + std::to_string(full));
    EXPECT_FLOAT_EQ(copper._sliderHP->value(), static_cast<float>(full - 1) / static_cast<float>(full));
    EXPECT_FALSE(copper.depleted);

    // One hit point went with the first swing, so full - 1 more bring it to exactly 0 and leave
    // the whole respawn time to come.
    Swing(3.0f, full - 1);
    ASSERT_EQ(Rocks().GetTaskHP("CopperOre").Value(), 0);
    EXPECT_TRUE(copper.depleted);
    ASSERT_TRUE(copper._imageItem.has_value());
    EXPECT_EQ(copper._imageItem->resourcePath, "Images/item/Ore");
    EXPECT_FLOAT_EQ(copper._sliderHP->value(), 0.0f);
    // The countdown starts at the full 5 s, because no time has passed since the last swing.
    EXPECT_EQ(copper._textRespawn.text, LocalizeFormat("Text_RockRespawn", "5.0s"));
    EXPECT_EQ(Card("TinOre")._imageItem->resourcePath, "Images/item/TinOre") << "only the depleted rock changes";

    // From here the calls only let the respawn run: 5 - 2 = 3, 3 - 2 = 1, and the last second
    // fills the rock again.
    Swing(2.0f);
    EXPECT_TRUE(copper.depleted);
    EXPECT_EQ(copper._textRespawn.text, LocalizeFormat("Text_RockRespawn", "3.0s"));
    Swing(2.0f);
    EXPECT_EQ(copper._textRespawn.text, LocalizeFormat("Text_RockRespawn", "1.0s"));
    Swing(1.0f);
    EXPECT_FALSE(copper.depleted);
    // The rock's own picture and the full bar must come back together with the end of the depleted
    // state.
    EXPECT_EQ(copper._imageItem->resourcePath, "Images/item/CopperOre");
    EXPECT_FLOAT_EQ(copper._sliderHP->value(), 1.0f);
}

TEST_F(MiningScreenTest, CardsFollowTasksChangedElsewhereAndTheRocksMastery) {
    // Starts the task through the manager with no click, so the card can only learn of it by
    // watching the task.
    TaskManager::Instance().SetTask(SkillType::Mining, "TinOre");
    EXPECT_TRUE(Card("TinOre").IsCurrent());
    // A task of another skill with the same key does not count.
    Task().SetSkillType(static_cast<int32_t>(SkillType::Smithing), "TinOre");
    EXPECT_FALSE(Card("TinOre").IsCurrent());
    TaskManager::Instance().SetTaskNone();
    EXPECT_FALSE(Card("TinOre").IsCurrent());

    UIItemMining& copper = Card("CopperOre");
    const std::string before = copper._imageMastery->_textCount.text;
    Data().Skillset->GetSkill(SkillType::Mining).GetMastery("CopperOre").SetLevel(50);
    const int32_t mastery = SkillManager::Instance().GetMateryEXP(SkillType::Mining, "CopperOre", 3.0f);
    // Makes sure that the new mastery level changes the number at all; otherwise the last check
    // would also pass with a text that was never updated.
    ASSERT_NE(std::to_string(mastery), before);
    EXPECT_EQ(copper._imageMastery->_textCount.text, std::to_string(mastery));
}

}  // namespace
}  // namespace ag
