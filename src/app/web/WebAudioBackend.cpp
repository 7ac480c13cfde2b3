/*
 * Plays the game's sounds through Web Audio in two halves: C++ finds and decodes items and tracks
 * them by name, while the EM_JS functions work on one page object, Module.ashgroveAudio, made by
 * Open and dropped by the destructor. An item goes from its Ogg file through Prepare into a page
 * buffer, and each start feeds that buffer to the music or the effects gain. The sets and the loop
 * map here mirror the page's buffers and loops under the same names, so both must change together.
 * The page has one such object, so one backend may be open at a time.
 */
#include "app/web/WebAudioBackend.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "data/EnumHelper.h"
#include "data/Enums.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag::web {
namespace {

// The page's side: one context, music and effects gains into an analyser
// into the speakers. Returns the sample rate, or 0 without Web Audio.
EM_JS(int, audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let ctx;
    try { ctx = new Context(); } catch (e) { return 0; }
    const analyser = ctx.createAnalyser();
    analyser.fftSize = 8192;
    analyser.connect(ctx.destination);
    const music = ctx.createGain();
    const effects = ctx.createGain();
    music.connect(analyser);
    effects.connect(analyser);
    const audio = Module.ashgroveAudio = {ctx, analyser, music, effects, buffers: {}, loops: {}, samples: new Float32Array(analyser.fftSize)};
    const resume = () => { if (ctx.state !== "running") ctx.resume(); };
    for (const type of ["pointerdown", "touchend", "mousedown", "keydown"]) window.addEventListener(type, resume, true);
    audio.resume = resume;
    return ctx.sampleRate;
});

// The listeners go only if removed with the same function and capture flag they were added with,
// which is why resume is kept on the object. With the object gone, the other page functions do
// nothing, or read silence.
EM_JS(void, audio_close, (), {
    const audio = Module.ashgroveAudio;
    if (!audio) return;
    for (const type of ["pointerdown", "touchend", "mousedown", "keydown"]) window.removeEventListener(type, audio.resume, true);
    audio.ctx.close();
    Module.ashgroveAudio = null;
});

// Expects the channels as whole planes, one after the other, not interleaved. The rate is the
// file's own; the browser resamples to the context's rate on playing.
EM_JS(void, audio_add_buffer, (const char* name, const float* samples, int frames, int channels, int rate), {
    const audio = Module.ashgroveAudio;
    if (!audio) return;
    const buffer = audio.ctx.createBuffer(channels, frames, rate);
    for (let c = 0; c < channels; c++) {
        const data = buffer.getChannelData(c);
        // A C++ address counts bytes and HEAPF32 counts floats: address 4096 is index 1024, and
        // with 100 frames channel 1 starts at 1124.
        const base = (samples >> 2) + c * frames;
        data.set(HEAPF32.subarray(base, base + frames));
    }
    audio.buffers[UTF8ToString(name)] = buffer;
});

// A buffer source can be started only once, so each play makes a new one over the shared buffer.
// Effects may therefore overlap themselves, while a loop runs once per name and is remembered so
// that it can be stopped.
EM_JS(void, audio_play, (const char* name_, int loop), {
    const audio = Module.ashgroveAudio;
    const name = UTF8ToString(name_);
    if (!audio || !audio.buffers[name]) return;
    if (loop && audio.loops[name]) return;
    const source = audio.ctx.createBufferSource();
    source.buffer = audio.buffers[name];
    source.loop = loop !== 0;
    source.connect(loop ? audio.music : audio.effects);
    source.start();
    if (loop) audio.loops[name] = source;
});

// The stopped source is of no further use and is dropped; the buffer stays, so the loop can start
// again without decoding.
EM_JS(void, audio_stop_loop, (const char* name_), {
    const audio = Module.ashgroveAudio;
    const name = UTF8ToString(name_);
    if (!audio || !audio.loops[name]) return;
    audio.loops[name].stop();
    audio.loops[name].disconnect();
    delete audio.loops[name];
});

// Acts on the shared gains, so sounds already playing change too.
EM_JS(void, audio_set_gains, (float music, float effects), {
    const audio = Module.ashgroveAudio;
    if (!audio) return;
    audio.music.gain.value = music;
    audio.effects.gain.value = effects;
});

// The newest `count` output samples into `out`, oldest first; silence while
// the context has not started.
EM_JS(void, audio_read_output, (float* out, int count), {
    const audio = Module.ashgroveAudio;
    const target = HEAPF32.subarray(out >> 2, (out >> 2) + count);
    if (!audio || audio.ctx.state !== "running") { target.fill(0); return; }
    audio.analyser.getFloatTimeDomainData(audio.samples);
    const n = Math.min(count, audio.samples.length);
    target.fill(0, 0, count - n);
    target.set(audio.samples.subarray(audio.samples.length - n), count - n);
});

}  // namespace

// Only notes which files exist; decoding waits for the first play.
std::shared_ptr<WebAudioBackend> WebAudioBackend::Open() {
    const int rate = audio_open();
    if (rate <= 0) {
        PlatformLog::Info("Audio: the page has no Web Audio; the game plays in silence");
        return nullptr;
    }
    // The constructor is private, out of reach for make_shared.
    std::shared_ptr<WebAudioBackend> backend(new WebAudioBackend());
    backend->sampleRate_ = rate;
    // A name without a file is left out, and playing it later does nothing and logs no warning.
    auto add = [&](const std::string& name) {
        if (Resources::FilePath("Audio/" + name, ".ogg")) backend->items_.insert(name);
    };
    for (BGM bgm : EnumHelper<BGM>::AllValues())
        if (bgm != BGM::None) add(EnumHelper<BGM>::ToEnumString(bgm));
    for (SFX fx : EnumHelper<SFX>::AllValues())
        if (fx != SFX::None) add(EnumHelper<SFX>::ToEnumString(fx));
    PlatformLog::Info("Audio: Web Audio at " + std::to_string(rate) + " Hz, " + std::to_string(backend->items_.size()) +
                      " items; it starts on the first tap");
    return backend;
}

// Closing the context silences loops still playing, so they need no StopLoop first.
WebAudioBackend::~WebAudioBackend() { audio_close(); }

// Tells that the file was found by Open, not that it can be decoded.
bool WebAudioBackend::HasItem(std::string_view name) const { return items_.find(name) != items_.end(); }

// Settles each item once: success goes to prepared_, failure to unreadable_, and later calls
// answer from these. A broken file thus costs one decode and one warning. Decoding happens within
// the call, so the first play waits for it.
bool WebAudioBackend::Prepare(std::string_view name) {
    if (prepared_.find(name) != prepared_.end()) return true;
    if (!HasItem(name) || unreadable_.find(name) != unreadable_.end()) return false;
    const std::string key(name);
    const auto path = Resources::FilePath("Audio/" + key, ".ogg");
    std::vector<unsigned char> bytes;
    if (path) {
        std::ifstream in(*path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    // A missing or empty file takes the same way out as a failed decode. The result counts frames,
    // that is samples per channel.
    const int frames = bytes.empty() ? -1
                                     : stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                                                &rate, &pcm);
    if (frames <= 0 || channels <= 0 || rate <= 0) {
        // The decoder allocates pcm with malloc, so free is its match; on a null pointer it does
        // nothing.
        std::free(pcm);
        unreadable_.insert(key);
        PlatformLog::Warning("Audio: Audio/" + key + ".ogg could not be read");
        return false;
    }
    // Interleaved 16-bit samples to one float plane per channel.
    std::vector<float> planes(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    // With 3 stereo frames, L0 R0 L1 R1 L2 R2 becomes L0 L1 L2 R0 R1 R2: frame 1 of channel 1
    // moves from index 3 to index 4. Dividing by 32768 maps -32768 to -1 and 32767 to just under
    // 1.
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            planes[static_cast<size_t>(c) * static_cast<size_t>(frames) + static_cast<size_t>(f)] =
                static_cast<float>(pcm[static_cast<size_t>(f) * static_cast<size_t>(channels) + static_cast<size_t>(c)]) /
                32768.0f;
    std::free(pcm);
    // The page copies the samples during the call, so planes may be freed on return.
    audio_add_buffer(key.c_str(), planes.data(), frames, channels, rate);
    prepared_.insert(key);
    return true;
}

// A loop already playing is not restarted and keeps its handle. Starts are not counted: after two
// calls, one StopLoop ends it.
AudioHandle WebAudioBackend::PlayLoop(std::string_view name) {
    if (const auto playing = loops_.find(name); playing != loops_.end()) return playing->second;
    if (!Prepare(name)) return kNoAudio;
    const std::string key(name);
    audio_play(key.c_str(), 1);
    // Handles count up, so a loop started again after a stop gets a new one.
    return loops_[key] = nextHandle_++;
}

void WebAudioBackend::StopLoop(std::string_view name) {
    const auto playing = loops_.find(name);
    if (playing == loops_.end()) return;
    // Comes before the erase, which destroys the key whose characters are passed here.
    audio_stop_loop(playing->first.c_str());
    loops_.erase(playing);
}

// Gives no handle back: an effect runs to its end and cannot be stopped by name.
void WebAudioBackend::PlayEffect(std::string_view name) {
    if (!Prepare(name)) return;
    const std::string key(name);
    audio_play(key.c_str(), 0);
}

void WebAudioBackend::SetGains(float music, float effects) { audio_set_gains(music, effects); }

// Fills the whole span. The analyser holds 8192 samples, so a span of 10000 gets 1808 zeros and
// then the newest 8192.
void WebAudioBackend::ReadOutput(std::span<float> out) const {
    if (!out.empty()) audio_read_output(out.data(), static_cast<int>(out.size()));
}

}  // namespace ag::web
