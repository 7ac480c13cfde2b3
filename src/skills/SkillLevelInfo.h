#pragma once
// One content entry of a skill with the skill level at which it becomes available, as the
// skill-level-unlocks and proficiency views list them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace ag {

struct Contents_Woodcutting;
struct Contents_Fishing;
struct Contents_Mining;
struct Contents_Firemaking;
struct Contents_Smithing;
struct Contents_Cooking;
struct Contents_Farming;

class SkillLevelInfo {
public:
    ag::SkillType SkillType{};
    int32_t Level = 0;
    std::string Name;
    std::string NameKey;  // "Name_" + Name
    std::string Image;    // resource path of the picture: "Images/item/" + Name

    explicit SkillLevelInfo(const Contents_Woodcutting& data);
    explicit SkillLevelInfo(const Contents_Fishing& data);
    explicit SkillLevelInfo(const Contents_Mining& data);
    explicit SkillLevelInfo(const Contents_Firemaking& data);
    explicit SkillLevelInfo(const Contents_Smithing& data);
    explicit SkillLevelInfo(const Contents_Cooking& data);
    explicit SkillLevelInfo(const Contents_Farming& data);

    // One entry per content record of the skill, in table order; empty for skills without
    // a content table.
    static std::vector<SkillLevelInfo> GetDatas(ag::SkillType skillType);

private:
    SkillLevelInfo(ag::SkillType skillType, int32_t level, const std::string& name);
};

}  // namespace ag
