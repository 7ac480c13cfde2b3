#pragma once
// Reading helpers the widgets share: the records of the loaded player document
// and the shares they show.
#include <cstdint>
#include <utility>

#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"

namespace ag::widget_data {

// Only called while the document is loaded (widgets bind only then).
inline UserDataContainer& Data() { return *UserDataManager::GetData(); }
inline DataSkill& Skill(SkillType skill) { return Data().Skillset->GetSkill(skill); }

// cur / span as a 32-bit float share; a level that spans nothing is the top
// level, shown full rather than as 0/0.
inline float ProgressShare(const std::pair<int32_t, int32_t>& progress) {
    if (progress.second <= 0) return 1.0f;
    return static_cast<float>(progress.first) / static_cast<float>(progress.second);
}

}  // namespace ag::widget_data
