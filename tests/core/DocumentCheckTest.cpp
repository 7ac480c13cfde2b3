// The one check of texts that become the document, and the bounds every
// loaded document is held to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PersistenceFixture.h"
#include "core/GameManager.h"
#include "core/persistence/DocumentCheck.h"
#include "core/persistence/DocumentLimits.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace ag {
namespace {

// Feeds JSON texts to the check that runs before a text may become the document, and to the load
// itself, and shows what each does with excess. The check refuses a document whose saved form is
// too large, while a load trims surplus list entries and unknown members and logs them. Cases that
// load build a root over a memory store and then read the live document; the others call the check
// or the backup functions directly.
class DocumentCheckTest : public test::ShippedPersistenceTest {
protected:
    static void Load(const std::string& text) { test::CreateRootWithMemoryStore(text); }
    static DataTask& Task() { return *UserDataManager::GetData()->Task; }

    // `count` entries "<prefix><n>":`value` joined by commas.
    static std::string Entries(int count, const std::string& prefix, const std::string& value) {
        std::string out;
        // `value` goes in as raw JSON and a comma precedes each entry but the first: Entries(2,
        // "m", "{}") gives "m0":{},"m1":{} and a count of 0 gives an empty text.
        for (int i = 0; i < count; ++i) out += (i ? "," : "") + ("\"" + prefix + std::to_string(i) + "\":") + value;
        return out;
    }
};

TEST_F(DocumentCheckTest, ATextWhoseSavedFormIsTooLongIsRefusedWithOneLine) {
    // Empty masteries are a few bytes each as text and about seventy saved.
    const std::string text = "{\"Skillset\":{\"Skills\":{\"Woodcutting\":{\"Mastery\":{" + Entries(150000, "m", "{}") + "}}}}}";
    // The raw text must be under the limit, or the refusal below could come from its own length
    // instead of the longer form it would be saved in.
    ASSERT_LT(text.size(), MaxDocumentBytes);
    const DocumentCheck::Result result = DocumentCheck::Check(text);
    ASSERT_TRUE(result.error);
    EXPECT_NE(result.error->find("its saved form would be"), std::string::npos) << *result.error;
    EXPECT_EQ(result.error->find('\n'), std::string::npos);

    // Replace (import, restore) goes by the same check.
    MemoryKeyValueStore store;
    EXPECT_TRUE(SaveBackups::Replace(store, text, "import", DateTime()).error);
    EXPECT_FALSE(store.HasKey("userdata"));
}

TEST_F(DocumentCheckTest, ADocumentIsSummarisedAsThePlayerKnowsIt) {
    const DocumentCheck::Result result = DocumentCheck::Check(test::ReadGolden("rich_player.json"));
    // The message dereferences the error only when the assertion fails, which is just when there
    // is one.
    ASSERT_FALSE(result.error) << *result.error;
    EXPECT_EQ(result.summary.totalLevel, 48);
    EXPECT_GT(result.summary.gold, 0);
    EXPECT_NE(result.summary.lastPlayed, DateTime::MinValue());
}

TEST_F(DocumentCheckTest, TreesCutTogetherAndCookingRecordsAreHeldToWhatTheRulesMakeAtLoad) {
    std::string trees = "\"OakTree\",\"OakTree\",\"WillowTree\"";
    for (int i = 0; i < 100000; ++i) trees += ",\"NormalTree\"";
    for (int i = 0; i < 20; ++i) trees += ",\"Made" + std::to_string(i) + "\"";
    std::string cookings;
    for (int i = 0; i < 20000; ++i) cookings += (i ? ",{}" : "{}");
    const std::string text = "{\"Task\":{\"CurrentWoodcutting\":[" + trees + "],\"DataCookings\":[" + cookings + "]}}";

    EXPECT_FALSE(DocumentCheck::Check(text).error);
    // The 100023 names hold 23 different ones, of which the first 9 stay: the three checked below
    // and Made0 to Made5. Dropped are one OakTree, 99999 NormalTree and 14 Made names, together
    // 100014.
    Load(text);
    // Each tree once, at most one per woodcutting record, the first ones kept.
    ASSERT_EQ(Task().CurrentWoodcutting.Count(), 9);
    EXPECT_EQ(Task().CurrentWoodcutting[0], "OakTree");
    EXPECT_EQ(Task().CurrentWoodcutting[1], "WillowTree");
    EXPECT_EQ(Task().CurrentWoodcutting[2], "NormalTree");
    EXPECT_EQ(Task().DataCookings.Count(), 3);
    EXPECT_TRUE(PlatformLog::CapturedContains("100014 trees cut together are dropped"));
    EXPECT_TRUE(PlatformLog::CapturedContains("19997 cooking records beyond the 3 cooking tabs are dropped"));
}

TEST_F(DocumentCheckTest, MembersThisVersionDoesNotKeepAreNamedAtLoad) {
    Load("{\"Pets\":[1],\"Task\":{\"PerfectCooking\":{\"Value\":1,\"HasValue\":true,\"Shiny\":2}},"
         "\"Inventory\":{\"Capacity\":{\"Value\":10}}}");
    EXPECT_TRUE(PlatformLog::CapturedContains(
        "members this version does not keep are dropped at the next save: Pets, Task.PerfectCooking.Shiny"));
    GameManager::DestroyRoot();
    // The first load's line contains the words searched for below, so the capture starts afresh
    // before a newly written document is loaded.
    PlatformLog::StartCapture();
    Load(UserDataJson::Write(*UserDataContainer::NewPlayer()));
    EXPECT_FALSE(PlatformLog::CapturedContains("does not keep"));
}

TEST_F(DocumentCheckTest, ABackupLongerThanADocumentMayBeIsNotKept) {
    MemoryKeyValueStore store;
    // Caught by hand because the fault code matters as well as the throw; ADD_FAILURE covers a
    // Keep that returns.
    try {
        SaveBackups::Keep(store, std::string(MaxDocumentBytes + 1, ' '), "periodic", DateTime());
        ADD_FAILURE() << "kept";
    } catch (const KeyValueStoreError& e) {
        EXPECT_EQ(e.Fault(), StoreFault::TooLarge);
    }
    EXPECT_TRUE(store.Keys().empty());
}

}  // namespace
}  // namespace ag
