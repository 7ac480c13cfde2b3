/*
 * Open sets up SDL's mixer, loads the named items into memory and hooks into the finished mix.
 * Loops and effects then play on separate channel ranges, each channel carrying a callback that
 * scales its samples by the music or effects gain. Those callbacks run on the audio thread, so the
 * gains are atomics and the mixed output leaves through a ring with its own lock. g_open marks the
 * mixer as taken from a successful Open until the destructor has shut it down.
 */
#include "audio/backend/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "data/EnumHelper.h"
#include "data/Enums.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag {
namespace {

// Loops play on channels 0..kLoopChannels-1, one fixed channel per music
// value; effects take turns on the channels above them.
constexpr int kLoopChannels = static_cast<int>(EnumHelper<BGM>::Count());
constexpr int kEffectChannels = 20;
constexpr int kFadeInMs = 200;
constexpr int kFadeOutMs = 200;

// SDL2_mixer keeps one global mixer: one device object at a time.
bool g_open = false;

// The enum value itself is the channel number. An unknown name or a value outside the loop range
// gives -1, which PlayLoop refuses.
int LoopChannel(std::string_view name) {
    BGM bgm;
    if (!EnumHelper<BGM>::TryParseName(name, bgm)) return -1;
    const int value = static_cast<int>(bgm);
    return value >= 0 && value < kLoopChannels ? value : -1;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (g_open) {
        PlatformLog::Warning("Audio: a device is open already; this one stays silent");
        return nullptr;
    }
    // Until g_open is set the destructor does nothing, so a failing path below has to undo its own
    // SDL steps before returning.
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            PlatformLog::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing in silence");
            return nullptr;
        }
        // Remembered so that the audio subsystem is shut down only by the object that started it.
        backend->initialisedAudio_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    // No changes allowed: SDL converts for the device, so the mix (and the
    // items, which are 48 kHz) keep this format.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        // The error text is read before the cleanup calls, which could replace it.
        PlatformLog::Warning(std::string("Audio: the sound device could not be opened (") + Mix_GetError() +
                             "); playing in silence");
        Mix_Quit();
        if (backend->initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    g_open = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->sampleRate_ = frequency;
    // PostMix divides by this count, so it must be at least 1.
    backend->outputChannels_ = std::max(1, channels);
    Mix_AllocateChannels(kLoopChannels + kEffectChannels);
    // Reserved channels are skipped when the mixer itself picks a free one, which keeps the loop
    // channels for loops.
    Mix_ReserveChannels(kLoopChannels);
    backend->LoadItems();
    // The hook comes after the channel count is set because the audio thread may call it at once.
    // The raw pointer stays valid when the unique_ptr is moved to the caller.
    Mix_SetPostMix(&SdlMixerBackend::PostMix, backend.get());
    PlatformLog::Info("Audio: " + std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels, " +
                      std::to_string(backend->LoadedItems()) + " items (driver " +
                      (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none") + ")");
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!g_open) return;
    // Unhooking comes first so the audio thread no longer reaches this object, and channels are
    // halted before the chunks they play from are freed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

void SdlMixerBackend::LoadItems() {
    auto load = [this](const std::string& name) {
        const auto path = Resources::FilePath("Audio/" + name, ".ogg");
        // A missing file is skipped quietly and HasItem then reports false; a file that exists but
        // cannot be decoded is logged.
        if (!path) return;
        if (Mix_Chunk* chunk = Mix_LoadWAV(path->c_str()))
            chunks_.emplace(name, chunk);
        else
            PlatformLog::Warning("Audio: " + path->string() + " could not be read (" + Mix_GetError() + ")");
    };
    for (BGM bgm : EnumHelper<BGM>::AllValues())
        if (bgm != BGM::None) load(EnumHelper<BGM>::ToEnumString(bgm));
    for (SFX fx : EnumHelper<SFX>::AllValues())
        if (fx != SFX::None) load(EnumHelper<SFX>::ToEnumString(fx));
}

bool SdlMixerBackend::HasItem(std::string_view name) const { return chunks_.find(name) != chunks_.end(); }

AudioHandle SdlMixerBackend::PlayLoop(std::string_view name) {
    if (const auto playing = loopChannels_.find(name); playing != loopChannels_.end()) return playing->second;
    const auto chunk = chunks_.find(name);
    const int channel = LoopChannel(name);
    if (chunk == chunks_.end() || channel < 0) return kNoAudio;
    // Halting clears the channel's effects (and a loop still fading out), so
    // the gain below is the only one.
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    // The callback gets the address of the gain and reads it for each buffer, so SetGains also
    // affects loops already playing. The member must therefore outlive the channel's playback.
    Mix_RegisterEffect(channel, &SdlMixerBackend::ApplyGain, nullptr, &musicGain_);
    // A loop count of -1 repeats until the channel is stopped.
    if (Mix_FadeInChannel(channel, chunk->second, -1, kFadeInMs) < 0) {
        Mix_UnregisterAllEffects(channel);
        return kNoAudio;
    }
    loopChannels_.emplace(std::string(name), channel);
    return channel;
}

void SdlMixerBackend::StopLoop(std::string_view name) {
    const auto playing = loopChannels_.find(name);
    if (playing == loopChannels_.end()) return;
    Mix_FadeOutChannel(playing->second, kFadeOutMs);
    // The name is forgotten while the 200 ms fade still runs, so a PlayLoop within that time halts
    // the fade and starts the item afresh.
    loopChannels_.erase(playing);
}

void SdlMixerBackend::PlayEffect(std::string_view name) {
    const auto chunk = chunks_.find(name);
    if (chunk == chunks_.end()) return;
    // Effects take the channels in turn; the one reused is the oldest effect.
    const int channel = kLoopChannels + nextEffect_;
    // After the twentieth effect the index wraps from 19 to 0, so the next one cuts off whatever
    // still plays on the first effect channel.
    nextEffect_ = (nextEffect_ + 1) % kEffectChannels;
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    Mix_RegisterEffect(channel, &SdlMixerBackend::ApplyGain, nullptr, &effectsGain_);
    // A loop count of 0 plays the item once. If that fails, the gain callback is taken off the
    // unused channel again.
    if (Mix_PlayChannel(channel, chunk->second, 0) < 0) Mix_UnregisterAllEffects(channel);
}

void SdlMixerBackend::SetGains(float music, float effects) {
    // The clamp keeps ApplyGain from amplifying, so its result always fits 16 bits.
    musicGain_.store(std::clamp(music, 0.0f, 1.0f));
    effectsGain_.store(std::clamp(effects, 0.0f, 1.0f));
}

// Audio thread: scales one channel's samples (signed 16-bit) by its gain.
void SdlMixerBackend::ApplyGain(int, void* stream, int len, void* gain) {
    const float g = static_cast<std::atomic<float>*>(gain)->load();
    // Full gain leaves the samples as they are and saves the loop.
    if (g >= 1.0f) return;
    auto* samples = static_cast<int16_t*>(stream);
    const int n = len / static_cast<int>(sizeof(int16_t));
    // The cast drops the fraction towards zero: -101 at gain 0.5 becomes -50.
    for (int i = 0; i < n; ++i) samples[i] = static_cast<int16_t>(static_cast<float>(samples[i]) * g);
}

// Audio thread: the finished mix (signed 16-bit, interleaved) goes into the
// ring as mono floats.
void SdlMixerBackend::PostMix(void* self, unsigned char* stream, int len) {
    auto* backend = static_cast<SdlMixerBackend*>(self);
    const int channels = backend->outputChannels_;
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    // The length is in bytes: 4096 bytes of stereo are 1024 frames.
    const int frames = len / static_cast<int>(sizeof(int16_t)) / channels;
    // A fixed stack buffer avoids allocating on the audio thread. Longer mixes go through in
    // pieces, 2500 frames as 1024, 1024 and 452.
    std::array<float, 1024> mono;
    for (int at = 0; at < frames; at += static_cast<int>(mono.size())) {
        const int n = std::min(static_cast<int>(mono.size()), frames - at);
        for (int i = 0; i < n; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c) sum += static_cast<float>(samples[(at + i) * channels + c]);
            // Dividing by 32768 per channel averages the channels and keeps the result within [-1,
            // 1]: a stereo frame of 16384 and 0 gives 0.25.
            mono[static_cast<std::size_t>(i)] = sum / (32768.0f * static_cast<float>(channels));
        }
        backend->ring_.Push(std::span<const float>(mono.data(), static_cast<std::size_t>(n)));
    }
}

}  // namespace ag
