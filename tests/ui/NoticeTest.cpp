// The notice list: one notice per message at once, its grow and fade timing,
// its return to the pool after 3 seconds, and what each variant shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemMessages.h"
#include "core/NoticeMessages.h"
#include "core/SkillMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/MessageBroker.h"
#include "ui/UiTestSupport.h"
#include "ui/notices/ToastLevelUp.h"
#include "ui/notices/ToastNotice.h"
#include "util/GamePools.h"

namespace ag {
namespace {

// Messages published to the default broker, or item gains through ItemManager, make a ToastNotice
// list show elements taken from a shared pool, and the tests read those elements directly. Time
// moves only when a test steps the frame scheduler, so grow, fade and return moments can be
// checked without waiting. Setup registers the element template first, then builds the list with
// its contents object and starts its components, and a test publishes after that.
class NoticeTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ToastNoticeItem::RegisterTemplate();
        GameObject* object = GameObject::CreateRoot("ToastNotice");
        list = object->AddComponent<ToastNotice>();
        // The contents object is assigned before the components are started, so the list already
        // has it when its start code runs.
        list->_contents = GameObject::Create("Contents", object);
        object->StartComponents();
    }

    void Step(float seconds) { FrameScheduler::Instance().Tick(seconds); }

    static std::string Path(const std::optional<Image>& image) { return image ? image->resourcePath : "<none>"; }

    ToastNotice* list = nullptr;
};

TEST_F(NoticeTest, ItemsGainedInOneFrameShowAtOnceInOrderAndGoBackToThePoolAfterThreeSeconds) {
    ItemManager::Instance().AddItem(ItemType::NormalLogs, 2);
    ItemManager::Instance().AddItem(ItemType::OakLogs, 1);
    ItemManager::Instance().AddItem(ItemType::BirdsNest, 1);

    const auto shown = list->Notices();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(Path(shown[0]->_imageReward), "Images/item/NormalLogs");
    EXPECT_EQ(Path(shown[1]->_imageReward), "Images/item/OakLogs");
    EXPECT_EQ(Path(shown[2]->_imageReward), "Images/item/BirdsNest");
    EXPECT_EQ(GamePools::Instance().GetSpawnedItems(ToastNoticeItem::kTemplateName).size(), 3u);

    // Nothing has left at 2.9 s; the further 0.1 s completes the 3 seconds, and all three notices
    // go together because they were added with no time between them.
    Step(2.9f);
    EXPECT_EQ(list->Notices().size(), 3u);
    Step(0.1f);
    EXPECT_TRUE(list->Notices().empty());
    EXPECT_FALSE(GamePools::Instance().IsSpawned(ToastNoticeItem::kTemplateName));
    EXPECT_EQ(GamePools::Instance().ReleasedCount(ToastNoticeItem::kTemplateName), 3);
}

// Both rounds run the same checks. The first gets a new element and the second the one just
// released, so a size or opacity left over from the first round would fail the zero checks at the
// start of the second.
TEST_F(NoticeTest, ANoticeGrowsAndFadesInThenFadesOutAndAReusedOneStartsOverHidden) {
    const float fullHeight = ToastNoticeItem::kSize.y;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "fresh element" : "reused element");
        MessageBroker::Default().Publish(AddItemMsg(ItemType::Gold, 5));
        ASSERT_EQ(list->Notices().size(), 1u);
        ToastNoticeItem* item = list->Notices().front();
        EXPECT_FLOAT_EQ(item->rect.y, 0.0f);
        EXPECT_FLOAT_EQ(item->Alpha(), 0.0f);

        // A quarter of a second in, height and opacity are both at one half. The width is already
        // full, so only the height grows.
        Step(0.25f);
        EXPECT_FLOAT_EQ(item->rect.y, fullHeight / 2);
        EXPECT_FLOAT_EQ(item->rect.x, ToastNoticeItem::kSize.x);
        EXPECT_FLOAT_EQ(item->Alpha(), 0.5f);

        Step(2.5f);  // 2.75 s: full size, half-way through the fade-out
        EXPECT_FLOAT_EQ(item->rect.y, fullHeight);
        EXPECT_FLOAT_EQ(item->Alpha(), 0.5f);

        Step(0.25f);
        EXPECT_TRUE(list->Notices().empty());
    }
    // Two notices were shown, yet one element lies in the pool: the second round took out the
    // element the first had returned instead of making another.
    EXPECT_EQ(GamePools::Instance().ReleasedCount(ToastNoticeItem::kTemplateName), 1);
}

TEST_F(NoticeTest, TheRewardTotalIsTheInventoryCountAfterTheGain) {
    ItemManager::Instance().AddItem(ItemType::NormalLogs, 1000);
    // Lets the first notice expire, so that the front of the list is the notice for the second
    // gain.
    Step(3.0f);
    ItemManager::Instance().AddItem(ItemType::NormalLogs, 5);

    ToastNoticeItem* item = list->Notices().front();
    // The bracketed figure is the stock including this gain, 1000 + 5 = 1,005, with thousands
    // grouped; the gain itself comes first.
    EXPECT_EQ(item->_txtReward.text, "+5 (1,005)");
    EXPECT_EQ(item->variant, ToastNoticeItem::Variant::Reward);
}

TEST_F(NoticeTest, AMasteryNoticeShowsTheTaskPictureAndThePlainLevel) {
    MessageBroker::Default().Publish(MasteryLevelUpdate(SkillType::Woodcutting, "OakTree", 12));

    ToastNoticeItem* item = list->Notices().front();
    EXPECT_EQ(item->variant, ToastNoticeItem::Variant::MasteryLevelUp);
    // The level stands as a bare number, with no prefix or total around it.
    EXPECT_EQ(item->_txtMasteryLevelUp.text, "12");
    EXPECT_EQ(Path(item->_imageMasteryLevelUp), "Images/item/OakTree");
}

TEST_F(NoticeTest, AnAnnouncementShowsItsColourPictureAndText) {
    struct Case {
        const char* name;
        AnnounceMsg msg;
        bool green;
        std::string text;
        bool boundToTerm;
        std::string picture;
    };
    // In these cases a true first argument gives green and a text bound to its term, while false
    // gives red and the text exactly as passed. The last case shows that the flag decides and not
    // the look of the text.
    const std::vector<Case> cases = {
        {"term with a skill", AnnounceMsg(true, SkillType::Firemaking, "Announce_WaitForUpdate"), true,
         "Coming in a future update!", true, "Images/img_icon_Firemaking"},
        {"finished text with an item", AnnounceMsg(false, ItemType::Gold, "Not enough Gold"), false, "Not enough Gold",
         false, "Images/item/Gold"},
        {"text that looks like a term", AnnounceMsg(false, SkillType::Mining, "Announce_NoSuchTerm"), false,
         "Announce_NoSuchTerm", false, "Images/img_icon_Mining"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBroker::Default().Publish(c.msg);
        // No time passes between cases, so earlier notices are still listed and the newest is at
        // the back.
        ToastNoticeItem* item = list->Notices().back();
        EXPECT_EQ(item->variant, c.green ? ToastNoticeItem::Variant::AnnounceGreen : ToastNoticeItem::Variant::AnnounceRed);
        // Both colour versions are filled alike whichever variant is chosen; the variant alone
        // tells them apart.
        for (const TextElement* text : {&item->_txtAnnounceGreen, &item->_txtAnnounceRed}) {
            EXPECT_EQ(text->text, c.text);
            EXPECT_EQ(text->term.has_value(), c.boundToTerm);
            EXPECT_EQ(text->fontTerm, "Font_Normal");
        }
        EXPECT_EQ(Path(item->_imageAnnounceGreen), c.picture);
        EXPECT_EQ(Path(item->_imageAnnounceRed), c.picture);
    }
}

TEST_F(NoticeTest, DestroyingTheListEndsItsSubscriptionsAndTimers) {
    MessageBroker::Default().Publish(AddItemMsg(ItemType::Gold, 1));
    GameObject::Destroy(list->gameObject());
    // Published after the list is gone: a subscription that outlived it would spawn a notice here.
    MessageBroker::Default().Publish(AddItemMsg(ItemType::Gold, 1));
    Step(3.0f);
    EXPECT_FALSE(GamePools::Instance().IsSpawned(ToastNoticeItem::kTemplateName));
    // The 3 seconds have passed for the first notice too. A count of zero shows that its return
    // timer ended with the list and did not release an element afterwards.
    EXPECT_EQ(GamePools::Instance().ReleasedCount(ToastNoticeItem::kTemplateName), 0);
}

// Uses the plain UI fixture, so the only list and banner present are those that BuildNoticeParts
// creates.
class NoticePartsTest : public test::UiTest {};

TEST_F(NoticePartsTest, TheCanvasPartsListenOnceStarted) {
    GameObject& canvas = BareCanvas();
    BuildNoticeParts(canvas);
    canvas.StartComponents();

    ItemManager::Instance().AddItem(ItemType::NormalLogs, 1);
    MessageBroker::Default().Publish(SkillLevelUpdate(SkillType::Mining, 2));

    auto* list = canvas.GetComponentInChildren<ToastNotice>();
    auto* banner = canvas.GetComponentInChildren<ToastLevelUp>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(banner, nullptr);
    // Two messages were sent but one notice is listed: the item gain goes to the list, the skill
    // level to the banner.
    EXPECT_EQ(list->Notices().size(), 1u);
    EXPECT_NE(list->_contents, list->gameObject());
    EXPECT_TRUE(banner->IsVisible());
}

}  // namespace
}  // namespace ag
