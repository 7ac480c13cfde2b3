#pragma once
// Popups are opened by name through UIViewManager::ShowView(viewName, args),
// where args is the popup's own argument struct (ui/UIViewBase.h).
// The manager finds the view under the canvas "Canvas - UI" (active or not) or
// builds it with the factory registered for the name, and keeps the stack of
// open views: the last one is the top, the views below it are hidden except
// "UseProficiency", which stays visible under others.
//
// Every ShowView call is also kept in a history (Requests) so game code can
// be tested for the views it asks for.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractManager.h"
#include "platform/ReactiveCollection.h"
#include "ui/UIViewBase.h"

namespace ag {

class UIViewManager : public AbstractManager<UIViewManager> {
public:
    struct ViewRequest {
        std::string viewName;
        ViewArgsPtr args;
    };
    // Fills the new object "Popup_<name>" (adds the view component and its
    // children) and returns the view.
    using ViewFactory = std::function<UIViewBase*(GameObject& object)>;

    void Initialize() override;
    void Dispose() override;

    // Finds or creates the view and shows it with `args`; none (and an error
    // line) when the name has no factory or there is no canvas.
    static UIViewBase* ShowView(const std::string& viewName, ViewArgsPtr args = nullptr);
    template <class A>
        requires std::derived_from<A, ViewArgs>
    static UIViewBase* ShowView(const std::string& viewName, A args) {
        return ShowView(viewName, std::make_shared<const A>(std::move(args)));
    }
    // The same, as the view's class.
    template <class T>
    static T* ShowView(const std::string& viewName, ViewArgsPtr args = nullptr) {
        return AsComponent<T>(ShowView(viewName, std::move(args)));
    }
    template <class T, class A>
        requires std::derived_from<A, ViewArgs>
    static T* ShowView(const std::string& viewName, A args) {
        return AsComponent<T>(ShowView(viewName, std::make_shared<const A>(std::move(args))));
    }
    // Finds the view, creating it (not shown) when missing.
    template <class T>
    static T* GetView(const std::string& viewName, bool instantiateShow = false) {
        UIViewBase* view = FindView(viewName);
        if (!view) view = CreateView(viewName, instantiateShow);
        return AsComponent<T>(view);
    }
    // Finds the view only.
    template <class T>
    static T* CheckView(const std::string& viewName, bool /*instantiateShow*/ = false) {
        return AsComponent<T>(FindView(viewName));
    }

    static void RegisterViewFactory(const std::string& viewName, ViewFactory factory);
    static bool HasViewFactory(const std::string& viewName);

    // The stack (the last element is the top).
    static void Push(UIViewBase* view);
    static void Pop(UIViewBase* view);
    // Takes the view out of the stack, nothing else.
    static void Remove(UIViewBase* view);
    static bool Contains(UIViewBase* view);
    static bool ContainsName(const std::string& viewName);
    // Empties the stack without hiding or showing anything.
    static void ClearStack();
    // Whether the view stays shown under others and is not shown again from
    // the stack ("UseProficiency").
    static bool CheckCantHide(const std::string& viewName);
    // The back key: hides the top view when it is shown and uses the back
    // button. Returns whether a view was hidden.
    static bool HideTop();

    static ReactiveCollection<UIViewBase*>& AllStack();
    static bool IsEmpty();
    static int GetStackCount();
    static UIViewBase* Top();

    // The ShowView calls since the last ClearRequests, oldest first (the
    // latest 256).
    static std::vector<ViewRequest>& Requests();
    static void ClearRequests();

private:
    template <class T>
    static T* AsComponent(UIViewBase* view) {
        if (!view) return nullptr;
        if (auto* typed = dynamic_cast<T*>(view)) return typed;
        return view->gameObject() ? view->gameObject()->GetComponent<T>() : nullptr;
    }
    static GameObject* Canvas();
    static UIViewBase* FindView(const std::string& viewName);
    static UIViewBase* CreateView(const std::string& viewName, bool instantiateShow);

    GameObject* _canvas = nullptr;
    ReactiveCollection<UIViewBase*> _stack;
};

// The manager of the platform back key; it has no behaviour of its own.
class BackButtonManager : public AbstractManager<BackButtonManager> {
public:
    void Initialize() override {}
};

}  // namespace ag
