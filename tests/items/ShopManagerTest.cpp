// The shop: which entries each tab shows before and after purchases, requirement checks and
// what they report as lacking, affordable counts, purchases (costs, items, records, bank
// slots, statuses, the immediate save) and the refusal when the items would not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stats/StatusManager.h"
#include "core/ItemMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataShopPurchased.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "items/ShopManager.h"
#include "platform/KeyValueStore.h"
#include "skills/SkillTestData.h"
#include "tasks/TaskTestSupport.h"

namespace ag::test {
namespace {

// Runs the shop manager on a small design table built in code and checks what it lists, refuses,
// charges and gives. This builder makes one table row, ShopDesignJson collects the rows and the
// status bonuses, and StartShop loads them before it creates the game root. Gold, items, skill
// levels and purchase records live in one user data container, so a purchase through the shop can
// be checked through the item manager and the inventory. The two tests outside the fixture go
// through the same start steps themselves and reset the game when they end.
Json ShopEntry(const std::string& name, const std::string& category, const std::string& type, int shopIndex,
               int index, const std::vector<std::pair<std::string, int>>& costs,
               const std::vector<std::pair<std::string, int>>& items = {}) {
    // All four arrays are present from the start, so an entry that gives no items still has empty
    // Item and ItemCount arrays.
    Json entry = {{"EnumIndex", 0},    {"Shop_Index", shopIndex}, {"Index", index},
                  {"Name", name},      {"Category", category},    {"Type", type},
                  {"Cost", Json::array()}, {"Spent_Currency", Json::array()},
                  {"ItemCount", Json::array()}, {"Item", Json::array()}};
    // Requirements become two parallel arrays matched by position: Gold 100 and Woodcutting 10
    // give Spent_Currency [Gold, Woodcutting] and Cost [100, 10]. A list of pairs keeps their
    // order and allows the same key twice, which some entries below rely on.
    for (const auto& [key, cost] : costs) {
        entry["Spent_Currency"].push_back(key);
        entry["Cost"].push_back(cost);
    }
    for (const auto& [key, count] : items) {
        entry["Item"].push_back(key);
        entry["ItemCount"].push_back(count);
    }
    return entry;
}

// Five bank slots; two axes (the second also needs Woodcutting 10) listed before a rod of a
// lower Shop_Index; rebuyable materials; entries whose requirements test the lack report.
// With `trades`, also entries whose price may use up a whole stack before the item is given.
std::string ShopDesignJson(bool trades = false) {
    Json data = Json::object();
    Json& shop = data["Shop_Item"];
    // Rows are keyed by their own Name, so a second entry with the same name would replace the
    // first.
    auto add = [&shop](const Json& entry) { shop[entry["Name"].get<std::string>()] = entry; };
    for (int i = 0; i < 5; ++i)
        add(ShopEntry("ExtraBankSlot" + std::to_string(i), "GeneralUpgrades", "Bank", 0, i, {{"Gold", 100}}));
    add(ShopEntry("IronAxe", "SkillUpgrades", "Axe", 1, 0, {{"Gold", 50}}));
    add(ShopEntry("SteelAxe", "SkillUpgrades", "Axe", 1, 1, {{"Gold", 100}, {"Woodcutting", 10}}));
    add(ShopEntry("BronzeRod", "SkillUpgrades", "Rod", 0, 0, {{"Gold", 10}}));
    add(ShopEntry("FeatherPack", "Materials", "Feather", 0, 0, {{"Gold", 100}}, {{"Feathers", 5}}));
    add(ShopEntry("FeatherCrate", "Materials", "Feather", 0, 1, {{"Gold", 400}}, {{"Feathers", 25}}));
    add(ShopEntry("SmithKit", "Materials", "Kit", 1, 0, {{"Gold", 10}}, {{"BronzeBar", 1}, {"CopperOre", 2}}));
    // Both requirements have to be met, whatever the name says: each unit needs 100 Gold and 1
    // Feathers.
    add(ShopEntry("GoldOrFeathers", "Skillcapes", "Odd", 0, 0, {{"Gold", 100}, {"Feathers", 1}}));
    // Skills and items are mixed on purpose, so the reported lack cannot simply be the first or
    // the last unmet requirement. Feathers appears twice, as 10 and as 1.
    add(ShopEntry("SkillBeforeItem", "Skillcapes", "Odd", 1, 0,
                  {{"Mining", 20}, {"Feathers", 10}, {"Gold", 100}, {"Fishing", 20}, {"Feathers", 1}}));
    // Moonbeams is neither an item nor a skill, so this requirement can never be met.
    add(ShopEntry("UnknownCost", "Skillcapes", "Odd", 2, 0, {{"Moonbeams", 3}}));
    // Left out by default, because these rows would also show up in the Materials tab that the
    // listing test compares exactly.
    if (trades) {
        add(ShopEntry("BonesForOre", "Materials", "Trade", 2, 0, {{"Bones", 10}}, {{"CopperOre", 1}}));
        // 4 + 6 Bones equal the 10 of BonesForOre, so the stack is emptied only if both
        // requirements are added together.
        add(ShopEntry("BonesTwiceForOre", "Materials", "Trade", 3, 0, {{"Bones", 4}, {"Bones", 6}}, {{"CopperOre", 1}}));
        add(ShopEntry("BonesForOreAndBar", "Materials", "Trade", 4, 0, {{"Bones", 10}},
                      {{"CopperOre", 1}, {"BronzeBar", 1}}));
        add(ShopEntry("GoldForOre", "Materials", "Trade", 5, 0, {{"Gold", 100}}, {{"CopperOre", 1}}));
        add(ShopEntry("BonesForBones", "Materials", "Trade", 6, 0, {{"Bones", 10}}, {{"Bones", 1}}));
    }

    // The bonuses are keyed by the shop entry's name. They differ in size, so their sum of 0.15
    // cannot be mistaken for either tier alone.
    data["Apply_Status"] = {
        {"IronAxe", {{"Name", "IronAxe"}, {"Status", {"WoodcuttingIntervalPercentage"}}, {"Value", {0.05}}}},
        {"SteelAxe", {{"Name", "SteelAxe"}, {"Status", {"WoodcuttingIntervalPercentage"}}, {"Value", {0.1}}}}};
    AddSummedStatuses(data, {"WoodcuttingIntervalPercentage"});
    return data.dump();
}

// The order matters: the old game state is cleared first and the design table is in place before
// the root is created.
void StartShop() {
    ResetGame();
    LoadDesignData(ShopDesignJson());
    CreateRootWithMemoryStore();
}

// The base class takes StartShop as its start function, so each test begins with the small table
// and no purchases. The accessors look up the current objects on each call instead of keeping
// references from an earlier game.
class Shop : public TaskTest<StartShop> {
protected:
    static ShopManager& shop() { return ShopManager::Instance(); }
    static ItemManager& items() { return ItemManager::Instance(); }
    static UserDataContainer& doc() { return *UserDataManager::GetData(); }
    static DataInventory& inventory() { return *doc().Inventory; }

    // Sets an exact amount by removing what is held and then adding the new sum: going from 250 to
    // 99 consumes -250 and adds 99. Zero steps are skipped, since the inventory refuses them and
    // they would only add log lines. The gain goes through the item manager and is therefore
    // announced like any other.
    void SetGold(int64_t gold) {
        const int64_t held = items().GetItemCount(ItemType::Gold);
        if (held > 0) items().ConsumeItem(ItemType::Gold, -held);
        if (gold > 0) items().AddItem(ItemType::Gold, gold);
    }
    void SetLevel(SkillType skill, int32_t level) { doc().Skillset->GetSkill(skill).Level.SetValue(level); }

    // Returns names in the order the shop lists them, so the comparisons check order as well as
    // content.
    std::vector<std::string> Appear(std::string_view category) const {
        std::vector<std::string> names;
        for (const Shop_Item* entry : shop().GetAppearList(category)) names.push_back(entry->Name);
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(Shop, TabsShowTheNextUnboughtEntryOfEachSeries) {
    EXPECT_EQ(Appear("GeneralUpgrades"), Names{"ExtraBankSlot0"});
    // Ordered by Shop_Index, not by table order.
    EXPECT_EQ(Appear("SkillUpgrades"), (Names{"BronzeRod", "IronAxe"}));
    // Entries come by Shop_Index and ties keep table order: IronAxe, SmithKit and SkillBeforeItem
    // all have 1 and appear as they were added. UnknownCost is listed too, although its price can
    // never be met.
    EXPECT_EQ(Appear(""), (Names{"ExtraBankSlot0", "BronzeRod", "FeatherPack", "GoldOrFeathers", "IronAxe",
                                 "SmithKit", "SkillBeforeItem", "UnknownCost"}));

    // Covers the four purchases of this test, which cost 100 + 50 + 100 + 100 = 350.
    SetGold(1000);
    ASSERT_TRUE(shop().TryPurchaseItem("ExtraBankSlot0", 1));
    ASSERT_TRUE(shop().TryPurchaseItem("IronAxe", 1));
    EXPECT_EQ(Appear("GeneralUpgrades"), Names{"ExtraBankSlot1"});
    EXPECT_EQ(shop().GetAppearList(ShopTabType::SkillUpgrades), shop().GetAppearList("SkillUpgrades"));
    // SteelAxe moves up once IronAxe is bought, though this test never sets the Woodcutting level
    // it needs. Listing depends on the series and not on whether the entry can be bought.
    EXPECT_EQ(Appear("SkillUpgrades"), (Names{"BronzeRod", "SteelAxe"}));
    ASSERT_TRUE(shop().TryPurchaseItem("ExtraBankSlot1", 1));
    EXPECT_EQ(Appear("GeneralUpgrades"), Names{"ExtraBankSlot2"});

    // A rebuyable tab keeps a bought entry and adds its successor.
    EXPECT_EQ(Appear("Materials"), (Names{"FeatherPack", "SmithKit"}));
    ASSERT_TRUE(shop().TryPurchaseItem("FeatherPack", 1));
    EXPECT_EQ(Appear("Materials"), (Names{"FeatherPack", "FeatherCrate", "SmithKit"}));
}

TEST_F(Shop, APurchasePaysGivesRecordsAndSavesAtOnce) {
    // Set before the subscription, so the Gold itself does not appear among the recorded gains.
    SetGold(350);
    std::vector<AddItemMsg> gains;
    Subscription gainSubscription =
        MessageBroker::Default().Receive<AddItemMsg>().Subscribe([&gains](const AddItemMsg& m) { gains.push_back(m); });

    ASSERT_TRUE(shop().TryPurchaseItem("FeatherPack", 3));
    // Three packs cost 3 * 100, leaving 50 of 350, and give 3 * 5 = 15 Feathers. They arrive as
    // one gain of 15, not as three gains of 5.
    EXPECT_EQ(items().GetItemCount(ItemType::Gold), 50);
    EXPECT_EQ(items().GetItemCount(ItemType::Feathers), 15);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].itemType, ItemType::Feathers);
    EXPECT_EQ(gains[0].count, 15);
    const DataShop& series = doc().ShopPurchased->GetSeries("FeatherPack");
    // The record keeps the position of the bought entry in its series, 0 for the first, and
    // separately the number of units bought.
    EXPECT_EQ(series.LastPurchasedIndex.Value(), 0);
    EXPECT_EQ(series.PurchasedAmount.Value(), 3);

    // Saved without waiting for the periodic save.
    const std::optional<std::string> saved = UserDataManager::Store()->Get(UserDataManager::StorageKey);
    // Stops the test here if nothing was saved, because the next line dereferences the optional.
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("FeatherPack"), std::string::npos);
    EXPECT_TRUE(PlatformLog::CapturedContains("UserData SaveForce"));
    gainSubscription.Dispose();
}

TEST_F(Shop, PurchasableCountIsLimitedByTheItemsHeldAndBySkills) {
    struct Case {
        const char* entry;
        int64_t gold;
        int32_t woodcutting;
        int32_t expected;
    };
    // Gold limits by division: 250 / 100 gives 2 and 99 / 100 gives 0, while 500000 / 100 = 5000
    // is capped at 1000. A skill is only a threshold: level 9 allows none, and level 10 allows the
    // 2 that the Gold pays for rather than 10 / 10 = 1. An unknown entry gives 0.
    for (const Case& c : {Case{"FeatherPack", 250, 1, 2}, Case{"FeatherPack", 99, 1, 0},
                          Case{"FeatherPack", 500000, 1, 1000}, Case{"SteelAxe", 250, 9, 0},
                          Case{"SteelAxe", 250, 10, 2}, Case{"NoSuchEntry", 250, 1, 0}}) {
        SetGold(c.gold);
        SetLevel(SkillType::Woodcutting, c.woodcutting);
        EXPECT_EQ(shop().GetPurchasableCount(c.entry), c.expected) << c.entry << " gold " << c.gold;
    }
}

TEST_F(Shop, ARefusedCheckNamesWhatIsLacking) {
    // With 150 Gold and 5 Feathers, one GoldOrFeathers is affordable, while two would need 200
    // Gold and 2 Feathers.
    SetGold(150);
    items().AddItem(ItemType::Feathers, 5);
    struct Case {
        const char* entry;
        int32_t amount;
        bool ok;
        ShopConditionType lack;
        ItemType item;
        SkillType skill;
    };
    // The zero values are what the report holds in fields it has not filled in, so each case also
    // checks that no unrelated item or skill is named.
    const ShopConditionType none = static_cast<ShopConditionType>(0);
    const ItemType noItem = static_cast<ItemType>(0);
    const SkillType noSkill = static_cast<SkillType>(0);
    for (const Case& c : {
             Case{"GoldOrFeathers", 1, true, none, noItem, noSkill},
             // Gold unmet, Feathers met: the refusal names Gold.
             Case{"GoldOrFeathers", 2, false, ShopConditionType::ItemType, ItemType::Gold, noSkill},
             // A skill outranks items; the later of two unmet skills is named.
             Case{"SkillBeforeItem", 1, false, ShopConditionType::SkillType, noItem, SkillType::Fishing},
             Case{"SteelAxe", 1, false, ShopConditionType::SkillType, noItem, SkillType::Woodcutting},
             Case{"UnknownCost", 1, false, ShopConditionType::ETC, noItem, noSkill},
             Case{"NoSuchEntry", 1, false, ShopConditionType::ETC, noItem, noSkill},
             // A negative amount would turn the costs into gains.
             Case{"FeatherPack", -5, false, ShopConditionType::ETC, noItem, noSkill},
         }) {
        // Created anew for each case, so a lack reported by the previous one cannot carry over.
        ShopCondition lack;
        EXPECT_EQ(shop().CheckCanPurchase(c.entry, lack, c.amount), c.ok) << c.entry;
        EXPECT_EQ(lack.Type, c.lack) << c.entry;
        EXPECT_EQ(lack.Item, c.item) << c.entry;
        EXPECT_EQ(lack.Skill, c.skill) << c.entry;
    }
    EXPECT_TRUE(PlatformLog::CapturedContains("CheckPurchaseCondition Moonbeams 3"));

    // Both skills now sit exactly at the required 20, which is enough, so the items decide the
    // answer.
    SetLevel(SkillType::Mining, 20);
    SetLevel(SkillType::Fishing, 20);
    ShopCondition lack;
    EXPECT_FALSE(shop().CheckCanPurchase("SkillBeforeItem", lack, 1));
    EXPECT_EQ(lack.Item, ItemType::Feathers);  // Feathers 10 unmet, Gold 100 met

    // The purchase itself must refuse a negative amount too, leaving the Gold untouched and
    // creating no purchase record.
    EXPECT_FALSE(shop().TryPurchaseItem("FeatherPack", -5));
    EXPECT_EQ(items().GetItemCount(ItemType::Gold), 150);
    EXPECT_FALSE(doc().ShopPurchased->ShopItems.ContainsKey("FeatherPack"));
}

TEST_F(Shop, BankSlotsRaiseTheCapacityAtOnce) {
    SetGold(1000);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(shop().TryPurchaseItem("ExtraBankSlot" + std::to_string(i), 1));
    EXPECT_EQ(inventory().CapacityPurchased.Value(), 3);
    EXPECT_EQ(inventory().Capacity.Value(), 13);

    // The slot count follows the bought entry's place in the series.
    shop().PurchaseItem("ExtraBankSlot4", 1);
    // Entry 4 was bought while entry 3 was skipped, so only four purchases were made. The count
    // comes from the position, 4 + 1 = 5, and the capacity is 10 + 5 = 15.
    EXPECT_EQ(inventory().CapacityPurchased.Value(), 5);
    EXPECT_EQ(inventory().Capacity.Value(), 15);
    EXPECT_EQ(doc().ShopPurchased->GetSeries("ExtraBankSlot4").LastPurchasedIndex.Value(), 4);
}

TEST_F(Shop, PurchasesFeedTheShopStatusesOfEveryBoughtTier) {
    SetGold(1000);
    // SteelAxe needs level 10 as well as its Gold. Without it the second purchase would be
    // refused.
    SetLevel(SkillType::Woodcutting, 10);
    ASSERT_TRUE(shop().TryPurchaseItem("IronAxe", 1));
    EXPECT_FLOAT_EQ(StatusManager::Get(StatusType::WoodcuttingIntervalPercentage), 0.05f);
    ASSERT_TRUE(shop().TryPurchaseItem("SteelAxe", 1));
    // The tiers add up, 0.05 + 0.1 = 0.15. The better axe does not replace the bonus of the first.
    EXPECT_FLOAT_EQ(StatusManager::Get(StatusType::WoodcuttingIntervalPercentage), 0.15f);
}

TEST_F(Shop, AmountZeroPaysAndGivesNothingButRecordsTheIndex) {
    SetGold(100);
    shop().PurchaseItem("FeatherCrate", 0);
    EXPECT_EQ(items().GetItemCount(ItemType::Gold), 100);
    EXPECT_EQ(items().GetItemCount(ItemType::Feathers), 0);
    // FeatherCrate is entry 1 of the series, and looking the series up by FeatherPack finds the
    // same record.
    EXPECT_EQ(doc().ShopPurchased->GetSeries("FeatherPack").LastPurchasedIndex.Value(), 1);
    // A recorded position does not count as a purchase by itself: with an amount of 0, neither
    // entry of the series is reported as bought.
    EXPECT_FALSE(shop().IsPurchased("FeatherPack"));
    EXPECT_FALSE(shop().IsPurchased("FeatherCrate"));
}

// The items a purchase gives must all find room before anything is paid.
TEST_F(Shop, APurchaseWhoseItemsWouldNotFitIsRefusedBeforePaying) {
    SetGold(1000);
    // Leaves one free slot. The named types are kept out of the filling, so Feathers, BronzeBar
    // and CopperOre are still new to the bag.
    FillInventoryExcept(inventory(), {ItemType::Gold, ItemType::Feathers, ItemType::BronzeBar, ItemType::CopperOre}, 1);

    // One free slot, two new types.
    EXPECT_FALSE(shop().TryPurchaseItem("SmithKit", 1));
    EXPECT_EQ(items().GetItemCount(ItemType::Gold), 1000);
    EXPECT_EQ(items().GetItemCount(ItemType::BronzeBar), 0);
    EXPECT_FALSE(doc().ShopPurchased->ShopItems.ContainsKey("SmithKit"));
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_FALSE(announcements[0].isGreen);
    // BronzeBar would take the last slot, so the announcement names the second item of the kit as
    // the one without room.
    EXPECT_EQ(announcements[0].itemType, ItemType::CopperOre);
    EXPECT_EQ(announcements[0].msg, "Announce_InventoryLack");
    EXPECT_TRUE(PlatformLog::CapturedContains("인벤토리 가득 참!"));

    // One new type fits the last slot; after that a held type still fits, a new one does not.
    EXPECT_TRUE(shop().TryPurchaseItem("FeatherPack", 1));
    EXPECT_EQ(inventory().Count.Value(), inventory().Capacity.Value());
    EXPECT_TRUE(shop().TryPurchaseItem("FeatherPack", 1));
    EXPECT_EQ(items().GetItemCount(ItemType::Feathers), 10);
    EXPECT_FALSE(shop().TryPurchaseItem("SmithKit", 1));
    // Only the two FeatherPacks were paid for, 1000 - 2 * 100 = 800. Neither refused kit cost
    // anything.
    EXPECT_EQ(items().GetItemCount(ItemType::Gold), 800);
    EXPECT_EQ(announcements.size(), 2u);
    // No slot is left this time, so the kit already fails at its first item.
    EXPECT_EQ(announcements[1].itemType, ItemType::BronzeBar);
}

// The price is paid before the items are given, so a price that uses up a whole stack frees
// the slot the items need.
TEST(ShopPaymentTest, PayingThatEmptiesAStackFreesItsSlotForTheItemsGiven) {
    struct Case {
        const char* entry;
        int32_t amount;
        int64_t bones;  // held before the purchase
        int64_t gold;
        bool bought;
    };
    for (const Case& c : {
             Case{"BonesForOre", 1, 10, 0, true},         // the last bones pay: their slot takes the ore
             Case{"BonesForOre", 1, 15, 0, false},        // bones are left: no slot is freed
             Case{"BonesForOre", 2, 20, 0, true},         // the whole stack over two units
             Case{"BonesTwiceForOre", 1, 10, 0, true},    // two requirements of one item add up
             Case{"BonesForOreAndBar", 1, 10, 0, false},  // one slot freed, two new types
             Case{"GoldForOre", 1, 0, 100, false},        // Gold never held a slot to free
             Case{"BonesForBones", 1, 10, 0, true},       // the paid stack itself is given back
         }) {
        SCOPED_TRACE(std::string(c.entry) + " x" + std::to_string(c.amount) + " bones " + std::to_string(c.bones));
        // Each case needs a new game, because purchases leave records, items and used slots
        // behind.
        ResetGame();
        LoadDesignData(ShopDesignJson(true));
        CreateRootWithMemoryStore();
        ItemManager& items = ItemManager::Instance();
        DataInventory& inventory = ItemManager::Inventory();
        if (c.gold > 0) items.AddItem(ItemType::Gold, c.gold);
        if (c.bones > 0) items.AddItem(ItemType::Bones, c.bones);
        // Runs after the Gold and Bones are given, so the Bones stack has its slot and the fillers
        // take the rest. The ore and the bar stay out, which makes them new types for the
        // purchase.
        FillInventoryExcept(inventory, {ItemType::Gold, ItemType::Bones, ItemType::CopperOre, ItemType::BronzeBar}, 0);
        // The cases mean something only with a full bag: a free slot would let the refused
        // purchases through.
        ASSERT_EQ(inventory.Count.Value(), inventory.Capacity.Value());

        // BonesForBones succeeds without giving ore, so it must be left out of the ore count. The
        // other entries give one CopperOre per unit, for example 2 for an amount of 2.
        const bool oreGiven = c.bought && std::string(c.entry) != "BonesForBones";
        EXPECT_EQ(ShopManager::Instance().TryPurchaseItem(c.entry, c.amount), c.bought);
        EXPECT_EQ(items.GetItemCount(ItemType::CopperOre), oreGiven ? c.amount : 0);
        // Each trade entry is a series of its own, so its own name is the key of its record. A
        // refused purchase must not create one.
        EXPECT_EQ(UserDataManager::GetData()->ShopPurchased->ShopItems.ContainsKey(c.entry), c.bought);
        if (!c.bought) {
            // Refused before paying.
            EXPECT_EQ(items.GetItemCount(ItemType::Bones), c.bones);
            EXPECT_EQ(items.GetItemCount(ItemType::Gold), c.gold);
        }
        // Holds for both outcomes: a refusal changes nothing, and a successful trade fills the
        // slot that its payment emptied.
        EXPECT_EQ(inventory.Count.Value(), inventory.Capacity.Value());
    }
    // This test has no fixture to clean up after it, so it clears the shared game state itself.
    ResetGame();
}

// The shipped table: a new player sees exactly the first entry of every series in each tab,
// and a bought bank slot gives way to the next one.
TEST(ShopShippedDataTest, ANewPlayerSeesTheFirstEntryOfEverySeries) {
    ResetGame();
    LoadShippedDesignData();
    CreateRootWithMemoryStore();
    ShopManager& shop = ShopManager::Instance();
    for (ShopTabType tab : EnumHelper<ShopTabType>::AllValues()) {
        const std::string& category = EnumHelper<ShopTabType>::GetEnumString(tab);
        std::vector<const Shop_Item*> firsts;
        // The expected list is built straight from the table, independently of the shop: every
        // entry of this tab that opens its series.
        for (const Shop_Item* entry : GameData::GetAll<Shop_Item>())
            if (entry->Category == category && entry->Index == 0) firsts.push_back(entry);
        // Only Shop_Index is compared. The stable sort keeps table order among equal values, which
        // the exact comparison below depends on.
        std::stable_sort(firsts.begin(), firsts.end(),
                         [](const Shop_Item* a, const Shop_Item* b) { return a->Shop_Index < b->Shop_Index; });
        // Without this check, a tab name that matches no category would compare two empty lists
        // and pass.
        EXPECT_FALSE(firsts.empty()) << category;
        // Both lists hold pointers, so the shop must return the very rows of the loaded table and
        // not copies of them.
        EXPECT_EQ(shop.GetAppearList(tab), firsts) << category;
    }

    ItemManager::Instance().AddItem(ItemType::Gold, 100);
    ASSERT_TRUE(shop.TryPurchaseItem("ExtraBankSlot0", 1));
    // The shipped first slot has to be affordable with exactly 100 Gold, and buying it raises the
    // capacity from 10 to 11.
    EXPECT_EQ(ItemManager::Inventory().Capacity.Value(), 11);
    const std::vector<const Shop_Item*> general = shop.GetAppearList(ShopTabType::GeneralUpgrades);
    // Looks for the two rows by identity: the bought one must be gone and its successor must
    // appear exactly once.
    EXPECT_EQ(std::count(general.begin(), general.end(), GameData::Get<Shop_Item>("ExtraBankSlot0")), 0);
    EXPECT_EQ(std::count(general.begin(), general.end(), GameData::Get<Shop_Item>("ExtraBankSlot1")), 1);
    ResetGame();
}

}  // namespace
}  // namespace ag::test
