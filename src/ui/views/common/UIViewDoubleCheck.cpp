/*
 * Asks before a sale and leaves the sale itself to the caller's callback. Show stores the callback
 * and builds the question and gold texts; OnClickSell takes the callback out, runs it and hides
 * the view, while cancelling just hides it.
 */
#include "ui/views/common/UIViewDoubleCheck.h"

#include "ui/StreamExtensions.h"
#include "ui/ViewRegistration.h"
#include "util/GameStaticUtils.h"
#include "util/LocalizeFormat.h"
#include "util/NumberText.h"

namespace ag {

AG_REGISTER_VIEW(UIViewDoubleCheck, "DoubleCheck");

void UIViewDoubleCheck::Awake() {
    UIViewBase::Awake();
    _textSell = LocalizeFormat("Text_Sell");
    _textCancel = LocalizeFormat("Text_Cancel");
    _btnSell.id = ViewName + ".sell";
    _btnClose1.id = ViewName + ".close2";
    StreamExtensions::OnClickSoundAsObservable(_btnSell).Subscribe([this](const Unit&) { OnClickSell(); }).AddTo(_lifetime);
    StreamExtensions::OnClickSoundAsObservable(_btnClose1).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewDoubleCheck::Show(bool instantAction, const ViewArgs* args) {
    // Cleared before the arguments are looked at, so a showing without them has no sale to run.
    _action = nullptr;
    if (const auto* sell = ArgsAs<DoubleCheckArgs>(args)) {
        _action = sell->onSell;
        _textDesc = sell->itemName.empty() ? LocalizeFormat("Text_SellDesc", sell->amount)
                                           : LocalizeFormat("Text_SellItemDesc", CountText(sell->amount), sell->itemName);
        _textGold = LocalizeFormat("Text_SellGold", GameStaticUtils::ToCostString(sell->gold));
    }
    UIViewBase::Show(instantAction, args);
}

void UIViewDoubleCheck::OnStartHide() {
    UIViewBase::OnStartHide();
    // Hiding drops the callback with whatever it captured, also when no sale was made.
    _action = nullptr;
}

void UIViewDoubleCheck::OnClickSell() {
    // Forgotten before it runs, so a sale started by it cannot run twice.
    std::function<void()> action = std::move(_action);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _action = nullptr;
    if (action) action();
    Hide(false);
}

}  // namespace ag
