#pragma once
// The design-data validator: bad data never ships and never starts.
//
// It checks the table's shape (every schema, the exact record counts, every field present
// with its JSON type, keys and names consistent) and then its meaning: names that the game
// parses as enumeration members are members, records that others refer to exist, parallel
// lists have equal length, level tables and shop series have their shape, times are
// positive and chances lie within [0, 1]. Each problem is one line naming the file, the
// schema, the record and the field.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ag {

// All problems found, at most `maxProblems`; empty when the table is valid.
std::vector<std::string> ValidateDesignDataAll(const nlohmann::ordered_json& root, const std::string& fileName,
                                               std::size_t maxProblems = 50);

// The same checks in pieces (the top level, each schema's shape, each group of meaning
// checks), one a call, for a start that keeps every piece of work short. `root` must
// outlive it.
class DesignDataValidation {
public:
    DesignDataValidation(const nlohmann::ordered_json& root, const std::string& fileName, std::size_t maxProblems);
    ~DesignDataValidation();
    DesignDataValidation(const DesignDataValidation&) = delete;
    DesignDataValidation& operator=(const DesignDataValidation&) = delete;

    // Runs the next piece; false once none is left.
    bool Step();
    // The problems found, once no piece is left.
    std::vector<std::string> Take();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The first problem, or nullopt when the table is valid.
std::optional<std::string> ValidateDesignData(const nlohmann::ordered_json& root, const std::string& fileName);

// Parses `text` first; a text that is not JSON is a problem too.
std::optional<std::string> ValidateDesignDataText(std::string_view text, const std::string& fileName);

// `ashgrove --check-data [FILE]`: validates FILE (default: the shipped resource gde_data),
// prints "<file>: design data valid (<n> records)" to standard output, or the first problem
// to standard error. Returns the exit status: 0 valid, 1 not.
int RunCheckData(const std::optional<std::string>& file);

}  // namespace ag
