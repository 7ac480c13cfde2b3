// The shop without a window, on the shipped shop: pages filled as tabs are
// chosen, requirement colours and gloves marks following what is held, the
// buy button's check and "PurchaseItem" (amount rules, the opener's reload
// keeping the series in view), and the owned tool of a gathering skill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NoticeMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkillset.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "items/ShopManager.h"
#include "util/GameStaticUtils.h"
#include "support/MessageRecorder.h"
#include "ui/UIViewManager.h"
#include "ui/UiTestSupport.h"
#include "ui/ViewRegistration.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/shop/UIViewPurchaseItem.h"
#include "ui/views/shop/UIViewShop.h"
#include "ui/widgets/UITextShopItem.h"

namespace ag {
namespace {

// Builds the shop screen from its registered factory on a bare canvas and drives it by page
// changes, clicks and changes to the gold, items and levels held. The conditions, marks and rows
// of a page follow those changes. A buy button either announces what is lacking or opens the
// "PurchaseItem" popup, which buys through its own button and reports back so that the page can
// list again. Expected rows are taken from ShopManager. The setup starts the components before it
// calls Initialize, and the tests rely on page 0 being filled from then on.
class ShopScreenTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BareCanvas();
        holder = GameObject::CreateRoot("ScreenHolder");
        // Asks the registry as a holder of screens would, so a missing registration fails here and
        // not in every test.
        const ScreenRegistry::Factory* factory = ScreenRegistry::Find(SkillType::Shop);
        ASSERT_NE(factory, nullptr);
        screen = dynamic_cast<UIViewShop*>((*factory)(*holder));
        ASSERT_NE(screen, nullptr);
        holder->StartComponents();
        screen->Initialize();
    }

    static ItemManager& Items() { return ItemManager::Instance(); }
    void SetLevel(SkillType skill, int32_t level) { Data().Skillset->GetSkill(skill).Level.SetValue(level); }
    static void Click(UIButton& button) {
        // Time passes before the click and not after it, so a test can click several times in a
        // row without thinking of the throttle.
        FrameScheduler::Instance().Tick(0.3f);
        button.Click();
    }
    // Keeps the order of the rows, so comparing with AppearNames checks the order on the page as
    // well as what is on it.
    static std::vector<std::string> Names(const UIViewShopScroller& page) {
        std::vector<std::string> names;
        for (const auto& row : page.rows) names.push_back(row->_data->Name);
        return names;
    }
    static std::vector<std::string> AppearNames(ShopTabType tab) {
        std::vector<std::string> names;
        for (const Shop_Item* entry : ShopManager::Instance().GetAppearList(tab)) names.push_back(entry->Name);
        return names;
    }
    UIViewShopScroller& Page(int index) { return *screen->_uiViewShopScrollerList[static_cast<std::size_t>(index)]; }
    UIItemShop& Row(int page, const std::string& name) {
        // Tests look a row up again after a page change or a purchase, since the page left can
        // empty and a bought entry makes its page list anew. An unknown name records a failure and
        // gives the first row, as a reference has to be returned.
        for (const auto& row : Page(page).rows)
            if (row->_data->Name == name) return *row;
        ADD_FAILURE() << "no row " << name;
        return *Page(page).rows.front();
    }
    static UIViewPurchaseItem* Popup() {
        // A view can exist and yet be hidden, so both are checked and null means that no purchase
        // is open.
        auto* view = UIViewManager::CheckView<UIViewPurchaseItem>("PurchaseItem");
        return view && view->IsShown() ? view : nullptr;
    }

    GameObject* holder = nullptr;
    UIViewShop* screen = nullptr;
};

TEST_F(ShopScreenTest, TabsFillTheirPageWhenChosenAndThePageShownBeforeEmpties) {
    ASSERT_EQ(screen->_uiViewShopScrollerList.size(), 5u);
    EXPECT_EQ(screen->_index, 0);
    EXPECT_EQ(Names(Page(0)), AppearNames(ShopTabType::GeneralUpgrades));
    EXPECT_EQ(screen->_uiItemShopTabs->magneticScrollTabs[3]->textView, LocalizeFormat("Name_Gloves"));

    screen->GoToPage(3);
    EXPECT_EQ(screen->carousel.SelectedIndex(), 3);
    EXPECT_EQ(Names(Page(3)), AppearNames(ShopTabType::Gloves));
    // Page 0 is the exception: page 3 empties below when it is left, while this one stays filled.
    EXPECT_FALSE(Page(0).rows.empty()) << "the first page keeps its rows";

    // A tab click shows its page at once; the page left empties.
    Click(*screen->_uiItemShopTabs->tabButtons[4]);
    EXPECT_EQ(screen->_index, 4);
    EXPECT_EQ(screen->carousel.SelectedIndex(), 4);
    EXPECT_EQ(Names(Page(4)), AppearNames(ShopTabType::Materials));
    EXPECT_TRUE(Page(3).rows.empty());

    // Pages that settle after a swipe are filled too; a page index past the end is the last page.
    screen->carousel.ScrollTo(1, 0.0f);
    EXPECT_EQ(screen->_index, 1);
    EXPECT_EQ(Names(Page(1)), AppearNames(ShopTabType::SkillUpgrades));
    // There are five pages, so 9 is brought down to index 4.
    screen->GoToPage(9);
    EXPECT_EQ(screen->_index, 4);
}

TEST_F(ShopScreenTest, RequirementsAreColouredByWhetherTheyAreMetAndFollowTheGoldAndLevels) {
    screen->GoToPage(1);
    UIItemShop& axe = Row(1, "IronAxe");  // gold and a level
    const Shop_Item& record = *axe._data;
    // Conditions stand in the order of Spent_Currency and Cost: index 0 is the gold, index 1 the
    // level. The size is asserted before either is read.
    ASSERT_EQ(axe._uiConditionShops.size(), record.Spent_Currency.size());
    const UIItemShopCondition& gold = *axe._uiConditionShops[0];
    const UIItemShopCondition& level = *axe._uiConditionShops[1];
    EXPECT_EQ(gold.kind, ShopConditionType::ItemType);
    EXPECT_EQ(level.kind, ShopConditionType::SkillType);
    EXPECT_EQ(level._text.text, LocalizeFormat("Text_LevelLocked", record.Cost[1]));
    EXPECT_FALSE(gold.canPurchase);
    EXPECT_FALSE(level.canPurchase);

    // Exactly the cost is enough. Taking a single coin away further down turns the condition back,
    // which pins the edge on both sides.
    Items().AddItem(ItemType::Gold, record.Cost[0]);
    EXPECT_TRUE(gold.canPurchase);
    SetLevel(SkillType::Woodcutting, record.Cost[1]);
    EXPECT_TRUE(level.canPurchase);
    // ConsumeItem takes the change as a negative number.
    Items().ConsumeItem(ItemType::Gold, -1);
    EXPECT_FALSE(gold.canPurchase);
}

TEST_F(ShopScreenTest, AGlovesEntryShowsTheOwnedMarkWhileAPairIsHeld) {
    screen->GoToPage(3);
    UIItemShop& gloves = Row(3, "CookingGloves");
    EXPECT_FALSE(gloves._goOwned);
    EXPECT_TRUE(gloves._goNotowned);

    Items().AddItem(ItemType::CookingGloves, 2);
    EXPECT_TRUE(gloves._goOwned);
    EXPECT_FALSE(gloves._goNotowned);
    EXPECT_NE(gloves._textOwnCount.text.find('2'), std::string::npos);
    // Takes both pairs, 2 - 2 = 0, and the marks change places again without a reload of the page.
    Items().ConsumeItem(ItemType::CookingGloves, -2);
    EXPECT_FALSE(gloves._goOwned);
    EXPECT_TRUE(gloves._goNotowned);

    // Entries of other tabs show neither mark.
    screen->GoToPage(4);
    EXPECT_FALSE(Row(4, "Compost")._goOwned || Row(4, "Compost")._goNotowned);
}

TEST_F(ShopScreenTest, TheBuyButtonNamesWhatIsLackingOrOpensThePurchaseAndThePageReloads) {
    test::MessageRecorder<AnnounceMsg> announced;
    // Found on page 0, which Initialize has filled already.
    UIItemShop& bank = Row(0, "ExtraBankSlot0");
    EXPECT_EQ(bank._btnPurchase.id, "shop.buy.ExtraBankSlot0");
    Click(bank._btnPurchase);
    EXPECT_EQ(Popup(), nullptr);
    ASSERT_EQ(announced.messages.size(), 1u);
    EXPECT_FALSE(announced.messages[0].isGreen);
    EXPECT_EQ(announced.messages[0].msg, LocalizeFormat("Announce_LackItems", LocalizeFormat("Name_Gold")));

    // A missing level is named before a missing item.
    screen->GoToPage(1);
    // Neither gold nor level is there, so the single message shows which of the two is named
    // first.
    Click(Row(1, "IronAxe")._btnPurchase);
    ASSERT_EQ(announced.messages.size(), 2u);
    EXPECT_EQ(announced.messages[1].msg,
              LocalizeFormat("Announce_LackSkillLevels", LocalizeFormat("Name_Woodcutting")));

    screen->GoToPage(0);
    Items().AddItem(ItemType::Gold, 1000);
    // Read before the purchase, so the check below does not depend on the size of the starting
    // bank.
    const int32_t capacity = ItemManager::Inventory().Capacity.Value();
    Click(Row(0, "ExtraBankSlot0")._btnPurchase);
    UIViewPurchaseItem* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The slider belongs to entries that hand out items; without it the amount stays at 1 and the
    // text names no number.
    EXPECT_FALSE(popup->useSlider);  // a bank slot gives no items: one at a time
    EXPECT_EQ(popup->amount, 1);
    EXPECT_EQ(popup->_textAmount.text, LocalizeFormat("Text_PurchaseDesc"));
    Click(popup->_btnPurchase);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ItemManager::Inventory().Capacity.Value(), capacity + 1);
    // The page lists again: the next bank slot in place of the bought one, in view.
    EXPECT_EQ(Names(Page(0)), AppearNames(ShopTabType::GeneralUpgrades));
    EXPECT_EQ(Page(0).rows.front()->_data->Name, "ExtraBankSlot1");
    EXPECT_EQ(Page(0).scrollToRow, std::optional<int>(0));
}

TEST_F(ShopScreenTest, ThePurchaseAmountFollowsTheSliderUpToWhatCanBeAfforded) {
    const Shop_Item& feathers = *GameData::Get<Shop_Item>("Feathers");
    // Gold for exactly nine purchases, so that the purchasable count is set by the price alone.
    Items().AddItem(ItemType::Gold, static_cast<int64_t>(feathers.Cost[0]) * 9);
    screen->GoToPage(4);
    Click(Row(4, "Feathers")._btnPurchase);
    UIViewPurchaseItem* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->useSlider);
    EXPECT_EQ(popup->purchasableCount, 9);
    EXPECT_EQ(popup->amount, 1);

    struct Case {
        float position;
        int32_t amount;
    };
    // The amount is the position times 9, rounded down: 0.5 gives 4.5 and so 4, 0.1 gives 0.9 and
    // so 0, and 0.34 gives 3.06 and so 3. Zero is a possible choice. The row with 3 must stay
    // last, because the cost and the purchase checked after the loop are for three.
    for (const Case& c : {Case{0.5f, 4}, Case{1.0f, 9}, Case{0.1f, 0}, Case{0.34f, 3}}) {
        popup->_sliderAmount.SetValue(c.position);
        EXPECT_EQ(popup->amount, c.amount) << c.position;
        EXPECT_EQ(popup->_textAmount.text, LocalizeFormat("Text_PurchaseMultipleDesc", c.amount));
    }
    // The requirements show the cost of the amount chosen.
    EXPECT_EQ(popup->_conditions[0]->_text.text, GameStaticUtils::ToCostString(int64_t{feathers.Cost[0]} * 3));
    Click(popup->_btnPurchase);
    // Each purchase hands out ItemCount[0] feathers, so three purchases give three times that
    // number, not three feathers.
    EXPECT_EQ(Items().GetItemCount(ItemType::Feathers), int64_t{feathers.ItemCount[0]} * 3);
    EXPECT_EQ(Page(4).scrollToRow, std::optional<int>(Page(4).RowOfShopIndex(feathers.Shop_Index)));

    // Skill capes are bought one at a time.
    Items().AddItem(ItemType::Gold, 2000000);
    // The gold and the level are given so that means do not limit the amount: it stays at 1
    // because of the kind of entry.
    SetLevel(SkillType::Woodcutting, 99);
    UIViewManager::ShowView("PurchaseItem", PurchaseItemArgs("WoodcuttingSkillcape"));
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->useSlider);
    EXPECT_EQ(Popup()->amount, 1);
    Popup()->Hide(false);
}

TEST_F(ShopScreenTest, APurchaseOpenedDirectlyChecksAndNamesWhatIsLacking) {
    // As a shortcut opens it: no check before, nothing affordable.
    test::MessageRecorder<AnnounceMsg> announced;
    bool reported = false;
    UIViewManager::ShowView("PurchaseItem", PurchaseItemArgs("Compost", [&reported](bool) { reported = true; }));
    UIViewPurchaseItem* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // With nothing affordable the popup opens at 0, where the one in the test before opened at 1.
    EXPECT_EQ(popup->amount, 0);
    Click(popup->_btnPurchase);
    EXPECT_NE(Popup(), nullptr) << "stays open to choose again";
    ASSERT_EQ(announced.messages.size(), 1u);
    EXPECT_EQ(Items().GetItemCount(ItemType::Compost), 0);
    // The opener's callback is not called for a refused try, not even with false, so an opener
    // hears nothing until a purchase goes through.
    EXPECT_FALSE(reported);

    Items().AddItem(ItemType::Gold, 1000);
    bool success = false;
    // Opened again over the popup still showing: it takes the new callback and works out its
    // amount afresh, now with gold to spend.
    UIViewManager::ShowView("PurchaseItem", PurchaseItemArgs("Compost", [&success](bool ok) { success = ok; }));
    Click(Popup()->_btnPurchase);
    EXPECT_TRUE(success);
    EXPECT_EQ(Items().GetItemCount(ItemType::Compost), 1);
}

TEST_F(ShopScreenTest, TheOwnedToolIsTheLastBoughtInOrderOrTheBasicOne) {
    GameObject* object = GameObject::CreateRoot("Tool");
    auto* tool = object->AddComponent<UITextShopItem>();
    // Set before StartComponents, so the first display already belongs to this category.
    tool->_category = "Woodcutting";
    object->StartComponents();
    // No entry is owned yet, so current is null although a name is shown. Code that reads current
    // has to expect this.
    EXPECT_EQ(tool->current, nullptr);
    EXPECT_EQ(tool->_text.text, LocalizeFormat("Name_BronzeAxe"));

    // Gold, bars and level are given for both axes at once, so that neither purchase below is
    // refused.
    Items().AddItem(ItemType::Gold, 100000);
    Items().AddItem(ItemType::IronBar, 5);
    Items().AddItem(ItemType::SteelBar, 10);
    SetLevel(SkillType::Woodcutting, 15);
    ASSERT_TRUE(ShopManager::Instance().TryPurchaseItem("IronAxe", 1));
    // Nothing tells the widget to refresh; it follows the purchase by itself.
    EXPECT_EQ(tool->current, GameData::Get<Shop_Item>("IronAxe"));
    EXPECT_EQ(tool->_text.text, LocalizeFormat("Text_Equiped", LocalizeFormat("Name_IronAxe")));
    EXPECT_EQ(tool->_image, ImageManager::GetShopImage("IronAxe"));
    ASSERT_TRUE(ShopManager::Instance().TryPurchaseItem("SteelAxe", 1));
    EXPECT_EQ(tool->_text.text, LocalizeFormat("Text_Equiped", LocalizeFormat("Name_SteelAxe")));

    // A category without tools shows nothing; fishing still has its basic rod.
    tool->SetCategory("Agility");
    EXPECT_TRUE(tool->_text.text.empty());
    tool->SetCategory("Fishing");
    EXPECT_EQ(tool->_text.text, LocalizeFormat("Name_BronzeFishingRod"));
    // The object was made as a root outside the screen holder, so the test removes it itself.
    GameObject::Destroy(object);
}

}  // namespace
}  // namespace ag
