#pragma once
// The design-data table reader: loaded once at start from the resource "gde_data", then
// read-only for the whole run. A record is requested by schema and short name (the key is
// schema + "_" + short name); a schema is listed in the order of the data file. Every
// request for the same record returns the same object, every listing the same vector.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/DesignData.h"

namespace ag {

namespace detail {
template <class Rec>
struct DesignTable {
    std::vector<std::unique_ptr<Rec>> records;  // owned; addresses never change
    std::vector<const Rec*> list;               // table order
    std::unordered_map<std::string, const Rec*> byShortName;
};

template <class Rec>
DesignTable<Rec>& TableOf();
}  // namespace detail

class GameData {
public:
    // Parses a whole table text (the format of resources/gde_data.json) and replaces what
    // was loaded. Schemas the reader does not know are ignored; fields of the wrong JSON type
    // read as zero or empty (the validator reports them). Returns false, and leaves the
    // table empty, for a text that is not a JSON object of schemas; `error` then says why.
    static bool LoadFromText(std::string_view text, std::string* error = nullptr);
    // Loads an already parsed table (a JSON object of schemas).
    static bool LoadFromJson(const nlohmann::ordered_json& root, std::string* error = nullptr);
    // Reads the resource "gde_data" and loads it.
    static bool LoadFromResources(std::string* error = nullptr);
    static void Reset();
    static bool IsLoaded();
    // Changes with every load and reset, so that what is derived from the tables knows when to
    // derive it again.
    static std::uint64_t Generation();

    // The record of `shortName`, or null when the schema has none.
    template <class Rec>
    static const Rec* Get(std::string_view shortName) {
        const auto& table = detail::TableOf<Rec>();
        auto it = table.byShortName.find(std::string(shortName));
        return it == table.byShortName.end() ? nullptr : it->second;
    }

    // All records of the schema in table order (empty for a schema without records).
    template <class Rec>
    static const std::vector<const Rec*>& GetAll() {
        return detail::TableOf<Rec>().list;
    }

    template <class Rec>
    static std::size_t Count() {
        return detail::TableOf<Rec>().list.size();
    }

    // The full key of a record: schema + "_" + short name.
    template <class Rec>
    static std::string FullKey(std::string_view shortName) {
        std::string key(Rec::kSchema);
        key += '_';
        key += shortName;
        return key;
    }
};

}  // namespace ag
