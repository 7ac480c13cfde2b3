// Loading, saving and the save cadence of the player document.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/GameFixture.h"
#include "PersistenceFixture.h"
#include "core/GameManager.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Application.h"
#include "platform/FrameScheduler.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace ag {
namespace {

using test::ReadGolden;

// Installs an empty memory store but creates no root, so a test can fill the store first and then
// call Start(), which loads the document.
class UserDataManagerTest : public test::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        store = std::make_shared<MemoryKeyValueStore>();
        UserDataManager::SetStore(store);
        PlatformLog::StartCapture();
    }
    // The root goes first, while the store is still installed, because destroying it saves the
    // document.
    void TearDown() override {
        GameManager::DestroyRoot();
        PlatformLog::StopCapture();
        UserDataManager::SetStore(nullptr);
        PersistenceTest::TearDown();
    }

    // Flushes as well, so the text counts as saved and raises FlushCount(). Call it before
    // Start(), since the document is read when the root is created.
    void Store(const std::string& text) {
        store->Set("userdata", text);
        store->Flush();
    }
    void Start() { GameManager::CreateRoot(); }
    // Valid only between Start() and the destruction of the root; GetData() is null without a
    // manager.
    UserDataContainer& Data() { return *UserDataManager::GetData(); }
    int ErrorLines() const {
        int n = 0;
        for (const LogLine& line : PlatformLog::Captured()) n += line.level == LogLevel::Error;
        return n;
    }
    // Advances frame time in half-second ticks, so 9.5 becomes 19 ticks and 0.5 becomes one. The
    // wall clock does not move with it; tests advance that separately through clock.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 2); ++i) FrameScheduler::Instance().Tick(0.5f);
    }

    std::shared_ptr<MemoryKeyValueStore> store;
};

TEST_F(UserDataManagerTest, FirstStartMakesANewPlayerAndShutdownSavesIt) {
    Start();
    EXPECT_TRUE(PlatformLog::CapturedContains("UserData New User"));
    EXPECT_EQ(Data().Inventory->Capacity.Value(), 10);
    EXPECT_TRUE(Data().PlaySound->Value());
    EXPECT_EQ(Data().Task->LatestBattleType, 1);
    // Allotments_2 is missing because its FirstOpen is false in the design table.
    EXPECT_EQ(Data().Task->DataFarming->FarmingAreas.Keys(), (std::vector<std::string>{"Allotments_1", "Herbs_1"}));
    // Creating a new player writes nothing; the first flush of the document comes with the
    // shutdown below.
    EXPECT_EQ(store->Flushed("userdata"), std::nullopt);

    GameManager::DestroyRoot();
    EXPECT_EQ(store->Flushed("userdata"), ReadGolden("new_player.json"));
    EXPECT_EQ(ErrorLines(), 0);
}

// A level table reaching level 11 beside the farming plots.
constexpr const char* kLevelTable = R"json({"SkillLevel":{
  "1":{"Level":1,"Exp":0},"2":{"Level":2,"Exp":83},"3":{"Level":3,"Exp":174},"4":{"Level":4,"Exp":276},
  "5":{"Level":5,"Exp":388},"6":{"Level":6,"Exp":512},"7":{"Level":7,"Exp":650},"8":{"Level":8,"Exp":801},
  "9":{"Level":9,"Exp":969},"10":{"Level":10,"Exp":1154},"11":{"Level":11,"Exp":1358}}})json";

// A new player starts with Hitpoints at level 10 and the level's experience,
// and keeps it through a restart; a stored document keeps the Hitpoints it has
// (none at all, or a level of its own), and other skills start at level 1.
TEST_F(UserDataManagerTest, ANewPlayerStartsWithHitpointsAtLevelTenAndStoredDocumentsKeepTheirs) {
    test::LoadDesignData(kLevelTable);
    Start();
    DataSkill* hitpoints = Data().Skillset->Skills.Find(SkillType::Hitpoints)->get();
    ASSERT_NE(hitpoints, nullptr);
    EXPECT_EQ(hitpoints->Level.Value(), 10);
    // 1154 is the Exp of the level 10 row in kLevelTable.
    EXPECT_EQ(hitpoints->Exp.Value(), 1154);
    // A skill has no record until something asks for it through GetSkill(), so Find() returns null
    // here.
    EXPECT_EQ(Data().Skillset->Skills.Find(SkillType::Attack), nullptr);
    GameManager::DestroyRoot();
    Start();
    EXPECT_EQ(Data().Skillset->Skills.Find(SkillType::Hitpoints)->get()->Level.Value(), 10);
    GameManager::DestroyRoot();

    struct Case {
        const char* name;
        const char* skills;
        int level;
        int exp;
    };
    // The first case must not be given the new player's level 10, because a stored document
    // exists. In the second, 200 experience lies between the 174 of level 3 and the 276 of level
    // 4, so level and experience agree.
    for (const Case& c : {Case{"no Hitpoints record", R"({})", 1, 0},
                          Case{"Hitpoints at level 3", R"({"Hitpoints":{"Mastery":{},"Level":{"Value":3},"Exp":{"Value":200},"Proficiency":{"Value":0},"ProficiencyLevel":{"Value":0}}})", 3, 200}}) {
        SCOPED_TRACE(c.name);
        Store(std::string(R"({"Skillset":{"Skills":)") + c.skills + "}}");
        Start();
        // GetSkill() and not Find(), because the first case has no Hitpoints record to find.
        DataSkill& skill = Data().Skillset->GetSkill(SkillType::Hitpoints);
        EXPECT_EQ(skill.Level.Value(), c.level);
        EXPECT_EQ(skill.Exp.Value(), c.exp);
        GameManager::DestroyRoot();
    }
}

TEST_F(UserDataManagerTest, StoredDocumentIsLoadedAndSurvivesARestart) {
    const std::string golden = ReadGolden("rich_player.json");
    Store(golden);
    Start();
    EXPECT_TRUE(PlatformLog::CapturedContains("UserData Load / " + golden));
    EXPECT_EQ(Data().Inventory->Capacity.Value(), 13);

    (*Data().Task->DataFarming->FarmingAreas.Find("Herbs_1"))->CurrentFarm.SetValue(std::string("Sage"));
    // No explicit save follows these edits; they reach the store through the save made when the
    // root is destroyed.
    Data().Skillset->Skills.Find(SkillType::Cooking)->get()->Exp.SetValue(1300);
    GameManager::DestroyRoot();
    Start();
    EXPECT_EQ((*Data().Task->DataFarming->FarmingAreas.Find("Herbs_1"))->CurrentFarm.Value(), "Sage");
    EXPECT_EQ(Data().Skillset->Skills.Find(SkillType::Cooking)->get()->Exp.Value(), 1300);
    // The count exceeds 4,294,967,295, so it survives only if reading and writing keep more than
    // 32 bits.
    EXPECT_EQ((*Data().Inventory->Items.Find(ItemType::NormalLogs))->Count.Value(), 5'000'000'000);
}

// The logged text is searched for as a part of the captured output, so a case may give just the
// start of a line.
struct LoadCase {
    const char* name;
    const char* stored;
    const char* logged;
    bool isError;
};

TEST_F(UserDataManagerTest, IncompleteStoredDocumentsAreRepaired) {
    const LoadCase cases[] = {
        {"null text", "null", "UserData Load / null", false},
        {"no task", R"({"UserName":{"Value":"Kim"}})", "UserData Load / ", false},
        {"null members", R"({"Inventory":null,"Task":null,"PlaySound":null,"UserName":null})", "UserData Load / ",
         false},
        {"stale capacity", R"({"Inventory":{"Capacity":{"Value":99},"CapacityPurchased":{"Value":4}}})",
         "UserData Load / ", false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting the capture again drops the lines of the previous case, which could otherwise
        // satisfy or spoil the checks below.
        PlatformLog::StartCapture();
        Store(c.stored);
        Start();
        EXPECT_TRUE(PlatformLog::CapturedContains(c.logged));
        EXPECT_EQ(ErrorLines(), 0);
        UserDataContainer& data = Data();
        ASSERT_TRUE(data.Inventory && data.Task && data.PlaySound && data.UserName && data.Task->DataFarming);
        // Capacity is derived and not trusted from the text: in the stale case 4 purchased slots
        // give 14, although 99 was stored.
        EXPECT_EQ(data.Inventory->Capacity.Value(), data.Inventory->CapacityPurchased.Value() + 10);
        EXPECT_EQ(data.Task->PerfectCooking.Value(), 1);
        // The two plots open from the start are filled in even when the stored document has no
        // farming data.
        EXPECT_EQ(data.Task->DataFarming->FarmingAreas.Count(), 2);
        EXPECT_TRUE(data.PlaySound->Value());
        GameManager::DestroyRoot();
    }
}

TEST_F(UserDataManagerTest, UnreadableDocumentIsKeptAsideBeforeTheFirstSave) {
    // Well-formed JSON with an item name the reader does not know. One such name makes the whole
    // document unreadable.
    const std::string bad = R"({"Inventory":{"Items":{"Goldd":{"Type":1}}}})";
    Store(bad);
    // Fixes the time that becomes part of the key; the fixture's time zone supplies the +09:00.
    clock->Set(DateTime(2025, 6, 1, 8, 30, 0, DateTimeKind::Local));
    Start();

    const std::string keptKey = "userdata.unreadable.2025-06-01T08:30:00+09:00";
    EXPECT_TRUE(PlatformLog::CapturedContains("UserData Load Error: Inventory.Items.Goldd: "));
    EXPECT_TRUE(PlatformLog::CapturedContains("kept under \"" + keptKey + "\""));
    EXPECT_FALSE(PlatformLog::CapturedContains("UserData Load / "));
    EXPECT_EQ(store->Flushed(keptKey), bad);
    EXPECT_TRUE(Data().Inventory->Items.Count() == 0);

    // Ten seconds reach the first periodic save, which overwrites "userdata" with the new player.
    // The kept copy must already be in the store by then and must stay unchanged.
    Run(10);
    EXPECT_EQ(store->Flushed("userdata"), ReadGolden("new_player.json"));
    EXPECT_EQ(store->Flushed(keptKey), bad);
}

// A stored text that cannot be read starts the game as a new player starts
// (Hitpoints at level 10), not as an empty document; the player is to be told
// where the text was kept.
TEST_F(UserDataManagerTest, AnUnreadableOrNullDocumentStartsANewPlayerAndIsNotedForThePlayer) {
    test::LoadDesignData(kLevelTable);
    // The first text is not JSON; the second is valid JSON holding no document. Both start a new
    // player, but only the first has content worth keeping aside.
    for (const char* stored : {"{{{", "null"}) {
        SCOPED_TRACE(stored);
        Store(stored);
        Start();
        EXPECT_EQ(Data().Skillset->Skills.Find(SkillType::Hitpoints)->get()->Level.Value(), 10);
        const auto kept = UserDataManager::TakeKeptAside();
        EXPECT_EQ(kept.has_value(), std::string(stored) != "null");
        if (kept) {
            EXPECT_FALSE(kept->file);
            EXPECT_TRUE(kept->where.starts_with(UserDataManager::UnreadableKeyPrefix)) << kept->where;
        }
        // Taking the note also clears it, so a second call returns nothing.
        EXPECT_FALSE(UserDataManager::TakeKeptAside()) << "told once";
        GameManager::DestroyRoot();
    }
}

TEST_F(UserDataManagerTest, RepeatedFailuresKeepEveryUnreadableText) {
    // The texts fail in different ways: broken JSON, a cut-off array, and valid JSON of the wrong
    // kind. Nothing here advances the clock between the rounds, so the keys must stay distinct
    // without its help.
    for (const char* bad : {"{{{", "[1,2", "\"text\""}) {
        Store(bad);
        Start();
        GameManager::DestroyRoot();
    }
    int kept = 0;
    for (const std::string& key : store->Keys()) kept += key.rfind("userdata.unreadable.", 0) == 0;
    EXPECT_EQ(kept, 3);
}

TEST_F(UserDataManagerTest, SavesEveryTenSecondsAndRestartsAfterSaveForce) {
    Start();
    // Taken after the start, so the checks below count only later flushes.
    const int base = store->FlushCount();
    Run(9.5);
    EXPECT_EQ(store->FlushCount(), base);
    // The twentieth half-second tick completes the ten seconds and triggers the save.
    Run(0.5);
    EXPECT_EQ(store->FlushCount(), base + 1);

    Run(5);
    // Five seconds into the interval, a forced save starts the count afresh: the next periodic
    // save comes ten seconds later, not five.
    UserDataManager::SaveForce();
    EXPECT_TRUE(PlatformLog::CapturedContains("UserData SaveForce"));
    EXPECT_EQ(store->FlushCount(), base + 2);
    Run(9.5);
    EXPECT_EQ(store->FlushCount(), base + 2);
    Run(0.5);
    EXPECT_EQ(store->FlushCount(), base + 3);

    FrameScheduler::Instance().SetSuspended(true);
    // While suspended, 120 ticks add nothing to the save interval.
    Run(60);
    EXPECT_EQ(store->FlushCount(), base + 3);
    FrameScheduler::Instance().SetSuspended(false);
    GameManager::DestroyRoot();
    // Shutdown must flush at least once; the exact number is left open.
    EXPECT_GE(store->FlushCount(), base + 4);
}

TEST_F(UserDataManagerTest, FailedSaveIsLoggedAndLeavesThePreviousDocument) {
    Start();
    Data().UserName->SetValue(std::string("first"));
    UserDataManager::Instance().Save();
    const std::optional<std::string> previous = store->Flushed("userdata");
    ASSERT_TRUE(previous);

    Data().UserName->SetValue(std::string("second"));
    store->SetFailFlush(true);
    // Save() logs the failure and does not throw. Flushed() shows what the last successful flush
    // wrote, which is still the first name.
    UserDataManager::Instance().Save();
    EXPECT_TRUE(PlatformLog::CapturedContains("UserData Save Error: the test store cannot flush"));
    EXPECT_EQ(store->Flushed("userdata"), previous);
    // Lets the shutdown save in TearDown() flush again.
    store->SetFailFlush(false);
}

TEST_F(UserDataManagerTest, CapacityFollowsPurchasedSlots) {
    Start();
    // Changing the purchased slots is enough: 5 + 10 gives 15 with no further call.
    Data().Inventory->CapacityPurchased.SetValue(5);
    EXPECT_EQ(Data().Inventory->Capacity.Value(), 15);
}

TEST_F(UserDataManagerTest, SaveForceWithoutAManagerDoesNothing) {
    // Start() is not called, so there is no manager although a store is installed.
    UserDataManager::SaveForce();
    EXPECT_EQ(UserDataManager::GetData(), nullptr);
    EXPECT_EQ(store->FlushCount(), 0);
}

// The time a later start counts as away, as the store holds it.
DateTime StoredFocusTime(const MemoryKeyValueStore& store) {
    // A missing row is read as JSON null, so both end in MinValue when there is no document.
    std::shared_ptr<UserDataContainer> stored = UserDataJson::Read(store.Flushed("userdata").value_or("null"));
    return stored ? stored->Task->LatestFocusTime.Value() : DateTime::MinValue();
}

TEST_F(UserDataManagerTest, ThePeriodicSaveRecordsItsMomentAsTheStartOfTheNextAbsence) {
    Start();
    // The periodic save moves the focus time only while a task is set; the next test covers the
    // case without one.
    Data().Task->SetSkillType(9, "NormalTree");
    const DateTime started = clock->Now();
    // The clock moves 7 s while Run() supplies the frame time for the save, so the recorded moment
    // must come from the clock.
    clock->Advance(7);
    Run(10);
    // A crash now loses at most what came after this save, and the next
    // start pays only that.
    EXPECT_EQ(StoredFocusTime(*store), clock->Now());
    EXPECT_EQ(Data().Task->LatestFocusTime.Value(), clock->Now());
    EXPECT_NE(clock->Now(), started);

    // Paused, the moment of leaving stays, also through saves.
    const DateTime left = clock->Now();
    // From here the focus time is the moment of leaving. Neither 600 s on the clock nor 30 s of
    // frame time, enough for three save intervals, may move it.
    Application::Instance().RaisePause(true);
    clock->Advance(600);
    Run(30);
    EXPECT_EQ(Data().Task->LatestFocusTime.Value(), left);
    Application::Instance().RaisePause(false);
    clock->Advance(3);
    Run(10);
    EXPECT_EQ(StoredFocusTime(*store), clock->Now());

    // A forced save (after a purchase) and the shutdown save leave it alone.
    clock->Advance(4);
    // The stored time stays at the last periodic save, 4 s before the present clock.
    UserDataManager::SaveForce();
    EXPECT_EQ(StoredFocusTime(*store), clock->Now().AddSeconds(-4));
}

TEST_F(UserDataManagerTest, WithoutATaskThePeriodicSaveKeepsTheFocusTime) {
    Start();
    // Clearing the task leaves a focus time that the periodic save must not replace, even with the
    // clock 50 s further on.
    Data().Task->SetTaskNone();
    const DateTime none = Data().Task->LatestFocusTime.Value();
    clock->Advance(50);
    Run(10);
    EXPECT_EQ(StoredFocusTime(*store), none);
}

TEST_F(UserDataManagerTest, ASaveTheReaderWouldRefuseIsNotStored) {
    Start();
    Data().UserName->SetValue(std::string("last good"));
    UserDataManager::Instance().Save();
    const std::optional<std::string> good = store->Flushed("userdata");
    ASSERT_TRUE(good);
    const int flushes = store->FlushCount();

    // The name fills the document to just past the limit.
    const std::size_t rest = good->size() - std::string("last good").size();
    // Here rest is the document's size without the name, and each letter adds one byte. The total
    // is rest + (MaxSavedBytes - rest + 1), one byte over the limit.
    Data().UserName->SetValue(std::string(UserDataManager::MaxSavedBytes - rest + 1, 'n'));
    UserDataManager::Instance().Save();
    EXPECT_TRUE(PlatformLog::CapturedContains("UserData Save Error: the document is " +
                                              std::to_string(UserDataManager::MaxSavedBytes + 1) + " bytes long"));
    EXPECT_EQ(store->Flushed("userdata"), good);
    // The size is checked before the store is touched, so a refused save causes no flush.
    EXPECT_EQ(store->FlushCount(), flushes);
    EXPECT_EQ(store->Get("userdata"), good) << "nothing pending either";

    // At the limit exactly the reader takes it, and so the save stores it.
    Data().UserName->SetValue(std::string(UserDataManager::MaxSavedBytes - rest, 'n'));
    UserDataManager::Instance().Save();
    ASSERT_EQ(store->Flushed("userdata")->size(), UserDataManager::MaxSavedBytes);
    EXPECT_NO_THROW(UserDataJson::Read(*store->Flushed("userdata")));
}

}  // namespace
}  // namespace ag
