/*
 * Turns the settings into JSON text and back and keeps one live copy for the whole program. Load
 * replaces that copy from the store and applies it; Save applies the copy as it stands and then
 * writes it. Callers therefore change Current first and call Save afterwards. Parse and store
 * errors end in log lines, not in exceptions for the caller.
 */
#include "core/persistence/GameSettings.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "platform/Log.h"
#include "platform/Tween.h"

namespace ag {
namespace {

using Json = nlohmann::json;

void Fallback(const char* field, const char* why) {
    PlatformLog::Warning(std::string("Settings: \"") + field + "\" " + why + "; the default is used");
}

}  // namespace

GameSettings GameSettings::FromText(const std::string& text) {
    GameSettings settings;
    // With exceptions off, bad text yields a discarded value, which is not an object and so fails
    // the next check.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        PlatformLog::Warning("Settings: the stored settings are unreadable; the defaults are used");
        return settings;
    }
    auto field = [&root](const char* name) -> const Json* {
        auto it = root.find(name);
        return it == root.end() ? nullptr : &*it;
    };
    // Each value is judged alone, so one bad field does not cost the player the others.
    if (const Json* style = field("numberStyle"); !style) Fallback("numberStyle", "is missing");
    else if (*style == "grouped") settings.numberStyle = NumberStyle::Grouped;
    else if (*style == "short") settings.numberStyle = NumberStyle::Short;
    else Fallback("numberStyle", "is neither \"grouped\" nor \"short\"");

    // The type is tested before the number is read, because get would throw on a string. The
    // limits are inclusive: 150 is taken, 155 leaves the default of 100. Multiples of TextSizeStep
    // are not required, so 95 is accepted.
    if (const Json* size = field("textSize"); !size) Fallback("textSize", "is missing");
    else if (!size->is_number_integer() || size->get<int64_t>() < MinTextSize || size->get<int64_t>() > MaxTextSize)
        Fallback("textSize", "is not a whole number from 90 to 150");
    else settings.textSize = size->get<int>();

    struct Flag {
        const char* name;
        bool GameSettings::*member;
    };
    // Member pointers let one loop check both switches; a further boolean setting needs only
    // another entry here and a line in ToText.
    for (const Flag flag : {Flag{"keepPlayingInBackground", &GameSettings::keepPlayingInBackground},
                            Flag{"reducedMotion", &GameSettings::reducedMotion}}) {
        if (const Json* value = field(flag.name); !value) Fallback(flag.name, "is missing");
        else if (!value->is_boolean()) Fallback(flag.name, "is not true or false");
        else settings.*flag.member = value->get<bool>();
    }
    return settings;
}

std::string GameSettings::ToText() const {
    Json root = Json::object();
    root["numberStyle"] = numberStyle == NumberStyle::Short ? "short" : "grouped";
    root["textSize"] = textSize;
    root["keepPlayingInBackground"] = keepPlayingInBackground;
    root["reducedMotion"] = reducedMotion;
    return root.dump();
}

GameSettings& GameSettings::Current() {
    static GameSettings current;
    return current;
}

void GameSettings::Load(IKeyValueStore& store) {
    std::optional<std::string> text;
    try {
        text = store.Get(StorageKey);
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Settings: reading them failed: ") + e.what());
    }
    // A failed read leaves text empty, so it ends in the defaults just like a store with no
    // settings.
    if (text) {
        Current() = FromText(*text);
    } else {
        PlatformLog::Info("Settings: none stored; the defaults are used");
        Current() = GameSettings{};
    }
    Apply();
}

void GameSettings::Save(IKeyValueStore& store) {
    // Applied before the write, so the change shows in this session even when the store fails.
    Apply();
    try {
        store.Set(StorageKey, Current().ToText());
        store.Flush();
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Settings: saving them failed: ") + e.what());
    }
}

void GameSettings::Apply() {
    SetNumberStyle(Current().numberStyle);
    Tweens::SetInstant(Current().reducedMotion);
}

}  // namespace ag
