/*
 * Assembles three text widgets as children of one summary object and, at its own start, binds the
 * two that would otherwise wait for a later enabling. Build has to fill the pointers before Start
 * runs, because Start dereferences them.
 */
#include "ui/widgets/PlayerSummary.h"

#include "ui/widgets/TextGold.h"
#include "ui/widgets/TextTotalLevel.h"
#include "ui/widgets/TextUserName.h"
#include "util/LocalizeFormat.h"

namespace ag {

PlayerSummary* PlayerSummary::Build(GameObject& parent) {
    auto* summary = AddChild<PlayerSummary>(parent, "PlayerSummary");
    GameObject& object = *summary->gameObject();
    summary->userName = AddChild<TextUserName>(object, "TextUserName");
    summary->totalLevel = AddChild<TextTotalLevel>(object, "TextTotalLevel");
    summary->gold = AddChild<TextGold>(object, "TextGold");
    return summary;
}

void PlayerSummary::Start() {
    totalLevelLabel = LocalizeFormat("Text_TotalLevel");
    userName->Rebind();
    totalLevel->Rebind();
}

}  // namespace ag
