/*
 * Holds the sell callback for a single showing: Show stores it, the sell button takes it out and
 * runs it, and OnStartHide drops it if it was not used.
 */
#include "ui/UIViewDoubleCheck.h"

#include "core/StreamExtensions.h"
#include "util/GameStaticUtils.h"
#include "util/LocalizeFormat.h"

namespace ag {

void UIViewDoubleCheck::Awake() {
    UIViewBase::Awake();
    _textSell = LocalizeFormat("Text_Sell");
    _textCancel = LocalizeFormat("Text_Cancel");
    _btnSell.id = ViewName + ".sell";
    _btnClose1.id = ViewName + ".close2";
    StreamExtensions::OnClickSoundAsObservable(_btnSell).Subscribe([this](const Unit&) { OnClickSell(); }).AddTo(_lifetime);
    StreamExtensions::OnClickSoundAsObservable(_btnClose1).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
}

void UIViewDoubleCheck::Show(bool instantAction, const UIViewArgs& args) {
    // Cleared even without arguments, so a view shown again from the stack keeps its texts but has
    // no callback, and its sell button only closes it.
    _action = nullptr;
    if (!args.empty()) {
        const std::int64_t amount = viewargs::Integer(args, 0).value_or(0);
        const std::int64_t gold = viewargs::Integer(args, 1).value_or(0);
        _action = args.size() > 2 ? viewargs::Callback(args[2]) : nullptr;
        _textDesc = LocalizeFormat("Text_SellDesc", amount);
        _textGold = LocalizeFormat("Text_SellGold", GameStaticUtils::ToCostString(gold));
    }
    UIViewBase::Show(instantAction, args);
}

void UIViewDoubleCheck::OnStartHide() {
    UIViewBase::OnStartHide();
    _action = nullptr;
}

void UIViewDoubleCheck::OnClickSell() {
    // Forgotten before it runs, so a sale started by it cannot run twice.
    std::function<void()> action = std::move(_action);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly before the
    // action runs.
    _action = nullptr;
    if (action) action();
    Hide(false);
}

}  // namespace ag
