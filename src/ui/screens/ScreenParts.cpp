#include "ui/UICanvas.h"

namespace ag {
void BuildScreenParts(GameObject&) {}
}  // namespace ag
