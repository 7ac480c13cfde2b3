/*
 * Checks the English texts against the terms that the game can ask for. The suite loads the design
 * data and the text file once, and the tests share both: one walks the enums and tables and looks
 * up the terms that NameManager builds from them, and another holds a list of fixed terms with
 * their argument counts. The remaining tests go the other way, from the texts themselves, and
 * check placeholders, blanks and the splitting of names into words. Lookups add failures without
 * stopping, so one run shows the missing terms together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/DataLoad.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/NameManager.h"

namespace ag {
namespace {

using Json = nlohmann::ordered_json;

// Every term the game shows must have an English text; the texts take the arguments that
// the game passes.
class EnglishTermsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must succeed before the tests run, because they walk the loaded tables. A table that
        // isn't loaded could leave a loop with nothing to check.
        ASSERT_EQ(DataLoad::InitFromResources(), std::nullopt);
        std::ifstream in(std::string(ASHGROVE_SOURCE_DIR) + "/resources/localization/english.json");
        std::stringstream text;
        text << in.rdbuf();
        english_ = Json::parse(text.str());
    }
    // Drops the loaded tables, so suites that run later in the same program don't start with this
    // one's data.
    static void TearDownTestSuite() { GameData::Reset(); }

    static void ExpectTerm(const std::string& term) {
        auto it = english_.find(term);
        // The order matters: the iterator is tested before it is used, and the type before get,
        // which throws on a value that isn't a string. An empty text counts as missing, since the
        // player would see nothing.
        if (it == english_.end() || !it->is_string() || it->get<std::string>().empty())
            ADD_FAILURE() << "no English text for " << term;
    }

    static Json english_;
};
// The static member is only declared in the class and needs this one definition. It is null until
// the suite's setup fills it.
Json EnglishTermsTest::english_;

TEST_F(EnglishTermsTest, EveryNameOfTheDesignDataHasAText) {
    // Taking the values from the enum means that a new item fails here until it has both a name
    // and a description.
    for (ItemType item : EnumHelper<ItemType>::AllValues()) {
        ExpectTerm(NameManager::GetName(item));
        ExpectTerm(NameManager::GetDesc(item));
    }
    // The value 0, no skill, is checked on its own, for its name and its ongoing name but not for
    // a description.
    ExpectTerm(NameManager::GetName(static_cast<SkillType>(0)));
    ExpectTerm(NameManager::GetOngoingName(static_cast<SkillType>(0)));
    for (SkillType skill : EnumHelper<SkillType>::AllValues()) {
        ExpectTerm(NameManager::GetName(skill));
        // The description term is put together here from the enum's own name, as for the two kinds
        // of tab below, so a renamed enumerator needs a renamed text.
        ExpectTerm("Desc_" + EnumHelper<SkillType>::GetEnumString(skill));
        ExpectTerm(NameManager::GetOngoingName(skill));
    }
    for (ShopTabType tab : EnumHelper<ShopTabType>::AllValues()) {
        ExpectTerm(NameManager::GetName(tab));
        ExpectTerm("Desc_" + EnumHelper<ShopTabType>::GetEnumString(tab));
    }
    for (FarmingTabType tab : EnumHelper<FarmingTabType>::AllValues()) {
        ExpectTerm(NameManager::GetName(tab));
        ExpectTerm("Desc_" + EnumHelper<FarmingTabType>::GetEnumString(tab));
    }
    for (EquipmentSlotType slot : EnumHelper<EquipmentSlotType>::AllValues()) ExpectTerm(NameManager::GetSlotName(slot));
    for (const Shop_Item* entry : GameData::GetAll<Shop_Item>()) {
        ExpectTerm(NameManager::GetName(*entry));
        ExpectTerm(NameManager::GetDesc(*entry));
    }
    for (const Monster* monster : GameData::GetAll<Monster>()) ExpectTerm(NameManager::GetMonsterName(monster->Name));
    for (const Combat_Area* area : GameData::GetAll<Combat_Area>()) {
        ExpectTerm(NameManager::GetCombatAreaName(area->Name));
        // The two ends of the difficulty range are looked up separately, as they may differ.
        ExpectTerm(NameManager::GetDifficultyName(area->MinDifficulty));
        ExpectTerm(NameManager::GetDifficultyName(area->MaxDifficulty));
    }
    for (const Contents_Fishing* fish : GameData::GetAll<Contents_Fishing>()) {
        ExpectTerm(NameManager::GetName(*fish));
        ExpectTerm(NameManager::GetName(fish->Locations));  // the fishing area
    }
    for (const Contents_Woodcutting* tree : GameData::GetAll<Contents_Woodcutting>()) ExpectTerm(NameManager::GetName(*tree));
    for (const Contents_Cooking* recipe : GameData::GetAll<Contents_Cooking>()) ExpectTerm(NameManager::GetName(recipe->Name));
    // Recipes that share a category look up the same term again, which is harmless; if it is
    // missing, it is reported once per recipe.
    for (const Contents_Smithing* recipe : GameData::GetAll<Contents_Smithing>())
        ExpectTerm(NameManager::GetSmithingCategoryName(recipe->Category));
    for (const Contents_Farming_Area* plot : GameData::GetAll<Contents_Farming_Area>())
        ExpectTerm(NameManager::GetFarmingAreaName(plot->Category));
    for (const Mastery_Unlocks* unlock : GameData::GetAll<Mastery_Unlocks>()) ExpectTerm(NameManager::GetMasteryUnlockDesc(*unlock));
    // Here the field holds the term itself, so it is looked up as it stands, with no NameManager
    // call in between.
    for (const Pool_Checkpoints* point : GameData::GetAll<Pool_Checkpoints>()) ExpectTerm(point->Apply_Status);
    for (const StatusRecord* status : GameData::GetAll<StatusRecord>()) ExpectTerm(NameManager::GetStatusName(*status));
    for (const char* tool : {"BronzeAxe", "BronzeFishingRod", "BronzePickaxe"}) ExpectTerm(NameManager::GetName(tool));
}

// Fixed terms of the views and notices, with the number of arguments the game passes.
TEST_F(EnglishTermsTest, FixedTermsTakeTheirArguments) {
    // The number is how many arguments are passed. A call that gains or loses one has to change
    // its row here together with the text.
    const std::pair<const char*, int> terms[] = {
        {"Font_Normal", 0}, {"Name_Attack_Menu", 0}, {"Name_CookingFire", 0}, {"Desc_Empty", 0},
        {"Desc_PlantAll", 0}, {"Desc_UseCompost", 0}, {"Desc_UseWeirdGloop", 0}, {"Desc_HarvestingAll", 0},
        {"Text_HP", 0}, {"Text_XP", 1}, {"Text_Level", 1}, {"Text_LevelLocked", 1}, {"Text_SkillLevel", 2},
        {"Text_SkillLevelUp", 2}, {"Text_SkillMastery", 2}, {"Text_MasteryLevel2", 1}, {"Text_SkillProficiency", 2},
        {"Text_ActiveProficiency", 1}, {"Text_RemainProficiency", 2}, {"Text_UseProficiencyToMasteryLevel", 2},
        {"Text_ClaimTokensinBank", 1}, {"Text_ClaimTokeninBank", 1}, {"Text_RecommendAction", 1}, {"Text_CombatLevel", 1}, {"Text_CurrentHP", 2},
        {"Text_CurrentAttackDelay", 1}, {"Text_FoodHp", 1}, {"Text_Maximum", 1}, {"Text_CombatDefeat_Desc_0", 0},
        {"Text_CombatDefeat_Desc_1", 0}, {"Text_Equiped", 1}, {"Text_Fishing", 0}, {"Text_NotFishing", 0},
        {"Text_FishValue", 1}, {"Text_JunkValue", 1}, {"Text_SpecialValue", 1}, {"Text_ActiveCook", 1},
        {"Text_PassiveCook", 1}, {"Text_SelectRecipetoCook", 0}, {"Text_NeedFurnace", 0}, {"Text_NeedPot", 0},
        {"Text_PurchaseFurnace", 0}, {"Text_PurchasePot", 0}, {"Text_Smithing_CraftSec", 1}, {"Text_Cultivating", 0},
        {"Text_CultivationCompleted", 0}, {"Text_GrowthProbability", 1}, {"Text_ItemName", 0}, {"Text_ItemDesc", 0},
        {"Text_InventoryEquipButton", 1}, {"Text_SellDesc", 1}, {"Text_SellGold", 1}, {"Text_SellItemPrice", 1},
        {"Text_PurchaseDesc", 0}, {"Text_PurchaseMultipleDesc", 1}, {"Text_OfflineReward_Timer", 1},
        {"Text_OfflineReward_SkillExp", 2}, {"Text_OfflineReward_SkillLevel", 4}, {"Text_OfflineReward_Monster", 2},
        {"Text_OfflineReward_GetItem", 2}, {"Text_OfflineReward_ConsumeItem", 2}, {"Text_Time_Hour_Simple", 1},
        {"Text_Time_Min_Simple", 1}, {"Text_Time_Sec_Simple", 1}, {"DurationInfo_Days", 1}, {"DurationInfo_Hours", 1},
        {"DurationInfo_Minutes", 1}, {"DurationInfo_Seconds", 1}, {"Firemaking_BonfireOn", 0},
        {"Firemaking_BonfireOff", 0}, {"Firemaking_BonfireEffect", 1}, {"Announce_InventoryLack", 0},
        {"Announce_WaitForUpdate", 0}, {"Announce_ChooseALog", 0}, {"Announce_SkipUseMaterial", 0},
        {"Announce_MaterialLack", 0}, {"Announce_LackProficiency", 0}, {"Announce_LackItems", 1},
        {"Announce_LackSkillLevels", 1}, {"Announce_NoIngredients", 1}, {"Announce_ToCookingAutomatically", 1},
        {"Announce_EmptyDummy", 1}, {"Announce_CantAddFarm", 1},
    };
    // Matches a number in braces, with an optional part after a comma or colon. "{0}", "{1,5}" and
    // "{0:0.0}" all match, and the first group captures just the index.
    const std::regex placeholder(R"(\{(\d+)(?:[,:][^}]*)?\})");
    for (const auto& [term, arguments] : terms) {
        ExpectTerm(term);
        // A missing term goes on as an empty text instead of throwing, so the rows after it are
        // still checked. If it takes arguments, it fails a second time below.
        const std::string text = english_.value(term, "");
        // A set, because a translation may use its arguments in another order or repeat one. "{1}
        // of {0}, {1}" gives {0, 1}.
        std::set<int> used;
        // The iterator points into the string it searches, so text has to be a named variable that
        // outlives the loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            used.insert(std::stoi((*it)[1]));
        std::set<int> expected;
        // Two arguments expect {0, 1}. A text with just "{1}" leaves one unused and fails, and one
        // with "{2}" asks for an argument that isn't passed and fails too.
        for (int i = 0; i < arguments; ++i) expected.insert(i);
        EXPECT_EQ(used, expected) << term << ": \"" << text << "\"";
    }
}

TEST_F(EnglishTermsTest, NamesAndDescriptionsTakeNoArguments) {
    for (const auto& [term, text] : english_.items()) {
        // With 0 as its start, rfind can match at the very beginning or not at all, which makes it
        // a prefix test. Terms with other prefixes may take arguments and are passed over.
        if (term.rfind("Name_", 0) != 0 && term.rfind("Desc_", 0) != 0 && term.rfind("Mastery_", 0) != 0) continue;
        // A single opening brace is enough to fail, whether or not it forms a full placeholder.
        EXPECT_EQ(text.get<std::string>().find('{'), std::string::npos) << term;
    }
}

// Texts are joined with single blanks where they meet ("1d 5h", "total level 4, 1h played"):
// a text of its own starts and ends with no blank and holds no two in a row.
TEST_F(EnglishTermsTest, TextsHaveNoOuterOrDoubledBlanks) {
    for (const auto& [term, value] : english_.items()) {
        if (!value.is_string()) continue;
        const std::string text = value.get<std::string>();
        // front and back are undefined on an empty string. Terms that the game needs are reported
        // as empty by ExpectTerm.
        if (text.empty()) continue;
        EXPECT_NE(text.front(), ' ') << term << ": \"" << text << "\"";
        EXPECT_NE(text.back(), ' ') << term << ": \"" << text << "\"";
        EXPECT_EQ(text.find("  "), std::string::npos) << term << ": \"" << text << "\"";
    }
}

// Names are spelled out from joined member names: words that merely end in "in" stay
// whole, a joined "of" becomes a word, and capitals in a row stay one word.
TEST_F(EnglishTermsTest, NamesSplitIntoRealWords) {
    struct Case {
        const char* term;
        const char* text;
    };
    // Each row stands for one splitting rule. "MessageinaBottle" needs lower-case words found
    // inside it, "AutoEatTierIII" and "XP" keep their capitals together, and the "_Perfect" suffix
    // moves to the front.
    for (const Case& c : {Case{"Name_Monster_GolbinScout", "Golbin Scout"},
                          Case{"Name_BronzeJavelinHeads", "Bronze Javelin Heads"},
                          Case{"Name_PlainPizzaSlice_Perfect", "Perfect Plain Pizza Slice"},
                          Case{"Name_MessageinaBottle", "Message in a Bottle"},
                          Case{"Name_AmuletofGlory", "Amulet of Glory"},
                          Case{"Name_AutoEatTierIII", "Auto Eat Tier III"},
                          Case{"Name_CookingSkillXPPercentage", "Cooking Skill XP Percentage"},
                          Case{"Name_MiningX2Percentage", "Mining X2 Percentage"}}) {
        // Stops before operator[], which would insert a null for a missing term into the table
        // that the other tests share.
        ASSERT_TRUE(english_.contains(c.term)) << c.term;
        EXPECT_EQ(english_[c.term].get<std::string>(), c.text);
    }
    // No name reads as a word torn off another ("Golb in"), or as capitals torn apart ("X P").
    const std::regex torn(R"((^| )in |\b[A-Z] [A-Z0-9]\b)");
    for (const auto& [term, text] : english_.items()) {
        // "Message in a Bottle" rightly holds "in" as a word of its own, which the pattern would
        // take for a torn one, so that name is left out here and checked exactly above.
        if (term.rfind("Name_", 0) != 0 || term == "Name_MessageinaBottle") continue;
        // "Golb in Scout" is caught by the blanks around "in", and "X P" or "X 2" by a lone
        // capital before another single character. "Tier III" and "X2" pass, as their characters
        // stay together.
        EXPECT_FALSE(std::regex_search(text.get<std::string>(), torn)) << term << ": " << text.get<std::string>();
    }
}

}  // namespace
}  // namespace ag
