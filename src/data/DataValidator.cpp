/*
 * Checks a parsed design table in two stages and collects each problem as one line naming file,
 * schema, record and field. The shape stage walks the JSON schema by schema, compares counts, keys
 * and field types, and fills typed tables as it goes. The meaning stage reads those tables and
 * checks ranges, names and links between records; it starts only when the shape stage found
 * nothing, so it can rely on typed fields and full keys. A validation object holds the shared
 * state and does one piece of this a call, in a fixed order. The functions at the end run it to
 * completion for a parsed root, a text or a command-line check.
 */
#include "data/DataValidator.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "data/DesignData.h"
#include "data/DesignJson.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/ShopSeries.h"
#include "platform/Resources.h"

namespace ag {

namespace {

using design_json::Json;

// Record counts of the shipped table. Schemas with one record per member of
// an enumeration take the enumeration's size.
std::size_t ExpectedCount(std::string_view schema) {
    // Built once, on the first call. A schema with records needs a row here and a changed record
    // count needs a changed number, or a sound table is refused at its shape check.
    static const std::map<std::string_view, std::size_t> counts = {
        {"Item", EnumHelper<ItemType>::Count()}, {"Equipment", 139},
        {"Chest", 3},            {"Monster", 42},
        {"Combat_Area", 12},     {"Shop_Item", 269},
        {"Status", EnumHelper<StatusType>::Count()}, {"Apply_Status", 96},
        {"Skill", EnumHelper<SkillType>::Count()}, {"SkillLevel", 99},
        {"MasteryLevel", 99},    {"Mastery_Unlocks", 49},
        {"Pool_Checkpoints", 35}, {"Contents_Woodcutting", 9},
        {"Contents_Fishing", 23}, {"Contents_Mining", 11},
        {"Contents_Firemaking", 9}, {"Contents_Smithing", 115},
        {"Contents_Cooking", 31}, {"Contents_Farming", 24},
        {"Contents_Farming_Area", 25},
    };
    // An unlisted schema gives 0, which the shape check reads as "expects no records", not as "any
    // count is fine".
    auto it = counts.find(schema);
    return it == counts.end() ? 0 : it->second;
}

// Schemas whose `Name` field holds the record's short name.
template <class Rec>
constexpr bool kNameIsShortName = requires(Rec r) { r.Name; } && !std::is_same_v<Rec, Buy_Item>;

// Records in the order the JSON object yields them, with a lookup by short name. The order
// matters: the level tables, pool checkpoints, bank slots and farm plots are checked by position
// in the list.
template <class Rec>
struct LocalTable {
    std::vector<Rec> list;
    // Holds positions, not pointers, because the list moves its records when it grows. A pointer
    // from Find is good only while nothing more is added; the meaning checks run after the last
    // table is filled, so they may keep such pointers.
    std::unordered_map<std::string, std::size_t> index;
    const Rec* Find(const std::string& shortName) const {
        auto it = index.find(shortName);
        return it == index.end() ? nullptr : &list[it->second];
    }
};

// The whole table, read into typed records for the meaning checks.
struct Tables {
    // One table for each schema that the shape stage reads. A table stays empty until its own
    // shape piece has run, so a check that looks into another table must wait for the meaning
    // stage.
    LocalTable<Item> item;
    LocalTable<Equipment> equipment;
    LocalTable<Chest> chest;
    LocalTable<Monster> monster;
    LocalTable<Combat_Area> combatArea;
    LocalTable<Shop_Item> shop;
    LocalTable<StatusRecord> status;
    LocalTable<Apply_Status> applyStatus;
    LocalTable<Skill> skill;
    LocalTable<SkillLevel> skillLevel;
    LocalTable<MasteryLevel> masteryLevel;
    LocalTable<Mastery_Unlocks> masteryUnlocks;
    LocalTable<Pool_Checkpoints> pool;
    LocalTable<Contents_Woodcutting> woodcutting;
    LocalTable<Contents_Fishing> fishing;
    LocalTable<Contents_Mining> mining;
    LocalTable<Contents_Firemaking> firemaking;
    LocalTable<Contents_Smithing> smithing;
    LocalTable<Contents_Cooking> cooking;
    LocalTable<Contents_Farming> farming;
    LocalTable<Contents_Farming_Area> farmingArea;

    // Picks the member by record type at compile time. The last branch is not a silent fallback: a
    // type missing from the chain would have to return the farming area table as its own
    // LocalTable type, which does not compile.
    template <class Rec>
    LocalTable<Rec>& Of() {
        if constexpr (std::is_same_v<Rec, Item>) return item;
        else if constexpr (std::is_same_v<Rec, Equipment>) return equipment;
        else if constexpr (std::is_same_v<Rec, Chest>) return chest;
        else if constexpr (std::is_same_v<Rec, Monster>) return monster;
        else if constexpr (std::is_same_v<Rec, Combat_Area>) return combatArea;
        else if constexpr (std::is_same_v<Rec, Shop_Item>) return shop;
        else if constexpr (std::is_same_v<Rec, StatusRecord>) return status;
        else if constexpr (std::is_same_v<Rec, Apply_Status>) return applyStatus;
        else if constexpr (std::is_same_v<Rec, Skill>) return skill;
        else if constexpr (std::is_same_v<Rec, SkillLevel>) return skillLevel;
        else if constexpr (std::is_same_v<Rec, MasteryLevel>) return masteryLevel;
        else if constexpr (std::is_same_v<Rec, Mastery_Unlocks>) return masteryUnlocks;
        else if constexpr (std::is_same_v<Rec, Pool_Checkpoints>) return pool;
        else if constexpr (std::is_same_v<Rec, Contents_Woodcutting>) return woodcutting;
        else if constexpr (std::is_same_v<Rec, Contents_Fishing>) return fishing;
        else if constexpr (std::is_same_v<Rec, Contents_Mining>) return mining;
        else if constexpr (std::is_same_v<Rec, Contents_Firemaking>) return firemaking;
        else if constexpr (std::is_same_v<Rec, Contents_Smithing>) return smithing;
        else if constexpr (std::is_same_v<Rec, Contents_Cooking>) return cooking;
        else if constexpr (std::is_same_v<Rec, Contents_Farming>) return farming;
        else return farmingArea;
    }
};

// Cuts the schema name and the underscore off a full key: "Item_Gold" with schema "Item" drops 5
// characters and leaves "Gold". The key must have that prefix, since a shorter one makes substr
// throw. CheckShape guarantees it by writing the expected key into each record it stores.
std::string ShortName(const std::string& key, std::string_view schema) {
    return key.substr(schema.size() + 1);
}

// True when the enumeration has a member of this name. The parsed value is thrown away, as the
// checks need the answer alone.
template <class E>
bool IsMember(const std::string& name) {
    E value{};
    return EnumHelper<E>::TryParseName(name, value);
}

// Collects problem lines up to a limit and offers the small checks that the larger ones are built
// from. A failed check is recorded and the caller goes on, so later code must not assume that an
// earlier check held.
class Checker {
public:
    Checker(const std::string& file, std::size_t max) : file_(file), max_(max) {}

    // With a limit of 1 this turns true at the first problem, and what is kept is then the
    // earliest problem in checking order.
    bool Full() const { return problems_.size() >= max_; }
    bool Ok() const { return problems_.empty(); }
    // Moves the lines out, so it belongs at the very end: Ok and Full judge by the same list and
    // mean nothing for the run afterwards.
    std::vector<std::string> Take() { return std::move(problems_); }

    void Fail(std::string_view schema, std::string_view record, std::string_view field, const std::string& what) {
        // Problems past the limit are dropped here, so callers need not test Full themselves.
        // Testing it merely saves them work.
        if (Full()) return;
        std::ostringstream line;
        line << file_ << ": " << schema;
        // An empty record or field leaves its part out, which is how a problem of a whole schema
        // is written. With all parts given the line reads: file: Item "Gold" field Price: text.
        if (!record.empty()) line << " \"" << record << "\"";
        if (!field.empty()) line << " field " << field;
        line << ": " << what;
        problems_.push_back(line.str());
    }

    // ---- shape ------------------------------------------------------------------------
    template <class Rec>
    void CheckShape(const Json& root, Tables& tables) {
        // Compares one schema with its record type and fills the matching table. It is driven by
        // the fields of the record type, so a field that appears only in the JSON is not reported.
        const std::string schema(Rec::kSchema);
        auto it = root.find(schema);
        if (it == root.end()) {
            Fail(schema, "", "", "the schema is missing");
            return;
        }
        if (!it->is_object()) {
            Fail(schema, "", "", "expected an object from short name to record");
            return;
        }
        const std::size_t expected = ExpectedCount(schema);
        // A wrong count is noted but does not end the check, so with a higher limit the problems
        // inside the records are listed too.
        if (it->size() != expected)
            Fail(schema, "", "", "has " + std::to_string(it->size()) + " records, expected " + std::to_string(expected));
        auto& table = tables.Of<Rec>();
        for (const auto& item : it->items()) {
            // Named references, not structured bindings: the field check
            // below captures them in a lambda.
            const std::string& shortName = item.key();
            const auto& fields = item.value();
            // Once the limit is reached the rest of the schema is skipped. The table then stays
            // partly filled, which does no harm because a recorded problem keeps the meaning
            // checks from running.
            if (Full()) return;
            if (!fields.is_object()) {
                Fail(schema, shortName, "", "expected an object of fields");
                continue;
            }
            // The full key repeats the schema and the short name: record "Gold" of schema "Item"
            // must carry the Key "Item_Gold".
            const std::string fullKey = schema + "_" + shortName;
            auto key = fields.find("Key");
            if (key == fields.end() || !key->is_string())
                Fail(schema, shortName, "Key", "missing or not a string");
            else if (key->template get<std::string>() != fullKey)
                Fail(schema, shortName, "Key", "is \"" + key->template get<std::string>() + "\", expected \"" + fullKey + "\"");
            Rec record;
            ForEachField(record, [&](std::string_view name, auto& member) {
                using T = std::remove_reference_t<decltype(member)>;
                // The member is used for its type alone here: the null pointer of type T selects
                // the HasType and TypeName overloads that fit the field. A missing field and one
                // of the wrong type get different messages.
                auto f = fields.find(std::string(name));
                if (f == fields.end())
                    Fail(schema, shortName, name, "missing");
                else if (!design_json::HasType(*f, static_cast<const T*>(nullptr)))
                    Fail(schema, shortName, name, std::string("expected ") + design_json::TypeName(static_cast<const T*>(nullptr)));
            });
            // The record is read and stored even when a field failed above. Such a record never
            // reaches the meaning checks, because they are skipped when any shape problem was
            // recorded.
            design_json::ReadRecord(fields, record);
            // Overwrites whatever the text held with the expected key, so that ShortName can cut
            // any stored key without testing it.
            record.Key = fullKey;
            // Where this holds, later checks may use Name directly as the short name, as the
            // Contents_ checks do for their problem lines and item lookups.
            if constexpr (kNameIsShortName<Rec>) {
                if (record.Name != shortName)
                    Fail(schema, shortName, "Name", "is \"" + record.Name + "\", expected the short name");
            }
            // The size before push_back is the position the record is about to take, so the index
            // entry has to be made first.
            table.index.emplace(shortName, table.list.size());
            table.list.push_back(std::move(record));
        }
    }

    // ---- helpers for the meaning checks -----------------------------------------------
    void Item(std::string_view schema, const std::string& key, std::string_view field, const std::string& name,
              bool allowEmpty = false) {
        // Lets a field that may stay blank pass, such as the bones of a monster that leaves none.
        // Without allowEmpty an empty name is looked up like any other.
        if (allowEmpty && name.empty()) return;
        if (!IsMember<ItemType>(name)) Fail(schema, key, field, "\"" + name + "\" is not an item");
    }
    void Items(std::string_view schema, const std::string& key, std::string_view field, const StringList& names) {
        for (const auto& n : names) Item(schema, key, field, n);
    }
    template <class A, class B>
    void Parallel(std::string_view schema, const std::string& key, std::string_view fieldA, const A& a,
                  std::string_view fieldB, const B& b) {
        // Lists that belong together by position must be equally long. A mismatch is only
        // reported, so loops over such pairs still have to bound themselves by both lengths.
        if (a.size() != b.size())
            Fail(schema, key, fieldA, "has " + std::to_string(a.size()) + " entries but " + std::string(fieldB) + " has " +
                                          std::to_string(b.size()));
    }
    void Chance(std::string_view schema, const std::string& key, std::string_view field, float value) {
        // Both ends are allowed. The condition is written as a negated range so that NaN, which
        // fails every comparison, is reported too; "value < 0 || value > 1" would let it through.
        // Positive and NotNegative are negated for the same reason.
        if (!(value >= 0.0f && value <= 1.0f)) Fail(schema, key, field, "chance " + Num(value) + " is outside [0, 1]");
    }
    void Positive(std::string_view schema, const std::string& key, std::string_view field, double value) {
        if (!(value > 0)) Fail(schema, key, field, "must be positive, is " + Num(value));
    }
    void NotNegative(std::string_view schema, const std::string& key, std::string_view field, double value) {
        if (!(value >= 0)) Fail(schema, key, field, "must not be negative, is " + Num(value));
    }
    void Level(std::string_view schema, const std::string& key, int32_t level) {
        if (level < 1 || level > 99) Fail(schema, key, "Level", "level " + std::to_string(level) + " is outside 1..99");
    }
    template <class W>
    void Weights(std::string_view schema, const std::string& key, std::string_view field, const std::vector<W>& weights) {
        // Weights are relative and need not add up to 1: {3, 1} is as good as {0.75, 0.25}. Single
        // zeros are allowed, but a list that is not empty needs a sum above 0, or nothing could be
        // drawn from it. An empty list passes.
        double sum = 0;
        for (W w : weights) {
            if (!(w >= 0)) Fail(schema, key, field, "weight " + Num(w) + " is negative");
            sum += static_cast<double>(w);
        }
        if (!weights.empty() && !(sum > 0)) Fail(schema, key, field, "weights add up to 0");
    }
    void Drops(std::string_view schema, const std::string& key, float probability, const IntList& min, const IntList& max,
               const FloatList& weights, const StringList& items) {
        // The four lists describe one drop per position: item, weight, smallest and largest
        // amount. Each is measured against DropItems, so a list of the wrong length is named
        // itself.
        Chance(schema, key, "DropProbability", probability);
        Parallel(schema, key, "DropPropCountMin", min, "DropItems", items);
        Parallel(schema, key, "DropPropCountMax", max, "DropItems", items);
        Parallel(schema, key, "DropWeights", weights, "DropItems", items);
        Items(schema, key, "DropItems", items);
        Weights(schema, key, "DropWeights", weights);
        // Stops at the shorter list, since the length check above does not end the function. With
        // min {1, 5} and max {3, 4}, entry 0 passes and entry 1 is reported as the range 5..4.
        // Equal ends, such as 2..2, are a fixed amount and pass.
        for (std::size_t i = 0; i < min.size() && i < max.size(); ++i)
            if (min[i] < 0 || max[i] < min[i])
                Fail(schema, key, "DropPropCountMax", "entry " + std::to_string(i) + " has the range " +
                                                          std::to_string(min[i]) + ".." + std::to_string(max[i]));
    }
    void Ingredients(std::string_view schema, const std::string& key, const IntList& counts, const StringList& names) {
        // Amount i belongs to ingredient i. Two empty lists pass, so a recipe without ingredients
        // is not a problem here.
        Parallel(schema, key, "IngredientsCount", counts, "Ingredients", names);
        Items(schema, key, "Ingredients", names);
        for (int32_t c : counts)
            if (c < 1) Fail(schema, key, "IngredientsCount", "amount " + std::to_string(c) + " is below 1");
    }

    static std::string Num(double v) {
        // Stream output keeps the numbers in problem lines short: 1.5 prints as "1.5", where
        // std::to_string would give "1.500000".
        std::ostringstream s;
        s << v;
        return s.str();
    }

private:
    std::string file_;
    std::size_t max_;
    std::vector<std::string> problems_;
};

// Every member of E has a record of the same short name, and nothing else does unless allowed.
template <class E, class Rec>
void CheckCoversEnum(Checker& c, const LocalTable<Rec>& table) {
    // This direction finds members without a record. CheckShortNamesAreMembers finds records
    // without a member; where the two must match exactly, both are called.
    for (E value : EnumHelper<E>::AllValues()) {
        const std::string& name = EnumHelper<E>::GetEnumString(value);
        if (!table.Find(name)) c.Fail(Rec::kSchema, name, "", "no record for the member " + name);
    }
}

// Names in `allowed` are exempt from the member test. They are not required to exist, so an exempt
// record may also be removed from the table without a problem here.
template <class E, class Rec>
void CheckShortNamesAreMembers(Checker& c, const LocalTable<Rec>& table, const std::set<std::string>& allowed = {}) {
    for (const Rec& r : table.list) {
        const std::string shortName = ShortName(r.Key, Rec::kSchema);
        if (!allowed.count(shortName) && !IsMember<E>(shortName))
            c.Fail(Rec::kSchema, shortName, "", "the short name is not a " + std::string(EnumTypeName<E>()) + " member");
    }
}

// Checks a table whose row i stands for level i + 1, so row 0 must be level 1 and row 98 level 99.
// Experience starts at 0 and must not fall from row to row; two equal neighbours are accepted. The
// result depends on the list order, not on the short names.
template <class Rec>
void CheckLevelTable(Checker& c, const LocalTable<Rec>& table) {
    const std::string_view schema = Rec::kSchema;
    for (std::size_t i = 0; i < table.list.size(); ++i) {
        const Rec& row = table.list[i];
        const std::string key = ShortName(row.Key, schema);
        if (row.Level != static_cast<int32_t>(i + 1))
            c.Fail(schema, key, "Level", "row " + std::to_string(i) + " must be level " + std::to_string(i + 1));
        if (i == 0 && row.Exp != 0) c.Fail(schema, key, "Exp", "the first row must need 0 experience");
        if (i > 0 && row.Exp < table.list[i - 1].Exp) c.Fail(schema, key, "Exp", "decreases from the row before");
    }
}

// Besides its own fields, an item's Type decides which other table must hold a record of the same
// short name. The opposite direction, from the Equipment or Chest record back to the item's Type,
// is checked with those tables.
void CheckItems(Checker& c, Tables& t) {
    CheckCoversEnum<ItemType>(c, t.item);
    CheckShortNamesAreMembers<ItemType>(c, t.item);
    for (const auto& r : t.item.list) {
        const std::string key = ShortName(r.Key, "Item");
        c.NotNegative("Item", key, "Price", r.Price);
        c.NotNegative("Item", key, "FoodHP", r.FoodHP);
        if (r.Type == "equipment") {
            // The short name links the two tables: item "X" of type "equipment" is described by
            // Equipment record "X", and that record's own Type names the slot.
            const Equipment* e = t.equipment.Find(key);
            if (!e)
                c.Fail("Item", key, "Type", "an equipment item needs an Equipment record");
            else if (!IsMember<EquipmentSlotType>(e->Type))
                c.Fail("Equipment", key, "Type", "\"" + e->Type + "\" is not a slot");
        }
        // Without this link a chest item would have no drop list behind it.
        if (r.Type == "chest" && !t.chest.Find(key)) c.Fail("Item", key, "Type", "a chest item needs a Chest record");
        // Perfect dishes are recognised by "_Perfect" anywhere in the short name, so a new one has
        // to follow that naming to be covered. Other consumables may have a FoodHP of 0.
        if (r.Type == "consumable" && r.FoodHP <= 0 && key.find("_Perfect") != std::string::npos)
            c.Fail("Item", key, "FoodHP", "a perfect dish must heal");
    }
    // The null test matters although the item check above reports missing members: that check
    // records the problem and carries on to this line.
    const Item* gold = t.item.Find("Gold");
    if (gold && gold->Price != 0) c.Fail("Item", "Gold", "Price", "gold cannot be sold for gold");
}

void CheckEquipment(Checker& c, Tables& t) {
    // Three rings without an item of their own are part of the table and never reached.
    CheckShortNamesAreMembers<ItemType>(c, t.equipment, {"RingBarrage", "RingBladeEchoes", "RingSpiritPower"});
    for (const auto& r : t.equipment.list) {
        const std::string key = ShortName(r.Key, "Equipment");
        if (!IsMember<EquipmentSlotType>(r.Type)) c.Fail("Equipment", key, "Type", "\"" + r.Type + "\" is not a slot");
        c.NotNegative("Equipment", key, "AtkDelay", r.AtkDelay);
        c.Chance("Equipment", key, "DamageReduction", r.DamageReduction);
        // A record without an item is passed over here, because the member check at the top
        // already judges its name; the exempted rings get by in this way.
        if (const Item* item = t.item.Find(key); item && item->Type != "equipment")
            c.Fail("Equipment", key, "", "the item's Type is \"" + item->Type + "\", not \"equipment\"");
    }
}

// Covers chests, monsters and combat areas. The monster loop also gathers the areas in use, so the
// area check has to come after it.
void CheckCombat(Checker& c, Tables& t) {
    CheckShortNamesAreMembers<ItemType>(c, t.chest);
    for (const auto& r : t.chest.list) {
        const std::string key = ShortName(r.Key, "Chest");
        c.Drops("Chest", key, r.DropProbability, r.DropPropCountMin, r.DropPropCountMax, r.DropWeights, r.DropItems);
        if (const Item* item = t.item.Find(key); item && item->Type != "chest")
            c.Fail("Chest", key, "", "the item's Type is \"" + item->Type + "\", not \"chest\"");
    }
    // Every location a monster names, known or not. An unknown one is reported in the loop and
    // cannot hide an empty area, since areas are looked up by their own names.
    std::set<std::string> populated;
    for (const auto& r : t.monster.list) {
        const std::string key = ShortName(r.Key, "Monster");
        if (!t.combatArea.Find(r.Locations)) c.Fail("Monster", key, "Locations", "\"" + r.Locations + "\" is not a combat area");
        populated.insert(r.Locations);
        c.Positive("Monster", key, "FinalAtkDelay", r.FinalAtkDelay);
        c.Positive("Monster", key, "FinalMaxHp", r.FinalMaxHp);
        c.NotNegative("Monster", key, "DamageMax", r.DamageMax);
        c.Chance("Monster", key, "FinalDamageReduction", r.FinalDamageReduction);
        if (r.AttackType < 0 || r.AttackType > 2) c.Fail("Monster", key, "AttackType", "must be 0, 1 or 2");
        // Reports a negative lower end or an upper end below it. Both at 0 is a valid range,
        // meaning no coins.
        if (r.MinCoins < 0 || r.MaxCoins < r.MinCoins) c.Fail("Monster", key, "MaxCoins", "the coin range is empty");
        c.Item("Monster", key, "BonesName", r.BonesName, /*allowEmpty=*/true);
        c.Drops("Monster", key, r.DropProbability, r.DropPropCountMin, r.DropPropCountMax, r.DropWeights, r.DropItems);
    }
    for (const auto& r : t.combatArea.list)
        if (!populated.count(r.Name)) c.Fail("Combat_Area", r.Name, "", "no monster lives in the area");
}

// Checks each offer by itself first, then each series of offers as a whole, then the prices of the
// bank slots along the table.
void CheckShop(Checker& c, Tables& t) {
    // The Index values seen for each pair of Type and Shop_Index. The set sorts them and drops
    // repeats, and the series check further down relies on both.
    std::map<std::pair<std::string, int32_t>, std::set<int32_t>> series;
    std::map<std::pair<std::string, int32_t>, std::size_t> sizes;
    for (const auto& r : t.shop.list) {
        const std::string key = ShortName(r.Key, "Shop_Item");
        if (!IsMember<ShopTabType>(r.Category)) c.Fail("Shop_Item", key, "Category", "\"" + r.Category + "\" is not a shop tab");
        c.Parallel("Shop_Item", key, "Cost", r.Cost, "Spent_Currency", r.Spent_Currency);
        c.Parallel("Shop_Item", key, "ItemCount", r.ItemCount, "Item", r.Item);
        for (std::size_t i = 0; i < r.Spent_Currency.size(); ++i) {
            const std::string& currency = r.Spent_Currency[i];
            // A currency without a cost counts as costing 0, which fails either branch below. This
            // keeps the access in bounds when the two lists differ in length.
            const int32_t cost = i < r.Cost.size() ? r.Cost[i] : 0;
            // An entry in Spent_Currency is either an item to pay with or a skill whose level is
            // required, and the meaning of Cost follows from that: 50 is a fine amount of an item
            // or a skill level, while 150 is valid for an item only. A name found in both
            // enumerations counts as an item.
            if (IsMember<ItemType>(currency)) {
                if (cost < 1) c.Fail("Shop_Item", key, "Cost", "the price in " + currency + " must be at least 1");
            } else if (IsMember<SkillType>(currency)) {
                if (cost < 1 || cost > 99) c.Fail("Shop_Item", key, "Cost", "the level of " + currency + " is outside 1..99");
            } else {
                c.Fail("Shop_Item", key, "Spent_Currency", "\"" + currency + "\" is neither an item nor a skill");
            }
        }
        c.Items("Shop_Item", key, "Item", r.Item);
        for (int32_t n : r.ItemCount)
            if (n < 1) c.Fail("Shop_Item", key, "ItemCount", "a given amount must be at least 1");
        if (r.Index < 0) c.Fail("Shop_Item", key, "Index", "must not be negative");
        // Offers sharing Type and Shop_Index form one series, in which Index is the place of the
        // offer. insert reports false for an index already there, so the second of two equal ones
        // is named.
        const auto line = std::make_pair(r.Type, r.Shop_Index);
        if (!series[line].insert(r.Index).second) c.Fail("Shop_Item", key, "Index", "appears twice in its series");
        ++sizes[line];
        // An offer that grants a status finds its effect by Name, not by its short name, so the
        // two tables are tied through this field.
        if (ShopSeries::GrantsStatus(r) && !t.applyStatus.Find(r.Name)) {
            c.Fail("Shop_Item", key, "Name", "no Apply_Status record of this name");
        }
    }
    // The indices are distinct and sorted, so starting at 0 and having last + 1 equal to the
    // number of entries proves there is no gap. {0, 1, 2} gives 3 and 3. {0, 1, 3} gives 4 against
    // 3 and is reported as not numbered 0..2. A series exists only once an index was inserted, so
    // reading the first and last element is valid.
    for (const auto& [line, indices] : series) {
        const int32_t last = *indices.rbegin();
        if (*indices.begin() != 0 || static_cast<std::size_t>(last) + 1 != indices.size())
            c.Fail("Shop_Item", "", "Index", "the series " + line.first + " " + std::to_string(line.second) +
                                                 " is not numbered 0.." + std::to_string(indices.size() - 1));
    }
    // Bank slots are bought one after another, each dearer than the one before.
    const Shop_Item* previous = nullptr;
    // Compares each bank slot with the nearest one before it in table order, by its first cost.
    // Offers of other types in between are skipped, and equal prices are reported as well.
    for (const auto& r : t.shop.list) {
        if (r.Type != "Bank") continue;
        if (previous && !r.Cost.empty() && !previous->Cost.empty() && r.Cost[0] <= previous->Cost[0])
            c.Fail("Shop_Item", ShortName(r.Key, "Shop_Item"), "Cost", "a bank slot must cost more than the one before");
        previous = &r;
    }
}

void CheckStats(Checker& c, Tables& t) {
    CheckCoversEnum<StatusType>(c, t.status);
    CheckShortNamesAreMembers<StatusType>(c, t.status);
    for (const auto& r : t.status.list) {
        const std::string key = ShortName(r.Key, "Status");
        // rfind with start position 0 is a prefix test. A name that merely contains "Final"
        // further on counts as a summed stat.
        const bool derived = key.rfind("Final", 0) == 0 || key.rfind("Relative", 0) == 0;
        // Both sides are equal exactly in the two wrong cases: a derived stat with category 0
        // (true == true) and a summed stat with another category (false == false).
        if (derived == (r.Category == 0))
            c.Fail("Status", key, "Category", derived ? "a derived stat needs a category other than 0" : "a summed stat needs category 0");
        // A relative stat with category 0 gets two problem lines when the limit allows, one from
        // the check above and one from here.
        if (key.rfind("Relative", 0) == 0 && r.Category != 98) c.Fail("Status", key, "Category", "a relative stat needs category 98");
        if (r.Format.empty()) c.Fail("Status", key, "Format", "needs a display format");
    }
    for (const auto& r : t.applyStatus.list) {
        const std::string key = ShortName(r.Key, "Apply_Status");
        c.Parallel("Apply_Status", key, "Value", r.Value, "Status", r.Status);
        for (const auto& s : r.Status) {
            // Can be null for a valid member whose Status record is missing. CheckCoversEnum has
            // reported that gap, so it is not repeated for each grant. Only stats of category 0
            // may be granted, because the others are derived.
            const StatusRecord* rec = t.status.Find(s);
            if (!IsMember<StatusType>(s))
                c.Fail("Apply_Status", key, "Status", "\"" + s + "\" is not a stat");
            else if (rec && rec->Category != 0)
                c.Fail("Apply_Status", key, "Status", "\"" + s + "\" is derived and cannot be granted");
        }
    }
}

// Checks skills, the two level tables, mastery unlocks and pool checkpoints. The checkpoints are
// first grouped by skill, since their order and rise have meaning only within one skill.
void CheckProgression(Checker& c, Tables& t) {
    CheckCoversEnum<SkillType>(c, t.skill);
    CheckShortNamesAreMembers<SkillType>(c, t.skill);
    CheckLevelTable(c, t.skillLevel);
    CheckLevelTable(c, t.masteryLevel);
    for (const auto& r : t.masteryUnlocks.list) {
        const std::string key = ShortName(r.Key, "Mastery_Unlocks");
        if (!IsMember<SkillType>(r.Skill)) c.Fail("Mastery_Unlocks", key, "Skill", "\"" + r.Skill + "\" is not a skill");
        c.Level("Mastery_Unlocks", key, r.Level);
        // For example, Skill "Cooking" with Level 10 needs the short name "Cooking_10". This also
        // keeps two unlocks of one skill from sharing a level, as short names are unique in the
        // table.
        if (key != r.Skill + "_" + std::to_string(r.Level))
            c.Fail("Mastery_Unlocks", key, "", "the short name must be the skill, an underscore and the level");
    }
    // Points into the pool list, which no longer changes at this stage. Within a skill the
    // checkpoints keep their table order, and the loop below compares Index with exactly that
    // order.
    std::map<std::string, std::vector<const Pool_Checkpoints*>> bySkill;
    for (const auto& r : t.pool.list) {
        const std::string key = ShortName(r.Key, "Pool_Checkpoints");
        if (!IsMember<SkillType>(r.Skill)) c.Fail("Pool_Checkpoints", key, "Skill", "\"" + r.Skill + "\" is not a skill");
        if (!t.applyStatus.Find(r.Apply_Status))
            c.Fail("Pool_Checkpoints", key, "Apply_Status", "no Apply_Status record \"" + r.Apply_Status + "\"");
        c.Chance("Pool_Checkpoints", key, "PoolPer", r.PoolPer);
        bySkill[r.Skill].push_back(&r);
    }
    for (const auto& [skill, points] : bySkill) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string key = ShortName(points[i]->Key, "Pool_Checkpoints");
            if (points[i]->Index != static_cast<int32_t>(i)) c.Fail("Pool_Checkpoints", key, "Index", "must be " + std::to_string(i));
            // The first checkpoint has no predecessor and must simply lie above 0. Each later one
            // must be strictly higher: 100, 100 fails at the second.
            if (i == 0 ? points[i]->PoolXP <= 0 : points[i]->PoolXP <= points[i - 1]->PoolXP)
                c.Fail("Pool_Checkpoints", key, "PoolXP", "must rise along the skill's checkpoints");
            if (i > 0 && points[i]->PoolPer <= points[i - 1]->PoolPer)
                c.Fail("Pool_Checkpoints", key, "PoolPer", "must rise along the skill's checkpoints");
        }
        // back() is valid because a skill enters the map together with its first checkpoint. The
        // small tolerance absorbs the rounding of the float; 0.95 as the last value is reported.
        if (std::fabs(points.back()->PoolPer - 1.0f) > 1e-6f)
            c.Fail("Pool_Checkpoints", ShortName(points.back()->Key, "Pool_Checkpoints"), "PoolPer", "the last checkpoint of a skill is the full pool (1)");
    }
}

// The records are named by Name in the problem lines, which the shape check has proved equal to
// the short name.
void CheckGathering(Checker& c, Tables& t) {
    for (const auto& r : t.woodcutting.list) {
        const std::string key = r.Name;
        c.Level("Contents_Woodcutting", key, r.Level);
        c.Positive("Contents_Woodcutting", key, "CutTime", r.CutTime);
        c.Positive("Contents_Woodcutting", key, "Count", r.Count);
        c.Item("Contents_Woodcutting", key, "Reward", r.Reward);
        c.Item("Contents_Woodcutting", key, "SpecialReward", r.SpecialReward);
        c.Chance("Contents_Woodcutting", key, "SpecialRewardPercentage", r.SpecialRewardPercentage);
        c.Chance("Contents_Woodcutting", key, "MasteryX2Percentage", r.MasteryX2Percentage);
    }
    CheckShortNamesAreMembers<ItemType>(c, t.fishing);
    for (const auto& r : t.fishing.list) {
        const std::string key = r.Name;
        c.Level("Contents_Fishing", key, r.Level);
        c.Positive("Contents_Fishing", key, "MinTime", r.MinTime);
        // Equal times are allowed and mean a fixed duration. Together with the check above, both
        // ends are positive.
        if (r.MaxTime < r.MinTime) c.Fail("Contents_Fishing", key, "MaxTime", "is below MinTime");
        c.Item("Contents_Fishing", key, "Reward", r.Reward);
        c.Chance("Contents_Fishing", key, "ChanceFish", r.ChanceFish);
        c.Chance("Contents_Fishing", key, "ChanceJunk", r.ChanceJunk);
        c.Chance("Contents_Fishing", key, "ChanceSpecial", r.ChanceSpecial);
        c.Chance("Contents_Fishing", key, "MasteryX2Percentage", r.MasteryX2Percentage);
        c.Chance("Contents_Fishing", key, "MasterySpecialChancePercentage", r.MasterySpecialChancePercentage);
        // The three chances need not add up to 1; it is enough that one of them is above 0, so
        // that there is an outcome to choose.
        if (!(r.ChanceFish + r.ChanceJunk + r.ChanceSpecial > 0)) c.Fail("Contents_Fishing", key, "ChanceFish", "all chances are 0");
        // The mastery bonus for specials is taken out of the fish chance, so it may use that
        // chance up but not exceed it. With ChanceFish 0.5 a bonus of 0.5 passes, and 0.6 would
        // leave -0.1.
        if (r.ChanceFish < r.MasterySpecialChancePercentage)
            c.Fail("Contents_Fishing", key, "MasterySpecialChancePercentage", "moves more than the fish chance");
        c.Parallel("Contents_Fishing", key, "JunkObjectPercentage", r.JunkObjectPercentage, "JunkReward", r.JunkReward);
        c.Parallel("Contents_Fishing", key, "SpecialObjectPercentage", r.SpecialObjectPercentage, "SpecialReward", r.SpecialReward);
        c.Items("Contents_Fishing", key, "JunkReward", r.JunkReward);
        c.Items("Contents_Fishing", key, "SpecialReward", r.SpecialReward);
        c.Weights("Contents_Fishing", key, "JunkObjectPercentage", r.JunkObjectPercentage);
        c.Weights("Contents_Fishing", key, "SpecialObjectPercentage", r.SpecialObjectPercentage);
        // The weight check accepts empty lists, so this is where a chance above 0 with nothing to
        // hand out is caught. The same goes for the specials below.
        if (r.ChanceJunk > 0 && r.JunkReward.empty()) c.Fail("Contents_Fishing", key, "JunkReward", "junk can be caught but none is listed");
        if (r.ChanceSpecial > 0 && r.SpecialReward.empty())
            c.Fail("Contents_Fishing", key, "SpecialReward", "specials can be caught but none is listed");
        if (r.Locations.empty()) c.Fail("Contents_Fishing", key, "Locations", "names no fishing area");
    }
    CheckShortNamesAreMembers<ItemType>(c, t.mining);
    for (const auto& r : t.mining.list) {
        const std::string key = r.Name;
        c.Level("Contents_Mining", key, r.Level);
        c.Positive("Contents_Mining", key, "Interval", r.Interval);
        c.Positive("Contents_Mining", key, "HP", r.HP);
        // A respawn time of 0 is allowed, unlike Interval and HP, which must be above 0.
        c.NotNegative("Contents_Mining", key, "RespawnTime", r.RespawnTime);
        c.Item("Contents_Mining", key, "Reward", r.Reward);
        c.Chance("Contents_Mining", key, "ChanceSpecial", r.ChanceSpecial);
        c.Chance("Contents_Mining", key, "MasteryX2Percentage", r.MasteryX2Percentage);
        c.Chance("Contents_Mining", key, "MasteryLastX2Percentage", r.MasteryLastX2Percentage);
        c.Parallel("Contents_Mining", key, "SpecialObjectPercentage", r.SpecialObjectPercentage, "SpecialReward", r.SpecialReward);
        c.Items("Contents_Mining", key, "SpecialReward", r.SpecialReward);
        c.Weights("Contents_Mining", key, "SpecialObjectPercentage", r.SpecialObjectPercentage);
    }
    CheckShortNamesAreMembers<ItemType>(c, t.firemaking);
    // MasteryBurningInterval is a change per mastery level, usually a negative one. At -0.005 the
    // factor at mastery 99 is 1 - 0.495 = 0.505 and passes; at -0.02 it is -0.98 and fails.
    for (const auto& r : t.firemaking.list) {
        const std::string key = r.Name;
        c.Level("Contents_Firemaking", key, r.Level);
        c.Positive("Contents_Firemaking", key, "BurnTime", r.BurnTime);
        c.NotNegative("Contents_Firemaking", key, "BonfireTime", r.BonfireTime);
        c.NotNegative("Contents_Firemaking", key, "BonfireBonus", r.BonfireBonus);
        c.Chance("Contents_Firemaking", key, "CoalPercentage", r.CoalPercentage);
        // The burn time must stay positive at mastery 99.
        if (!(1.0f + 99.0f * r.MasteryBurningInterval > 0.0f))
            c.Fail("Contents_Firemaking", key, "MasteryBurningInterval", "makes the burn time 0 or less at mastery 99");
    }
}

// Covers smithing, cooking and farming, then the farm plots, whose order in the table is tied to
// the values of FarmingTabType.
void CheckProcessing(Checker& c, Tables& t) {
    CheckShortNamesAreMembers<ItemType>(c, t.smithing);
    for (const auto& r : t.smithing.list) {
        const std::string key = r.Name;
        c.Level("Contents_Smithing", key, r.Level);
        c.Positive("Contents_Smithing", key, "Time", r.Time);
        c.Positive("Contents_Smithing", key, "Count", r.Count);
        c.Item("Contents_Smithing", key, "Reward", r.Reward);
        c.Ingredients("Contents_Smithing", key, r.IngredientsCount, r.Ingredients);
        c.Chance("Contents_Smithing", key, "MasteryX2Percentage", r.MasteryX2Percentage);
        c.Chance("Contents_Smithing", key, "MasteryLastX2Percentage", r.MasteryLastX2Percentage);
        c.Chance("Contents_Smithing", key, "MasteryIngredientsSkipPercentage", r.MasteryIngredientsSkipPercentage);
        c.Chance("Contents_Smithing", key, "MasteryIngredientsSkipPercentage_99", r.MasteryIngredientsSkipPercentage_99);
        if (r.Category.empty()) c.Fail("Contents_Smithing", key, "Category", "is empty");
    }
    CheckShortNamesAreMembers<ItemType>(c, t.cooking);
    for (const auto& r : t.cooking.list) {
        const std::string key = r.Name;
        c.Level("Contents_Cooking", key, r.Level);
        c.Positive("Contents_Cooking", key, "CookTime", r.CookTime);
        c.Positive("Contents_Cooking", key, "AutoCookTime", r.AutoCookTime);
        c.Positive("Contents_Cooking", key, "Count", r.Count);
        c.Chance("Contents_Cooking", key, "SuccessPercentage", r.SuccessPercentage);
        c.Chance("Contents_Cooking", key, "PerfectPercentage", r.PerfectPercentage);
        c.Item("Contents_Cooking", key, "PerfectCookName", r.PerfectCookName);
        // "None" is a member of the enumeration but no place to cook, so it has to be ruled out
        // separately.
        if (!IsMember<CookingTabType>(r.Cookware) || r.Cookware == "None")
            c.Fail("Contents_Cooking", key, "Cookware", "\"" + r.Cookware + "\" is not a cookware tab");
        c.Ingredients("Contents_Cooking", key, r.IngredientsCount, r.Ingredients);
        // The recipe's name is also the item it makes, so the healing value is looked up in the
        // Item table. A name without an item record is left to the name checks.
        if (const Item* dish = t.item.Find(key); dish && dish->FoodHP <= 0)
            c.Fail("Contents_Cooking", key, "Name", "the dish heals nothing (Item FoodHP)");
    }
    CheckShortNamesAreMembers<ItemType>(c, t.farming);
    for (const auto& r : t.farming.list) {
        const std::string key = r.Name;
        c.Level("Contents_Farming", key, r.Level);
        c.Positive("Contents_Farming", key, "Time", r.Time);
        // A crop has a single ingredient with one amount, not two parallel lists, so Ingredients
        // is not used for it.
        c.Positive("Contents_Farming", key, "IngredientsCount", r.IngredientsCount);
        if (!IsMember<FarmingTabType>(r.Category)) c.Fail("Contents_Farming", key, "Category", "\"" + r.Category + "\" is not a plot kind");
        c.Item("Contents_Farming", key, "Reward", r.Reward);
        c.Item("Contents_Farming", key, "Ingredients", r.Ingredients);
        c.Chance("Contents_Farming", key, "SurvivalProbability", r.SurvivalProbability);
        c.Chance("Contents_Farming", key, "SurvivalProbabilityPercentage", r.SurvivalProbabilityPercentage);
        c.NotNegative("Contents_Farming", key, "MasteryReceiveSeeds", r.MasteryReceiveSeeds);
        // Here the whole change at mastery 99 is one number, not one per level: -0.5 halves the
        // growing time and passes, while -1 leaves 0 and fails.
        if (!(1.0f + r.MasteryHarvestInterval > 0.0f))
            c.Fail("Contents_Farming", key, "MasteryHarvestInterval", "makes the growing time 0 or less at mastery 99");
    }
    std::map<std::string, int> firstPlot;
    int position = 0;
    for (const auto& r : t.farmingArea.list) {
        // Counts from 1 and before the category test, so a row with an unknown category still
        // takes up its number and the plots after it keep theirs.
        ++position;
        const std::string key = r.Name;
        if (!IsMember<FarmingTabType>(r.Category)) {
            c.Fail("Contents_Farming_Area", key, "Category", "\"" + r.Category + "\" is not a plot kind");
            continue;
        }
        c.Level("Contents_Farming_Area", key, r.Level);
        c.NotNegative("Contents_Farming_Area", key, "Price", r.Price);
        // emplace leaves an existing entry alone, so the position of the first plot of a kind
        // stays. Rows of kinds A, A, B give A = 1 and B = 3, and the enumeration values of A and B
        // must then be 1 and 3.
        firstPlot.emplace(r.Category, position);
    }
    // Each plot kind's value is the position of its first plot.
    for (FarmingTabType tab : EnumHelper<FarmingTabType>::AllValues()) {
        const std::string& name = EnumHelper<FarmingTabType>::GetEnumString(tab);
        auto it = firstPlot.find(name);
        // A kind without a plot fails as well. Inserting or moving plots shifts these positions,
        // so the enumeration values have to change along with them.
        if (it == firstPlot.end() || it->second != static_cast<int>(tab))
            c.Fail("Contents_Farming_Area", "", "Category", "the first " + name + " plot must be plot number " +
                                                                std::to_string(static_cast<int>(tab)));
    }
}

}  // namespace

// The checks in their order: the top level, each schema's shape, then
// (only when every shape is sound) each group of meaning checks.
struct DesignDataValidation::State {
    // A limit of 0 is raised to 1. With 0 the checker would be full from the start, drop every
    // problem and let a broken table pass as valid.
    State(const Json& root, const std::string& fileName, std::size_t maxProblems)
        : root(root), checker(fileName, maxProblems == 0 ? 1 : maxProblems) {}
    // Only refers to the caller's JSON, which must outlive the validation, as each shape piece
    // reads from it again.
    const Json& root;
    Checker checker;
    Tables tables;
    // Number of the piece that the next Step runs: 0 is the top level, 1 to 21 are the shapes and
    // 22 to 29 the meaning checks.
    std::size_t next = 0;
    bool done = false;
};

namespace {

// Must equal the number of schemas that ForEachSchema visits apart from Buy_Item. If it is too
// small, the last schemas are never checked and their tables stay empty.
constexpr std::size_t kShapePieces = 21;  // every schema of the table but Buy_Item
using MeaningCheck = void (*)(Checker&, Tables&);
// Run in this order, one a step. With a limit of 1 the order decides which of several problems is
// reported. A check added here is picked up by Step without further changes.
constexpr MeaningCheck kMeaningChecks[] = {CheckItems, CheckEquipment, CheckCombat, CheckShop,
                                           CheckStats, CheckProgression, CheckGathering, CheckProcessing};

}  // namespace

DesignDataValidation::DesignDataValidation(const Json& root, const std::string& fileName, std::size_t maxProblems)
    : state_(std::make_unique<State>(root, fileName, maxProblems)) {}

// Defined here because destroying the unique_ptr needs the complete State, and State is defined in
// this file.
DesignDataValidation::~DesignDataValidation() = default;

// Runs one piece and returns whether another is left. The last piece therefore does its work and
// returns false in the same call; further calls do nothing and return false again.
bool DesignDataValidation::Step() {
    State& s = *state_;
    if (s.done) return false;
    const std::size_t piece = s.next++;
    if (piece == 0) {
        if (!s.root.is_object()) {
            // Nothing below can be read from a root that is no object, so this ends the run at
            // once.
            s.checker.Fail("design data", "", "", "the top level is not an object of schemas");
            s.done = true;
        }
    } else if (piece <= kShapePieces) {
        // The record type has to be known at compile time, so the visitor goes over all schemas
        // and counts them, and the one whose number equals the piece is checked. Piece 1 is the
        // first schema visited.
        std::size_t schema = 0;
        ForEachSchema([&]<class Rec>() {
            if constexpr (!std::is_same_v<Rec, Buy_Item>)
                if (++schema == piece) s.checker.CheckShape<Rec>(s.root, s.tables);
        });
        // Tested only after the last shape, so a higher limit gathers the shape problems of all
        // schemas before the run ends. The meaning checks are skipped because they rely on
        // complete, well-typed tables.
        if (piece == kShapePieces && !s.checker.Ok()) s.done = true;
    } else {
        // Piece 22 is entry 0 of the list (22 - 21 - 1) and piece 29 is entry 7, the last one.
        kMeaningChecks[piece - kShapePieces - 1](s.checker, s.tables);
        if (piece == kShapePieces + std::size(kMeaningChecks)) s.done = true;
    }
    return !s.done;
}

// Meant for after Step has returned false. Taken earlier, the list would be empty when the shape
// stage asks whether all was well, and the meaning checks would run on unsound tables.
std::vector<std::string> DesignDataValidation::Take() { return state_->checker.Take(); }

std::vector<std::string> ValidateDesignDataAll(const Json& root, const std::string& fileName, std::size_t maxProblems) {
    DesignDataValidation validation(root, fileName, maxProblems);
    // The body is empty because Step does the work and its result only says whether to go on.
    while (validation.Step()) {
    }
    return validation.Take();
}

std::optional<std::string> ValidateDesignData(const Json& root, const std::string& fileName) {
    // A limit of 1 makes the first problem in checking order the one returned.
    auto problems = ValidateDesignDataAll(root, fileName, 1);
    if (problems.empty()) return std::nullopt;
    return problems.front();
}

std::optional<std::string> ValidateDesignDataText(std::string_view text, const std::string& fileName) {
    // With exceptions off, a text that does not parse yields a discarded value, which has to be
    // tested before the root is used.
    Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return fileName + ": design data: the text is not valid JSON";
    return ValidateDesignData(root, fileName);
}

// Returns a process exit code: 0 for a valid table, 1 for a file that is missing, unreadable, not
// JSON or invalid. Problems go to the error stream and the success line to standard output. A
// given file takes the place of the shipped resource.
int RunCheckData(const std::optional<std::string>& file) {
    std::string path;
    if (file) {
        path = *file;
    } else if (auto shipped = Resources::FilePath("gde_data", ".json")) {
        path = shipped->string();
    } else {
        std::cerr << "gde_data.json: design data: the resource is missing under " << Resources::Root().string() << "\n";
        return 1;
    }
    // Binary mode hands the bytes to the parser as they are, without any newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": design data: cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string here, which is no JSON and ends in the message below.
    const std::string content = text.str();
    Json root = Json::parse(content, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        std::cerr << path << ": design data: the text is not valid JSON\n";
        return 1;
    }
    if (auto problem = ValidateDesignData(root, path)) {
        std::cerr << *problem << "\n";
        return 1;
    }
    // Counts the entries of every top-level object in the file, including schemas that the
    // validation does not look at, so the number can exceed the sum of the expected counts.
    std::size_t records = 0;
    for (const auto& [schema, table] : root.items())
        if (table.is_object()) records += table.size();
    std::cout << path << ": design data valid (" << records << " records)\n";
    return 0;
}

}  // namespace ag
