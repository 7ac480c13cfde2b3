// A disk that fills while the game runs: the window shows the failing saves
// at once and keeps showing them, the game saves everything once there is
// room again, and a run whose last save failed ends with status 1.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <string>

#include "EndToEndFixture.h"
#include "StoreFaults.h"
#include "core/persistence/UserDataJson.h"
#include "core/persistence/UserDataManager.h"
#include "platform/KeyValueStore.h"

namespace ag::test {
namespace {

// Where no file system can be mounted, the store's hook makes the disk full.
bool g_hookFull = false;
int FullWhenTold(const char* sql) { return g_hookFull && std::strcmp(sql, "COMMIT") == 0 ? SQLITE_FULL : SQLITE_OK; }

class SaveFailureRun : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        disk = std::make_unique<SmallFileSystem>(dir, 2048);
        if (!disk->Mounted()) SqliteKeyValueStore::SetFaultHookForTests(FullWhenTold);
    }
    void TearDown() override {
        SqliteKeyValueStore::SetFaultHookForTests(nullptr);
        g_hookFull = false;
        disk.reset();
        EndToEndTest::TearDown();
    }
    void FillDisk() {
        if (disk->Mounted()) disk->Fill();
        else g_hookFull = true;
    }
    void MakeRoom() {
        fs::remove(dir / "filler");
        g_hookFull = false;
    }
    // A document that needs new room on the disk to be written.
    static void GrowDocument(char fill) {
        UserDataManager::GetData()->UserName->SetValue(std::string(300000, fill));
    }
    std::string StoredName() {
        SqliteKeyValueStore store((dir / "prefs.sqlite3").string());
        std::shared_ptr<UserDataContainer> data = UserDataJson::Read(store.Get("userdata").value_or("null"));
        return data ? data->UserName->Value().value_or("") : std::string();
    }

    std::unique_ptr<SmallFileSystem> disk;
};

TEST_F(SaveFailureRun, TheNoticeStaysWhileTheDiskIsFullAndTheFirstSaveWithRoomKeepsEverything) {
    {
        GameSession session;
        StartCuttingTheFirstTree(session);
        StepFor(session, 1);
        EXPECT_FALSE(Visible("notice.savefailed"));
        FillDisk();
        GrowDocument('a');
        ASSERT_TRUE(StepUntil(session, [] { return Visible("notice.savefailed"); }, 11.0));
        EXPECT_NE(draw::UiAutomation::Instance().TextOf("notice.savefailed").value_or("").find("the disk is full"), std::string::npos)
            << draw::UiAutomation::Instance().TextOf("notice.savefailed").value_or("");
        Shot(session, "save_failed_disk_full.png");
        StepFor(session, 30, 10);
        EXPECT_TRUE(Visible("notice.savefailed")) << "it stays through the retries";

        MakeRoom();
        ASSERT_TRUE(StepUntil(session, [] { return !Visible("notice.savefailed"); }, 61.0));
        session.Shutdown();
        EXPECT_EQ(session.ExitCode(), 0);
    }
    EXPECT_EQ(StoredName(), std::string(300000, 'a'));

    // A run that ends on a full disk says so in its status.
    ResetGame();
    GameSession again;
    ASSERT_TRUE(again.Boot(Options()));
    ASSERT_TRUE(StepUntil(again, [] { return UserDataManager::GetData() != nullptr; }, 10.0));
    FillDisk();
    GrowDocument('b');
    again.Shutdown();
    EXPECT_EQ(again.ExitCode(), 1);
    MakeRoom();
    EXPECT_EQ(StoredName(), std::string(300000, 'a'));
}

}  // namespace
}  // namespace ag::test
