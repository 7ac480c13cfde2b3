// Firemaking and smithing in the real frame loop, drawn offscreen and clicked
// through the UI automation: each screen is opened from the bottom menu, the
// bank is stocked with logs or ores, the activity is started as a player
// would, its gain arrives, and the Stop button ends it. Screenshots of the
// screens and their popups go to <build>/screenshots/; the main buttons stay
// inside the window at two other window sizes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "EndToEndFixture.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "tasks/TaskManager.h"
#include "ui/UIViewManager.h"
#include "ui/draw/UiAutomation.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

class FiremakingSmithingEndToEnd : public test::EndToEndSessionTest {
protected:
    void OpenFromTheMenu(SkillType skill, const std::string& shownId) {
        const std::string menu = "menu." + std::string(skill == SkillType::Firemaking ? "firemaking" : "smithing");
        ASSERT_TRUE(WaitVisible(menu, 5.0));
        ClickAfterQuiet(menu);
        ASSERT_TRUE(WaitVisible(shownId)) << shownId << " not drawn";
    }
    // At other window sizes every id in `ids` is still drawn, inside the window.
    // (The offscreen surface keeps its first size, so no pictures are taken.)
    void CheckOtherSizes(std::initializer_list<const char*> ids) {
        AtWindowSizes({{720, 960}, {540, 1200}}, [ids](int width, int height) {
            const std::string name = std::to_string(width) + "x" + std::to_string(height);
            for (const char* id : ids) {
                const auto rect = draw::UiAutomation::Instance().RectOf(id);
                ASSERT_TRUE(rect.has_value()) << id << " at " << name;
                EXPECT_GE(rect->min.x, 0.0f) << id << " at " << name;
                EXPECT_GE(rect->min.y, 0.0f) << id << " at " << name;
                EXPECT_LE(rect->max.x, static_cast<float>(width)) << id << " at " << name;
                EXPECT_LE(rect->max.y, static_cast<float>(height)) << id << " at " << name;
            }
        });
    }

    static UserDataContainer& Data() { return *UserDataManager::GetData(); }
    static bool TaskIs(SkillType skill) {
        return Data().Task->CurrentSkillType.Value() == static_cast<int32_t>(skill);
    }
    static int32_t Experience(SkillType skill) { return Data().Skillset->GetSkill(skill).Exp.Value(); }
};

TEST_F(FiremakingSmithingEndToEnd, LogsChosenBonfireLitBurntForExperienceThenStopped) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(SkillType::Firemaking, "firemaking.selectWood"));
    EXPECT_FALSE(Visible("firemaking.stop"));

    // Nothing held yet: the chooser offers nothing.
    ClickAfterQuiet("firemaking.selectWood");
    ASSERT_TRUE(WaitVisible("SelectWood.close"));
    EXPECT_FALSE(Visible("SelectWood.item.NormalLogs"));
    ClickAfterQuiet("SelectWood.close");

    ItemManager::Instance().AddItem(ItemType::NormalLogs, 30);
    ClickAfterQuiet("firemaking.selectWood");
    ASSERT_TRUE(WaitVisible("SelectWood.item.NormalLogs"));
    EXPECT_FALSE(Visible("SelectWood.item.OakLogs"));
    Shot("select_wood.png");
    ClickAfterQuiet("SelectWood.item.NormalLogs");
    EXPECT_EQ(Data().Task->SelectedWood.Value(), std::optional<std::string>("NormalLogs"));
    EXPECT_FALSE(Visible("SelectWood.close"));

    // The bonfire needs ten logs held and uses none.
    ClickAfterQuiet("firemaking.bonfire");
    EXPECT_GT(Data().Task->BonfireEndTime.Value(), GameUtils::GetGameTime());
    EXPECT_EQ(Data().Inventory->GetItemCount(ItemType::NormalLogs), 30);

    ClickAfterQuiet("firemaking.burn");
    ASSERT_TRUE(TaskIs(SkillType::Firemaking));
    ASSERT_TRUE(WaitVisible("firemaking.stop"));
    EXPECT_FALSE(Visible("firemaking.burn"));
    ASSERT_TRUE(StepUntil([&] { return Experience(SkillType::Firemaking) > 0; }, 10.0, 10)) << "no burn completed";
    EXPECT_LT(Data().Inventory->GetItemCount(ItemType::NormalLogs), 30);
    session.Frame();
    Shot("firemaking.png");
    ASSERT_NO_FATAL_FAILURE(CheckOtherSizes({"firemaking.selectWood", "firemaking.stop", "firemaking.bonfire"}));

    ClickAfterQuiet("firemaking.stop");
    EXPECT_FALSE(TaskIs(SkillType::Firemaking));
    EXPECT_FALSE(Visible("firemaking.stop"));
    EXPECT_TRUE(Visible("firemaking.burn"));
    const int64_t left = Data().Inventory->GetItemCount(ItemType::NormalLogs);
    StepFor(3.0, 30);
    EXPECT_EQ(Data().Inventory->GetItemCount(ItemType::NormalLogs), left) << "logs burn on after the stop";
}

TEST_F(FiremakingSmithingEndToEnd, OresSmithedIntoBarsThenStoppedAndAnItemsStatsShown) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(SkillType::Smithing, "smithing.craft"));
    // A first opening shows the bars with the bronze bar chosen.
    EXPECT_TRUE(Visible("smithing.recipe.BronzeBar"));
    EXPECT_FALSE(Visible("smithing.info"));

    ItemManager::Instance().AddItem(ItemType::CopperOre, 20);
    ItemManager::Instance().AddItem(ItemType::TinOre, 20);
    ClickAfterQuiet("smithing.craft");
    ASSERT_TRUE(TaskIs(SkillType::Smithing));
    ASSERT_TRUE(WaitVisible("smithing.stop"));
    ASSERT_TRUE(StepUntil([] { return Data().Inventory->GetItemCount(ItemType::BronzeBar) >= 2; }, 10.0, 10))
        << "no bar arrived";
    EXPECT_GT(Experience(SkillType::Smithing), 0);
    EXPECT_LT(Data().Inventory->GetItemCount(ItemType::CopperOre), 20);
    session.Frame();
    Shot("smithing.png");
    ASSERT_NO_FATAL_FAILURE(CheckOtherSizes({"smithing.craft", "smithing.stop", "smithing.categories"}));

    ClickAfterQuiet("smithing.stop");
    EXPECT_FALSE(TaskIs(SkillType::Smithing));
    EXPECT_FALSE(Visible("smithing.stop"));
    const int64_t bars = Data().Inventory->GetItemCount(ItemType::BronzeBar);
    StepFor(3.0, 30);
    EXPECT_EQ(Data().Inventory->GetItemCount(ItemType::BronzeBar), bars) << "smithing goes on after the stop";

    // Another category, a piece of equipment and its stats.
    ClickAfterQuiet("smithing.categories");
    ASSERT_TRUE(WaitVisible("smithing.category.Bronze"));
    Shot("smithing_categories.png");
    ClickAfterQuiet("smithing.category.Bronze");
    ASSERT_TRUE(WaitVisible("smithing.recipe.BronzeDagger"));
    ClickAfterQuiet("smithing.recipe.BronzeDagger");
    ASSERT_TRUE(WaitVisible("smithing.info"));
    ClickAfterQuiet("smithing.info");
    ASSERT_TRUE(WaitVisible("SmithingInfo.close"));
    Shot("smithing_info.png");
    ClickAfterQuiet("SmithingInfo.close");
    EXPECT_FALSE(Visible("SmithingInfo.close"));
}

}  // namespace
}  // namespace ag
