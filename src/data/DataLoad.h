#pragma once
// Start-up loading of the design data: the resource "gde_data" is read once, validated and
// handed to the table reader (GameData). A table that fails validation is never loaded.
#include <optional>
#include <string>
#include <string_view>

namespace ag {

class DataLoad {
public:
    // Loads the shipped table. Returns nullopt on success, or the one line that names the
    // file, schema, record and field of the first problem (start-up treats it as fatal).
    static std::optional<std::string> InitFromResources();
    // The same for a given text; `fileName` names it in the problem line.
    static std::optional<std::string> InitFromText(std::string_view text, const std::string& fileName);
};

}  // namespace ag
