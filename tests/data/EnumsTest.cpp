/*
 * Pins the numbers behind the enumerations and the conversions between member, number and text.
 * EnumHelper goes from a value to its name and lists the members, while the GameStaticUtils
 * functions go from text to a value. The tests run both directions over the same members, then
 * check that names and lists are shared objects and that the throwing and non-throwing parsers
 * agree. No game data is loaded, so the tests need no set-up and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/Enums.h"

namespace ag {
namespace {

// Ties one member name to the number it has to keep; a row is used in both directions, from name
// to number and back.
struct ItemValueCase {
    const char* name;
    int32_t value;
};

// Members at the start and end of every run of consecutive values: a slip anywhere in a run
// shifts its last member, and the saved values depend on these.
const ItemValueCase kItemValues[] = {
    {"Gold", 1},
    {"NormalLogs", 39}, {"RedwoodLogs", 47}, {"RawShrimp", 48}, {"Whale", 71},
    {"BurntCaveFish", 81},
    {"CopperOre", 84}, {"BirdsNest", 158}, {"Compost", 198}, {"MagicTreeSeeds", 203},
    {"AmuletofFishing", 284}, {"MagicShortbow", 294},
    {"BronzeArrows", 301}, {"DragonArrowtips", 314},
    {"HeadlessArrows", 316}, {"Feathers", 317},
    {"Bowstring", 330}, {"BlackDragonhide", 335},
    {"CookingGloves", 374}, {"SmithingGloves", 376},
    {"GemGloves", 378},
    {"ObsidianCape", 380},
    {"AmuletofFury", 405},
    {"AmuletofRanged", 407}, {"IceLongbow", 419},
    {"RuneEssence", 427}, {"DeathRune", 435},
    {"AirBattlestaff", 442}, {"FireBattlestaff", 445},
    {"GreenWizardHat", 450}, {"BlueWizardBoots", 457},
    {"BlackWizardHat", 462}, {"BlackWizardBoots", 465},
    {"BronzeScimitar", 470}, {"MagicBones", 480},
    {"AttackSkillcape", 483}, {"CookingSkillcape", 484},
    {"DefenceSkillcape", 486}, {"FishingSkillcape", 489},
    {"HPSkillcape", 491},
    {"MiningSkillcape", 493},
    {"SmithingSkillcape", 496}, {"StrengthSkillcape", 497},
    {"WoodcuttingSkillcape", 499},
    {"BronzeGloves", 501}, {"MasteryToken_Cooking", 510},
    {"MasteryToken_Farming", 512}, {"MasteryToken_Fishing", 514},
    {"MasteryToken_Mining", 516},
    {"MasteryToken_Smithing", 518},
    {"MasteryToken_Woodcutting", 520},
    {"GarumHerb", 558}, {"BarrentoeSeeds", 573},
    {"ChestofWitwix", 661},
    {"OldBoot", 687}, {"Carp", 713},
    {"WeirdGloop", 718},
    {"BronzeThrowingKnife", 744}, {"DragonThrowingKnife", 750},
    {"HeadlessBolts", 762}, {"DragonJavelinHeads", 776},
    {"MaximumSkillcape", 849}, {"BobsRake", 850},
    {"AmuletofMagic", 854},
    {"EnchantedCape", 927}, {"EnchantedShield", 928},
    {"AncientRingofMastery", 941}, {"CapeofCompletion", 942},
    {"BagofFlour", 1049}, {"CarrotCake", 1067},
    {"Shrimp_Perfect", 1069}, {"CarrotCake_Perfect", 1099},
    {"CherrySeeds", 1101}, {"Cream", 1104},
    {"AppleTreeSeeds", 1150},
    {"NaturesCallStaffTop", 1158},
    {"Slingshot", 1174}, {"ElerineSpear", 1176},
    {"BigBones", 1268},
};

// Two functions named ToEnumString do opposite work here: the one in GameStaticUtils takes text
// and returns the member, the one in EnumHelper takes the member and returns its name. For
// RedwoodLogs the first has to give 47 and the second has to turn 47 back into "RedwoodLogs". If
// the run from 39 to 47 gained a member, its last one would read 48 and the row would fail.
TEST(EnumsTest, ItemTypeValuesAcrossTheGaps) {
    for (const auto& c : kItemValues) {
        SCOPED_TRACE(c.name);
        const ItemType parsed = GameStaticUtils::ToEnumString<ItemType>(c.name);
        EXPECT_EQ(static_cast<int32_t>(parsed), c.value);
        EXPECT_EQ(EnumHelper<ItemType>::ToEnumString(static_cast<ItemType>(c.value)), c.name);
    }
    // These compare the enumerators directly, so the numbers do not rest on the name lookup alone.
    EXPECT_EQ(static_cast<int32_t>(ItemType::RedwoodLogs), 47);
    EXPECT_EQ(static_cast<int32_t>(ItemType::Shrimp_Perfect), 1069);
}

// Count is the number of members, not the highest value: ItemType has 404 members although its
// last one, BigBones, is 1268. A new member therefore changes a count here even when no existing
// value moves.
TEST(EnumsTest, MemberCountsAndRanges) {
    EXPECT_EQ(EnumHelper<ItemType>::Count(), 404u);
    EXPECT_EQ(EnumHelper<ItemType>::AllValues().front(), ItemType::Gold);
    EXPECT_EQ(EnumHelper<ItemType>::AllValues().back(), ItemType::BigBones);
    EXPECT_EQ(EnumHelper<StatusType>::Count(), 92u);
    EXPECT_EQ(static_cast<int32_t>(StatusType::FinalMeleeDamageMax), 1);
    EXPECT_EQ(static_cast<int32_t>(StatusType::WoodcuttingMultiTree), 40);
    EXPECT_EQ(static_cast<int32_t>(StatusType::RelativeMeleeAccuracy), 92);
    EXPECT_EQ(EnumHelper<SkillType>::Count(), 26u);
    EXPECT_EQ(static_cast<int32_t>(SkillType::Woodcutting), 9);
    EXPECT_EQ(static_cast<int32_t>(SkillType::Health), 26);
    EXPECT_EQ(static_cast<int32_t>(ShopTabType::Skillcapes), 54);
    EXPECT_EQ(static_cast<int32_t>(FarmingTabType::Trees), 22);
    // Pot has to be 3, which the check expresses as the value less one being 2.
    EXPECT_EQ(static_cast<int32_t>(CookingTabType::Pot) - 1, 2);
}

TEST(EnumsTest, NamesComeFromOneCachedString) {
    EXPECT_EQ(EnumHelper<ItemType>::ToEnumString(ItemType::Gold), "Gold");
    // A value without a member is named by its decimal digits, with the sign kept. This covers 0,
    // the gap right after Gold and a negative number, so asking for a name needs no IsDefined
    // check beforehand.
    EXPECT_EQ(EnumHelper<ItemType>::ToEnumString(static_cast<ItemType>(0)), "0");
    EXPECT_EQ(EnumHelper<ItemType>::ToEnumString(static_cast<ItemType>(2)), "2");
    EXPECT_EQ(EnumHelper<ItemType>::ToEnumString(static_cast<ItemType>(-7)), "-7");
    EXPECT_EQ(EnumHelper<BGM>::GetEnumString(BGM::None), "None");
    EXPECT_EQ(EnumHelper<SFX>::GetEnumString(SFX::hp_decrease), "hp_decrease");

    // Members and non-members alike: the same string object every time.
    EXPECT_EQ(&EnumHelper<ItemType>::GetEnumString(ItemType::Gold), &EnumHelper<ItemType>::ToEnumString(ItemType::Gold));
    // Taking the address compiles just because the function returns a reference. Equal addresses
    // show that the text "0" is kept after the first request and not built anew.
    EXPECT_EQ(&EnumHelper<ItemType>::GetEnumString(static_cast<ItemType>(0)),
              &EnumHelper<ItemType>::GetEnumString(static_cast<ItemType>(0)));

    EXPECT_TRUE(EnumHelper<ItemType>::IsDefined(ItemType::WeirdGloop));
    EXPECT_FALSE(EnumHelper<ItemType>::IsDefined(static_cast<ItemType>(0)));
    // One past BigBones, the last member at 1268.
    EXPECT_FALSE(EnumHelper<ItemType>::IsDefined(static_cast<ItemType>(1269)));
    EXPECT_EQ(EnumTypeName<ItemType>(), "ItemType");
    EXPECT_EQ(EnumTypeName<BGM>(), "BGM");
}

TEST(EnumsTest, AllValuesIsSharedAndOrdered) {
    const auto& first = EnumHelper<BGM>::AllValues();
    const auto& second = EnumHelper<BGM>::AllValues();
    // Compares addresses, not contents: both calls have to hand out one list, which callers take
    // by reference and must not change.
    EXPECT_EQ(&first, &second);
    // The size is asserted first because front and back are undefined on an empty vector.
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first.front(), BGM::None);
    EXPECT_EQ(first.back(), BGM::fight_magic_hit_loop);

    std::vector<ShopTabType> list = GameStaticUtils::ToEnumList<ShopTabType>();
    EXPECT_EQ(list, (std::vector<ShopTabType>{ShopTabType::GeneralUpgrades, ShopTabType::SkillUpgrades,
                                              ShopTabType::Skillcapes, ShopTabType::Gloves, ShopTabType::Materials}));
    list.clear();  // a caller's own copy
    // The list emptied above was a separate vector, so the shared one still has its five members.
    EXPECT_EQ(EnumHelper<ShopTabType>::AllValues().size(), 5u);
}

// One input text and its expected outcome; value has a meaning only where ok is true.
struct ParseCase {
    const char* text;
    bool ok;
    int32_t value;
};

// The rows fix the accepted grammar: blanks around the text are dropped, names match by exact
// case, and a number is decimal with at most one sign. The limits are those of a 32-bit integer,
// so 2147483647 parses and 2147483648 does not.
TEST(EnumsTest, ParsingNamesAndIntegers) {
    const ParseCase cases[] = {
        {"Gold", true, 1},
        {" Gold ", true, 1},
        {"\tNormalLogs\r\n", true, 39},
        {"39", true, 39},
        {" 39 ", true, 39},
        {"+5", true, 5},
        {"-3", true, -3},
        {"5000", true, 5000},  // not a member, but an integer is taken as it is
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"gold", false, 0},
        {"GOLD", false, 0},
        {"Go ld", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"2147483648", false, 0},
        {"39x", false, 0},
        {"3 9", false, 0},
        {"+", false, 0},
        {"+-5", false, 0},
        {"--5", false, 0},
        {"0x10", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // BigBones serves as a marker: no row parses to 1268, so finding it afterwards proves that
        // the target was not written.
        ItemType out = ItemType::BigBones;
        EXPECT_EQ(GameStaticUtils::TryParseEnum(c.text, out), c.ok);
        if (c.ok) {
            EXPECT_EQ(static_cast<int32_t>(out), c.value);
            // The throwing form has to accept the same texts with the same result, and below it
            // has to throw where TryParseEnum returns false.
            EXPECT_EQ(static_cast<int32_t>(GameStaticUtils::ToEnumString<ItemType>(c.text)), c.value);
        } else {
            EXPECT_EQ(out, ItemType::BigBones) << "a failed parse leaves the target alone";
            EXPECT_THROW(GameStaticUtils::ToEnumString<ItemType>(c.text), std::invalid_argument);
        }
    }
}

TEST(EnumsTest, ParseErrorNamesTypeAndText) {
    try {
        GameStaticUtils::ToEnumString<CookingTabType>("pot");
        // Without this line a call that does not throw would let the test pass, as the checks on
        // the message sit in the handler.
        FAIL() << "expected invalid_argument";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("CookingTabType"), std::string::npos) << what;
        // The rejected text appears in quotes in the message, so blanks or an empty input can be
        // seen there.
        EXPECT_NE(what.find("\"pot\""), std::string::npos) << what;
    }
    EXPECT_EQ(GameStaticUtils::ToEnumString<CookingTabType>("Pot"), CookingTabType::Pot);
    EXPECT_EQ(GameStaticUtils::ToEnumString<StatusType>("AutoEatEfficiencyPercentage"),
              StatusType::AutoEatEfficiencyPercentage);
    // A member name of one enumeration is not accepted by another.
    SkillType skill{};
    // The template takes its enumeration from the type of the target, so the same text can parse
    // for ItemType and fail for SkillType.
    EXPECT_FALSE(GameStaticUtils::TryParseEnum("Gold", skill));
    EXPECT_TRUE(GameStaticUtils::TryParseEnum("Defence", skill));
    EXPECT_EQ(skill, SkillType::Defence);
}

}  // namespace
}  // namespace ag
