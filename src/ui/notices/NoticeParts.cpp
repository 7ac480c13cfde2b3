// The notices of the canvas: the notice list under the top bar, the level-up
// banner above the top, the notice of failing saves.
#include "ui/UICanvas.h"
#include "ui/notices/SaveFailureNotice.h"
#include "ui/notices/ToastLevelUp.h"
#include "ui/notices/ToastNotice.h"

namespace ag {

void BuildNoticeParts(GameObject& canvas) {
    ToastNoticeItem::RegisterTemplate();

    GameObject* notices = GameObject::Create("ToastNotice", &canvas);
    auto* list = notices->AddComponent<ToastNotice>();
    list->_contents = GameObject::Create("Contents", notices);

    GameObject* banner = GameObject::Create("ToastLevelUp", &canvas);
    banner->AddComponent<ToastLevelUp>();

    GameObject::Create("SaveFailureNotice", &canvas)->AddComponent<SaveFailureNotice>();
}

}  // namespace ag
