#include "ui/screens/SkillTaskUIView.h"

namespace ag {

void SkillTaskUIView::SetActive(bool onOff) {
    if (GameObject* object = gameObject()) object->SetActive(onOff);
}

}  // namespace ag
