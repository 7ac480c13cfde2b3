#pragma once
// The player's settings beside the document, under the store key
// "settings" (one JSON object). They change how the game is shown, never a
// rule: the style of counts, the text size, playing on in a background
// window and reduced motion. Music on/off stays the document's PlaySound and
// the volumes stay the sound manager's ("settings.audio").
#include <string>

#include "platform/KeyValueStore.h"
#include "util/NumberText.h"

namespace ag {

struct GameSettings {
    static constexpr const char* StorageKey = "settings";
    static constexpr int MinTextSize = 90;
    static constexpr int MaxTextSize = 150;
    static constexpr int TextSizeStep = 10;

    NumberStyle numberStyle = NumberStyle::Grouped;
    int textSize = 100;  // per cent of the normal text
    bool keepPlayingInBackground = true;  // a desktop window that loses focus keeps running
    bool reducedMotion = false;  // no moving tweens; notices appear and go at once

    bool operator==(const GameSettings&) const = default;

    // The settings of `text`; every missing or bad value falls back to its
    // default with one log line naming it.
    static GameSettings FromText(const std::string& text);
    std::string ToText() const;

    // The live settings (defaults until Load).
    static GameSettings& Current();
    // Reads the store's settings into Current and applies them; no stored
    // settings give the defaults with one log line.
    static void Load(IKeyValueStore& store);
    // Applies Current and writes it to the store (one flush); a store
    // failure is logged.
    static void Save(IKeyValueStore& store);
    // Makes Current take effect where it is read globally (count style, tweens).
    static void Apply();
};

}  // namespace ag
