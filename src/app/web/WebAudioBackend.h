#pragma once
// The page's sound: the browser's Web Audio. Items are the same Ogg files as
// on the desktop ("Audio/<name>.ogg" in the resources), decoded with
// stb_vorbis when first played and handed to the page as audio buffers;
// loops repeat sample-exactly (looping buffer sources), music and effects
// each pass a gain, and an analyser after both gives the mixed output to the
// spectrum display. Browsers start audio only after a gesture: the context
// is made on the first tap, click or key, and the game is silent until then.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "audio/IAudioBackend.h"

namespace ag::web {

class WebAudioBackend final : public IAudioBackend {
public:
    // Null when the page has no Web Audio: the game then plays in silence.
    static std::shared_ptr<WebAudioBackend> Open();
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    bool HasItem(std::string_view name) const override;
    AudioHandle PlayLoop(std::string_view name) override;
    void StopLoop(std::string_view name) override;
    void PlayEffect(std::string_view name) override;
    void SetGains(float music, float effects) override;
    // The context's rate; 0 until the first gesture made it.
    int OutputSampleRate() const override;
    void ReadOutput(std::span<float> out) const override;
    // The page made its audio context: the loops asked for start.
    void Started();

private:
    WebAudioBackend() = default;
    // Decodes the item and gives it to the page once; false when it cannot be read.
    bool Prepare(std::string_view name);

    std::set<std::string, std::less<>> items_;
    std::set<std::string, std::less<>> prepared_;
    std::set<std::string, std::less<>> unreadable_;
    // Loops asked for before the context was made.
    std::set<std::string, std::less<>> waiting_;
    // The handle of each playing loop, by item name.
    std::map<std::string, AudioHandle, std::less<>> loops_;
    int nextHandle_ = 1;
};

}  // namespace ag::web
