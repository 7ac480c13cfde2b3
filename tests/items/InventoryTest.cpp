// The inventory: stacks, slots (Gold never occupies one), gains, removals, the random-draw
// check, and the item manager's front door with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/ItemMessages.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "items/ItemManager.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "skills/SkillTestData.h"

namespace ag::test {
namespace {

// The last ten item types, to fill slots with (none of them is used by the cases below).
std::vector<ItemType> Fillers() {
    // AllValues is held by reference and the tail is copied, so callers own their list. The enum
    // must have at least ten values, or all.end() - 10 would step before its start.
    const std::vector<ItemType>& all = EnumHelper<ItemType>::AllValues();
    return std::vector<ItemType>(all.end() - 10, all.end());
}

// Holds a bare inventory apart from the player's saved data. The framework builds a new fixture
// for each test, so every test here starts with no stacks and can count slots from zero.
class Inventory : public ProgressTest {
protected:
    // Occupies `slots` slots with one item each.
    void Occupy(int slots) {
        const std::vector<ItemType> types = Fillers();
        // Each step adds a different type, because a second item of a held type would take no
        // further slot. The list has ten types, so slots may be 0 to 10. A failed ASSERT_TRUE
        // leaves only this helper, and the calling test runs on.
        for (int i = 0; i < slots; ++i) ASSERT_TRUE(inventory.AddItem(types[static_cast<std::size_t>(i)], 1));
    }
    DataInventory inventory;
};

TEST_F(Inventory, NewInventoryHasTenFreeSlotsAndNoStacks) {
    EXPECT_EQ(inventory.Capacity.Value(), 10);
    EXPECT_EQ(inventory.Count.Value(), 0);
    EXPECT_EQ(inventory.Items.Count(), 0);
    EXPECT_EQ(inventory.GetItemCount(ItemType::RawShrimp), 0);
    EXPECT_EQ(inventory.GetItemCount("RawShrimp"), 0);
    // Nothing is held and the limit is 0, so the comparison includes equality despite the name.
    EXPECT_TRUE(inventory.IsMoreThan(ItemType::RawShrimp, 0));
    EXPECT_EQ(inventory.Items.Count(), 0);  // reading counts creates no stack
}

TEST_F(Inventory, ANewTypeNeedsAFreeSlotAHeldTypeDoesNot) {
    // Nine fillers leave exactly one slot, which RawShrimp takes as the tenth.
    Occupy(9);
    EXPECT_TRUE(inventory.AddItem(ItemType::RawShrimp, 5));
    EXPECT_EQ(inventory.Count.Value(), 10);
    EXPECT_TRUE(inventory.GetItem(ItemType::RawShrimp).IsEarned);

    EXPECT_FALSE(inventory.CanAddNewItem(ItemType::RawSardine, 1));
    EXPECT_FALSE(inventory.AddItem(ItemType::RawSardine, 1));
    EXPECT_EQ(inventory.GetItemCount(ItemType::RawSardine), 0);
    EXPECT_TRUE(inventory.Items.ContainsKey(ItemType::RawSardine));  // the lookup left a stack
    EXPECT_FALSE(inventory.GetItem(ItemType::RawSardine).IsEarned);
    EXPECT_EQ(inventory.Count.Value(), 10);

    // The bag is full, but RawShrimp is already held, so it grows from 5 to 5 + 2 = 7 without a
    // slot.
    EXPECT_TRUE(inventory.CanAddNewItem(ItemType::RawShrimp, 1));
    EXPECT_TRUE(inventory.AddItem(ItemType::RawShrimp, 2));
    EXPECT_EQ(inventory.GetItemCount(ItemType::RawShrimp), 7);
    EXPECT_EQ(inventory.GetItemCount("RawShrimp"), 7);
    // An amount of 0 is refused even for a held type that would have room.
    EXPECT_FALSE(inventory.CanAddNewItem(ItemType::RawShrimp, 0));
}

TEST_F(Inventory, GoldNeverTakesASlotButANewGoldStackNeedsOne) {
    EXPECT_TRUE(inventory.AddItem(ItemType::Gold, 250));
    EXPECT_EQ(inventory.Count.Value(), 0);
    // All ten fillers still go in beside 250 Gold, which shows that Gold uses none of the ten
    // slots.
    Occupy(10);
    EXPECT_TRUE(inventory.AddItem(ItemType::Gold, 1));  // held Gold always fits
    EXPECT_EQ(inventory.Count.Value(), 10);

    // 250 + 1 - 251 brings Gold to exactly 0. The slot count stays at 10, since Gold was never
    // part of it.
    EXPECT_TRUE(inventory.AddItem(ItemType::Gold, -251));
    EXPECT_EQ(inventory.Count.Value(), 10);
    EXPECT_FALSE(inventory.AddItem(ItemType::Gold, 5));  // Gold at 0 with every slot taken
}

TEST_F(Inventory, RemovingTheWholeStackFreesTheSlotAndKeepsTheEntry) {
    ASSERT_TRUE(inventory.AddItem(ItemType::OakLogs, 4));
    PlatformLog::StartCapture();
    // A removal larger than the stack is refused whole rather than cut down to what is held: 4 - 5
    // would be negative, so all 4 logs stay.
    EXPECT_FALSE(inventory.AddItem(ItemType::OakLogs, -5));
    EXPECT_EQ(inventory.GetItemCount(ItemType::OakLogs), 4);
    EXPECT_TRUE(inventory.AddItem(ItemType::OakLogs, -4));
    EXPECT_EQ(inventory.Count.Value(), 0);
    EXPECT_TRUE(inventory.Items.ContainsKey(ItemType::OakLogs));
    // The log shows the signed change first and then, in parentheses, the amount left after it.
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [Consume] OakLogs -4 (0)"));
    EXPECT_TRUE(inventory.GetItem(ItemType::OakLogs).IsEarned);  // never cleared
}

TEST_F(Inventory, GainsAreLoggedAndZeroIsRefusedSilently) {
    PlatformLog::StartCapture();
    EXPECT_TRUE(inventory.AddItem(ItemType::OakLogs, 3));
    EXPECT_TRUE(PlatformLog::CapturedContains("#Item# [Add] OakLogs +3 (3)"));
    // Taken after the gain has been logged, so an equal size below proves that the zero amount
    // added no line.
    const std::size_t lines = PlatformLog::Captured().size();
    EXPECT_FALSE(inventory.AddItem(ItemType::OakLogs, 0));
    EXPECT_EQ(PlatformLog::Captured().size(), lines);
}

TEST_F(Inventory, ExtremeAmountsAreRefusedWithoutOverflow) {
    ASSERT_TRUE(inventory.AddItem(ItemType::Gold, INT64_MAX));
    // INT64_MAX + 1 has no 64-bit result, so the gain must be refused before the sum is formed.
    EXPECT_FALSE(inventory.AddItem(ItemType::Gold, 1));
    EXPECT_EQ(inventory.GetItemCount(ItemType::Gold), INT64_MAX);
    // INT64_MIN has no positive counterpart in 64 bits, so code that negates the amount to compare
    // it with the stack would overflow here. The next removal, -INT64_MAX, is the largest that can
    // be met and empties the stack exactly.
    EXPECT_FALSE(inventory.AddItem(ItemType::Gold, INT64_MIN));
    EXPECT_TRUE(inventory.AddItem(ItemType::Gold, -INT64_MAX));
    EXPECT_EQ(inventory.GetItemCount(ItemType::Gold), 0);
}

TEST_F(Inventory, SlotCountNotifiesOnlyOnRealChanges) {
    std::vector<int> counts;
    Subscription s = inventory.Count.Subscribe([&counts](int32_t c) { counts.push_back(c); });
    inventory.AddItem(ItemType::OakLogs, 1);
    inventory.AddItem(ItemType::OakLogs, 1);
    inventory.AddItem(ItemType::Gold, 9);
    inventory.AddItem(ItemType::OakLogs, -2);
    s.Dispose();
    // Subscribing delivers the current value at once, which gives the first 0. The first log takes
    // a slot (1), the second log and the Gold change nothing, and removing both logs frees the
    // slot (0).
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
}

TEST_F(Inventory, UnknownItemKeysCountAsNothing) {
    inventory.AddItem(ItemType::OakLogs, 3);
    EXPECT_EQ(inventory.GetItemCount("NoSuchItem"), 0);
    // OakLogs are held, so a result of 0 shows that item names are matched with their case.
    EXPECT_EQ(inventory.GetItemCount("oaklogs"), 0);
    EXPECT_EQ(inventory.GetItemCount(""), 0);
}

struct RandomCase {
    int occupied;
    int iteration;
    // Counts one slot more as free: with 9 of 10 occupied, the check works with 2 free slots
    // instead of 1.
    bool isSlotAdd;
    // Puts a type that is already in the bag first in the candidate list, so two of the three
    // candidates are new instead of three.
    bool firstHeld;
    bool expected;
};

TEST_F(Inventory, RandomDrawsFitWhenTheTypesNotHeldHaveSlots) {
    // The expected values follow one rule: the draws fit when the free slots cover either the
    // number of draws or the number of candidate types not held, whichever is smaller. With 8
    // occupied, 3 draws and a held first type, min(3, 2) = 2 fits the 2 free slots.
    const RandomCase cases[] = {
        {9, 3, false, false, false},  // 1 free, 3 new types
        {9, 3, true, false, false},   // 2 free, still 3 new types
        {9, 3, true, true, true},     // 2 free, 2 new types
        {9, 1, false, false, true},   // 1 free is enough for one draw
        {8, 3, false, false, false},  // 2 free, 3 new types
        {7, 3, false, false, true},   // as many free slots as draws
        {8, 3, false, true, true},    // a held type needs no slot
        {10, 1, false, true, false},  // one draw may still yield a new type
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.occupied << " occupied, " << c.iteration << " draws");
        // A new inventory for each case, as the occupied slots of earlier cases would otherwise
        // add up.
        DataInventory fresh;
        const std::vector<ItemType> fill = Fillers();
        for (int i = 0; i < c.occupied; ++i) fresh.AddItem(fill[static_cast<std::size_t>(i)], 1);
        // Every case occupies at least seven slots, so fill[0] is certain to be held when it is
        // chosen.
        const std::vector<ItemType> list = {c.firstHeld ? fill[0] : ItemType::RawShrimp, ItemType::RawSardine,
                                            ItemType::RawHerring};
        EXPECT_EQ(fresh.CanAddNewRandomItem(list, c.iteration, c.isSlotAdd), c.expected);
    }
}

// Works on the player's own inventory through the item manager and records each gain message, so a
// test can compare what was stored with what was announced.
class FrontDoor : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The player must exist before Inv() is used. Subscribing afterwards means that only
        // messages sent from then on are recorded.
        StartNewPlayer();
        MessageBroker::Default().Receive<AddItemMsg>().Subscribe(
            [this](const AddItemMsg& m) { messages.push_back(m); }).AddTo(subscriptions);
    }
    void TearDown() override {
        // The broker is shared and the handler captures this fixture, so the subscription has to
        // end before the fixture is destroyed.
        subscriptions.Dispose();
        ProgressTest::TearDown();
    }
    DataInventory& Inv() { return *UserDataManager::GetData()->Inventory; }
    CompositeDisposable subscriptions;
    std::vector<AddItemMsg> messages;
};

TEST_F(FrontDoor, AddItemAnnouncesAcceptedGainsOnly) {
    ItemManager& items = ItemManager::Instance();
    items.AddItem(ItemType::RawShrimp, 3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].itemType, ItemType::RawShrimp);
    EXPECT_EQ(messages[0].count, 3);

    const std::vector<ItemType> fill = Fillers();
    // Filling goes straight to the inventory, which sends no message. With the shrimp's slot, nine
    // fillers make ten.
    for (std::size_t i = 0; i < 9; ++i) Inv().AddItem(fill[i], 1);
    items.AddItem(ItemType::RawSardine, 1);  // full: dropped without a message
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(items.GetItemCount(ItemType::RawSardine), 0);
}

TEST_F(FrontDoor, BadAmountsAreLoggedAndPassedOn) {
    ItemManager& items = ItemManager::Instance();
    items.AddItem(ItemType::OakLogs, 5);
    PlatformLog::StartCapture();
    items.AddItem(ItemType::OakLogs, -2);  // logged, then applied as the inventory allows
    EXPECT_TRUE(PlatformLog::CapturedContains("아이템 획득량이 이상함 OakLogs : -2"));
    EXPECT_EQ(items.GetItemCount(ItemType::OakLogs), 3);
    ASSERT_EQ(messages.size(), 2u);  // the inventory accepted it, so it is announced as given
    EXPECT_EQ(messages[1].count, -2);

    // ConsumeItem expects a negative amount. The positive 1 is logged and still applied, so 3 logs
    // become 4.
    items.ConsumeItem(ItemType::OakLogs, 1);
    EXPECT_TRUE(PlatformLog::CapturedContains("아이템 소모량이 이상함 OakLogs : 1"));
    EXPECT_EQ(items.GetItemCount(ItemType::OakLogs), 4);
    EXPECT_EQ(messages.size(), 2u);  // ConsumeItem never announces

    items.ConsumeItem(ItemType::OakLogs, -4);
    EXPECT_FALSE(items.HasItem(ItemType::OakLogs, 1));
    EXPECT_TRUE(items.HasItem(ItemType::OakLogs, 0));
}

// Nothing gained or used is routine and goes to the log file only; a gain or use
// the wrong way round is a caller's fault and an error.
TEST_F(FrontDoor, AZeroAmountIsADebugLineAndAWrongSignAnError) {
    ItemManager& items = ItemManager::Instance();
    items.AddItem(ItemType::OakLogs, 5);
    struct Case {
        bool gain;
        int64_t amount;
        LogLevel level;
    };
    const Case cases[] = {
        {true, 0, LogLevel::Debug}, {true, -1, LogLevel::Error}, {false, 0, LogLevel::Debug}, {false, 1, LogLevel::Error}};
    for (const Case& c : cases) {
        // Capturing starts anew for each case, after the five logs were given, so that gain's line
        // is not judged.
        PlatformLog::StartCapture();
        if (c.gain)
            items.AddItem(ItemType::OakLogs, c.amount);
        else
            items.ConsumeItem(ItemType::OakLogs, c.amount);
        const std::vector<LogLine> lines = PlatformLog::Captured();
        PlatformLog::StopCapture();
        // An empty capture would leave the level at Debug and let a zero case pass without any log
        // line. The failure message below also reads lines[0].
        ASSERT_FALSE(lines.empty()) << c.gain << " " << c.amount;
        LogLevel worst = LogLevel::Debug;
        // A wrong sign is still applied and may log an ordinary line as well, so the highest level
        // of the captured lines is compared.
        for (const LogLine& line : lines) worst = std::max(worst, line.level);
        EXPECT_EQ(worst, c.level) << c.gain << " " << c.amount << ": " << lines[0].text;
    }
}

TEST_F(FrontDoor, AMessageCountBeyond32BitsSaturates) {
    ItemManager::Instance().AddItem(ItemType::Gold, 5000000000LL);
    ASSERT_EQ(messages.size(), 1u);
    // 5,000,000,000 is above INT_MAX (2,147,483,647), so the message carries the limit while the
    // inventory keeps the full amount.
    EXPECT_EQ(messages[0].count, INT_MAX);
    EXPECT_EQ(Inv().GetItemCount(ItemType::Gold), 5000000000LL);
}

TEST_F(FrontDoor, BoughtSlotsRaiseTheCapacityAtOnce) {
    // Setting the purchased slots is enough: the capacity follows as 10 + 1 with no further call.
    Inv().CapacityPurchased.SetValue(1);
    EXPECT_EQ(Inv().Capacity.Value(), 11);
}

}  // namespace
}  // namespace ag::test
