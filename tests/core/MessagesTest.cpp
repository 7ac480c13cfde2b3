/*
 * Checks at compile time that four message types can be copy-assigned, and at run time that each
 * AnnounceMsg constructor fills one picture source and leaves the other at zero.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/NoticeMessages.h"
#include "core/SkillMessages.h"
#include "core/ViewMessages.h"

namespace ag {
namespace {

// Stream operators that keep the latest message (frame batching) assign them.
static_assert(std::is_copy_assignable_v<AnnounceMsg> && std::is_copy_assignable_v<MasteryLevelUpdate> &&
              std::is_copy_assignable_v<UIViewShow> && std::is_copy_assignable_v<SkillProficiencyUpdate>);

TEST(MessagesTest, AnnounceMsgSetsExactlyOnePictureSource) {
    const AnnounceMsg bySkill(false, SkillType::Woodcutting, "Announce_InventoryLack");
    EXPECT_FALSE(bySkill.isGreen);
    EXPECT_EQ(bySkill.skillType, SkillType::Woodcutting);
    // Zero marks the picture source this constructor was not given; the cast compares the raw
    // value without needing a named enumerator.
    EXPECT_EQ(static_cast<int32_t>(bySkill.itemType), 0);
    EXPECT_EQ(bySkill.msg, "Announce_InventoryLack");

    const AnnounceMsg byItem(true, ItemType::WeirdGloop, "Announce_LackItems");
    EXPECT_TRUE(byItem.isGreen);
    EXPECT_EQ(static_cast<int32_t>(byItem.skillType), 0);
    EXPECT_EQ(byItem.itemType, ItemType::WeirdGloop);
    EXPECT_EQ(byItem.msg, "Announce_LackItems");
}

}  // namespace
}  // namespace ag
