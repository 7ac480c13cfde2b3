// The factories of the confirmation views "Check" and "DoubleCheck".
#include "ui/UICanvas.h"
#include "ui/UIViewCheck.h"
#include "ui/UIViewDoubleCheck.h"
#include "ui/UIViewManager.h"

namespace ag {

void RegisterCommonViews() {
    UIViewManager::RegisterViewFactory("Check", [](GameObject& object) -> UIViewBase* {
        return object.AddComponent<UIViewCheck>();
    });
    UIViewManager::RegisterViewFactory("DoubleCheck", [](GameObject& object) -> UIViewBase* {
        return object.AddComponent<UIViewDoubleCheck>();
    });
}

}  // namespace ag
