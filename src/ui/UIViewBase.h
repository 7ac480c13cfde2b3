#pragma once
// The base of every popup. A view lives on its own object under the canvas,
// is found by its ViewName and takes part in the view stack through the
// show and hide messages it publishes and receives itself: showing pushes it
// (hiding the view below), hiding pops it (showing the view below again).
// The messages (UIViewShow, UIViewHide, UIViewPush, UIViewPop,
// UIViewStackUpdate) are records of core/Messages.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ViewMessages.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"

namespace ag {

class UIViewBase;

// What a popup is shown with. Each popup that takes arguments declares one
// struct deriving from ViewArgs next to its class; ShowView passes it by name
// and the view reads its own struct (ArgsAs). No arguments (null) means the
// view is shown again as it was, e.g. from the stack.
struct ViewArgs {
    virtual ~ViewArgs() = default;
};
using ViewArgsPtr = std::shared_ptr<const ViewArgs>;

// The arguments as the view's own struct; null when absent or of another popup.
template <class A>
const A* ArgsAs(const ViewArgs* args) {
    return dynamic_cast<const A*>(args);
}

class UIViewBase : public Component {
public:
    // The name the view is found by; set by the view manager at creation.
    std::string ViewName;
    // Closes the view; its id is "<ViewName>.close".
    UIButton _btnHide;
    // Shown in the popup's title row (may stay empty).
    std::string title;

    // The creation step, run once by the view manager after the view's object
    // was built: names the close button and subscribes to the stack messages.
    virtual void Awake();
    // Activates the object and publishes UIViewShow. Subclasses read `args`
    // (null when the view is shown again from the stack) and fill themselves
    // before calling the base.
    virtual void Show(bool instantAction, const ViewArgs* args);
    // When shown: deactivates the object and publishes UIViewHide.
    virtual void Hide(bool instantAction);
    virtual void OnStartShow();
    virtual void OnStartHide();
    virtual void OnFinishedShow() {}
    virtual void OnFinishedHide() {}
    virtual bool CanHide() { return true; }

    bool UseBackButton() const { return _useBackButton; }
    void SetBackButton(bool value) { _useBackButton = value; }
    bool IsShown() const { return isShown; }

    // Leaves the stack when the object goes.
    void OnDestroy() override;

protected:
    // Empties the view manager's stack.
    void ClearStack();

    bool _useStack = true;
    bool _useBackButton = true;
    bool isShown = false;
    // Subscriptions that live as long as the view.
    CompositeDisposable _lifetime;
};

}  // namespace ag
