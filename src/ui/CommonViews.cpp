#include "ui/UICanvas.h"

namespace ag {
void RegisterCommonViews() {}
}  // namespace ag
