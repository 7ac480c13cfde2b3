/*
 * Publishes task announcements through the default MessageBroker as AnnounceMsg, filed under a
 * skill or an item, and ends the running task through TaskManager when the inventory is full.
 */
#include "tasks/TaskAnnouncements.h"

#include "core/NoticeMessages.h"
#include "data/NameManager.h"
#include "platform/MessageBroker.h"
#include "tasks/TaskManager.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {

void AnnounceSkill(bool isGreen, SkillType skill, const std::string& msg) {
    MessageBroker::Default().Publish(AnnounceMsg(isGreen, skill, msg));
}

void AnnounceLackItems(ItemType item) {
    // The item's name goes through LocalizeFormat first, and the result fills the announcement
    // text.
    MessageBroker::Default().Publish(
        AnnounceMsg(false, item, LocalizeFormat("Announce_LackItems", LocalizeFormat(NameManager::GetName(item)))));
}

void AnnounceInventoryLack(SkillType skill) {
    GameUtils::Debug("인벤토리 가득 참!");
    AnnounceSkill(false, skill, "Announce_InventoryLack");
}

void StopTaskForFullInventory(SkillType skill) {
    AnnounceInventoryLack(skill);
    TaskManager::Instance().SetTaskNone();
}

}  // namespace ag
