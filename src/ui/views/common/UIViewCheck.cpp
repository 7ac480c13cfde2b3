/*
 * Fills a confirmation view from its arguments and runs the caller's callback on OK. Awake sets
 * the default labels and connects both buttons; Show lays the given texts over what is already
 * there, and either button ends in Hide.
 */
#include "ui/views/common/UIViewCheck.h"

#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "util/LocalizeFormat.h"

namespace ag {

AG_REGISTER_VIEW(UIViewCheck, "Check");

void UIViewCheck::Awake() {
    UIViewBase::Awake();
    _btnOK.id = ViewName + ".ok";
    _btnClose1.id = ViewName + ".close2";
    _textOK = LocalizeFormat("Text_OK");
    _textCancel = LocalizeFormat("Text_Cancel");
    StreamExtensions::OnClickSoundAsObservable(_btnOK).Subscribe([this](const Unit&) { OnClickOK(); }).AddTo(_lifetime);
    StreamExtensions::OnClickSoundAsObservable(_btnClose1).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewCheck::Show(bool instantAction, const ViewArgs* args) {
    // Shown again from the stack (no arguments) the view keeps what it showed.
    if (const auto* check = ArgsAs<CheckArgs>(args)) {
        // Replaced even by an empty callback, so OK cannot run one left by an earlier caller.
        _actionOK = check->onOK;
        if (!check->descTerm.empty()) _textDesc = LocalizeFormat(check->descTerm);
        // Assigned after the term, so a literal text wins when both are given.
        if (!check->descText.empty()) _textDesc = check->descText;
        if (!check->okTerm.empty()) _textOK = LocalizeFormat(check->okTerm);
        if (!check->cancelTerm.empty()) _textCancel = LocalizeFormat(check->cancelTerm);
        _onlyOK = check->onlyOK;
    }
    UIViewBase::Show(instantAction, args);
}

void UIViewCheck::OnClickOK() {
    if (_actionOK) _actionOK();
    Hide(false);
}

}  // namespace ag
