/*
 * Looks up texts by term in the table of the current language. Tables are read from JSON
 * resources, kept by language in loaded_ and copied to table_ when their language becomes current,
 * so a lookup touches only table_.
 */
#include "platform/Localization.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag {

namespace {

std::optional<Localization::Table> ReadTable(const std::string& language) {
    if (!Resources::IsSafeName(language)) return std::nullopt;
    const auto text = Resources::ReadText("localization/" + language);
    if (!text) return std::nullopt;
    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a parse error yields a discarded value, which is no object either, so
    // this covers malformed text too.
    if (!json.is_object()) return std::nullopt;
    Localization::Table table;
    for (const auto& [term, value] : json.items()) {
        if (value.is_string()) table.emplace(term, value.get<std::string>());
    }
    return table;
}

}  // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

bool Localization::LoadLanguage(const std::string& language) {
    auto table = ReadTable(language);
    if (!table) {
        PlatformLog::Warning("Localization: cannot load language \"" + language + "\"");
        return false;
    }
    // Copied before the move below empties the table.
    loaded_[language] = *table;
    table_ = std::move(*table);
    language_ = language;
    return true;
}

bool Localization::SetCurrentLanguage(const std::string& language) {
    // A language loaded before is not read again; LoadLanguage reads the resource every time.
    if (const auto it = loaded_.find(language); it != loaded_.end()) {
        table_ = it->second;
        language_ = language;
        return true;
    }
    return LoadLanguage(language);
}

const std::string* Localization::Find(std::string_view term) const {
    const auto it = table_.find(std::string(term));
    // The returned pointer leads into table_ and must not outlive a language change, so GetText
    // hands out a copy.
    if (it == table_.end() || it->second.empty()) return nullptr;
    return &it->second;
}

bool Localization::HasTerm(std::string_view term) const { return Find(term) != nullptr; }

std::optional<std::string> Localization::GetText(std::string_view term) const {
    const std::string* text = Find(term);
    if (text == nullptr) return std::nullopt;
    return *text;
}

void Localization::SetTable(Table table, std::string language) {
    // Kept by name too, so SetCurrentLanguage can return to this table without a resource.
    loaded_[language] = table;
    table_ = std::move(table);
    language_ = std::move(language);
}

void Localization::Reset() {
    loaded_.clear();
    table_.clear();
    language_.clear();
}

}  // namespace ag
