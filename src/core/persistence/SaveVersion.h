#pragma once
// The layout version of the stored player document, kept beside it under
// its own key, so the document's own layout stays exactly as it is. A store
// without the key holds a document saved before versions were kept
// (version 0). Loading brings an older document to the current layout
// through the numbered migrations, in order, before reading it; every save
// writes the current version with the document, in the same flush.
//
// A migration step leaves a document that already has its layout
// unchanged, so a text of unknown version (an exported file carries none)
// can be run through every step.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/KeyValueStore.h"

namespace ag::SaveVersion {

inline constexpr const char* Key = "userdata.version";
inline constexpr int Current = 1;

struct Migration {
    int to;            // the version the step makes (from to - 1)
    const char* what;  // what it changes, for the log
    void (*apply)(nlohmann::ordered_json& document);
};

// Every step, in order: step n turns version n - 1 into version n.
const std::vector<Migration>& Migrations();

// The version `store` holds: 0 without the key; an unreadable value counts
// as 0 (logged).
int Stored(IKeyValueStore& store);

// `text` of version `from` in the current layout; a text of the current
// or a newer version, or one the steps leave unchanged, is returned as it is. Throws JsonFormError when the
// text is not JSON and a step must read it.
std::string Migrate(const std::string& text, int from);

}  // namespace ag::SaveVersion
