// Backups of the player document in the store, and the checked replacement
// that import and restore use.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "core/GameManager.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace ag {
namespace {

using test::ReadGolden;

// Most tests hand the store straight to the SaveBackups functions and need no root. Only the
// KeepLive test installs it in UserDataManager and loads a document from it.
class SaveBackupsTest : public test::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        store = std::make_shared<MemoryKeyValueStore>();
        PlatformLog::StartCapture();
    }
    // The root is destroyed before the store is taken away, since its shutdown still saves the
    // document.
    void TearDown() override {
        GameManager::DestroyRoot();
        UserDataManager::SetStore(nullptr);
        PlatformLog::StopCapture();
        PersistenceTest::TearDown();
    }
    // Offsets are in seconds from one fixed UTC time, so At(600) is named 2026-12-24T10:10:00Z.
    DateTime At(int second) const {
        return DateTime::ParseJsonText("2026-12-24T10:00:00Z")->AddSeconds(second);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& b : SaveBackups::List(*store)) names.push_back(b.time);
        return names;
    }

    std::shared_ptr<MemoryKeyValueStore> store;
};

TEST_F(SaveBackupsTest, KeepsTheNewestTwentyWithNamesSizesAndLevels) {
    const std::string rich = ReadGolden("rich_player.json");
    // Two in one second get a counter; 22 in all drop the two oldest.
    SaveBackups::Keep(*store, rich, "periodic", At(0));
    // Keep() returns the name it used. The text need not be a readable document to be kept.
    EXPECT_EQ(SaveBackups::Keep(*store, "not a document", "import", At(0)), "2026-12-24T10:00:00Z.2");
    // Ten minutes apart, these run from 10:10:00 to 13:20:00. With the two above that makes 22, so
    // both backups of 10:00:00 drop out.
    for (int i = 1; i <= 20; ++i) SaveBackups::Keep(*store, rich, "periodic", At(i * 600));

    const auto backups = SaveBackups::List(*store);
    ASSERT_EQ(backups.size(), 20u);
    EXPECT_EQ(backups.front().time, "2026-12-24T10:10:00Z");
    EXPECT_EQ(backups.back().time, "2026-12-24T13:20:00Z");
    EXPECT_EQ(backups.back().size, rich.size());
    // The level is worked out from the kept text; 48 belongs to the rich golden document.
    EXPECT_EQ(backups.back().totalLevel, 48);
    EXPECT_EQ(backups.back().reason, "periodic");
    // Dropped backups leave no text behind; kept ones are found by name, flushed.
    EXPECT_FALSE(store->HasKey("userdata.backup.2026-12-24T10:00:00Z"));
    EXPECT_FALSE(store->HasKey("userdata.backup.2026-12-24T10:00:00Z.2"));
    EXPECT_EQ(store->Flushed("userdata.backup.2026-12-24T13:20:00Z"), rich);
    // Find() takes the time name without the key prefix.
    EXPECT_EQ(SaveBackups::Find(*store, "2026-12-24T10:10:00Z"), rich);
    EXPECT_EQ(SaveBackups::Find(*store, "2026-12-24T10:00:00Z"), std::nullopt);
    // A local time is named in UTC.
    EXPECT_EQ(SaveBackups::TimeName(*DateTime::ParseJsonText("2026-12-24T21:40:05+09:00")), "2026-12-24T12:40:05Z");
}

TEST_F(SaveBackupsTest, AnUnreadableTextIsKeptWithoutALevel) {
    SaveBackups::Keep(*store, "{\"Inventory\":", "import", At(0));
    const auto backups = SaveBackups::List(*store);
    ASSERT_EQ(backups.size(), 1u);
    // A text that cannot be parsed has no level to report, yet it is listed and returned
    // unchanged.
    EXPECT_EQ(backups[0].totalLevel, std::nullopt);
    EXPECT_EQ(SaveBackups::Find(*store, backups[0].time), "{\"Inventory\":");
}

TEST_F(SaveBackupsTest, AFailedFlushKeepsNothingAndLeavesNothingPending) {
    const std::string rich = ReadGolden("rich_player.json");
    store->Set("userdata", rich);
    // Fills the list to its limit, so the failing Keep() below would also drop the oldest backup.
    // Undoing it must bring that row back as well as remove the new one.
    for (int i = 0; i < 20; ++i) SaveBackups::Keep(*store, rich, "periodic", At(i));
    const std::vector<std::string> before = store->Keys();
    const auto index = store->Flushed(SaveBackups::IndexKey);

    store->SetFailFlush(true);
    // Keep() lets the store's exception through, whereas Replace() reports a failing store in its
    // result.
    EXPECT_THROW(SaveBackups::Keep(*store, rich, "periodic", At(100)), KeyValueStoreError);
    store->SetFailFlush(false);
    // The undone change must not reach the file with the next flush either.
    store->Flush();
    EXPECT_EQ(store->Keys(), before);
    EXPECT_EQ(store->Flushed(SaveBackups::IndexKey), index);
    EXPECT_EQ(store->Flushed("userdata"), rich);
}

TEST_F(SaveBackupsTest, ADamagedOrMissingIndexIsRebuiltFromTheRowsSoEveryBackupStaysReachable) {
    const std::string rich = ReadGolden("rich_player.json");
    const std::string fresh = ReadGolden("new_player.json");
    // Some of these index texts do not parse, while others parse but cannot describe the rows,
    // such as a negative size or a time with no backup behind it. Each must lead to a rebuild.
    const struct {
        const char* name;
        std::optional<std::string> index;  // nullopt: the index row is missing
    } cases[] = {
        {"missing", std::nullopt},
        {"cut off", std::string("[{\"time\":")},
        {"not an array", std::string("{\"time\":\"2026-12-24T10:00:00Z\"}")},
        {"an entry of a wrong type", std::string("[7]")},
        {"a negative size", std::string("[{\"time\":\"2026-12-24T10:00:00Z\",\"reason\":\"periodic\",\"size\":-4}]")},
        {"an entry without a row", std::string("[{\"time\":\"2026-12-24T09:00:00Z\",\"reason\":\"periodic\",\"size\":4}]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store = std::make_shared<MemoryKeyValueStore>();
        PlatformLog::StartCapture();
        SaveBackups::Keep(*store, rich, "periodic", At(0));
        SaveBackups::Keep(*store, fresh, "import", At(0));
        // All ten backups share one second, so their names end in nothing, ".2" and so on to
        // ".10". Starting at 3 makes i equal to the counter.
        for (int i = 3; i <= 10; ++i) SaveBackups::Keep(*store, fresh, "periodic", At(0));
        // Only the index is damaged here; the backup rows stay as they were.
        if (c.index) store->Set(SaveBackups::IndexKey, *c.index);
        else store->Delete(SaveBackups::IndexKey);

        // Listed in the order made (".10" after ".9"), each with its own size and level.
        const auto backups = SaveBackups::List(*store);
        ASSERT_EQ(backups.size(), 10u);
        EXPECT_EQ(backups[0].time, "2026-12-24T10:00:00Z");
        EXPECT_EQ(backups[0].size, rich.size());
        EXPECT_EQ(backups[0].totalLevel, 48);
        // Size and level can be worked out again from the row's text, but the reason was held in
        // the index alone, so a rebuilt entry gets FoundReason.
        EXPECT_EQ(backups[0].reason, SaveBackups::FoundReason);
        EXPECT_EQ(backups[1].time, "2026-12-24T10:00:00Z.2");
        EXPECT_EQ(backups[9].time, "2026-12-24T10:00:00Z.10");
        EXPECT_TRUE(PlatformLog::CapturedContains("is rebuilt from the rows"));
        // Told once: listing again before the next backup finds the same gap quietly.
        PlatformLog::StartCapture();
        SaveBackups::List(*store);
        EXPECT_FALSE(PlatformLog::CapturedContains("rebuilt"));
        // Restorable, and rotated: the next backups write the index again
        // and push the oldest out.
        EXPECT_EQ(SaveBackups::Find(*store, "2026-12-24T10:00:00Z"), rich);
        // Eleven more make 21, one over the limit, so the oldest is pushed out.
        for (int i = 1; i <= 11; ++i) SaveBackups::Keep(*store, fresh, "periodic", At(i));
        EXPECT_EQ(SaveBackups::List(*store).size(), SaveBackups::KeptCount);
        // Counts the rows themselves, to show that rotation leaves no backup text outside the
        // index. The index key does not share this prefix, or it would be counted too.
        EXPECT_EQ(store->KeysWithPrefix(SaveBackups::KeyPrefix).size(), SaveBackups::KeptCount);
        EXPECT_FALSE(SaveBackups::Find(*store, "2026-12-24T10:00:00Z"));
        PlatformLog::StartCapture();
        SaveBackups::List(*store);
        EXPECT_FALSE(PlatformLog::CapturedContains("rebuilt")) << "the index describes the rows again";
    }
}

TEST_F(SaveBackupsTest, ReplaceRefusesWhatTheLoaderRefusesAndChangesNothing) {
    const std::string rich = ReadGolden("rich_player.json");
    store->Set("userdata", rich);
    store->Flush();
    const std::vector<std::string> before = store->Keys();
    // The error must contain the text in named.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"", "JSON"},
        {"{\"Inventory\":", "JSON"},
        {"null", "JSON null"},
        {"[1,2]", ""},
        {"{\"Skillset\":{\"Skills\":{\"Woodcutting\":{\"Level\":{\"Value\":\"high\"}}}}}", ""},
    };
    for (const auto& c : cases) {
        const auto result = SaveBackups::Replace(*store, c.text, "import", At(0));
        ASSERT_TRUE(result.error) << c.text;
        EXPECT_NE(result.error->find(c.named), std::string::npos) << *result.error;
        // The message must fit on one line, so a parser's line breaks may not come through.
        EXPECT_EQ(result.error->find('\n'), std::string::npos) << *result.error;
        EXPECT_TRUE(result.keptAs.empty());
        // No backup is made for a refused text, because the check comes before any change to the
        // store.
        EXPECT_EQ(store->Keys(), before) << c.text;
        EXPECT_EQ(store->Flushed("userdata"), rich);
    }
}

TEST_F(SaveBackupsTest, ReplaceKeepsTheStoredDocumentInTheSameFlush) {
    const std::string rich = ReadGolden("rich_player.json");
    const std::string fresh = ReadGolden("new_player.json");
    // An empty store: nothing to keep.
    auto first = SaveBackups::Replace(*store, rich, "import", At(0));
    EXPECT_FALSE(first.error);
    EXPECT_TRUE(first.keptAs.empty());
    EXPECT_EQ(store->Flushed("userdata"), rich);

    // One flush must carry both the backup and the new document; with two, a failure between them
    // could store one without the other.
    const int flushes = store->FlushCount();
    auto second = SaveBackups::Replace(*store, fresh, "restore", At(5));
    EXPECT_FALSE(second.error);
    // The backup is named after the time of the replacement, and its reason is that of the
    // operation that displaced the document.
    EXPECT_EQ(second.keptAs, "2026-12-24T10:00:05Z");
    EXPECT_EQ(store->FlushCount(), flushes + 1);
    EXPECT_EQ(store->Flushed("userdata"), fresh);
    EXPECT_EQ(SaveBackups::Find(*store, second.keptAs), rich);
    EXPECT_EQ(SaveBackups::List(*store).back().reason, "restore");

    // A failing store: refused with the reason, nothing changed.
    store->SetFailFlush(true);
    auto failed = SaveBackups::Replace(*store, rich, "import", At(9));
    store->SetFailFlush(false);
    ASSERT_TRUE(failed.error);
    EXPECT_NE(failed.error->find("store"), std::string::npos);
    // A further flush would write out anything the failed call had left pending.
    store->Flush();
    EXPECT_EQ(store->Flushed("userdata"), fresh);
    // Only the second replacement made a backup: the first had nothing to keep and the third was
    // undone.
    EXPECT_EQ(SaveBackups::List(*store).size(), 1u);
}

TEST_F(SaveBackupsTest, KeepLiveCopiesTheLoadedDocument) {
    // No root exists yet, so there is no loaded document to copy and the call returns false.
    EXPECT_FALSE(SaveBackups::KeepLive("periodic"));
    const std::string rich = ReadGolden("rich_player.json");
    store->Set("userdata", rich);
    store->Flush();
    // The store must be installed before the root is created, because that is when the document is
    // loaded.
    UserDataManager::SetStore(store);
    GameManager::CreateRoot();
    ASSERT_TRUE(SaveBackups::KeepLive("offline"));
    const auto backups = SaveBackups::List(*store);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].reason, "offline");
    // Compared with the loaded data written out again, not with the golden text, because
    // KeepLive() saves the document in memory and not the stored row.
    EXPECT_EQ(store->Flushed(SaveBackups::KeyPrefix + backups[0].time),
              UserDataJson::Write(*UserDataManager::GetData()));
}

}  // namespace
}  // namespace ag
