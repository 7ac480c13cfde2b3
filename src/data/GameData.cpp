/*
 * Turns the design-data JSON into one in-memory table per record type, which the header's lookups
 * then read. Resource loading hands its text to the text loader, which parses it and passes the
 * tree to the JSON loader, where each known schema fills its own table. Every load path resets
 * first, so a failed load leaves the tables empty. Loading or resetting destroys the previous
 * records, so pointers obtained earlier must be fetched again.
 */
#include "data/GameData.h"

#include "data/DesignJson.h"

#include "platform/Resources.h"

namespace ag {

namespace detail {
template <class Rec>
DesignTable<Rec>& TableOf() {
    static DesignTable<Rec> table;
    return table;
}
}  // namespace detail

namespace {

using design_json::Json;

bool g_loaded = false;
// Only ever increases: a successful LoadFromText adds 3 (two resets and the final step), a text
// that fails to parse adds 1. Compare for inequality, not for a fixed step.
std::uint64_t g_generation = 0;

template <class Rec>
void LoadSchema(const Json& schema) {
    auto& table = detail::TableOf<Rec>();
    if (!schema.is_object()) return;
    table.records.reserve(schema.size());
    table.list.reserve(schema.size());
    for (const auto& [shortName, fields] : schema.items()) {
        if (table.byShortName.count(shortName)) continue;  // cannot happen in parsed JSON objects
        auto record = std::make_unique<Rec>();
        record->Key = GameData::FullKey<Rec>(shortName);
        design_json::ReadRecord(fields, *record);
        // The record lives on the heap, so this pointer stays valid when its owner is moved into
        // the vector.
        const Rec* stored = record.get();
        table.records.push_back(std::move(record));
        table.list.push_back(stored);
        table.byShortName.emplace(shortName, stored);
    }
}

struct ResetAll {
    template <class Rec>
    void operator()() {
        auto& table = detail::TableOf<Rec>();
        // The views go before the owning vector, so neither holds a dangling pointer at any point.
        table.byShortName.clear();
        table.list.clear();
        table.records.clear();
    }
};

}  // namespace

bool GameData::LoadFromText(std::string_view text, std::string* error) {
    Reset();
    Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        if (error) *error = "the text is not valid JSON";
        return false;
    }
    return LoadFromJson(root, error);
}

bool GameData::LoadFromJson(const Json& root, std::string* error) {
    Reset();
    if (!root.is_object()) {
        if (error) *error = "the top level is not an object of schemas";
        return false;
    }
    // A schema absent from the root just leaves its table empty; even {} loads successfully.
    ForEachSchema([&]<class Rec>() {
        auto it = root.find(std::string(Rec::kSchema));
        if (it != root.end()) LoadSchema<Rec>(*it);
    });
    g_loaded = true;
    ++g_generation;
    return true;
}

bool GameData::LoadFromResources(std::string* error) {
    const auto text = Resources::ReadText("gde_data");
    if (!text) {
        Reset();
        if (error) *error = "the resource gde_data is missing";
        return false;
    }
    return LoadFromText(*text, error);
}

void GameData::Reset() {
    ForEachSchema(ResetAll{});
    g_loaded = false;
    ++g_generation;
}

bool GameData::IsLoaded() { return g_loaded; }

std::uint64_t GameData::Generation() { return g_generation; }

// One table per schema.
#define AG_INSTANTIATE_TABLE(Rec) template detail::DesignTable<Rec>& detail::TableOf<Rec>();
// TableOf is defined only in this file, so a record type without a line here fails to link when
// other files look it up.
AG_INSTANTIATE_TABLE(Item)
AG_INSTANTIATE_TABLE(Equipment)
AG_INSTANTIATE_TABLE(Chest)
AG_INSTANTIATE_TABLE(Monster)
AG_INSTANTIATE_TABLE(Combat_Area)
AG_INSTANTIATE_TABLE(Shop_Item)
AG_INSTANTIATE_TABLE(StatusRecord)
AG_INSTANTIATE_TABLE(Apply_Status)
AG_INSTANTIATE_TABLE(Skill)
AG_INSTANTIATE_TABLE(SkillLevel)
AG_INSTANTIATE_TABLE(MasteryLevel)
AG_INSTANTIATE_TABLE(Mastery_Unlocks)
AG_INSTANTIATE_TABLE(Pool_Checkpoints)
AG_INSTANTIATE_TABLE(Contents_Woodcutting)
AG_INSTANTIATE_TABLE(Contents_Fishing)
AG_INSTANTIATE_TABLE(Contents_Mining)
AG_INSTANTIATE_TABLE(Contents_Firemaking)
AG_INSTANTIATE_TABLE(Contents_Smithing)
AG_INSTANTIATE_TABLE(Contents_Cooking)
AG_INSTANTIATE_TABLE(Contents_Farming)
AG_INSTANTIATE_TABLE(Contents_Farming_Area)
AG_INSTANTIATE_TABLE(Buy_Item)
#undef AG_INSTANTIATE_TABLE

}  // namespace ag
