#include "ui/UICanvas.h"

namespace ag {
void RegisterOfflineRewardView() {}
void BuildNoticeParts(GameObject&) {}
}  // namespace ag
