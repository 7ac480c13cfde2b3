#pragma once
// The base of every popup. A view lives on its own object under the canvas,
// is found by its ViewName and takes part in the view stack through the
// show and hide messages it publishes and receives itself: showing pushes it
// (hiding the view below), hiding pops it (showing the view below again).
// The messages (UIViewShow, UIViewHide, UIViewPush, UIViewPop,
// UIViewStackUpdate) are records of core/Messages.h.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messages.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/UIElements.h"

namespace ag {

class UIViewBase;

using UIViewArgs = std::vector<std::any>;

// Reading the loosely typed Show arguments of a view: a value of the wrong
// type counts as absent.
namespace viewargs {

inline std::function<void()> Callback(const std::any& arg) {
    if (const auto* f = std::any_cast<std::function<void()>>(&arg)) return *f;
    return nullptr;
}

// A non-empty localization term at `index`: std::string, string view or C string.
inline std::optional<std::string> Term(const UIViewArgs& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    const std::any& arg = args[index];
    if (const auto* s = std::any_cast<std::string>(&arg); s && !s->empty()) return *s;
    if (const auto* s = std::any_cast<const char*>(&arg); s && *s) return std::string(*s);
    if (const auto* s = std::any_cast<std::string_view>(&arg); s && !s->empty()) return std::string(*s);
    return std::nullopt;
}

// An integer at `index` of any standard integer width.
inline std::optional<std::int64_t> Integer(const UIViewArgs& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    const std::any& arg = args[index];
    if (const auto* v = std::any_cast<int>(&arg)) return *v;
    if (const auto* v = std::any_cast<long>(&arg)) return *v;
    if (const auto* v = std::any_cast<long long>(&arg)) return *v;
    if (const auto* v = std::any_cast<unsigned>(&arg)) return *v;
    if (const auto* v = std::any_cast<short>(&arg)) return *v;
    return std::nullopt;
}

}  // namespace viewargs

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
    // (empty when the view is shown again from the stack) and fill themselves
    // before calling the base.
    virtual void Show(bool instantAction, const UIViewArgs& args);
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
