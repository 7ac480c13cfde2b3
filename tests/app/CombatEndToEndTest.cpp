// A fight in the real frame loop, drawn offscreen and clicked through the UI
// automation: combat from the bottom menu, the first area's first monster,
// fighting until a kill pays gold and bones, a change of style, the stop.
#include <gtest/gtest.h>

#include <string>

#include "EndToEndFixture.h"
#include "core/persistence/DataTask.h"
#include "core/persistence/UserDataManager.h"
#include "items/ItemManager.h"
#include "tasks/TaskManager.h"
#include "ui/draw/UiAutomation.h"
#include "ui/views/combat/UIViewCombat.h"

namespace ag {
namespace {

class CombatEndToEnd : public test::EndToEndTest {
protected:
    static SkillType TaskType() { return TaskManager::Instance().TaskType(); }
    static int64_t Count(ItemType type) { return ItemManager::Instance().GetItemCount(type); }
};

TEST_F(CombatEndToEnd, ChooseTheFirstMonsterFightUntilAKillSwitchStyleAndStop) {
    GameSession session;
    ASSERT_TRUE(session.Boot(Options()));
    ASSERT_TRUE(WaitVisible(session, "menu.attack", 5.0));
    ClickWidget(session, "menu.attack");
    ASSERT_TRUE(WaitVisible(session, "combat.area.GolbinVillage")) << "combat screen not drawn";
    EXPECT_TRUE(Visible("combat.tabs.0"));
    EXPECT_TRUE(Visible("combat.tabs.2"));

    // The first area folds out its monsters; the first one is chosen.
    ClickWidget(session, "combat.area.GolbinVillage");
    ASSERT_TRUE(WaitVisible(session, "combat.monster.Golbin", 1.0)) << "the area did not fold out";
    ClickWidget(session, "combat.monster.Golbin");
    EXPECT_EQ(TaskType(), SkillType::Attack);
    EXPECT_EQ(UserDataManager::GetData()->Task->CurrentTaskInfo.Value(), std::optional<std::string>("Golbin"));
    // The field is shown, with the stop button while the fight runs.
    ASSERT_TRUE(WaitVisible(session, "combat.stop", 1.0)) << "the field was not scrolled to";
    EXPECT_TRUE(StepUntil(session, [] { return UIViewCombat::Instance->CurrentPage() == 1; }, 1.0));
    EXPECT_EQ(UIViewCombat::Instance->field->_textMonsterName.text, "Golbin");

    // Fight until the first kill pays.
    ASSERT_TRUE(StepUntil(session, [] { return Count(ItemType::Gold) > 0 && Count(ItemType::Bones) > 0; }, 120.0, 10))
        << "no kill within two minutes";
    EXPECT_EQ(TaskType(), SkillType::Attack) << "the new player lost the first fight";

    // Another style keeps the monster.
    StepFor(session, 0.2);
    ClickWidget(session, "combat.style.Strength");
    EXPECT_EQ(TaskType(), SkillType::Strength);
    EXPECT_EQ(UserDataManager::GetData()->Task->CurrentTaskInfo.Value(), std::optional<std::string>("Golbin"));
    StepFor(session, 1.0);
    EXPECT_TRUE(UIViewCombat::Instance->field->styles[1]->_goOn);
    Shot(session, "combat.png");
    // The field at other window shapes: every widget of the screen lies inside the window.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    for (const auto& [w, h] : {std::pair{720, 960}, std::pair{540, 1200}}) {
        SDL_SetWindowSize(window, w, h);
        StepFor(session, 0.1);
        int checked = 0;
        for (const std::string& id : draw::UiAutomation::Instance().VisibleIds()) {
            if (id.rfind("combat.", 0) != 0) continue;
            const draw::WidgetRect rect = *draw::UiAutomation::Instance().RectOf(id);
            EXPECT_TRUE(rect.min.x >= -0.5f && rect.min.y >= -0.5f && rect.max.x <= w + 0.5f && rect.max.y <= h + 0.5f)
                << id << " at " << w << "x" << h;
            ++checked;
        }
        EXPECT_GE(checked, 8) << w << "x" << h;
    }
    SDL_SetWindowSize(window, 540, 960);
    StepFor(session, 0.1);

    // Stop: the task ends, the field empties and the areas are shown again.
    ClickWidget(session, "combat.stop");
    EXPECT_EQ(static_cast<int>(TaskType()), 0);
    EXPECT_EQ(UIViewCombat::Instance->field->shownMonster, nullptr);
    EXPECT_TRUE(StepUntil(session, [] { return UIViewCombat::Instance->CurrentPage() == 0; }, 1.0));
    EXPECT_TRUE(Visible("combat.area.GolbinVillage"));
    EXPECT_TRUE(Visible("combat.monster.GolbinChief")) << "the folded-out area stays open";
    StepFor(session, 3.5, 10);  // the notices of the last kill go
    Shot(session, "combat_areas.png");
    ClickWidget(session, "combat.monster.Golbin.drops");
    ASSERT_TRUE(WaitVisible(session, "MonsterDrop.close2", 1.0));
    Shot(session, "combat_drops.png");
    ClickWidget(session, "MonsterDrop.close2");

    // The equipment page from its tab, and its summary popup.
    ClickWidget(session, "combat.tabs.2");
    ASSERT_TRUE(WaitVisible(session, "combat.slot.Weapon", 1.0));
    // A worn dagger (stocked here; the bank equips in play) shows its tooltip.
    ItemManager::Instance().AddItem(ItemType::BronzeDagger, 1);
    ASSERT_TRUE(ItemManager::Instance().Equip(ItemType::BronzeDagger, 1));
    session.Frame();
    ClickWidget(session, "combat.slot.Weapon");
    ASSERT_TRUE(WaitVisible(session, "combat.tooltip.unequip", 1.0));
    Shot(session, "combat_equipment.png");
    ClickWidget(session, "combat.tooltip.unequip");
    EXPECT_FALSE(ItemManager::Instance().IsEquippedItem(ItemType::BronzeDagger));
    EXPECT_EQ(Count(ItemType::BronzeDagger), 1);
    ClickWidget(session, "combat.equipinfo");
    ASSERT_TRUE(WaitVisible(session, "EquipInfo.close2", 1.0));
    ClickWidget(session, "EquipInfo.close2");
    session.Shutdown();
    EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
}  // namespace ag
