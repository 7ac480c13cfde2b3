#include "ui/UICanvas.h"

namespace ag {
SkillTaskUIView* CreateWoodcuttingScreen(GameObject&) { return nullptr; }
}  // namespace ag
