// A process killed at any moment while it saves never leaves a partial
// document behind: the store always holds one complete earlier save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "PersistenceFixture.h"
#include "core/persistence/UserDataJson.h"
#include "data/EnumHelper.h"
#include "platform/KeyValueStore.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

// Every save stamps the same number into the name and every item count, so a
// document mixing two saves is recognized.
int64_t ConsistentStamp(const UserDataContainer& data) {
    // Returns the common stamp, or -1 when the name is null or an item count differs from it. A
    // name that isn't a number makes stoll throw.
    const int64_t stamp = std::stoll(data.UserName->Value().value_or("-1"));
    for (const auto& [type, item] : data.Inventory->Items)
        if (item->Count.Value() != stamp) return -1;
    return stamp;
}

// Body of the forked child: it saves in a loop until the parent kills it and must never return
// into the test runner.
[[noreturn]] void SaveForever(const std::string& path) {
    try {
        SqliteKeyValueStore store(path);
        int64_t stamp = 0;
        // Continues one past the stored stamp, so stamps only grow over the rounds. The parent's
        // check against lastStamp depends on this.
        if (std::optional<std::string> text = store.Get("userdata")) stamp = ConsistentStamp(*UserDataJson::Read(*text)) + 1;
        UserDataContainer data;
        const auto& types = EnumHelper<ItemType>::AllValues();
        // Up to 300 item records make each write longer, so a kill is more likely to land inside
        // one.
        for (std::size_t i = 0; i < 300 && i < types.size(); ++i)
            data.Inventory->Items.Add(types[i], std::make_shared<DataItem>(types[i]));
        for (;; ++stamp) {
            data.UserName->SetValue(std::to_string(stamp));
            for (auto& [type, item] : data.Inventory->Items) item->Count.SetValue(stamp);
            store.Set("userdata", UserDataJson::Write(data));
            store.Flush();
        }
    } catch (...) {
        // _exit skips the exit handlers and static destructors copied from the parent. A normal
        // exit also makes WIFSIGNALED false, so the parent can tell this failure from its own
        // kill.
        _exit(3);
    }
}

class StoreCrashTest : public test::PersistenceTest {};

TEST_F(StoreCrashTest, KilledWhileSavingLeavesACompleteDocument) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("ag-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite3").string();

    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delayMs(1, 40);
    int64_t lastStamp = -1;
    const int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(path);
        // The last round waits 300 ms, so at least one save can finish even if all the shorter
        // rounds were killed too early; the final check on lastStamp needs that.
        const int wait = round == rounds - 1 ? 300 : delayMs(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // The child must be gone before the store is opened again, so that nothing still writes to
        // the file while it is checked.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed on its own, status " << status;

        SqliteKeyValueStore store(path);
        std::optional<std::string> text = store.Get("userdata");
        if (!text) {
            // Having no document is fine only until one has been seen; after that an empty store
            // means a finished save was lost.
            EXPECT_EQ(lastStamp, -1) << "a saved document disappeared";
            continue;
        }
        std::shared_ptr<UserDataContainer> data;
        ASSERT_NO_THROW(data = UserDataJson::Read(*text));
        ASSERT_TRUE(data);
        const int64_t stamp = ConsistentStamp(*data);
        ASSERT_GE(stamp, 0) << "the document mixes two saves";
        // An equal stamp is allowed: a child killed before its first flush leaves the document of
        // the round before.
        EXPECT_GE(stamp, lastStamp) << "an earlier save came back";
        lastStamp = stamp;
    }
    EXPECT_GT(lastStamp, 0) << "the saving process never completed a save";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ag
