// The save version beside the document: numbered migrations run before
// loading, every save writes the current version, and one frozen save per
// version keeps loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "PersistenceFixture.h"
#include "core/GameManager.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/SaveVersion.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace ag {
namespace {

// The path starts at the source directory compiled in as a macro, so the file is found from
// whatever directory the tests run in. Version 2 would give ".../regression/version_2.json".
std::string FrozenPath(int version) {
    return std::string(ASHGROVE_SOURCE_DIR) + "/tests/core/regression/version_" + std::to_string(version) + ".json";
}

class SaveVersionTest : public test::ShippedPersistenceTest {
protected:
    // Starts on `document` stored with `version` (none: no version key).
    std::shared_ptr<MemoryKeyValueStore> Start(const std::string& document, std::optional<std::string> version) {
        auto store = std::make_shared<MemoryKeyValueStore>();
        store->Set(UserDataManager::StorageKey, document);
        if (version) store->Set(SaveVersion::Key, *version);
        // The document and version are flushed before the manager gets the store, so the game
        // starts on what looks like an earlier session's save.
        store->Flush();
        UserDataManager::SetStore(store);
        GameManager::CreateRoot();
        return store;
    }
    static int ErrorLines() {
        int n = 0;
        // A bool adds 0 or 1 to the count. It looks only at captured lines, so StartCapture has to
        // come before the code under test.
        for (const LogLine& line : PlatformLog::Captured()) n += line.level == LogLevel::Error;
        return n;
    }
};

TEST_F(SaveVersionTest, EveryVersionHasItsStepAndAFrozenSaveThatLoadsAndIsSavedAsTheCurrentVersion) {
    const auto& steps = SaveVersion::Migrations();
    ASSERT_EQ(static_cast<int>(steps.size()), SaveVersion::Current);
    // Step i leads to version i + 1, so the index is the version a step starts from, and the list
    // has neither gap nor duplicate.
    for (int i = 0; i < SaveVersion::Current; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)].to, i + 1);

    // Both ends count: raising Current by one calls for one more step above and one more frozen
    // file here.
    for (int version = 0; version <= SaveVersion::Current; ++version) {
        SCOPED_TRACE(version);
        std::ifstream in(FrozenPath(version), std::ios::binary);
        ASSERT_TRUE(in) << "every save version needs a frozen save: " << FrozenPath(version);
        std::stringstream text;
        text << in.rdbuf();
        PlatformLog::StartCapture();
        // Version 0 stands for a save without a version key, so nothing is stored under it. Later
        // versions are stored as decimal text.
        auto store = Start(text.str(), version == 0 ? std::nullopt : std::optional<std::string>(std::to_string(version)));
        EXPECT_EQ(ErrorLines(), 0);
        EXPECT_FALSE(PlatformLog::CapturedContains("does not keep")) << "the frozen save loads whole";
        EXPECT_GT(UserDataManager::GetData()->Skillset->Skills.Count(), 0);
        UserDataManager::Instance().Save();
        EXPECT_EQ(store->Flushed(SaveVersion::Key), std::to_string(SaveVersion::Current));
        // The root goes before the next pass sets another store and creates its own root.
        GameManager::DestroyRoot();
    }
}

TEST_F(SaveVersionTest, AnUnreadableVersionCountsAsTheFirstAndANewerOneIsReadWithAWarning) {
    const std::string document = test::ReadGolden("rich_player.json");
    const struct {
        const char* version;
        const char* logged;
    } cases[] = {
        {"x", "is unreadable"},
        {"-1", "is unreadable"},
        {"1 ", "is unreadable"},
        {"99", "newer than this game's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        PlatformLog::StartCapture();
        Start(document, std::string(c.version));
        EXPECT_TRUE(PlatformLog::CapturedContains(c.logged));
        // Both sides pass through Write, so the golden file's own layout doesn't matter. What
        // counts is that the odd version text changed nothing in the loaded data.
        EXPECT_EQ(UserDataJson::Write(*UserDataManager::GetData()), UserDataJson::Write(*UserDataJson::Read(document)));
        GameManager::DestroyRoot();
    }
}

TEST_F(SaveVersionTest, AReplacedDocumentIsStoredWithTheCurrentVersionInTheSameFlush) {
    MemoryKeyValueStore store;
    const std::string document = test::ReadGolden("rich_player.json");
    const int flushes = store.FlushCount();
    ASSERT_FALSE(SaveBackups::Replace(store, document, "import", DateTime()).error);
    // One flush for both keys means that no moment exists at which the new document is stored
    // beside an old version.
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_EQ(store.Flushed(UserDataManager::StorageKey), document) << "steps that change nothing keep the text";
    EXPECT_EQ(store.Flushed(SaveVersion::Key), std::to_string(SaveVersion::Current));
}

}  // namespace
}  // namespace ag
