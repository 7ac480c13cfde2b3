// The confirmation views: which Show arguments they read, their texts and
// when their callbacks run.
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/common/UIViewDoubleCheck.h"
#include "ui/UIViewManager.h"
#include "ui/UiTestSupport.h"
#include "util/GameStaticUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {
namespace {

// Shows each view through the view manager with arguments built by the helpers, and counts
// callback runs in one shared counter, so a test can tell a click that acted from one that merely
// hid the view.
class CommonViewsTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BareCanvas();
    }

    // The callback captures the fixture, so it may run only while the test object lives.
    std::function<void()> Counter() {
        return [this] { ++calls; };
    }

    // Empty terms are the defaults; for these the view falls back to an empty description, "OK"
    // and "Cancel".
    static CheckArgs Check(std::function<void()> onOK, std::string desc = "", std::string ok = "", std::string cancel = "") {
        CheckArgs args;
        args.onOK = std::move(onOK);
        args.descTerm = std::move(desc);
        args.okTerm = std::move(ok);
        args.cancelTerm = std::move(cancel);
        return args;
    }
    // An empty optional shows the view with no arguments object at all, which is a different call
    // from passing one whose fields are empty.
    static UIViewCheck* ShowCheck(std::optional<CheckArgs> args) {
        if (!args) return UIViewManager::ShowView<UIViewCheck>("Check");
        return UIViewManager::ShowView<UIViewCheck>("Check", std::move(*args));
    }
    static UIViewDoubleCheck* ShowSell(int64_t amount, int64_t gold, std::function<void()> onSell,
                                       std::string itemName = "") {
        DoubleCheckArgs args;
        args.amount = amount;
        args.itemName = std::move(itemName);
        args.gold = gold;
        args.onSell = std::move(onSell);
        return UIViewManager::ShowView<UIViewDoubleCheck>("DoubleCheck", std::move(args));
    }

    int calls = 0;
};

TEST_F(CommonViewsTest, CheckReadsEachArgumentWhenGivenInOrder) {
    const std::string lack = LocalizeFormat("Announce_LackProficiency");
    const std::string sell = LocalizeFormat("Text_SellGold");
    const std::string cooking = LocalizeFormat("Name_Cooking");
    // Makes sure the texts are loaded. Otherwise the key could come back unchanged, and the
    // comparisons below would not show that the view translates its terms.
    ASSERT_NE(lack, "Announce_LackProficiency");
    struct Case {
        const char* name;
        std::optional<CheckArgs> args;
        bool callback;
        std::string desc, ok, cancel;
    };
    const Case cases[] = {
        {"no arguments", std::nullopt, false, "", "OK", "Cancel"},
        {"callback only", Check(Counter()), true, "", "OK", "Cancel"},
        {"callback and description", Check(Counter(), "Announce_LackProficiency"), true, lack, "OK", "Cancel"},
        {"all four", Check(Counter(), "Announce_LackProficiency", "Text_SellGold", "Name_Cooking"), true, lack, sell,
         cooking},
        {"no callback, empty terms", Check(nullptr), false, "", "OK", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The game is reset and set up again for each case, so no text or callback of the previous
        // case can carry over. Views from an earlier round must not be used after this.
        test::ResetGame();
        SetUp();
        UIViewCheck* check = ShowCheck(c.args);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->HasCallback(), c.callback);
        EXPECT_EQ(check->_textDesc, c.desc);
        EXPECT_EQ(check->_textOK, c.ok);
        EXPECT_EQ(check->_textCancel, c.cancel);
        EXPECT_EQ(check->_btnOK.id, "Check.ok");
        EXPECT_EQ(check->_btnHide.id, "Check.close");
    }
}

TEST_F(CommonViewsTest, CheckOkRunsTheCallbackAndHidesCancelOnlyHides) {
    UIViewCheck* check = ShowCheck(Check(Counter(), "Announce_LackProficiency"));
    // Closing takes the cancel path: the view hides and the counter stays at 0.
    check->_btnClose1.Click();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(check->IsShown());

    // Lets the quarter second of quiet pass, so that the next click is not dropped.
    StepSeconds(0.3f);
    ShowCheck(Check(Counter()));
    check->_btnOK.Click();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(check->IsShown());
    EXPECT_TRUE(UIViewManager::IsEmpty());
}

TEST_F(CommonViewsTest, ClicksWithinAQuarterSecondAreDroppedButStillSound) {
    // The manager is created up front because a click does not create one, and the sounds could
    // not be counted otherwise.
    SoundManager::Instance();
    UIViewCheck* check = ShowCheck(Check(Counter()));
    const auto clicksHeard = [] {
        const auto& played = SoundManager::Instance().PlayedEffects();
        return std::count(played.begin(), played.end(), SFX::button_click);
    };
    check->_btnOK.Click();
    // Shown again without arguments, the view keeps the callback of the first time; the second
    // accepted click below raises the count to 2.
    ShowCheck(std::nullopt);
    StepSeconds(0.2f);
    check->_btnOK.Click();  // inside the quiet period: dropped
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(check->IsShown());
    StepSeconds(0.1f);
    // 0.3 s after the accepted click but just 0.1 s after the dropped one: a dropped click does
    // not start the quiet period anew.
    check->_btnOK.Click();
    EXPECT_EQ(calls, 2);
    // Two clicks acted, yet three were heard, because the sound is played for the dropped one too.
    EXPECT_EQ(clicksHeard(), 3);
}

TEST_F(CommonViewsTest, AClickBeforeTheSoundManagerExistsPassesWithoutMakingOne) {
    ASSERT_EQ(SoundManager::Existing(), nullptr);
    UIViewCheck* check = ShowCheck(Check(Counter()));
    check->_btnOK.Click();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SoundManager::Existing(), nullptr);
}

TEST_F(CommonViewsTest, DoubleCheckShowsAmountAndGoldAndSellsOnce) {
    struct Case {
        int64_t amount, gold;
        std::string item, desc, goldText;
    };
    // The cases cover a sale without an item name, which leaves no stray space before the question
    // mark, a gold value of 3000000000 that does not fit in 32 bits, and an amount of 1300 written
    // as 1,300.
    const Case cases[] = {
        {5, 1500000, "", "Sell 5?", LocalizeFormat("Text_SellGold", GameStaticUtils::ToCostString(std::int64_t{1500000}))},
        {1, std::int64_t{3000000000}, "", "Sell 1?", LocalizeFormat("Text_SellGold", GameStaticUtils::ToCostString(std::int64_t{3000000000}))},
        {1300, 1300, "Normal Logs", "Sell 1,300 Normal Logs?", LocalizeFormat("Text_SellGold", GameStaticUtils::ToCostString(std::int64_t{1300}))},
    };
    for (const Case& c : cases) {
        calls = 0;
        UIViewDoubleCheck* sell = ShowSell(c.amount, c.gold, Counter(), c.item);
        ASSERT_NE(sell, nullptr);
        EXPECT_EQ(sell->_textDesc, c.desc);
        EXPECT_EQ(sell->_textGold, c.goldText);
        EXPECT_EQ(sell->_btnSell.id, "DoubleCheck.sell");
        sell->_btnSell.Click();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(sell->IsShown());
        // The callback is gone after the sale, so the same view cannot sell a second time.
        EXPECT_FALSE(sell->HasCallback());
        StepSeconds(0.3f);
    }
}

TEST_F(CommonViewsTest, DoubleCheckForgetsItsCallbackWhenHiddenOrShownAgain) {
    UIViewDoubleCheck* sell = ShowSell(2, 40, Counter());
    // The text is saved to compare it after the view has been covered and uncovered.
    const std::string desc = sell->_textDesc;
    sell->_btnHide.Click();
    EXPECT_FALSE(sell->HasCallback());

    // Shown again from the stack, it keeps its texts but sells nothing.
    StepSeconds(0.3f);
    ShowSell(2, 40, Counter());
    // Showing another view on top hides this one, and that alone makes it forget the callback it
    // was just given.
    UIViewManager::ShowView("Check");
    EXPECT_FALSE(sell->IsShown());
    EXPECT_FALSE(sell->HasCallback());
    // Closing the upper view brings the lower one back without new arguments, so its texts return
    // but its callback does not.
    UIViewManager::GetView<UIViewCheck>("Check")->_btnHide.Click();
    EXPECT_TRUE(sell->IsShown());
    EXPECT_EQ(sell->_textDesc, desc);
    StepSeconds(0.3f);
    // Without a callback the sell button just hides the view, and the counter stays at 0.
    sell->_btnSell.Click();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sell->IsShown());
}

}  // namespace
}  // namespace ag
