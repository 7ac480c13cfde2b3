/*
 * Builds the player document so that its members are not null, and repairs one that was read with
 * gaps. The constructor and Init create the same defaults through shared helpers, so a repaired
 * member equals a new one. Init belongs after reading a document and before its use.
 */
#include "core/persistence/UserDataContainer.h"

#include "data/DesignData.h"
#include "data/GameData.h"

namespace ag {

namespace {
std::shared_ptr<StringReactiveProperty> NewUserName() {
    return std::make_shared<StringReactiveProperty>(std::optional<std::string>(std::string()));
}
std::shared_ptr<BoolReactiveProperty> NewPlaySound() { return std::make_shared<BoolReactiveProperty>(true); }
}  // namespace

UserDataContainer::UserDataContainer()
    : UserName(NewUserName()),
      Inventory(std::make_shared<DataInventory>()),
      Equipment(std::make_shared<DataEquipment>()),
      Skillset(std::make_shared<DataSkillset>()),
      ShopPurchased(std::make_shared<DataShopPurchased>()),
      Task(std::make_shared<DataTask>()),
      PlaySound(NewPlaySound()) {}

std::shared_ptr<UserDataContainer> UserDataContainer::NewPlayer() {
    auto data = std::make_shared<UserDataContainer>();
    const std::vector<const SkillLevel*>& rows = GameData::GetAll<SkillLevel>();
    // Levels count from 1 and rows from 0, so level 10 is row 9. With a shorter table the
    // constructor's values stay.
    const auto row = static_cast<std::size_t>(NewPlayerHitpointsLevel - 1);
    if (row < rows.size() && rows[row]) {
        DataSkill& hitpoints = data->Skillset->GetSkill(SkillType::Hitpoints);
        hitpoints.Exp.SetValue(rows[row]->Exp);
        hitpoints.SetLevel(rows[row]->Level);
    }
    return data;
}

void UserDataContainer::Init() {
    if (!UserName) UserName = NewUserName();
    if (!Inventory) Inventory = std::make_shared<DataInventory>();
    if (!Equipment) Equipment = std::make_shared<DataEquipment>();
    if (!Skillset) Skillset = std::make_shared<DataSkillset>();
    if (!ShopPurchased) ShopPurchased = std::make_shared<DataShopPurchased>();
    if (!Task) Task = std::make_shared<DataTask>();
    if (!PlaySound) PlaySound = NewPlaySound();
    // These calls need the two members to exist, so they come after the repairs above.
    Inventory->Init();
    Task->Init();
}

void UserDataContainer::Dispose() {
    // A document read from JSON can hold null members until Init has run, so each one is tested.
    if (Inventory) Inventory->Dispose();
    if (Equipment) Equipment->Dispose();
    if (Skillset) Skillset->Dispose();
    if (ShopPurchased) ShopPurchased->Dispose();
}

}  // namespace ag
