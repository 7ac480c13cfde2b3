#pragma once
// Popups are opened by name through UIViewManager::ShowView(viewName, args).
// This is the view manager's name lookup without any views yet: it records
// and logs every request, so game code can ask for its views now (the task
// manager asks for "OfflineReward" with the offline record) and tests can see
// what was asked. The views themselves come with the window.
//
// Kept in this header so game layers can call it without linking the view layer.
#include <any>
#include <string>
#include <vector>

#include "core/AbstractManager.h"
#include "util/GameUtils.h"

namespace ag {

class UIViewBase;

using UIViewArgs = std::vector<std::any>;

class UIViewManager : public AbstractManager<UIViewManager> {
public:
    struct ViewRequest {
        std::string viewName;
        UIViewArgs args;
    };

    // Records the request and logs it; returns the view (none exist yet).
    static UIViewBase* ShowView(const std::string& viewName, UIViewArgs args = {}) {
        GameUtils::Log("ShowView " + viewName);
        Requests().push_back(ViewRequest{viewName, std::move(args)});
        return nullptr;
    }

    // Every request since the last ClearRequests, oldest first.
    static std::vector<ViewRequest>& Requests() {
        static std::vector<ViewRequest> requests;
        return requests;
    }
    static void ClearRequests() { Requests().clear(); }
};

}  // namespace ag
