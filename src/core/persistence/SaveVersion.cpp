/*
 * Reads the version number a store holds and runs a document text through the steps above that
 * number. The number from Stored is meant to be handed to Migrate as `from`.
 */
#include "core/persistence/SaveVersion.h"

#include <charconv>

#include "core/persistence/JsonForm.h"
#include "platform/Log.h"

namespace ag::SaveVersion {

const std::vector<Migration>& Migrations() {
    static const std::vector<Migration> steps = {
        {1, "the version is kept beside the document; the document's layout is unchanged",
         [](nlohmann::ordered_json&) {}},
    };
    return steps;
}

int Stored(IKeyValueStore& store) {
    const std::optional<std::string> text = store.Get(Key);
    if (!text) return 0;
    int version = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), version);
    // The whole value must be one number from 0 up: "1x" stops early, "-1" is negative and an
    // empty value has no digits, so all three count as 0.
    if (error != std::errc() || end != text->data() + text->size() || version < 0) {
        PlatformLog::Warning(std::string("UserData Load: the save version \"") + json_form::Printable(*text) +
                             "\" is unreadable; the document counts as saved before versions were kept");
        return 0;
    }
    return version;
}

std::string Migrate(const std::string& text, int from) {
    if (from >= Current) return text;
    json_form::Json document = json_form::ParseText(text);
    if (!document.is_object()) return text;
    // The copy lets the end tell whether a step changed anything; dumping an unchanged document
    // would still lose the text's own spacing.
    const json_form::Json before = document;
    for (const Migration& step : Migrations()) {
        if (step.to <= from) continue;
        step.apply(document);
        PlatformLog::Info("UserData Load: migrated to save version " + std::to_string(step.to) + ": " + step.what);
    }
    // Steps that changed nothing leave the text byte for byte.
    return document == before ? text : document.dump();
}

}  // namespace ag::SaveVersion
