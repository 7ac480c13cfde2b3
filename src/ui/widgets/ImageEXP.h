#pragma once
// Which kind of experience a reward line gives, as a marker, and the amount as
// a plain number. The skill form shows the skill marker with the skill's picture.
#include <cstdint>
#include <optional>

#include "data/ImageManager.h"
#include "platform/GameObject.h"
#include "util/LocalizeFormat.h"

namespace ag {

class ImageEXP : public Component {
public:
    // The marker shown (0 before the first SetView).
    SkillExpType kind{};
    bool _goSkillExp = false;
    bool _goSkillMastery = false;
    bool _goSkillProficiency = false;
    bool _goSkill = false;
    SkillType skill{};
    std::optional<Image> _image;
    TextElement _textCount;

    void SetView(SkillExpType skillExpType, int32_t amount);
    void SetView(SkillType skillType, int32_t amount);
};

}  // namespace ag
