#pragma once
// The localization table: term -> text of the current language. A language is
// the resource "localization/<language>" (a JSON object from term to text).
// A term counts as present only when its text is not empty.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ag {

class Localization {
public:
    using Table = std::unordered_map<std::string, std::string>;

    static Localization& Instance();

    // Loads the language's table and makes it current. On failure (missing or
    // malformed resource) a warning is logged, nothing changes and false is returned.
    bool LoadLanguage(const std::string& language);
    // Makes the language current, loading its table unless already loaded.
    bool SetCurrentLanguage(const std::string& language);
    const std::string& CurrentLanguage() const { return language_; }

    bool HasTerm(std::string_view term) const;
    std::optional<std::string> GetText(std::string_view term) const;

    // Replaces the current table (tests); the language name becomes `language`.
    void SetTable(Table table, std::string language = "test");
    // Empties the table and the language (tests).
    void Reset();

private:
    const std::string* Find(std::string_view term) const;

    std::unordered_map<std::string, Table> loaded_;
    Table table_;
    std::string language_;
};

}  // namespace ag
