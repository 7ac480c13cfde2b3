#include <gtest/gtest.h>

#include "core/Messages.h"

namespace ag {
namespace {

TEST(MessagesTest, AnnounceMsgSetsExactlyOnePictureSource) {
    const AnnounceMsg bySkill(false, SkillType::Woodcutting, "Announce_InventoryLack");
    EXPECT_FALSE(bySkill.isGreen);
    EXPECT_EQ(bySkill.skillType, SkillType::Woodcutting);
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
