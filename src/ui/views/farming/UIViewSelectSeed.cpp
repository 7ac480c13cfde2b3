/*
 * Fills the seed popup from design data and the inventory and hands the tapped crop to
 * FarmingManager. Show copies the category and plot key from its arguments, and Fill rebuilds the
 * choices before the base class shows the view. A tap runs Select, which plants one plot or the
 * whole category depending on areaKey, and then hides the popup.
 */
#include "ui/views/farming/UIViewSelectSeed.h"

#include "core/persistence/DataInventory.h"
#include "ui/PlayerRecords.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/NameManager.h"
#include "skills/SkillManager.h"
#include "tasks/FarmingManager.h"
#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "util/Format.h"

namespace ag {

AG_REGISTER_VIEW(UIViewSelectSeed, "SelectSeed");

void UIViewSelectSeed::Awake() {
    UIViewBase::Awake();
    title = LocalizeFormat("Text_Farming_ChooseSeed");
}

void UIViewSelectSeed::Show(bool instantAction, const ViewArgs* args) {
    if (const auto* a = ArgsAs<SelectSeedArgs>(args)) {
        category = a->category;
        areaKey = a->areaKey;
    }
    // The offer follows what is held now, also when shown again from the stack.
    Fill();
    UIViewBase::Show(instantAction, args);
}

void UIViewSelectSeed::Fill() {
    // Destroying the old choices also ends their click subscriptions, through ~Choice.
    choices.clear();
    LocalizeFormat(_textEmpty, "Text_Farming_NoSeeds");
    const DataInventory* inventory = player::Inventory();
    if (!inventory) return;
    const int32_t level = SkillManager::Instance().GetSkillLevel(SkillType::Farming);
    const std::string& name = EnumHelper<FarmingTabType>::GetEnumString(category);
    for (const Contents_Farming* crop : GameData::GetAll<Contents_Farming>()) {
        if (crop->Category != name || crop->Level > level) continue;
        const int64_t held = inventory->GetItemCount(crop->Ingredients);
        // Exactly the needed amount is enough: with an IngredientsCount of 3, holding 3 offers the
        // crop and holding 2 skips it.
        if (held < crop->IngredientsCount) continue;
        auto choice = std::make_unique<Choice>();
        choice->crop = crop;
        choice->image = ImageManager::GetItemImage(crop->Ingredients);
        LocalizeFormat(choice->name, NameManager::GetName(crop->Ingredients));
        LocalizeFormat(choice->held, "Text_Farming_Held", Format("{0:N0}", held));
        choice->button.id = ViewName + ".seed." + crop->Name;
        choice->click = StreamExtensions::OnClickSoundAsObservable(choice->button).Subscribe([this, crop](const Unit&) {
            Select(*crop);
        });
        choices.push_back(std::move(choice));
    }
}

// The returned pointer holds only until the next Fill, which destroys the choices and makes new
// ones.
UIViewSelectSeed::Choice* UIViewSelectSeed::Find(const std::string& cropKey) const {
    for (const auto& choice : choices)
        if (choice->crop && choice->crop->Name == cropKey) return choice.get();
    return nullptr;
}

void UIViewSelectSeed::Select(const Contents_Farming& crop) {
    FarmingManager& farming = FarmingManager::Instance();
    if (areaKey.empty())
        farming.TrySimpleFarm(SimpleFarmType::PlantAll, category, crop.Name);
    else
        farming.TrySelectSeed(areaKey, crop.Name);
    Hide(false);
}

}  // namespace ag
