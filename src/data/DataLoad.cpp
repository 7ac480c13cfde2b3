#include "data/DataLoad.h"

#include <nlohmann/json.hpp>

#include "data/DataValidator.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag {

struct DataLoadSteps::Parsed {
    nlohmann::ordered_json root;
};

DataLoadSteps::DataLoadSteps() : fromResources_(true) {
    const auto path = Resources::FilePath("gde_data", ".json");
    fileName_ = path ? path->string() : "gde_data.json";
}

DataLoadSteps::DataLoadSteps(std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {}

DataLoadSteps::~DataLoadSteps() = default;

void DataLoadSteps::Fail(std::string problem) {
    problem_ = std::move(problem);
    next_ = kPieces;
}

bool DataLoadSteps::Step() {
    if (Done()) return false;
    switch (next_++) {
        case 0:
            // What was loaded before is gone whatever this load finds.
            GameData::Reset();
            if (fromResources_) text_ = Resources::ReadText("gde_data");
            if (!text_) Fail(fileName_ + ": design data: the resource is missing under " + Resources::Root().string());
            break;
        case 1:
            parsed_ = std::make_unique<Parsed>();
            parsed_->root = nlohmann::ordered_json::parse(text_->begin(), text_->end(), nullptr, /*allow_exceptions=*/false);
            text_.reset();
            if (parsed_->root.is_discarded()) {
                Fail(fileName_ + ": design data: the text is not valid JSON");
                PlatformLog::Error(*problem_);
            }
            break;
        case 2:
            if (auto problem = ValidateDesignData(parsed_->root, fileName_)) {
                Fail(std::move(*problem));
                PlatformLog::Error(*problem_);
            }
            break;
        default: {
            std::string error;
            const bool loaded = GameData::LoadFromJson(parsed_->root, &error);
            parsed_.reset();
            if (!loaded) {
                Fail(fileName_ + ": design data: " + error);
                break;
            }
            PlatformLog::Info("Design data loaded from " + fileName_);
            break;
        }
    }
    return !Done();
}

std::optional<std::string> DataLoad::InitFromResources() {
    DataLoadSteps load;
    while (load.Step()) {
    }
    return load.Problem();
}

std::optional<std::string> DataLoad::InitFromText(std::string_view text, const std::string& fileName) {
    DataLoadSteps load{std::string(text), fileName};
    while (load.Step()) {
    }
    return load.Problem();
}

}  // namespace ag
