// The lobby shows the player's gold, total level and name from the first
// frame and follows each of them while it stays open.
#include <gtest/gtest.h>

#include "EndToEndFixture.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"

namespace ag {
namespace {

using LobbySummaryEndToEnd = test::EndToEndSessionTest;

TEST_F(LobbySummaryEndToEnd, GoldTotalLevelAndNameShowAndFollowTheirValues) {
    Boot();
    ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
    // A widget that was not drawn yields a placeholder, so a missing label fails the comparison
    // with a readable message.
    auto text = [](const char* id) { return draw::UiAutomation::Instance().TextOf(id).value_or("<not drawn>"); };
    // Taken before any experience is added, as the baseline the later level must differ from.
    const std::string firstLevel = "Lv." + std::to_string(SkillManager::Instance().GetTotalLevel());
    EXPECT_EQ(text("lobby.gold"), "0");
    EXPECT_EQ(text("lobby.totalLevel"), firstLevel);
    EXPECT_FALSE(Visible("lobby.userName")) << "no name is set";
    // Must come before gold is added below: a balance of 0 is shown while the inventory holds no
    // Gold entry.
    EXPECT_FALSE(UserDataManager::GetData()->Inventory->Items.ContainsKey(ItemType::Gold))
        << "showing the gold put an empty stack into the document";

    ItemManager::Instance().AddItem(ItemType::Gold, 1250);
    SkillManager::Instance().AddExp(SkillType::Fishing, 2000);
    UserDataManager::GetData()->UserName->SetValue(std::string("Wren"));
    // The labels are read from what was drawn, so frames have to run before the new values can
    // appear.
    StepFor(0.5);
    EXPECT_EQ(text("lobby.gold"), "1,250");
    // Without this, a label that never moved would pass the next check if 2000 experience raised
    // no level.
    EXPECT_NE(text("lobby.totalLevel"), firstLevel);
    EXPECT_EQ(text("lobby.totalLevel"), "Lv." + std::to_string(SkillManager::Instance().GetTotalLevel()));
    EXPECT_EQ(text("lobby.userName"), "Wren");
    Shot("lobby-summary.png");
}

}  // namespace
}  // namespace ag
