// Saves that fail while playing: every failure is reported (whichever store
// made it), retried with back-off, and the first success clears it and
// keeps everything played meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PersistenceFixture.h"
#include "core/GameManager.h"
#include "core/AppMessages.h"
#include "core/persistence/SaveStatus.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "platform/FrameScheduler.h"
#include "platform/KeyValueStore.h"
#include "support/MessageRecorder.h"

namespace ag {
namespace {

// A store whose flush only starts the write, as the browser's does: the
// outcome comes later from the test, through SaveStatus.
class LaterStore final : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) override { return inner.Get(key); }
    void Set(std::string_view key, std::string_view value) override { inner.Set(key, value); }
    bool HasKey(std::string_view key) override { return inner.HasKey(key); }
    void Delete(std::string_view key) override { inner.Delete(key); }
    void Flush() override { inner.Flush(); }
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) override { return inner.KeysWithPrefix(prefix); }
    bool FlushCompletesLater() const override { return true; }
    MemoryKeyValueStore inner;
};

class SaveFailureTest : public test::PersistenceTest {
protected:
    void TearDown() override {
        GameManager::DestroyRoot();
        PersistenceTest::TearDown();
    }
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) FrameScheduler::Instance().Tick(0.25f);
    }
    static void Name(const std::string& name) { UserDataManager::GetData()->UserName->SetValue(name); }
    static std::string StoredName(const std::optional<std::string>& text) {
        std::shared_ptr<UserDataContainer> stored = UserDataJson::Read(text.value_or("null"));
        return stored ? stored->UserName->Value().value_or("") : std::string("<none>");
    }
};

TEST_F(SaveFailureTest, TheRetriesBackOffUpToAMinute) {
    const std::pair<int, double> cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 60}, {7, 60}, {100000, 60}};
    for (const auto& [failures, seconds] : cases)
        EXPECT_EQ(UserDataManager::RetryDelaySeconds(failures), seconds) << failures << " failures";
}

TEST_F(SaveFailureTest, AFullDiskIsReportedRetriedAndTheFirstSuccessKeepsEverything) {
    auto store = std::make_shared<MemoryKeyValueStore>();
    UserDataManager::SetStore(store);
    test::MessageRecorder<SaveFailed> failed;
    test::MessageRecorder<SaveRecovered> recovered;
    GameManager::CreateRoot();
    Name("before");
    UserDataManager::Instance().Save();
    ASSERT_EQ(StoredName(store->Flushed("userdata")), "before");

    store->SetFailFlush(true, StoreFault::Full);
    Name("played on a full disk");
    Run(10);
    ASSERT_EQ(failed.messages.size(), 1u);
    EXPECT_EQ(failed.messages[0].fault, StoreFault::Full);
    EXPECT_EQ(SaveStatus::Failure(), StoreFault::Full);
    // The retries come 2, 4 and 8 seconds apart, not every 10 seconds.
    Run(1.75);
    EXPECT_EQ(failed.messages.size(), 1u);
    Run(0.25);
    EXPECT_EQ(failed.messages.size(), 2u);
    Run(4);
    EXPECT_EQ(failed.messages.size(), 3u);
    Run(7.75);
    EXPECT_EQ(failed.messages.size(), 3u);
    Run(0.25);
    EXPECT_EQ(failed.messages.size(), 4u);
    EXPECT_EQ(StoredName(store->Flushed("userdata")), "before");
    EXPECT_TRUE(recovered.messages.empty());

    // Room again: the next retry (16 s on) keeps what was played meanwhile,
    // and the saves return to their 10-second period.
    store->SetFailFlush(false);
    Run(16);
    EXPECT_EQ(failed.messages.size(), 4u);
    ASSERT_EQ(recovered.messages.size(), 1u);
    EXPECT_FALSE(SaveStatus::Failure());
    EXPECT_EQ(StoredName(store->Flushed("userdata")), "played on a full disk");
    const int flushes = store->FlushCount();
    Run(9.75);
    EXPECT_EQ(store->FlushCount(), flushes);
    Run(0.25);
    EXPECT_EQ(store->FlushCount(), flushes + 1);
    EXPECT_EQ(recovered.messages.size(), 1u) << "a success after a success is no news";
}

TEST_F(SaveFailureTest, AFailedShutdownSaveIsTheLastWord) {
    auto store = std::make_shared<MemoryKeyValueStore>();
    UserDataManager::SetStore(store);
    GameManager::CreateRoot();
    store->SetFailFlush(true, StoreFault::ReadOnly);
    GameManager::DestroyRoot();
    EXPECT_EQ(SaveStatus::Failure(), StoreFault::ReadOnly);
    EXPECT_NE(SaveStatus::FailureDetail().find("cannot flush"), std::string::npos);
}

TEST_F(SaveFailureTest, AStoreThatFinishesLaterReportsItsOwnOutcomes) {
    auto store = std::make_shared<LaterStore>();
    UserDataManager::SetStore(store);
    test::MessageRecorder<SaveFailed> failed;
    test::MessageRecorder<SaveRecovered> recovered;
    GameManager::CreateRoot();
    Run(10);
    const int flushes = store->inner.FlushCount();

    // The write that began at the save fails later: the game is told, and
    // the retry writes again 2 seconds on.
    SaveStatus::ReportFailure(StoreFault::Full, "the storage quota is used up");
    ASSERT_EQ(failed.messages.size(), 1u);
    Run(2);
    EXPECT_EQ(store->inner.FlushCount(), flushes + 1);
    // A flush that returned is no success yet; the store's word is.
    EXPECT_EQ(SaveStatus::Failure(), StoreFault::Full);
    EXPECT_TRUE(recovered.messages.empty());
    SaveStatus::ReportSuccess();
    EXPECT_EQ(recovered.messages.size(), 1u);
    EXPECT_FALSE(SaveStatus::Failure());
    Run(10);
    EXPECT_EQ(store->inner.FlushCount(), flushes + 2);
}

}  // namespace
}  // namespace ag
