#include "data/DataLoad.h"

#include <nlohmann/json.hpp>

#include "data/DataValidator.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag {

std::optional<std::string> DataLoad::InitFromResources() {
    const auto path = Resources::FilePath("gde_data", ".json");
    const std::string fileName = path ? path->string() : "gde_data.json";
    const auto text = Resources::ReadText("gde_data");
    if (!text) {
        GameData::Reset();
        return fileName + ": design data: the resource is missing under " + Resources::Root().string();
    }
    return InitFromText(*text, fileName);
}

std::optional<std::string> DataLoad::InitFromText(std::string_view text, const std::string& fileName) {
    if (auto problem = ValidateDesignDataText(text, fileName)) {
        GameData::Reset();
        PlatformLog::Error(*problem);
        return problem;
    }
    std::string error;
    if (!GameData::LoadFromText(text, &error)) return fileName + ": design data: " + error;
    PlatformLog::Info("Design data loaded from " + fileName);
    return std::nullopt;
}

}  // namespace ag
