#include "ui/UIViewBase.h"

#include "ui/StreamExtensions.h"
#include "platform/MessageBroker.h"
#include "ui/UIViewManager.h"

namespace ag {

void UIViewBase::Awake() {
    _btnHide.id = ViewName + ".close";
    StreamExtensions::OnClickSoundAsObservable(_btnHide).Subscribe([this](const Unit&) { Hide(false); }).AddTo(_lifetime);
    if (!_useStack) return;

    MessageBroker& bus = MessageBroker::Default();
    auto isShowOfThis = [this](const UIViewShow& m) { return m.UIView && m.UIView->ViewName == ViewName; };
    auto isHideOfThis = [this](const UIViewHide& m) { return m.UIView && m.UIView->ViewName == ViewName; };

    // The bus delivers in subscription order: the stack and the start hooks
    // run before the finish hooks of the same message.
    bus.Receive<UIViewShow>()
        .Where(isShowOfThis)
        .Subscribe([this](const UIViewShow&) {
            UIViewManager::Push(this);
            gameObject()->SetAsLastSibling();
            OnStartShow();
        })
        .AddTo(_lifetime);
    bus.Receive<UIViewHide>()
        .Where(isHideOfThis)
        .Subscribe([this](const UIViewHide&) {
            UIViewManager::Pop(this);
            OnStartHide();
        })
        .AddTo(_lifetime);
    bus.Receive<UIViewShow>().Where(isShowOfThis).Subscribe([this](const UIViewShow&) { OnFinishedShow(); }).AddTo(_lifetime);
    bus.Receive<UIViewHide>().Where(isHideOfThis).Subscribe([this](const UIViewHide&) { OnFinishedHide(); }).AddTo(_lifetime);
}

void UIViewBase::Show(bool /*instantAction*/, const ViewArgs* /*args*/) {
    gameObject()->SetActive(true);
    MessageBroker::Default().Publish(UIViewShow{this});
}

void UIViewBase::Hide(bool /*instantAction*/) {
    if (!isShown) return;
    gameObject()->SetActive(false);
    MessageBroker::Default().Publish(UIViewHide{this});
}

void UIViewBase::OnStartShow() { isShown = true; }

void UIViewBase::OnStartHide() { isShown = false; }

void UIViewBase::OnDestroy() {
    _lifetime.Dispose();
    // The stack holds plain pointers: a destroyed view must not stay in it.
    if (UIViewManager::Existing()) UIViewManager::Remove(this);
}

void UIViewBase::ClearStack() { UIViewManager::ClearStack(); }

}  // namespace ag
