#pragma once
// A duration in seconds, "{0:F1}s".
#include "data/Enums.h"
#include "platform/GameObject.h"
#include "util/LocalizeFormat.h"

namespace ag {

class ImageSecond : public Component {
public:
    float second = 0.0f;
    TextElement _textCount;

    void SetView(float seconds);
};

}  // namespace ag
