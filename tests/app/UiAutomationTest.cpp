// The automation's records and mouse, without drawing: nothing is kept while
// it is inactive, texts lose their colour tags, and after a click the mouse
// is the player's again.
#include <gtest/gtest.h>

#include "ui/draw/UiAutomation.h"

namespace ag {
namespace {

class UiAutomationTest : public ::testing::Test {
protected:
    void SetUp() override {
        automation.SetActive(true);
        automation.Reset();
    }
    void TearDown() override { automation.SetActive(false); }

    draw::UiAutomation& automation = draw::UiAutomation::Instance();
};

TEST_F(UiAutomationTest, RecordsOnlyWhileActiveAndKeepsTextsAsDrawn) {
    automation.Record("a.button", ImVec2(0, 0), ImVec2(10, 10));
    automation.RecordText("a.button", "<color=#39EC70>3/5</color> logs");
    automation.RecordText("a.text", "plain");
    automation.EndFrame();
    ASSERT_TRUE(automation.IsVisible("a.button"));
    EXPECT_EQ(automation.TextOf("a.button"), "3/5 logs");
    // A text alone does not make a widget visible.
    EXPECT_FALSE(automation.IsVisible("a.text"));
    EXPECT_EQ(automation.TextOf("a.text"), "plain");

    // The next frame replaces the last one entirely.
    automation.EndFrame();
    EXPECT_FALSE(automation.IsVisible("a.button"));
    EXPECT_FALSE(automation.TextOf("a.button"));

    automation.SetActive(false);
    automation.Record("a.button", ImVec2(0, 0), ImVec2(10, 10));
    automation.RecordText("a.button", "OK");
    automation.EndFrame();
    EXPECT_FALSE(automation.IsVisible("a.button"));
    EXPECT_FALSE(automation.TextOf("a.button"));
    EXPECT_FALSE(automation.Click("a.button"));
}

// A widget that takes taps keeps its whole size, and stays tappable when its
// id is recorded again in the frame (a slot's picture over its click area).
TEST_F(UiAutomationTest, ATappableWidgetKeepsItsWholeSizeAndStaysTappable) {
    automation.Record("a.row", ImVec2(0, 50), ImVec2(100, 60), true, true, ImVec2(100, 40));
    automation.Record("a.row", ImVec2(10, 52), ImVec2(30, 60));
    automation.Record("a.text", ImVec2(0, 0), ImVec2(100, 20));
    automation.EndFrame();
    const auto row = automation.RectOf("a.row");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Tappable());
    EXPECT_EQ(row->tapSize.y, 40.0f);
    EXPECT_EQ(row->min.x, 10.0f);
    EXPECT_FALSE(automation.RectOf("a.text")->Tappable());
}

TEST_F(UiAutomationTest, AClickPressesThenReleasesThenLeavesTheMouseAlone) {
    automation.Record("a.button", ImVec2(0, 0), ImVec2(10, 20));
    automation.EndFrame();
    ASSERT_TRUE(automation.Click("a.button"));

    ImGuiIO io;
    const auto frame = [&](ImVec2 playerMouse) {
        io.MousePos = playerMouse;
        io.MouseDown[0] = false;
        automation.ApplyInput(io);
    };
    frame(ImVec2(300, 300));
    EXPECT_EQ(io.MousePos.x, 5.0f);
    EXPECT_EQ(io.MousePos.y, 10.0f);
    EXPECT_TRUE(io.MouseDown[0]);
    frame(ImVec2(300, 300));
    EXPECT_EQ(io.MousePos.x, 5.0f);
    EXPECT_FALSE(io.MouseDown[0]);
    EXPECT_FALSE(automation.Busy());
    frame(ImVec2(300, 300));
    EXPECT_EQ(io.MousePos.x, 300.0f) << "the player's mouse is overridden after the click";
}

}  // namespace
}  // namespace ag
