#pragma once
// Run-time resources addressed by resource path ("gde_data",
// "localization/english", "Images/item/RawShrimp"). A path is a list of names
// joined by '/'; every name must consist of letters, digits and underscores,
// otherwise the path names no resource.
//
// The root folder is, in order: the one given to SetRoot, the environment
// variable ASHGROVE_RESOURCES, "resources" beside the executable, "resources"
// in the executable's parent folder, "./resources".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ag {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    // Forgets SetRoot and finds the root again as described above.
    static void ResetRoot();
    static std::filesystem::path Root();

    static bool IsSafeName(std::string_view name);
    static bool IsSafePath(std::string_view resourcePath);

    // The file of a resource path with the given extension (".json", ".png"),
    // when the path is safe and the file exists.
    static std::optional<std::filesystem::path> FilePath(std::string_view resourcePath, std::string_view extension);
    static bool Exists(std::string_view resourcePath, std::string_view extension = ".json");
    // The whole text of a resource (".json" unless told otherwise).
    static std::optional<std::string> ReadText(std::string_view resourcePath, std::string_view extension = ".json");
    static std::optional<std::filesystem::path> ImageFile(std::string_view resourcePath) {
        return FilePath(resourcePath, ".png");
    }
};

}  // namespace ag
