// At the largest text size the texts that used to be cut are shown whole and
// the widgets of a row keep apart: the shop's descriptions, the cooking
// page's recipe line, the equipment page's presets and stats button.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "EndToEndFixture.h"
#include "core/persistence/GameSettings.h"
#include "items/ItemManager.h"
#include "skills/SkillManager.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

class LargeTextEndToEnd : public test::EndToEndSessionTest {
protected:
    void TearDown() override {
        EndToEndSessionTest::TearDown();
        GameSettings::Current().textSize = 100;
    }
    static bool Apart(const std::string& a, const std::string& b) {
        const auto ra = draw::UiAutomation::Instance().RectOf(a), rb = draw::UiAutomation::Instance().RectOf(b);
        if (!ra || !rb) return false;
        return ra->max.x <= rb->min.x || rb->max.x <= ra->min.x || ra->max.y <= rb->min.y || rb->max.y <= ra->min.y;
    }
    static bool Inside(const std::string& inner, const std::string& outer) {
        const auto ri = draw::UiAutomation::Instance().RectOf(inner), ro = draw::UiAutomation::Instance().RectOf(outer);
        return ri && ro && ri->min.x >= ro->min.x && ri->max.x <= ro->max.x && ri->min.y >= ro->min.y &&
               ri->max.y <= ro->max.y;
    }
    static bool Whole(const std::string& id) {
        const auto rect = draw::UiAutomation::Instance().RectOf(id);
        return rect && !rect->cut;
    }
};

TEST_F(LargeTextEndToEnd, TextsOnceCutAreWholeAndRowsKeepApart) {
    Boot();
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible("menu.cooking", 5.0));

    ClickAfterQuiet("top.shop");
    ASSERT_TRUE(WaitVisible("shop.tabs.2"));
    ClickAfterQuiet("shop.tabs.2");
    StepFor(0.6);
    ASSERT_TRUE(Visible("shop.desc.WoodcuttingSkillcape"));
    EXPECT_TRUE(Whole("shop.desc.WoodcuttingSkillcape")) << "the skillcape's description is cut";
    EXPECT_TRUE(Apart("shop.desc.WoodcuttingSkillcape", "shop.buy.WoodcuttingSkillcape"));
    Shot("large-text-shop.png");

    ClickAfterQuiet("top.lobby");
    ASSERT_TRUE(WaitVisible("menu.cooking"));
    ClickAfterQuiet("menu.cooking");
    ASSERT_TRUE(WaitVisible("cooking.CookingFire.name"));
    EXPECT_EQ(draw::UiAutomation::Instance().TextOf("cooking.CookingFire.name"), LocalizeFormat("Text_SelectRecipetoCook"));
    EXPECT_TRUE(Whole("cooking.CookingFire.name"));
    EXPECT_TRUE(Apart("cooking.CookingFire.name", "cooking.CookingFire.recipe"));
    Shot("large-text-cooking.png");

    ClickAfterQuiet("top.lobby");
    ASSERT_TRUE(WaitVisible("menu.attack"));
    ClickAfterQuiet("menu.attack");
    ASSERT_TRUE(WaitVisible("combat.tabs.2"));
    ClickAfterQuiet("combat.tabs.2");
    ASSERT_TRUE(WaitVisible("combat.preset.0"));
    StepFor(0.6);
    EXPECT_EQ(draw::UiAutomation::Instance().TextOf("combat.preset.0"), "1");
    EXPECT_TRUE(Apart("combat.preset.0", "combat.equipinfo"));
    Shot("large-text-equipment.png");
}

// A popup's title longer than its row at the largest size is set smaller on
// one line beside the close button instead of wrapping over the rule.
TEST_F(LargeTextEndToEnd, APopupsTitleKeepsToOneLineBesideItsCloseButton) {
    Boot();
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
    ClickAfterQuiet("menu.woodcutting");
    ASSERT_TRUE(WaitVisible("skill.useproficiency"));
    ClickAfterQuiet("skill.useproficiency");
    ASSERT_TRUE(WaitVisible("UseProficiency.title"));
    StepFor(0.6);
    EXPECT_TRUE(Apart("UseProficiency.title", "UseProficiency.close"));
    const auto title = draw::UiAutomation::Instance().RectOf("UseProficiency.title");
    const auto close = draw::UiAutomation::Instance().RectOf("UseProficiency.close");
    ASSERT_TRUE(title && close);
    EXPECT_LE(title->max.y, close->max.y) << "the title runs below its row";
    Shot("large-text-popup-title.png");
}

// The bottom menu's skill names are never cut and stay inside their buttons,
// at the usual text size as at the largest; so do the lobby's overview rows.
TEST_F(LargeTextEndToEnd, SkillNamesInTheMenuAndTheLobbyAreWhole) {
    Boot();
    ASSERT_TRUE(WaitVisible("menu.cooking", 5.0));
    for (const int textSize : {100, GameSettings::MaxTextSize}) {
        GameSettings::Current().textSize = textSize;
        StepFor(0.6);
        for (const std::string button : {"menu.woodcutting", "menu.firemaking", "menu.smithing", "menu.cooking",
                                         "menu.farming", "menu.fishing", "menu.mining"}) {
            ASSERT_TRUE(Visible(button)) << button;
            EXPECT_TRUE(Whole(button + ".label")) << textSize << " %: " << button << "'s name is cut";
            EXPECT_TRUE(Inside(button + ".label", button)) << textSize << " %: " << button << "'s name leaves it";
        }
        for (int row = 0; row < 4; ++row) {
            const std::string id = "lobby.overview." + std::to_string(row);
            EXPECT_TRUE(Whole(id)) << textSize << " %: overview row " << row << " is cut";
        }
        Shot("large-text-menu-" + std::to_string(textSize) + ".png");
    }
}

// At the largest text size every label of a screen's cards and tabs is whole
// and inside its card or tab: the fishing spots (names and the level a locked
// spot needs) and the cooking page's tabs.
TEST_F(LargeTextEndToEnd, CardAndTabLabelsAreWhole) {
    Boot();
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible("menu.fishing", 5.0));
    for (const auto& [screen, prefix] : {std::pair<std::string, std::string>{"menu.fishing", "fishing.spot."},
                                         {"menu.cooking", "cooking.tab."}}) {
        if (Visible("top.lobby")) ClickAfterQuiet("top.lobby");
        ASSERT_TRUE(WaitVisible(screen));
        ClickAfterQuiet(screen);
        StepFor(0.6);
        int labels = 0;
        const std::string suffix = ".label";
        for (const std::string& id : draw::UiAutomation::Instance().VisibleIds()) {
            if (!id.starts_with(prefix) || !id.ends_with(suffix)) continue;
            ++labels;
            EXPECT_TRUE(Whole(id)) << id << " is cut";
            EXPECT_TRUE(Inside(id, id.substr(0, id.size() - suffix.size()))) << id << " leaves its box";
        }
        EXPECT_GT(labels, 0) << prefix;
        Shot("large-text-" + prefix + "png");
    }
}

// A high mastery's long figures stay inside a tree's card at the largest size.
TEST_F(LargeTextEndToEnd, AHighMasteryStaysInsideItsCard) {
    Boot();
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible("menu.woodcutting", 5.0));
    SkillManager::Instance().AddMasteryExp(SkillType::Woodcutting, "NormalTree", 1'500'000);
    ClickAfterQuiet("menu.woodcutting");
    ASSERT_TRUE(WaitVisible("woodcutting.tree.NormalTree.mastery"));
    StepFor(0.6);
    EXPECT_TRUE(Inside("woodcutting.tree.NormalTree.mastery", "woodcutting.tree.NormalTree"))
        << *draw::UiAutomation::Instance().TextOf("woodcutting.tree.NormalTree");
    Shot("large-text-mastery.png");
}

// Smithing's mastery and its chances keep apart, and each material's count
// stays inside its pill.
TEST_F(LargeTextEndToEnd, SmithingMasteryAndMaterialCountsKeepTheirPlace) {
    Boot();
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible("menu.smithing", 5.0));
    ClickAfterQuiet("menu.smithing");
    ASSERT_TRUE(WaitVisible("smithing.mastery"));
    StepFor(0.6);
    EXPECT_TRUE(Apart("smithing.mastery", "smithing.double"));
    ASSERT_TRUE(Visible("smithing.material.0"));
    for (const std::string material : {"smithing.material.0", "smithing.material.1", "smithing.material.2"}) {
        if (Visible(material)) {
            EXPECT_TRUE(Inside(material + ".count", material)) << material;
        }
    }
    Shot("large-text-smithing.png");
}

// The settings' steppers ("-  150 %  +") keep their value between the buttons.
TEST_F(LargeTextEndToEnd, SettingsSteppersKeepTheirValueBetweenTheButtons) {
    Boot();
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible("top.settings", 5.0));
    ClickAfterQuiet("top.settings");
    ASSERT_TRUE(WaitVisible("settings.textsize.up"));
    StepFor(0.6);
    for (const std::string row : {"settings.musicvolume", "settings.effectsvolume", "settings.textsize"}) {
        ASSERT_TRUE(Visible(row + ".value")) << row;
        EXPECT_TRUE(Apart(row + ".down", row + ".value")) << row << ": the value runs into \"-\"";
        EXPECT_TRUE(Apart(row + ".value", row + ".up")) << row << ": the value runs into \"+\"";
    }
    EXPECT_EQ(draw::UiAutomation::Instance().TextOf("settings.textsize.value"), "150 %");
    Shot("large-text-settings.png");
}

// A plot's card lays its lines out by their height: at the largest text size
// the crop's name, state and time, the survival chance and the buttons keep
// apart, and the compost buttons' labels are whole.
TEST_F(LargeTextEndToEnd, AGrowingPlotsCardKeepsItsLinesApart) {
    Boot();
    GameSettings::Current().textSize = GameSettings::MaxTextSize;
    ASSERT_TRUE(WaitVisible("menu.farming", 5.0));
    ItemManager::Instance().AddItem(ItemType::PotatoSeeds, 9);
    ClickAfterQuiet("menu.farming");
    const std::string plot = "farming.plot.Allotments_1";
    ASSERT_TRUE(WaitVisible(plot + ".seed"));
    const char* emptyParts[] = {".state", ".survival", ".seed", ".compost"};
    for (std::size_t i = 0; i + 1 < std::size(emptyParts); ++i)
        EXPECT_TRUE(Apart(plot + emptyParts[i], plot + emptyParts[i + 1])) << emptyParts[i] << " meets " << emptyParts[i + 1];
    ClickAfterQuiet(plot + ".seed");
    ASSERT_TRUE(WaitVisible("SelectSeed.seed.Potatoes"));
    ClickAfterQuiet("SelectSeed.seed.Potatoes");
    ASSERT_TRUE(WaitVisible(plot + ".start"));
    ClickAfterQuiet(plot + ".start");
    ASSERT_TRUE(WaitVisible(plot + ".time"));
    StepFor(0.6);
    const char* growingParts[] = {".name", ".state", ".time", ".survival", ".destroy"};
    for (std::size_t i = 0; i + 1 < std::size(growingParts); ++i)
        EXPECT_TRUE(Apart(plot + growingParts[i], plot + growingParts[i + 1]))
            << growingParts[i] << " meets " << growingParts[i + 1];
    EXPECT_TRUE(Whole(plot + ".survival"));
    Shot("large-text-farming.png");
}

}  // namespace
}  // namespace ag
