// The notice of failing saves: it names the cause, stays through the
// retries, goes with the first success, and a canvas built after a failure
// shows it at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/persistence/SaveStatus.h"
#include "core/persistence/UserDataManager.h"
#include "platform/KeyValueStore.h"
#include "ui/UiTestSupport.h"
#include "ui/notices/SaveFailureNotice.h"

namespace ag {
namespace {

// Reports failures to SaveStatus by hand, then lets UserDataManager run into a memory store told
// to fail, and reads the notice in the built canvas after each step. SaveStatus carries the
// outcome between the two, so the notice needs no call of its own.
class SaveFailureNoticeTest : public test::UiTest {
protected:
    SaveFailureNotice& Notice() { return *BuiltCanvas().GetComponentInChildren<SaveFailureNotice>(); }
    // The cast to a reference throws if the store is of another kind, so a test cannot go on with
    // the wrong store.
    static MemoryKeyValueStore& Store() { return dynamic_cast<MemoryKeyValueStore&>(*UserDataManager::Store()); }
};

TEST_F(SaveFailureNoticeTest, EachCauseIsNamedAndTheNoticeStaysUntilASaveSucceeds) {
    const std::pair<StoreFault, const char*> causes[] = {
        {StoreFault::Full, "the disk is full"},
        {StoreFault::ReadOnly, "the save file can only be read"},
        {StoreFault::Busy, "another program holds the save file"},
        {StoreFault::TooLarge, "the game is too large to save"},
        {StoreFault::Other, "the save file cannot be written"},
    };
    SaveFailureNotice& notice = Notice();
    EXPECT_FALSE(notice.shown);
    // No success comes between the causes, so each report must replace the words of the one
    // before.
    for (const auto& [fault, words] : causes) {
        SaveStatus::ReportFailure(fault, "detail");
        EXPECT_TRUE(notice.shown);
        EXPECT_NE(notice.text.find(words), std::string::npos) << notice.text;
    }
    // The retries fail too.
    Store().SetFailFlush(true);
    StepSeconds(30);
    EXPECT_TRUE(notice.shown) << "the notice is no toast: it stays";
    SaveStatus::ReportSuccess();
    EXPECT_FALSE(notice.shown);
}

TEST_F(SaveFailureNoticeTest, TheManagersOwnFailedSaveShowsItAndACanvasBuiltLaterToo) {
    Store().SetFailFlush(true, StoreFault::Full);
    UserDataManager::Instance().Save();
    // The canvas is asked for only after the failed save, so the notice has to read the standing
    // failure.
    SaveFailureNotice& notice = Notice();
    EXPECT_TRUE(notice.shown);
    EXPECT_NE(notice.text.find("the disk is full"), std::string::npos) << notice.text;
    Store().SetFailFlush(false);
    UserDataManager::Instance().Save();
    EXPECT_FALSE(notice.shown);
}

}  // namespace
}  // namespace ag
