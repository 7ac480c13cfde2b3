// The developer options: every setter names its property, and each action
// feeds the running game through the rules' own operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataOfflineReward.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "debug/SROptions.h"
#include "support/GameFixture.h"
#include "support/MessageRecorder.h"
#include "tasks/TaskManager.h"

namespace ag {
namespace {

// Runs the developer options against a live game on the shipped design data, with the player's
// document in a memory store. Tests set properties on the current options object, call an action,
// then read the result from the player's data or from a recorded message.
class DeveloperOptions : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::LoadShippedDesignData();
        test::CreateRootWithMemoryStore();
        SROptions::OnStartup();
        options = SROptions::Current();
        // A fatal failure in SetUp keeps the test body from running, so tests can use the pointer
        // unchecked.
        ASSERT_NE(options, nullptr);
    }
    // Looks the document up on each call; it relies on the root made in SetUp.
    UserDataContainer& Data() { return *UserDataManager::GetData(); }
    SROptions* options = nullptr;
};

TEST_F(DeveloperOptions, StartsWithItsDefaultsAndEverySetterNamesItsProperty) {
    // A separate object, so the defaults are seen before any setter has run and the game's current
    // options stay untouched.
    SROptions fresh;
    EXPECT_EQ(fresh.ItemCount(), 1);
    EXPECT_EQ(fresh.SkillType(), SkillType::Attack);
    EXPECT_EQ(fresh.Exp(), 1000);
    EXPECT_FLOAT_EQ(fresh.OfflinePlayTime(), 3600.0f);
    EXPECT_TRUE(fresh.ItemType().empty());
    EXPECT_TRUE(fresh.TaskInfo().empty());

    std::vector<std::string> changed;
    auto subscription = fresh.PropertyChanged().Subscribe([&](const std::string& name) { changed.push_back(name); });
    fresh.SetItemType("OakLogs");
    fresh.SetItemCount(3);
    fresh.SetSkillType(SkillType::Mining);
    fresh.SetTaskInfo("Copper");
    fresh.SetExp(5);
    fresh.SetOfflinePlayTime(60.0f);
    subscription.Dispose();
    // One notice per setter, in call order. Each value set above differs from its default, so
    // setting an equal value is not covered.
    EXPECT_EQ(changed, (std::vector<std::string>{"ItemType", "ItemCount", "SkillType", "TaskInfo", "Exp",
                                                 "OfflinePlayTime"}));
}

TEST_F(DeveloperOptions, AddItemAddsOnlyANamedItemType) {
    options->SetItemCount(7);
    // A name that is no item type must add nothing; the later total of exactly 7 comes from the
    // second call alone.
    options->SetItemType("NotAnItem");
    options->AddItem();
    EXPECT_EQ(Data().Inventory->GetItemCount(ItemType::OakLogs), 0);
    options->SetItemType("OakLogs");
    options->AddItem();
    EXPECT_EQ(Data().Inventory->GetItemCount(ItemType::OakLogs), 7);
}

TEST_F(DeveloperOptions, ExperienceMasteryAndProficiencyGoToTheChosenSkill) {
    options->SetSkillType(SkillType::Woodcutting);
    options->SetTaskInfo("NormalTree");
    options->SetExp(500);
    options->AddSkillExp();
    options->AddMasteryExp();
    options->AddProficiency();
    DataSkill& skill = Data().Skillset->GetSkill(SkillType::Woodcutting);
    // One Exp setting feeds all three actions. Each total is exactly 500, so no action also adds
    // to another's total.
    EXPECT_EQ(skill.Exp.Value(), 500);
    EXPECT_EQ(skill.GetMastery("NormalTree").Exp.Value(), 500);
    EXPECT_EQ(skill.Proficiency.Value(), 500);
}

TEST_F(DeveloperOptions, OfflineTestSimulatesTheTimeAwayOfTheCurrentTask) {
    TaskManager::Instance().SetTask(SkillType::Woodcutting, "NormalTree");
    // Has to exist before OfflineTest runs, since it records the messages published from here on.
    test::MessageRecorder<OfflineRewardReady> shown;
    options->SetOfflinePlayTime(120.0f);
    options->OfflineTest();
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_FLOAT_EQ(shown.messages[0].reward->totalSec, 120.0f);
    // Only some yield is required; the exact number of logs is left open.
    EXPECT_GT(Data().Inventory->GetItemCount(ItemType::NormalLogs), 0);
}

}  // namespace
}  // namespace ag
