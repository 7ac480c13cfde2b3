// The activity table against the rules written as number ranges over the
// skill values: the screen switch, the mastery buttons, the kinds of task,
// and the orders of the menu, the lobby and the screens.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/Activities.h"
#include "data/EnumHelper.h"

namespace ag {
namespace {

constexpr SkillType Skill(int v) { return static_cast<SkillType>(v); }

bool Within(int v, int low, int high) { return v >= low && v <= high; }

// The screen switch: no skill, Attack, Woodcutting to Farming, and the bank, the shop and above.
bool AccessByRange(int v) { return v == 0 || v == 1 || Within(v, 9, 15) || v >= 24; }
// The mastery buttons: no skill and below, Woodcutting to Farming, Health and above.
bool MasteryByRange(int v) { return v <= 0 || Within(v, 9, 15) || v >= 26; }

TEST(Activities, RulesFollowTheValueRangesForEveryValue) {
    for (int v = -3; v <= 30; ++v) {
        const SkillType skill = Skill(v);
        EXPECT_EQ(Activities::IsAbleToAccess(skill), AccessByRange(v)) << v;
        EXPECT_EQ(Activities::HasMasteryButtons(skill), MasteryByRange(v)) << v;
        EXPECT_EQ(Activities::IsLeveled(skill), Within(v, 1, 23)) << v;

        const TaskKind kind = Activities::TaskKindOf(skill);
        // Attack, Strength and Defence are fought; up to Slayer counts as fighting.
        EXPECT_EQ(kind == TaskKind::Fight, Within(v, 1, 3)) << v;
        EXPECT_EQ(kind == TaskKind::Fight || kind == TaskKind::CombatSkill, Within(v, 1, 8)) << v;
        // Woodcutting to Cooking run in their managers; all but woodcutting need room for their item.
        EXPECT_EQ(kind == TaskKind::Action || kind == TaskKind::Making, Within(v, 9, 14)) << v;
        EXPECT_EQ(kind == TaskKind::Making, Within(v, 10, 14)) << v;
    }
}

TEST(Activities, EverySkillHasOneRow) {
    std::set<SkillType> seen;
    for (const Activity& row : Activities::All()) EXPECT_TRUE(seen.insert(row.skill).second) << static_cast<int>(row.skill);
    for (const auto& entry : EnumTable<SkillType>::entries) EXPECT_TRUE(seen.count(entry.value)) << entry.name;
    EXPECT_EQ(seen.size(), EnumTable<SkillType>::entries.size());
}

TEST(Activities, MenuLobbyAndScreensInTheirOrder) {
    using S = SkillType;
    EXPECT_EQ(Activities::MenuSkills(), (std::vector<SkillType>{S::Woodcutting, S::Fishing, S::Mining, S::Firemaking,
                                                                S::Smithing, S::Cooking, S::Farming, S::Attack,
                                                                S::Ranged, S::Magic}));
    EXPECT_EQ(Activities::LobbySkills(), (std::vector<SkillType>{S::Woodcutting, S::Fishing, S::Mining, S::Firemaking,
                                                                 S::Smithing, S::Cooking, S::Farming, S::Attack,
                                                                 S::Strength, S::Defence, S::Hitpoints}));
    EXPECT_EQ(Activities::ScreenSkills(), (std::vector<SkillType>{S::Woodcutting, S::Fishing, S::Mining, S::Firemaking,
                                                                  S::Smithing, S::Cooking, S::Farming, S::Attack,
                                                                  S::Inventory, S::Shop}));
}

TEST(Activities, APutRowTakesEffectAndThePreviousOneComesBack) {
    const Activity sample{SkillType::Agility, true, true, true, ScreenAccess::Screen, true, TaskKind::None};
    const std::optional<Activity> previous = Activities::Put(sample);
    ASSERT_TRUE(previous.has_value());
    EXPECT_TRUE(Activities::IsAbleToAccess(SkillType::Agility));
    EXPECT_EQ(Activities::MenuSkills().back(), SkillType::Agility);
    EXPECT_EQ(Activities::ScreenSkills().size(), 11u);

    Activities::Put(*previous);
    EXPECT_FALSE(Activities::IsAbleToAccess(SkillType::Agility));
    EXPECT_EQ(Activities::MenuSkills().back(), SkillType::Magic);

    // A value beyond the skills gets a row of its own and loses it again.
    EXPECT_FALSE(Activities::Put({Skill(40), false, true, false, ScreenAccess::Locked, false, TaskKind::None}));
    EXPECT_FALSE(Activities::IsAbleToAccess(Skill(40)));
    EXPECT_EQ(Activities::MenuSkills().back(), Skill(40));
    Activities::Remove(Skill(40));
    EXPECT_TRUE(Activities::IsAbleToAccess(Skill(40)));
    EXPECT_EQ(Activities::MenuSkills().back(), SkillType::Magic);
}

}  // namespace
}  // namespace ag
