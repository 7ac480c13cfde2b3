/*
 * Parses the design tables, validates them and only then passes them to GameData, returning
 * nothing on success or one problem line. InitFromResources finds the text and InitFromText does
 * the rest, so shipped and given texts meet the same checks.
 */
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
    // Clearing comes first, so a refused text does not leave the earlier tables in use.
    GameData::Reset();
    // ordered_json keeps the records in file order, which the validator's checks on rows and
    // positions depend on.
    const auto root = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    std::optional<std::string> problem;
    if (root.is_discarded())
        problem = fileName + ": design data: the text is not valid JSON";
    else
        problem = ValidateDesignData(root, fileName);
    if (problem) {
        PlatformLog::Error(*problem);
        return problem;
    }
    std::string error;
    if (!GameData::LoadFromJson(root, &error)) return fileName + ": design data: " + error;
    PlatformLog::Info("Design data loaded from " + fileName);
    return std::nullopt;
}

}  // namespace ag
