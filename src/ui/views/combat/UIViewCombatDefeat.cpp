/*
 * Fills the defeat popup before it appears. Show passes the lost item's key to SetView, which
 * chooses the picture and texts, and only then lets the base class display the view.
 */
#include "ui/views/combat/UIViewCombatDefeat.h"

#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"

namespace ag {

AG_REGISTER_VIEW(UIViewCombatDefeat, "CombatDefeat");

void UIViewCombatDefeat::Awake() {
    UIViewBase::Awake();
    _btnClose2.id = ViewName + ".close2";
    title = LocalizeFormat("Text_CombatDefeat_Title");
    StreamExtensions::OnClickSoundAsObservable(_btnClose2).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewCombatDefeat::Show(bool instantAction, const ViewArgs* args) {
    // Without CombatDefeatArgs the view keeps the item and texts it already had.
    if (const auto* defeat = ArgsAs<CombatDefeatArgs>(args)) SetView(defeat->lostItemKey);
    UIViewBase::Show(instantAction, args);
}

void UIViewCombatDefeat::SetView(const std::string& lostItemKey) {
    itemName = lostItemKey;
    _goItem = !lostItemKey.empty();
    if (_goItem) {
        _imageIcon = ImageManager::GetItemImage(lostItemKey);
        LocalizeFormat(_textName, "Name_" + lostItemKey);
        LocalizeFormat(_textDesc, "Text_CombatDefeat_Desc_1");
    } else {
        // The view object is reused, so an earlier loss's picture and name must be cleared here.
        _imageIcon.reset();
        SetPlainText(_textName, "");
        LocalizeFormat(_textDesc, "Text_CombatDefeat_Desc_0");
    }
}

}  // namespace ag
