#include "ui/UIViewManager.h"

#include <algorithm>
#include <map>

#include "platform/MessageBroker.h"
#include "ui/UICanvas.h"
#include "util/GameUtils.h"

namespace ag {

namespace {

constexpr std::size_t kKeptRequests = 256;

std::map<std::string, UIViewManager::ViewFactory>& Factories() {
    static std::map<std::string, UIViewManager::ViewFactory> factories;
    return factories;
}

// The manager when the root exists; stack operations without a root do
// nothing (game code may ask for a view while the scene is going down).
UIViewManager* Manager() {
    if (UIViewManager* existing = UIViewManager::Existing()) return existing;
    GameObject* root = detail::ManagerRootObject();
    if (!root || root->IsDestroying()) return nullptr;
    return &UIViewManager::Instance();
}

}  // namespace

void UIViewManager::Initialize() { _canvas = UICanvas::Get(); }

void UIViewManager::Dispose() {
    _stack.Clear();
    _canvas = nullptr;
}

GameObject* UIViewManager::Canvas() {
    // The canvas may be built after the manager and rebuilt after a reset,
    // so it is looked up again each time.
    GameObject* canvas = UICanvas::Get();
    if (UIViewManager* manager = Existing()) manager->_canvas = canvas;
    return canvas;
}

UIViewBase* UIViewManager::ShowView(const std::string& viewName, ViewArgsPtr args) {
    GameUtils::Log("ShowView " + viewName);
    // Only the latest requests are kept, so a long run does not keep every
    // argument it ever passed alive.
    auto& requests = Requests();
    if (requests.size() >= kKeptRequests) requests.erase(requests.begin());
    requests.push_back(ViewRequest{viewName, args});
    UIViewBase* view = FindView(viewName);
    if (!view) view = CreateView(viewName, false);
    if (!view) return nullptr;
    view->Show(false, args.get());
    return view;
}

UIViewBase* UIViewManager::FindView(const std::string& viewName) {
    GameObject* canvas = Canvas();
    if (!canvas || viewName.empty()) return nullptr;
    std::vector<UIViewBase*> views;
    canvas->GetComponentsInChildren(views, true);
    for (UIViewBase* view : views)
        if (!view->ViewName.empty() && view->ViewName == viewName) return view;
    return nullptr;
}

UIViewBase* UIViewManager::CreateView(const std::string& viewName, bool /*instantiateShow*/) {
    auto factory = Factories().find(viewName);
    if (factory == Factories().end() || !factory->second) {
        GameUtils::Error("No view template was found: " + viewName);
        return nullptr;
    }
    GameObject* canvas = Canvas();
    if (!canvas) {
        GameUtils::Error("No UI canvas to create the view on: " + viewName);
        return nullptr;
    }
    // Built hidden: its components start when the view is first shown.
    GameObject* object = GameObject::Create("Popup_" + viewName, canvas);
    object->SetActive(false);
    UIViewBase* view = factory->second(*object);
    if (!view) {
        GameObject::Destroy(object);
        GameUtils::Error("No view template was found: " + viewName);
        return nullptr;
    }
    // The name is part of the template, so a view created without being
    // shown is found again by the next request.
    view->ViewName = viewName;
    view->Awake();
    return view;
}

void UIViewManager::RegisterViewFactory(const std::string& viewName, ViewFactory factory) {
    Factories()[viewName] = std::move(factory);
}

bool UIViewManager::HasViewFactory(const std::string& viewName) { return Factories().count(viewName) != 0; }

void UIViewManager::Push(UIViewBase* view) {
    UIViewManager* manager = Manager();
    if (!manager || !view) return;
    auto& stack = manager->_stack;
    UIViewBase* top = stack.Count() > 0 ? stack[stack.Count() - 1] : nullptr;
    if (top == view) return;
    if (!Contains(view)) {
        stack.Add(view);
        MessageBroker::Default().Publish(UIViewPush{view});
    }
    // The view below stays in the stack; its hide message pops nothing
    // because it is no longer the top.
    if (top && !CheckCantHide(top->ViewName)) top->Hide(true);
}

void UIViewManager::Pop(UIViewBase* view) {
    UIViewManager* manager = Manager();
    if (!manager || !view) return;
    auto& stack = manager->_stack;
    if (stack.Count() == 0 || stack[stack.Count() - 1] != view) return;
    stack.RemoveAt(stack.Count() - 1);
    UIViewBase* newTop = stack.Count() > 0 ? stack[stack.Count() - 1] : nullptr;
    if (newTop && !CheckCantHide(newTop->ViewName)) newTop->Show(true, nullptr);
    MessageBroker::Default().Publish(UIViewPop{view});
}

void UIViewManager::Remove(UIViewBase* view) {
    if (UIViewManager* manager = Manager()) manager->_stack.Remove(view);
}

bool UIViewManager::Contains(UIViewBase* view) {
    UIViewManager* manager = Manager();
    if (!manager) return false;
    return std::find(manager->_stack.begin(), manager->_stack.end(), view) != manager->_stack.end();
}

bool UIViewManager::ContainsName(const std::string& viewName) {
    UIViewManager* manager = Manager();
    if (!manager) return false;
    return std::any_of(manager->_stack.begin(), manager->_stack.end(),
                       [&](UIViewBase* v) { return v && v->ViewName == viewName; });
}

void UIViewManager::ClearStack() {
    if (UIViewManager* manager = Manager()) manager->_stack.Clear();
    MessageBroker::Default().Publish(UIViewStackUpdate{});
}

bool UIViewManager::CheckCantHide(const std::string& viewName) { return viewName == "UseProficiency"; }

bool UIViewManager::HideTop() {
    UIViewBase* top = Top();
    if (!top || !top->UseBackButton() || !top->IsShown() || !top->CanHide()) return false;
    top->Hide(false);
    return true;
}

ReactiveCollection<UIViewBase*>& UIViewManager::AllStack() { return Instance()._stack; }

bool UIViewManager::IsEmpty() { return GetStackCount() == 0; }

int UIViewManager::GetStackCount() {
    UIViewManager* manager = Manager();
    return manager ? manager->_stack.Count() : 0;
}

UIViewBase* UIViewManager::Top() {
    UIViewManager* manager = Manager();
    if (!manager || manager->_stack.Count() == 0) return nullptr;
    return manager->_stack[manager->_stack.Count() - 1];
}

std::vector<UIViewManager::ViewRequest>& UIViewManager::Requests() {
    static std::vector<ViewRequest> requests;
    return requests;
}

void UIViewManager::ClearRequests() { Requests().clear(); }

}  // namespace ag
