// Which drawing shows which popup and which skill screen. A view class gets
// one line here when its drawing exists.
#include "ui/draw/DrawParts.h"
#include "ui/UIViewCheck.h"
#include "ui/UIViewDoubleCheck.h"
#include "ui/notices/UIViewOfflineReward.h"
#include "ui/skills/UIViewWoodcutting.h"
#include "ui/screens/SkillUIView.h"

namespace ag::draw {

bool DrawPopupContent(UIViewBase& view) {
    if (auto* v = dynamic_cast<UIViewCheck*>(&view)) { DrawCheck(*v); return true; }
    if (auto* v = dynamic_cast<UIViewDoubleCheck*>(&view)) { DrawDoubleCheck(*v); return true; }
    if (auto* v = dynamic_cast<UIViewOfflineReward*>(&view)) { DrawOfflineRewardView(*v); return true; }
    return false;
}

bool DrawSkillScreen(SkillTaskUIView& view) {
    if (auto* v = dynamic_cast<UIViewWoodcutting*>(&view)) { DrawWoodcuttingScreen(*v); return true; }
    if (auto* v = dynamic_cast<PlaceholderSkillScreen*>(&view)) { DrawPlaceholderSkillScreen(*v); return true; }
    return false;
}

}  // namespace ag::draw
