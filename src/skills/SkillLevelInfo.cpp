/*
 * Turns the content tables of seven skills into one common list form, so that callers need not
 * know the record types. GetDatas picks the table by skill, FromTable walks its rows, and each row
 * passes through the public constructor for its record type into the private one, which derives
 * the text key and the picture path from the name. Nothing is cached: every call builds a fresh
 * list.
 */
#include "skills/SkillLevelInfo.h"

#include "data/DesignData.h"
#include "data/GameData.h"

namespace ag {

namespace {

template <class Record>
std::vector<SkillLevelInfo> FromTable() {
    std::vector<SkillLevelInfo> infos;
    const auto& rows = GameData::GetAll<Record>();
    infos.reserve(rows.size());
    // The record type selects the constructor, so a new Record needs its own SkillLevelInfo
    // constructor before this compiles.
    for (const Record* row : rows) infos.emplace_back(*row);
    return infos;
}

}  // namespace

// The enum is written ag::SkillType because the member SkillType hides it inside the class. The
// strings are built from the parameter, so the order of the members does not matter.
SkillLevelInfo::SkillLevelInfo(ag::SkillType skillType, int32_t level, const std::string& name)
    : SkillType(skillType), Level(level), Name(name), NameKey("Name_" + name), Image("Images/item/" + name) {}

SkillLevelInfo::SkillLevelInfo(const Contents_Woodcutting& data)
    : SkillLevelInfo(ag::SkillType::Woodcutting, data.Level, data.Name) {}
SkillLevelInfo::SkillLevelInfo(const Contents_Fishing& data)
    : SkillLevelInfo(ag::SkillType::Fishing, data.Level, data.Name) {}
SkillLevelInfo::SkillLevelInfo(const Contents_Mining& data)
    : SkillLevelInfo(ag::SkillType::Mining, data.Level, data.Name) {}
SkillLevelInfo::SkillLevelInfo(const Contents_Firemaking& data)
    : SkillLevelInfo(ag::SkillType::Firemaking, data.Level, data.Name) {}
SkillLevelInfo::SkillLevelInfo(const Contents_Smithing& data)
    : SkillLevelInfo(ag::SkillType::Smithing, data.Level, data.Name) {}
SkillLevelInfo::SkillLevelInfo(const Contents_Cooking& data)
    : SkillLevelInfo(ag::SkillType::Cooking, data.Level, data.Name) {}
SkillLevelInfo::SkillLevelInfo(const Contents_Farming& data)
    : SkillLevelInfo(ag::SkillType::Farming, data.Level, data.Name) {}

std::vector<SkillLevelInfo> SkillLevelInfo::GetDatas(ag::SkillType skillType) {
    switch (skillType) {
        case ag::SkillType::Woodcutting: return FromTable<Contents_Woodcutting>();
        case ag::SkillType::Fishing: return FromTable<Contents_Fishing>();
        case ag::SkillType::Mining: return FromTable<Contents_Mining>();
        case ag::SkillType::Firemaking: return FromTable<Contents_Firemaking>();
        case ag::SkillType::Smithing: return FromTable<Contents_Smithing>();
        case ag::SkillType::Cooking: return FromTable<Contents_Cooking>();
        case ag::SkillType::Farming: return FromTable<Contents_Farming>();
        default: return {};
    }
}

}  // namespace ag
