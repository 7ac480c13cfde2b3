#include "ui/UIViewCheck.h"

#include "core/StreamExtensions.h"
#include "util/LocalizeFormat.h"

namespace ag {

void UIViewCheck::Awake() {
    UIViewBase::Awake();
    _btnOK.id = ViewName + ".ok";
    _btnClose1.id = ViewName + ".close2";
    _textOK = LocalizeFormat("Text_OK");
    _textCancel = LocalizeFormat("Text_Cancel");
    StreamExtensions::OnClickSoundAsObservable(_btnOK).Subscribe([this](const Unit&) { OnClickOK(); }).AddTo(_lifetime);
    StreamExtensions::OnClickSoundAsObservable(_btnClose1).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewCheck::Show(bool instantAction, const UIViewArgs& args) {
    // Each argument replaces its part only when given; shown again from the
    // stack (no arguments) the view keeps what it showed.
    if (args.size() > 0) _actionOK = viewargs::Callback(args[0]);
    if (auto term = viewargs::Term(args, 1)) _textDesc = LocalizeFormat(*term);
    if (auto term = viewargs::Term(args, 2)) _textOK = LocalizeFormat(*term);
    if (auto term = viewargs::Term(args, 3)) _textCancel = LocalizeFormat(*term);
    UIViewBase::Show(instantAction, args);
}

void UIViewCheck::OnClickOK() {
    if (_actionOK) _actionOK();
    Hide(false);
}

}  // namespace ag
