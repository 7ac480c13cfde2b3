// The exact JSON text of the player document, and how stored text is read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/GameFixture.h"
#include "PersistenceFixture.h"
#include "core/persistence/JsonForm.h"
#include "core/persistence/UserDataJson.h"

namespace ag {
namespace {

using test::ReadGolden;

// The fixture's fixed time zone and small farming table matter here: local date-times and the
// plots open from the start both end up in the documents.
class PersistenceJsonTest : public test::PersistenceTest {};

TEST_F(PersistenceJsonTest, NewPlayerDocumentIsExact) {
    UserDataContainer data;
    // The comparison is byte for byte, so a changed member order or a new member breaks it even if
    // the text would still read back correctly.
    EXPECT_EQ(UserDataJson::Write(data), ReadGolden("new_player.json"));
}

TEST_F(PersistenceJsonTest, WritesItemsByNameWithTypesAsNumbers) {
    UserDataContainer data;
    auto gold = std::make_shared<DataItem>(ItemType::Gold);
    gold->Count.SetValue(250);
    gold->IsEarned = true;
    data.Inventory->Items.Add(ItemType::Gold, gold);
    const std::string text = UserDataJson::Write(data);
    EXPECT_NE(text.find(R"("Items":{"Gold":{"Type":1,"Count":{"Value":250},"IsEarned":true}})"), std::string::npos);
    EXPECT_NE(text.find(R"("PlaySound":{"Value":true,"HasValue":true})"), std::string::npos);
}

// Entries under a value that names no member (a skill record made for "no
// task", an item of type 0) would make the whole document unreadable on the
// next start; the writer leaves them out and everything else survives.
TEST_F(PersistenceJsonTest, EntriesKeyedByNoMemberAreLeftOutSoTheDocumentStaysReadable) {
    UserDataContainer data;
    // GetSkill makes the record if there is none, so this call alone puts an entry under the value
    // 0 into the skills.
    data.Skillset->GetSkill(static_cast<SkillType>(0)).Exp.SetValue(5);
    data.Skillset->GetSkill(SkillType::Mining).Exp.SetValue(7);
    data.Inventory->Items.Add(static_cast<ItemType>(0), std::make_shared<DataItem>(static_cast<ItemType>(0)));
    data.Inventory->Items.Add(ItemType::Gold, std::make_shared<DataItem>(ItemType::Gold));
    const std::string text = UserDataJson::Write(data);
    std::shared_ptr<UserDataContainer> back = UserDataJson::Read(text);
    ASSERT_NE(back, nullptr);
    // Counted before GetSkill is called on the result, since that call would add a missing record
    // and hide its loss.
    EXPECT_EQ(back->Skillset->Skills.Count(), 1);
    EXPECT_EQ(back->Skillset->GetSkill(SkillType::Mining).Exp.Value(), 7);
    EXPECT_EQ(back->Inventory->Items.Count(), 1);
    EXPECT_TRUE(back->Inventory->Items.ContainsKey(ItemType::Gold));
}

TEST_F(PersistenceJsonTest, RichDocumentReadsAndWritesBackUnchanged) {
    const std::string golden = ReadGolden("rich_player.json");
    std::shared_ptr<UserDataContainer> data = UserDataJson::Read(golden);
    ASSERT_TRUE(data);
    EXPECT_EQ(UserDataJson::Write(*data), golden);

    // Spot checks that the values really arrived in the records.
    EXPECT_EQ(data->UserName->Value(), std::optional<std::string>("Ash \"Grove\" \xEB\x82\x98\xEB\xAC\xB4\\"));
    // The amount is above the 32-bit limit of 2,147,483,647, so it would arrive changed if any
    // step of the reading narrowed it.
    EXPECT_EQ((*data->Inventory->Items.Find(ItemType::NormalLogs))->Count.Value(), 5'000'000'000);
    EXPECT_EQ(data->Inventory->Items.Keys().front(), ItemType::Gold);
    // Find returns a pointer to the stored shared pointer, hence the two dereferences.
    auto& preset = **data->Equipment->Slots.Find(0);
    EXPECT_EQ(static_cast<std::size_t>(preset.Count()), EnumHelper<EquipmentSlotType>::Count());
    // An empty slot is a key with a null item, not a missing key; that is why the count above
    // equals the number of slot types.
    EXPECT_EQ(*preset.Find(EquipmentSlotType::Body), nullptr);
    EXPECT_EQ((*preset.Find(EquipmentSlotType::Ammunition))->Count.Value(), 1500);
    ASSERT_TRUE(data->Equipment->FoodSlot);
    EXPECT_EQ(data->Equipment->FoodSlot->Type, ItemType::Shrimp);
    auto& woodcutting = **data->Skillset->Skills.Find(SkillType::Woodcutting);
    EXPECT_EQ((*woodcutting.Mastery.Find("NormalTree"))->Level.Value(), 12);
    EXPECT_EQ((*data->ShopPurchased->ShopItems.Find("IronAxe"))->LastPurchasedIndex.Value(), -1);
    DataTask& task = *data->Task;
    EXPECT_EQ(task.CurrentSkillType.Value(), 9);
    EXPECT_EQ(task.LatestFocusTime.Value(), DateTime(2024, 3, 5, 14, 25, 0, DateTimeKind::Local, 500));
    EXPECT_EQ(task.LatestFocusTime.Value().Kind(), DateTimeKind::Local);
    EXPECT_EQ(task.CurrentWoodcutting.Count(), 2);
    ASSERT_EQ(task.DataCookings.Count(), 3);
    EXPECT_EQ(task.DataCookings[1]->SelectedRecipe.Value(), std::nullopt);
    EXPECT_EQ(task.LatestBattleType, 2);
    EXPECT_EQ(task.DataFarming->FarmingAreas.Count(), 4);
    EXPECT_EQ((*task.DataFarming->FarmingAreas.Find("Allotments_1"))->CompostCount.Value(), 5);
    EXPECT_FALSE(data->PlaySound->Value());
}

TEST_F(PersistenceJsonTest, ReadingFollowsTheMemberRules) {
    // Unknown members are ignored at every level; missing ones keep the
    // constructor's values; enumeration keys may be digits and enumeration
    // values quoted names; "HasValue" is ignored; null strings stay null.
    const char* text = R"({"Bogus":[1,{"x":2}],
        "UserName":{"Value":null,"HasValue":false},
        "Inventory":{"Extra":true,"Items":{"1":{"Type":"Gold","Count":{"Value":5},"Other":0}},
                     "Capacity":{"Value":12,"Unknown":"x"}},
        "Equipment":{"Slots":{"-1":{"11":null}}},
        "Task":{"DataFarming":{"FarmingAreas":{"Trees_1":{"AreaKey":{"Value":"Trees_1"}}}}}})";
    std::shared_ptr<UserDataContainer> data = UserDataJson::Read(text);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->UserName->Value(), std::nullopt);
    const DataItem& gold = **data->Inventory->Items.Find(ItemType::Gold);
    EXPECT_EQ(gold.Type, ItemType::Gold);
    EXPECT_EQ(gold.Count.Value(), 5);
    EXPECT_FALSE(gold.IsEarned);
    EXPECT_EQ(data->Inventory->Capacity.Value(), 12);
    auto* preset = data->Equipment->Slots.Find(-1);
    ASSERT_TRUE(preset);
    // Key "11" names the ammunition slot by its number. Its null item still counts as an entry.
    EXPECT_TRUE((*preset)->ContainsKey(EquipmentSlotType::Ammunition));
    DataTask& task = *data->Task;
    EXPECT_EQ(task.PerfectCooking.Value(), 1);
    EXPECT_EQ(task.LatestBattleType, 1);
    // The first two plots were put in by the constructor because the design table opens them from
    // the start. The text names only Trees_1, which is added behind them: reading merges into a
    // dictionary and does not replace it.
    EXPECT_EQ(task.DataFarming->FarmingAreas.Keys(), (std::vector<std::string>{"Allotments_1", "Herbs_1", "Trees_1"}));
    EXPECT_EQ((*task.DataFarming->FarmingAreas.Find("Trees_1"))->CurrentFarm.Value(), std::nullopt);
    EXPECT_TRUE(data->PlaySound->Value());
}

TEST_F(PersistenceJsonTest, ObjectsArePopulatedInPlace) {
    UserDataContainer data;
    // Holding the pointer from before the read allows the check that the same object is still in
    // place afterwards.
    std::shared_ptr<DataInventory> inventory = data.Inventory;
    std::vector<int32_t> seen;
    Subscription s = inventory->CapacityPurchased.Subscribe([&](const int32_t& v) { seen.push_back(v); });
    // Unlike UserDataJson::Read, this fills a container that already exists, so subscriptions made
    // earlier stay connected.
    json_form::ReadJson(R"({"Inventory":{"CapacityPurchased":{"Value":7}},"Task":null})", data);
    EXPECT_EQ(data.Inventory, inventory);
    // Subscribing delivers the current 0 at once and reading delivers 7. Had the inventory been
    // replaced by a new object, the list would end at 0. An explicit null does replace: the task
    // is gone.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(data.Task, nullptr);
    s.Dispose();
}

TEST_F(PersistenceJsonTest, LongObjectsAreReadQuicklyAndRepeatedNamesKeepTheirPlace) {
    // Sixty thousand members: a reader that scans an object for each new name
    // needs close to a minute for this; a linear one a fraction of a second.
    std::string text = R"({"Bogus":{)";
    // Only the first member goes without a leading comma. Scanning all earlier names for each new
    // one would take about 60,000 × 60,000 / 2 = 1.8 billion comparisons.
    for (int i = 0; i < 60000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    text += R"(},"Inventory":{"Items":{"Gold":{"Count":{"Value":1}},"Shrimp":{},"Gold":{"Count":{"Value":2}}}}})";
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<UserDataContainer> data = UserDataJson::Read(text);
    // The limit lies far from both the linear and the scanning time, so a slow machine does not
    // fail the test by chance.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
    ASSERT_TRUE(data);
    // The repeated name keeps its first place, before Shrimp, but takes the later value, 2.
    EXPECT_EQ(data->Inventory->Items.Keys(), (std::vector<ItemType>{ItemType::Gold, ItemType::Shrimp}));
    EXPECT_EQ((*data->Inventory->Items.Find(ItemType::Gold))->Count.Value(), 2);
}

TEST_F(PersistenceJsonTest, CurrentSlotsHoldEverySlotTypeAndAreSavedAsNulls) {
    UserDataContainer data;
    EquipmentSlots& slots = data.Equipment->GetCurrentSlots();
    // The addresses are compared because the caller must get the stored preset itself; changes to
    // a copy would never be saved.
    EXPECT_EQ(&slots, data.Equipment->Slots.Find(0)->get());
    EXPECT_EQ(slots.Keys(), EnumHelper<EquipmentSlotType>::AllValues());
    EXPECT_NE(UserDataJson::Write(data).find(
                  R"("Slots":{"0":{"Head":null,"Body":null,"Legs":null,"Boots":null,"Gloves":null,"Ring":null,)"
                  R"("Amulet":null,"Cape":null,"Weapon":null,"Offhand":null,"Ammunition":null}})"),
              std::string::npos);

    // A stored preset with some slots keeps its items and gains the missing keys.
    std::shared_ptr<UserDataContainer> loaded = UserDataJson::Read(
        R"({"Equipment":{"Slots":{"1":{"Weapon":{"Type":103,"Count":{"Value":1}}}},"CurrentPreset":{"Value":1}}})");
    EquipmentSlots& preset = loaded->Equipment->GetCurrentSlots();
    EXPECT_EQ(static_cast<std::size_t>(preset.Count()), EnumHelper<EquipmentSlotType>::Count());
    // The stored weapon slot stays in front and the missing slot types are added behind it, so a
    // loaded preset can have another key order than a new one.
    EXPECT_EQ(preset.Keys().front(), EquipmentSlotType::Weapon);
    ASSERT_TRUE(*preset.Find(EquipmentSlotType::Weapon));
    EXPECT_EQ((*preset.Find(EquipmentSlotType::Weapon))->Count.Value(), 1);
    EXPECT_EQ(*preset.Find(EquipmentSlotType::Head), nullptr);
    // The current preset is 1, so only that one is completed; asking for it must not create preset
    // 0.
    EXPECT_FALSE(loaded->Equipment->Slots.ContainsKey(0));
}

// A top-level null is valid JSON and gives a null pointer instead of an exception, so callers have
// to check the result. Blanks around it are allowed.
TEST_F(PersistenceJsonTest, NullTopLevelTextIsNoDocument) { EXPECT_EQ(UserDataJson::Read(" null "), nullptr); }

// The message is only a part of the expected error text, so a case can name the full path to the
// bad value or just the reason.
struct RejectCase {
    const char* name;
    std::string text;
    const char* message;
};

TEST_F(PersistenceJsonTest, RejectsTextOfTheWrongShape) {
    // The brackets are balanced, so depth is the only thing wrong with the JSON itself.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The letters alone fill the size limit, and the members around them push the text just above
    // it.
    std::string huge = R"({"UserName":{"Value":")" + std::string(json_form::MaxTextBytes, 'a') + R"("}})";
    // Several numbers sit right at a border. 4294967296 is 2^32 and would wrap to preset 0 if it
    // were cut to 32 bits; 2147483648 and 9223372036854775808 are one above the signed 32-bit and
    // 64-bit limits. The last of these is still reported as out of range, but the thirty-digit
    // number no longer counts as an integer and is reported as fractional.
    const RejectCase cases[] = {
        {"unknown item key", R"({"Inventory":{"Items":{"Goldd":{}}}})",
         R"(Inventory.Items.Goldd: "Goldd" is not a member of ItemType)"},
        {"item key number that is no member", R"({"Inventory":{"Items":{"99999":{}}}})",
         R"("99999" is not a member of ItemType)"},
        {"skill key", R"({"Skillset":{"Skills":{"Sailing":{}}}})", "is not a member of SkillType"},
        {"slot key", R"({"Equipment":{"Slots":{"0":{"Hat":null}}}})", "is not a member of EquipmentSlotType"},
        {"preset key", R"({"Equipment":{"Slots":{"first":{}}}})", R"("first" is not a 32-bit integer key)"},
        {"preset key out of range", R"({"Equipment":{"Slots":{"4294967296":{}}}})", "is not a 32-bit integer key"},
        {"item type name", R"({"Inventory":{"Items":{"Gold":{"Type":"Nothing"}}}})",
         R"(Inventory.Items.Gold.Type: "Nothing" is not a member of ItemType)"},
        {"string for a number", R"({"Inventory":{"Capacity":{"Value":"ten"}}})",
         "Inventory.Capacity.Value: expected an integer, found a string"},
        {"fraction for an integer", R"({"Inventory":{"Capacity":{"Value":1.5}}})", "expected an integer"},
        {"above 32 bits", R"({"Inventory":{"Capacity":{"Value":2147483648}}})",
         "the number 2147483648 is out of range"},
        {"below 32 bits", R"({"Skillset":{"Skills":{"Attack":{"Exp":{"Value":-2147483649}}}}})", "out of range"},
        {"above 64 bits", R"({"Inventory":{"Items":{"Gold":{"Count":{"Value":9223372036854775808}}}}})",
         "out of range"},
        {"huge integer", R"({"Inventory":{"Count":{"Value":123456789012345678901234567890}}})",
         "expected an integer, found a fractional number"},
        {"non-finite number", R"({"Inventory":{"Count":{"Value":1e400}}})", "not valid JSON"},
        {"NaN literal", R"({"Inventory":{"Count":{"Value":NaN}}})", "not valid JSON"},
        {"number for a flag", R"({"PlaySound":{"Value":1}})", "PlaySound.Value: expected true or false"},
        {"bare number for a reactive value", R"({"Inventory":{"Count":3}})", "Inventory.Count: expected an object"},
        {"malformed date", R"({"Task":{"LatestFocusTime":{"Value":"yesterday"}}})",
         R"(Task.LatestFocusTime.Value: "yesterday" is not a date-time)"},
        {"object for a list", R"({"Task":{"CurrentWoodcutting":{}}})", "expected an array"},
        {"number in a list of texts", R"({"Task":{"CurrentWoodcutting":["OakTree",3]}})",
         "Task.CurrentWoodcutting.1: expected a string"},
        {"array at the top", "[]", "the document: expected an object"},
        {"not JSON", "{{{", "not valid JSON"},
        {"empty text", "", "not valid JSON"},
        {"cut short", R"({"UserName":{"Value":"Ki)", "not valid JSON"},
        {"invalid UTF-8", "{\"UserName\":{\"Value\":\"\xFF\xFE\"}}", "not valid JSON"},
        {"deep nesting", deep, "levels deep, more than the limit"},
        {"many megabytes", huge, "bytes long, more than the limit"},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            UserDataJson::Read(c.text);
            // Reached only if the text was read without an exception. An exception of another type
            // is not caught below and fails the whole test, so JsonFormError is the one type
            // callers need to handle for these texts.
            ADD_FAILURE() << "accepted";
        } catch (const JsonFormError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(PersistenceJsonTest, WrittenTextsAreAlwaysValidJson) {
    UserDataContainer data;
    // Mixes characters that need escaping, a line separator, a valid two-byte letter, a byte that
    // cannot occur in UTF-8 and a surrogate encoded in three bytes.
    const std::string name = std::string("a\"b\\c\n\t\x01") + "\xE2\x80\xA8" + "\xC3\xA9" + "\xFF" + "\xED\xA0\x80";
    data.UserName->SetValue(name);
    const std::string text = UserDataJson::Write(data);
    // Control characters and the line separator are escaped, and the valid letter stays as it is.
    // Each invalid byte becomes one replacement character: one for FF and three for ED A0 80, four
    // in all.
    EXPECT_NE(text.find(R"("a\"b\\c\n\t\u0001\u2028)" "\xC3\xA9" "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""),
              std::string::npos)
        << text;
    std::shared_ptr<UserDataContainer> back = UserDataJson::Read(text);
    // Eight single bytes and the three of the line separator make 11. The comparison stops there
    // because the replaced bytes further on cannot come back.
    EXPECT_EQ(back->UserName->Value()->substr(0, 11), std::string("a\"b\\c\n\t\x01") + "\xE2\x80\xA8");
}

}  // namespace
}  // namespace ag
